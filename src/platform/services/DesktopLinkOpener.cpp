/*
 * Starts a desktop program on a link without letting it tie up or outlive its place in this
 * process. `open` checks the address, resolves the program through `findProgram` and builds the
 * whole argument list before it forks, so the children only make system calls. Each early failure
 * is logged and returns false with nothing started.
 */
#include "platform/services/DesktopLinkOpener.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvex {
namespace {

/// The program's path, looked up in PATH before forking, since the child may only call async-signal-safe code.
std::string findProgram(const std::string& name) {
    // A name with a slash is already a path and is taken unchecked, as a shell does.
    if (name.find('/') != std::string::npos)
        return name;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    // With PATH "/opt/bin:/usr/bin", the first pass tries "/opt/bin/xdg-open" and drops 9
    // characters, colon included; the second finds no colon and drops the rest, which ends the
    // loop.
    while (!folders.empty()) {
        const std::size_t end = folders.find(':');
        const std::string candidate = std::string(folders.substr(0, end)) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        folders.remove_prefix(end == std::string_view::npos ? folders.size() : end + 1);
    }
    return {};
}

} // namespace

DesktopLinkOpener::DesktopLinkOpener(std::vector<std::string> command) : command(std::move(command)) {}

bool DesktopLinkOpener::open(std::string_view url) {
    if (!isOpenableLink(url)) {
        logError("Refused to open a link that is not http, https or tel");
        return false;
    }
    // `at` throws std::out_of_range for an empty command.
    const std::string program = findProgram(command.at(0));
    if (program.empty()) {
        logError("Cannot open links: {} is not installed", command[0]);
        return false;
    }
    std::vector<std::string> arguments = command;
    arguments.emplace_back(url);
    // These pointers reach into `arguments`, which must stay unchanged until the exec; `execv`
    // finds the end of the list by the null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Forks twice, so that the opener belongs to init and never lingers as our zombie.
    const pid_t child = ::fork();
    if (child < 0) {
        logError("Cannot open the link: fork failed");
        return false;
    }
    if (child == 0) {
        if (::fork() == 0) {
            ::setsid();
            const int nothing = ::open("/dev/null", O_RDWR);
            ::dup2(nothing, STDIN_FILENO);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    // A signal may interrupt the wait, so it is taken up again; the middle process exits at once,
    // which keeps it short.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // True tells that the middle process exited normally, not that the opener showed the page.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace orvex
