/*
 * Checks that showToast replaces the text and restarts the timer, while addToast appends to a
 * toast that is still up.
 */
#include "shell/overlay/OverlayFixture.h"

#include "shell/overlay/OverlayToasts.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using testing::server;

class Toast : public testing::OverlayFixture {};

TEST_F(Toast, ASecondToastReplacesTheFirstAndAnAddedOneAppendsALine) {
    top().showToast("Đã lưu", 3);
    wait(2);
    top().showToast("Đã gửi", 3);
    // Four seconds have passed, beyond the first toast's three, but the second one runs until
    // second five.
    wait(2);
    EXPECT_TRUE(shown("toast")) << "the timer began again";
    EXPECT_EQ(text("toast/label"), "Đã gửi");
    top().addToast("Đã nhận quà", 3);
    EXPECT_EQ(text("toast/label"), "Đã gửi\nĐã nhận quà");
    // Adding a line restarted the timer too, as only one second of the second toast was left.
    wait(3.1f);
    EXPECT_FALSE(shown("toast"));
    // With no toast up there is nothing to append to, so the old lines do not return.
    top().addToast("Mới", 1);
    EXPECT_EQ(text("toast/label"), "Mới");
}

} // namespace
} // namespace orvex
