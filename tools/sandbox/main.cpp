// orvex-sandbox: stands in for the services on 127.0.0.1 so that the client can be run and tested.

#include "sandbox/SandboxServer.h"
#include "sandbox/SandboxSettings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <pthread.h>
#include <system_error>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    CLI::App app("Serves the bootstrap, the bundles, the web services and the game socket on 127.0.0.1, over TLS "
                 "with a certificate made at start, until SIGTERM or SIGINT.");
    fs::path settings;
    fs::path bundles;
    app.add_option("--settings", settings, "write the client's settings file, pointing at this sandbox, here");
    app.add_option("--bundles", bundles, "the folder of NAME.bundle and NAME.bundle.manifest (default: the build's)");
    CLI11_PARSE(app, argc, argv);

    if (bundles.empty()) {
        // The program sits in BUILD/bin and the packer writes to BUILD/bundles.
        std::error_code error;
        bundles = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "bundles";
    }

    // The network thread inherits this mask, so that the two signals reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        orvex::sandbox::SandboxServer server(bundles);
        if (!settings.empty()) {
            std::string why;
            if (!orvex::sandbox::writeClientSettings(settings, orvex::sandbox::authorityFileFor(settings),
                                                     server.site(), server.authorityPem(), why)) {
                fmt::print(stderr, "orvex-sandbox: {}\n", why);
                return 1;
            }
        }
        fmt::print("orvex-sandbox: serving on {}\n", server.site().web);
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvex-sandbox: {}\n", error.what());
        return 1;
    }
    return 0;
}
