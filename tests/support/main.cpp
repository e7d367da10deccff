#include <gmock/gmock.h>

#include <csignal>

int main(int argc, char** argv) {
    // Test servers write to peers that may have gone; that is an error to report, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
