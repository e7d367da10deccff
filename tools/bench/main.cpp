// orvex-bench: measures the client against the sandbox and prints one "name value" row a figure. Each
// measurement runs in a client process of its own, in a real window on an X server (Xvfb when no DISPLAY is set)
// or headless; the sandbox stays here, so the client's memory and processor time are its own.

#include "bench/Figures.h"
#include "bench/Link.h"
#include "bench/Process.h"
#include "journey/SandboxServices.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The same executable plays two parts. Without `--client`, `main` walks the list of measurements
// and has `measureInChild` start this program again for each client it needs, serving that client
// from the one sandbox over a socket pair. With `--client`, `runClient` makes the single
// measurement named and tells its parent by the exit status whether it held. The sandbox and the
// `Display` outlive the clients and are shared by them, so the sandbox is reset before each start.
// Figures go to standard output, causes of failure to standard error.
extern char** environ;

namespace {

struct Options {
    bool quick = false;
    int rounds = 20;
    // Empty means every measurement.
    std::vector<std::string> only;
};

/// The X server that the window measurements draw on: the one DISPLAY names, or else an Xvfb of our own at
/// 1280x720, started when first needed and ended with the benchmark.
class Display {
public:
    // Only a server started here is ended: with a DISPLAY from outside, `server` stays 0. The wait
    // reaps the process after the signal.
    ~Display() {
        if (server > 0) {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
        }
    }

