// The journey program run as CI runs it, on a file that must fail.

#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace orvex::journey {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// The status stays -1 when the pipe could not be opened or the program did not exit by itself,
// which keeps both apart from a real exit code.
struct ProgramRun {
    int status = -1;
    std::string output;
};

ProgramRun runJourneys(const fs::path& file) {
    // The journey program is looked for beside the running test binary, so both must be built into
    // the same folder.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "orvex-journey";
    ProgramRun run;
    // Standard error is folded into the pipe, so a failed expectation can print all the program
    // said. The quotes keep paths with spaces whole.
    FILE* pipe = ::popen(("'" + program.string() + "' '" + file.string() + "' 2>&1").c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> chunk{};
    // Reads until the program closes its end, so it can't stall on a full pipe while pclose waits
    // for it.
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe))
        run.output.append(chunk.data(), read);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(JourneyProgramTest, AWrongSeeLineFailsWithTheFileTheLineAndTheScreen) {
    testing::TempFolder folder;
    const fs::path file = folder / "wrong.journey";
    std::ofstream(file) << "# The form is there, the second text is not.\n"
                           "launch\n"
                           "see \"ĐĂNG NHẬP\"\n"
                           "see \"Không có chữ này\"\n"
                           "see \"Ghi nhớ mật khẩu\"\n";
    const ProgramRun run = runJourneys(file);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("FAILED  " + file.string()));
    EXPECT_THAT(run.output, HasSubstr(file.string() + ":4: see \"Không có chữ này\""));
    EXPECT_THAT(run.output, HasSubstr("no visible text contains \"Không có chữ này\""));
    // What was on screen: the login form, with its node paths.
    EXPECT_THAT(run.output, HasSubstr("on screen:"));
    EXPECT_THAT(run.output, HasSubstr("\"ĐĂNG NHẬP\" at 300,173 (home/login/title)"));
    EXPECT_THAT(run.output, Not(HasSubstr(":3:"))) << "a line that held is not reported";
    EXPECT_THAT(run.output, HasSubstr("0 passed, 1 failed"));
}

} // namespace
} // namespace orvex::journey
