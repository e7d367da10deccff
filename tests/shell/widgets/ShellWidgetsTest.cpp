#include "support/Fresh.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "shell/widgets/CountLabel.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class ShellWidgets : public testing::Fresh {};

TEST_F(ShellWidgets, ACountOverNoTimeLandsAtOnceAndFinishesOnTheNextFrame) {
    Node& root = world().createRoot("seat");
    Label& label = root.add<Label>();
    CountLabel& count = root.add<CountLabel>();
    int done = 0;
    count.setOnCompleTe([&] { ++done; });

    count.count(1000, 2000, 0);
    EXPECT_EQ(label.text(), "2.000");
    EXPECT_EQ(done, 0);
    frames();
    EXPECT_EQ(label.text(), "2.000");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(count.counting());
}

TEST_F(ShellWidgets, ACountShowsItsProgressAndEndsOnTheExactAmount) {
    Node& root = world().createRoot("bet");
    Label& label = root.add<Label>();
    CountLabel& count = root.add<CountLabel>();
    count.count(0, 10000, 2);
    frames(4, 0.25f);
    EXPECT_EQ(label.text(), "5.000");
    // An amount past what a float or 32 bits hold lands exactly.
    count.count(0, 9'007'199'254'740'993, 1);
    frames(5, 0.25f);
    EXPECT_EQ(label.text(), "9.007.199.254.740.993");
}

} // namespace
} // namespace orvex