    /// The display's name, or empty with the cause in `why`.
    std::string name(std::string& why) {
        if (!known.empty())
            return known;
        // A DISPLAY that is set but empty counts as not set.
        if (const char* given = std::getenv("DISPLAY"); given && *given)
            return known = given;
        int ends[2];
        if (::pipe(ends) != 0) {
            why = "no pipe to the X server";
            return {};
        }
        const std::string fd = std::to_string(ends[1]);
        // With `-displayfd` Xvfb picks a free display number itself and writes it to the
        // descriptor given, so no number has to be guessed here. `-noreset` keeps the server from
        // resetting when its last client leaves, which happens between measurements.
        const std::vector<std::string> arguments = {"Xvfb",        "-displayfd", fd,    "-screen", "0",
                                                    "1280x720x24", "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv;
        // The pointers lead into `arguments`, which must stay unchanged until the spawn is done.
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Xvfb keeps only the writing end and this process only the reading one. That way the read
        // below meets the end of the pipe, instead of waiting forever, if Xvfb dies without
        // writing.
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = ::posix_spawnp(&server, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (spawned != 0) {
            ::close(ends[0]);
            // A failed spawn leaves the pid unspecified, and the destructor must not signal it.
            server = 0;
            why = "no X server: DISPLAY is not set and Xvfb cannot be started (the package xvfb)";
            return {};
        }
        // Xvfb writes its display's number once it takes connections.
        std::string number;
        char c = 0;
        // Reads byte by byte up to the newline or the end of the pipe: "7\n" gives the name ":7",
        // and an end before any digit leaves `number` empty.
        while (::read(ends[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(ends[0]);
        if (number.empty()) {
            why = "Xvfb did not start";
            return {};
        }
        return known = ":" + number;
    }

private:
    pid_t server = 0;
    std::string known;
};

/// Starts this program as the client of one measurement and serves it until it ends; its figures, or none with
/// the cause in `why`. A window measurement's client draws on `display`.
std::map<std::string, double> measureInChild(const std::string& name, const Options& options, const fs::path& settings,
                                             const fs::path& profile, orvex::journey::SandboxServices& sandbox,
                                             Display& display, std::string& why) {
    // The client's environment: a window's on the X server, whatever video driver this process was given.
    std::vector<std::string> variables;
    // A window's client loses the inherited DISPLAY and SDL_VIDEODRIVER because its own are
    // appended below, and a name must not stand twice. A headless client gets the environment
    // unchanged.
    for (char** at = environ; *at; ++at) {
        const std::string_view variable = *at;
        if (!orvex::bench::inWindow(name) ||
            !(variable.starts_with("DISPLAY=") || variable.starts_with("SDL_VIDEODRIVER=")))
            variables.emplace_back(variable);
    }
    if (orvex::bench::inWindow(name)) {
        const std::string shown = display.name(why);
        if (shown.empty())
            return {};
        variables.push_back("DISPLAY=" + shown);
        variables.push_back("SDL_VIDEODRIVER=x11");
    }
    // Taken only after the last `push_back`: a growing vector moves its strings, and pointers
    // taken earlier would dangle.
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    int ends[2];
    // Both ends start as close-on-exec, so the client does not inherit the parent's end.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        why = "no line to the client";
        return {};
    }
    ::fcntl(ends[1], F_SETFD, 0); // the client's end goes with it
    sandbox.reset();
    // The start time is read just before the spawn, so the client can count from before its own
    // process existed; the monotonic clock is the same for both processes.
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
    // The link leads to the running binary whatever the working directory or PATH.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), envp.data());
    ::close(ends[1]);
    if (spawned != 0) {
        ::close(ends[0]);
        why = "the client could not be started";
        return {};
    }
    // Serving comes before `waitpid`: the client needs its answers to get on, so waiting for its
    // end first would block both.
    auto figures = orvex::bench::serveLink(ends[0], sandbox);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Death by a signal fails as a non-zero status does. Figures that already came are still
    // returned, so a caller can get both figures and a cause.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        why = fmt::format("the client of \"{}\" failed", name);
    return figures;
}

int runClient(const std::string& name, int link, const fs::path& settings, const fs::path& profile,
              std::int64_t started, const Options& options) {
    // An exception becomes a message and status 1, which the parent reads as a failed measurement.
    try {
        orvex::bench::LinkedServices services(link, settings);
        std::error_code error;
        // Two levels up from the binary: /x/build/bin/orvex-bench gives /x/build.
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
    CLI::App app("Measures the client against the sandbox, in a real window (under Xvfb when no DISPLAY is set) and "
                 "headless, and prints one \"name value\" row for each figure. It prints; it does not judge.");
    Options options;
    app.add_flag("--quick", options.quick, "run each measurement briefly, to see that it works");
    app.add_option("--rounds", options.rounds, "rounds of the soak (its growth is from the tenth part on)")
        ->check(CLI::Range(2, 100000));
    app.add_option("--only", options.only,
                   "measurements to run: window-launch window-login window-lobby window-table window-heaviest launch "
                   "table still frame busiest screens list decode hostile soak");
    std::string client;
    int link = -1;
    fs::path settings, profile;
    std::int64_t started = 0;
    bool full = false;
    // An empty group hides an option from the help; these are passed by `measureInChild`.
    app.add_option("--client", client)->group("");
    app.add_option("--link", link)->group("");
    app.add_option("--settings", settings)->group("");
    app.add_option("--profile", profile)->group("");
    app.add_option("--started", started)->group("");
    app.add_flag("--full", full)->group("");
    CLI11_PARSE(app, argc, argv);
    // The client branches off before any folder or sandbox is made: it uses its parent's.
    if (!client.empty())
        return runClient(client, link, settings, profile, started, options);

    std::error_code error;
    const fs::path build = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    // The process id keeps benchmarks running side by side out of each other's folder.
    const fs::path state = fs::temp_directory_path() / fmt::format("orvex-bench-{}", ::getpid());
    fs::create_directories(state);
    int failed = 0;
    try {
        orvex::journey::SandboxServices sandbox(build / "bundles", state);
        Display display;
        // Only the launch measurements get this profile; the others pass an empty path.
        const fs::path cached = state / "profile";
        for (const std::string& name : orvex::bench::measurements()) {
            // The order is that of `measurements()`, however `--only` lists the names.
            if (!options.only.empty() && std::ranges::find(options.only, name) == options.only.end())
                continue;
            std::string why;
            std::map<std::string, double> figures;
            if (name == "launch" || name == "window-launch") {
                // The first start downloads the bundles; the later ones find them cached. The median of five.
                const std::string figure = name == "launch" ? "launch_ms" : "window_launch_ms";
                (void)measureInChild(name, options, sandbox.settingsFile(), cached, sandbox, display, why);
                std::vector<double> times;
                // The first failure, the discarded first start's included, ends the repeats.
                for (int i = 0; i < (options.quick ? 1 : 5) && why.empty(); ++i)
                    if (auto one = measureInChild(name, options, sandbox.settingsFile(), cached, sandbox, display, why);
                        one.contains(figure))
                        times.push_back(one[figure]);
                std::ranges::sort(times);
                // Five sorted times give index 2, a single quick one index 0. If a failure leaves
                // two, index 1 takes the longer; the failure is still counted below.
                if (!times.empty())
                    figures[figure] = times[times.size() / 2];
            } else {
                figures = measureInChild(name, options, sandbox.settingsFile(), fs::path(), sandbox, display, why);
            }
            // The figures of fixed names in their order, then those named after what they measured (a screen's).
            const auto& named = orvex::bench::figureNames();
            for (const std::string& figure : named)
                if (const auto found = figures.find(figure); found != figures.end())
                    fmt::print("{} {:.6g}\n", figure, found->second);
            // The map yields the remaining names in alphabetical order.
            for (const auto& [figure, value] : figures)
                if (std::ranges::find(named, figure) == named.end())
                    fmt::print("{} {:.6g}\n", figure, value);
            // Rows show as each measurement ends, even when the output is a pipe.
            std::fflush(stdout);
            // Having neither a figure nor a cause is a failure too; the next measurement runs all
            // the same.
            if (!why.empty() || figures.empty()) {
                fmt::print(stderr, "orvex-bench: {}\n", why.empty() ? name + " gave no figure" : why);
                ++failed;
            }
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "orvex-bench: {}\n", failure.what());
        // By now leaving the `try` block has destroyed the display and the sandbox, so the folder
        // is removed after its user is gone.
        fs::remove_all(state);
        return 2;
    }
    fs::remove_all(state);
    // Status 1 means that some measurement failed, 2 that an exception stopped the run.
    return failed == 0 ? 0 : 1;
}
