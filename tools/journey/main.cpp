// orvex-journey: runs journey files against the real client, headless, and the sandbox, on one stepped clock.

#include "journey/Journey.h"
#include "journey/SandboxServices.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    CLI::App app("Runs journey files against the client and the sandbox; exits 0 when every line holds.");
    std::vector<fs::path> files;
    bool everyFrame = false;
    app.add_option("files", files, "journey files")->required()->check(CLI::ExistingFile);
    app.add_flag("--every-frame", everyFrame,
                 "draw the pixels of every frame, as a player's client does (by default only shots are drawn)");
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    // Two steps up from the program's own path: /x/bin/orvex-journey gives /x, wherever it is
    // started from. If the link cannot be read the path is empty, and the folders below are then
    // taken from the working directory.
    const fs::path build = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    // The process number keeps runs at the same time out of each other's settings.
    const fs::path state = fs::temp_directory_path() / fmt::format("orvex-journeys-{}", ::getpid());
    fs::create_directories(state);

    int failed = 0, passed = 0;
    try {
        // Declared before the runner that is given it, so it is destroyed after it.
        orvex::journey::SandboxServices sandbox(build / "bundles", state);
        orvex::journey::Journey runner(
            {.bundleFolder = build / "shipped", .shotFolder = build / "shots", .rasterize = everyFrame}, sandbox);
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::string why;
            const auto steps = orvex::journey::parseJourney(file.string(), text.str(), why);
            std::string report;
            // A file that does not parse counts as failed, and the next file still runs.
            if (steps && runner.run(*steps, report)) {
                ++passed;
                fmt::print("ok      {}\n", file.string());
            } else {
                ++failed;
                fmt::print("FAILED  {}\n{}\n", file.string(), steps ? report : why);
            }
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "orvex-journey: {}\n", failure.what());
        // Leaving the try block has already destroyed the runner and the sandbox, so the folder
        // goes after them. Exit code 2 tells a broken run from a failed journey, which gives 1.
        fs::remove_all(state);
        return 2;
    }
    fs::remove_all(state);
    fmt::print("{} passed, {} failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
