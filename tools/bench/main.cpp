// orvex-bench: measures the client against the sandbox and prints one "name value" row a figure. Each
// measurement runs in a client process of its own, headless on the software renderer; the sandbox stays here, so
// the client's memory and processor time are its own.

#include "bench/Figures.h"
#include "bench/Link.h"
#include "bench/Process.h"
#include "journey/SandboxServices.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

extern char** environ;

namespace {

struct Options {
    bool quick = false;
    int rounds = 200;
    std::vector<std::string> only;
};

/// Starts this program as the client of one measurement and serves it until it ends; its figures, or none with
/// the cause in `why`.
std::map<std::string, double> measureInChild(const std::string& name, const Options& options, const fs::path& settings,
                                             const fs::path& profile, orvex::journey::SandboxServices& sandbox,
                                             std::string& why) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        why = "no line to the client";
        return {};
    }
    ::fcntl(ends[1], F_SETFD, 0); // the client's end goes with it
    sandbox.reset();
    const std::vector<std::string> arguments = {"orvex-bench",
                                                "--client",
                                                name,
                                                "--link",
                                                std::to_string(ends[1]),
                                                "--settings",
                                                settings.string(),
                                                "--profile",
                                                profile.string(),
                                                "--started",
                                                std::to_string(orvex::bench::monotonicNanoseconds()),
                                                "--rounds",
                                                std::to_string(options.rounds),
                                                options.quick ? "--quick" : "--full"};
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ);
    ::close(ends[1]);
    if (spawned != 0) {
        ::close(ends[0]);
        why = "the client could not be started";
        return {};
    }
    auto figures = orvex::bench::serveLink(ends[0], sandbox);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        why = fmt::format("the client of \"{}\" failed", name);
    return figures;
}

int runClient(const std::string& name, int link, const fs::path& settings, const fs::path& profile,
              std::int64_t started, const Options& options) {
    try {
        orvex::bench::LinkedServices services(link, settings);
        std::error_code error;
        const fs::path build = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
        orvex::bench::ClientRun run{services, build, profile, started, options.quick, options.rounds};
        std::string why;
        if (orvex::bench::measure(name, run, why))
            return 0;
        fmt::print(stderr, "orvex-bench: {}: {}\n", name, why);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "orvex-bench: {}: {}\n", name, failure.what());
    }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures the client against the sandbox, headless on the software renderer, and prints one "
                 "\"name value\" row for each figure. It prints; it does not judge.");
    Options options;
    app.add_flag("--quick", options.quick, "run each measurement briefly, to see that it works");
    app.add_option("--rounds", options.rounds, "rounds of the soak (its growth is from the tenth part on)")
        ->check(CLI::Range(2, 100000));
    app.add_option("--only", options.only, "measurements to run: launch table still frame list decode hostile soak");
    std::string client;
    int link = -1;
    fs::path settings, profile;
    std::int64_t started = 0;
    bool full = false;
    app.add_option("--client", client)->group("");
    app.add_option("--link", link)->group("");
    app.add_option("--settings", settings)->group("");
    app.add_option("--profile", profile)->group("");
    app.add_option("--started", started)->group("");
    app.add_flag("--full", full)->group("");
    CLI11_PARSE(app, argc, argv);
    if (!client.empty())
        return runClient(client, link, settings, profile, started, options);

    std::error_code error;
    const fs::path build = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path state = fs::temp_directory_path() / fmt::format("orvex-bench-{}", ::getpid());
    fs::create_directories(state);
    int failed = 0;
    try {
        orvex::journey::SandboxServices sandbox(build / "bundles", state);
        const fs::path cached = state / "profile";
        for (const std::string& name : orvex::bench::measurements()) {
            if (!options.only.empty() && std::ranges::find(options.only, name) == options.only.end())
                continue;
            std::string why;
            std::map<std::string, double> figures;
            if (name == "launch") {
                // The first start downloads the bundles; the later ones find them cached. The median of five.
                (void)measureInChild(name, options, sandbox.settingsFile(), cached, sandbox, why);
                std::vector<double> times;
                for (int i = 0; i < (options.quick ? 1 : 5) && why.empty(); ++i)
                    if (auto one = measureInChild(name, options, sandbox.settingsFile(), cached, sandbox, why);
                        one.contains("launch_ms"))
                        times.push_back(one["launch_ms"]);
                std::ranges::sort(times);
                if (!times.empty())
                    figures["launch_ms"] = times[times.size() / 2];
            } else {
                figures = measureInChild(name, options, sandbox.settingsFile(), fs::path(), sandbox, why);
            }
            for (const std::string& figure : orvex::bench::figureNames())
                if (const auto found = figures.find(figure); found != figures.end())
                    fmt::print("{} {:.6g}\n", figure, found->second);
            std::fflush(stdout);
            if (!why.empty() || figures.empty()) {
                fmt::print(stderr, "orvex-bench: {}\n", why.empty() ? name + " gave no figure" : why);
                ++failed;
            }
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "orvex-bench: {}\n", failure.what());
        fs::remove_all(state);
        return 2;
    }
    fs::remove_all(state);
    return failed == 0 ? 0 : 1;
}
