/*
 * Reads the command line into the app's options and runs the app; a start failure becomes one line
 * on stderr and exit code 1.
 */
#include "app/App.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App options{"Orvex, the card-game client"};
    orvex::AppOptions app;
    options.add_option("--config", app.settingsFile, "the settings file that names the services")->required();
    options.add_option("--profile", app.dataFolder, "the folder for preferences and downloads");
    options.add_option("--launch", app.launchAddress, "the address the app was opened from");
    // The macro returns from main itself on --help or arguments that do not parse.
    CLI11_PARSE(options, argc, argv);
    try {
        return orvex::App(app).run();
    } catch (const orvex::StartError& failure) {
        std::fprintf(stderr, "orvex: %s\n", failure.what());
        return 1;
    }
}
