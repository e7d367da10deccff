#include "support/Fresh.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "shell/widgets/CountLabel.h"
#include "shell/widgets/LabelManager.h"
#include "shell/widgets/NimoWidgetTool.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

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

TEST_F(ShellWidgets, RenumberedDepthsStayDenseAndKeepTheirTies) {
    Node& root = world().createRoot("panel");
    std::vector<Widget*> widgets;
    for (int depth : {7, 3, 3}) {
        Widget& widget = root.addChild().add<Widget>();
        widget.setDepth(depth);
        widgets.push_back(&widget);
    }
    NimoWidgetTool::NormalizeWidgetDepths(widgets, 10);
    EXPECT_THAT((std::vector{widgets[0]->depth(), widgets[1]->depth(), widgets[2]->depth()}), ElementsAre(11, 10, 10));

    // Brought forward, a subtree goes in front of its siblings and the depths start again from the parent's.
    Widget& inner = root.child(2)->addChild().add<Widget>();
    NimoWidgetTool::BringForwardInActive(*root.child(2));
    EXPECT_THAT((std::vector{widgets[1]->depth(), widgets[0]->depth(), inner.depth(), widgets[2]->depth()}),
                ElementsAre(0, 1, 2, 3));
}

TEST_F(ShellWidgets, TheFirstMatchingFontSwapWins) {
    LabelManager& fonts = world().createRoot("fonts").add<LabelManager>();
    fonts.listSwap = {{"Roboto", "Roboto Medium"}, {"Roboto", "Roboto Bold"}};
    EXPECT_EQ(fonts.findFont("Roboto"), "Roboto Medium");
    EXPECT_EQ(fonts.findFont("Noto"), std::nullopt);
}

} // namespace
} // namespace orvex
