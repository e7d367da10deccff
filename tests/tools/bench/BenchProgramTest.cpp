// The benchmark run briefly, as a person checks that it works: every figure comes out as a number.

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace orvex::bench {
namespace {

namespace fs = std::filesystem;

TEST(BenchProgramTest, AQuickRunPrintsEveryFigureAsANumber) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The benchmark measures the optimized build. Under the sanitizers its clients, the hostile worst cases and the
    // soak among them, run for a quarter of an hour beside the journeys; the optimized build's test runs it whole.
    GTEST_SKIP() << "the benchmark runs in the optimized build";
#endif
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "orvex-bench";
    FILE* pipe = ::popen(("'" + program.string() + "' --quick --rounds 2").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> chunk{};
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe))
        output.append(chunk.data(), read);
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

    std::map<std::string, double> figures;
    std::istringstream rows(output);
    std::string name;
    double value = 0;
    while (rows >> name >> value)
        figures[name] = value;
    for (const char* figure : {"window_launch_ms",
                               "window_login_cpu_percent",
                               "window_login_rss_mib",
                               "window_lobby_cpu_percent",
                               "window_lobby_rss_mib",
                               "window_table_cpu_percent",
                               "window_table_rss_mib",
                               "launch_ms",
                               "table_rss_mib",
                               "still_cpu_percent",
                               "frame_p99_ms",
                               "draw_calls",
                               "list_ratio",
                               "decode_per_s",
                               "hostile_ms_per_100kb",
                               "hostile_memory_ratio",
                               "soak_growth_mib",
                               "heaviest_table_mib",
                               "frame_p99_ms.reels",
                               "frame_p99_ms.baucua",
                               "frame_p99_ms.poker",
                               "frame_p99_ms.chan",
                               "frame_p99_ms.tournament"})
        EXPECT_TRUE(figures.contains(figure)) << figure << " is missing from:\n" << output;
    // The screens' survey names a row after each screen it reached.
    EXPECT_TRUE(std::ranges::any_of(figures, [](const auto& row) { return row.first.starts_with("draw_calls."); }))
        << output;
    EXPECT_GT(figures["launch_ms"], 0);
    EXPECT_GT(figures["table_rss_mib"], 10) << "a client at a table holds its bundles and pictures";
    EXPECT_GT(figures["window_table_rss_mib"], 10) << "so does one in a window";
    EXPECT_GT(figures["heaviest_table_mib"], 10);
    EXPECT_GT(figures["window_launch_ms"], 0);
    EXPECT_GT(figures["draw_calls"], 0);
    EXPECT_GT(figures["decode_per_s"], 1000);
    EXPECT_GT(figures["hostile_memory_ratio"], 1) << "a decoded message holds at least its bytes";
}

} // namespace
} // namespace orvex::bench
