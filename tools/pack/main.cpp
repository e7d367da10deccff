// orvex-pack: packs each folder under assets/ into a bundle and its manifest.

#include "pack/FontStep.h"
#include "pack/Packer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Reads the options, packs, then turns the report into text and an exit status. CLI11_PARSE
// returns from here by itself on a bad option and on --help, so nothing is packed then.
int main(int argc, char** argv) {
    CLI::App app("Packs each folder under the assets folder into NAME.bundle and NAME.bundle.manifest.");
    fs::path assets = "assets";
    fs::path output = "build/bundles";
    fs::path fonts;
    bool quiet = false;
    app.add_option("--assets", assets, "the folder of bundle folders")->capture_default_str();
    app.add_option("--out", output, "where the bundles go")->capture_default_str();
    app.add_option("--fonts", fonts, "where the fonts that install beside the program go");
    app.add_flag("--quiet", quiet, "print only problems");
    CLI11_PARSE(app, argc, argv);

    // A rebuilt tool may pack differently, so its own file takes part in every bundle's stamp.
    std::error_code error;
    // On Linux this link leads to the running program's file. When it can't be read, the stamp is
    // the fixed text "unknown", which doesn't change when the tool is rebuilt.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    const std::string toolStamp =
        error ? std::string("unknown")
              : fmt::format("{}:{}", fs::file_size(self, error),
                            static_cast<long long>(fs::last_write_time(self, error).time_since_epoch().count()));

    orvex::pack::PackReport report = orvex::pack::packAll(
        {.assets = assets, .output = output, .steps = orvex::pack::standardSteps(), .toolStamp = toolStamp});
    // Fonts ship only when --fonts is given; their problems join the report first, so that the
    // loop below prints them with the others.
    if (!fonts.empty())
        for (std::string& problem : orvex::pack::shipFonts(fonts))
            report.problems.push_back(std::move(problem));
    for (const std::string& problem : report.problems)
        fmt::print(stderr, "{}\n", problem);
    // --quiet drops just this summary; the problems have already gone to stderr.
    if (!quiet)
        fmt::print("orvex-pack: {} packed, {} unchanged{}\n", report.packed.size(), report.unchanged.size(),
                   report.ok() ? "" : ", failed");
    return report.ok() ? 0 : 1;
}
