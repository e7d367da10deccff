#include "support/Fresh.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "framework/actions/NimoActionInfo.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/WidgetActions.h"
#include "framework/util/StringUtils.h"
#include "framework/util/material/WidgetEditMaterial.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

class WidgetActions : public testing::Fresh {
protected:
    Node& node = world().createRoot("bowl");

    void run(std::shared_ptr<NimoAction> action) { RootMotionController::runAction(&node, {std::move(action)}); }
    /// Steps frames of 0.125 s until the node's runner has nothing left, for at most `limit` frames.
    void finish(int limit = 100) {
        for (int i = 0; i < limit && node.get<RootMotionController>()->runningCount() > 0; ++i)
            frames(1, 0.125f);
    }
};

TEST_F(WidgetActions, AFadeStepsASpritesAlphaAndCompletesOnceInTheLastStep) {
    auto& sprite = node.add<Sprite>();
    std::vector<int> completedAt;
    int step = 0;
    run(WidgetFadeAction::to(0, 0.5f, true)->setOnComplete([&] { completedAt.push_back(step); }));
    std::vector<float> seen;
    for (step = 1; step <= 5; ++step) {
        frames(1, 0.125f);
        seen.push_back(sprite.alpha());
    }
    EXPECT_THAT(seen, ElementsAre(0.75f, 0.5f, 0.25f, 0, 0));
    EXPECT_THAT(completedAt, ElementsAre(4));
}

TEST_F(WidgetActions, AFadeOnANodeWithOnlyAPanelMovesThePanelFromAFixedStart) {
    auto& panel = node.add<Panel>();
    run(WidgetFadeAction::to(1, 0.25f, true)->from(0));
    frames(1, 0.125f);
    EXPECT_FLOAT_EQ(panel.alpha(), 0.5f);
    finish();
    EXPECT_FLOAT_EQ(panel.alpha(), 1);
}

TEST_F(WidgetActions, HeightAndSkeletonAlphaFollowTheirActions) {
    auto& sprite = node.add<Sprite>();
    run(WidgetHeight::to(100.7f, 0.25f, true));
    finish();
    EXPECT_EQ(sprite.height(), 100);

    Node& figure = world().createRoot("figure");
    auto& skeleton = figure.add<SkeletonAnimation>();
    int completed = 0;
    RootMotionController::runAction(&figure,
                                    {SkeletonFadeAction::to(0.25f, 0.25f, true)->setOnComplete([&] { ++completed; })});
    frames(1, 0.125f);
    EXPECT_FLOAT_EQ(skeleton.skeletonAlpha(), 0.625f);
    frames(2, 0.125f);
    EXPECT_FLOAT_EQ(skeleton.skeletonAlpha(), 0.25f);
    EXPECT_EQ(completed, 1);
}

TEST_F(WidgetActions, AWholeNumberCountEndsOnItsExactValue) {
    auto& label = node.add<Label>();
    struct Case {
        std::shared_ptr<WidgetLabelCountAction> action;
        std::int64_t end;
    };
    for (auto& [action, end] :
         std::vector<Case>{{WidgetLabelCountAction::to(123456789, 1, true), 123456789},
                           {WidgetLabelCountAction::to(std::int64_t{123456789}, 1, true), 123456789},
                           {WidgetLabelCountAction::to(std::int64_t{16777217}, 1, true), 16777217},
                           {WidgetLabelCountAction::to(std::int64_t{5000000000}, 1, true), 5000000000}}) {
        std::vector<std::int64_t> longs;
        std::int32_t last32 = -1;
        action->onUpdate([&](Label&, std::int64_t n) { longs.push_back(n); })->onUpdate([&](Label&, std::int32_t n) {
            last32 = n;
        });
        run(action);
        finish();
        ASSERT_EQ(longs.size(), 8u) << end;
        EXPECT_EQ(longs.back(), end);
        EXPECT_TRUE(std::is_sorted(longs.begin(), longs.end())) << end;
        EXPECT_NEAR(double(longs[3]), double(end) / 2, double(end) * 1e-6) << end;
        EXPECT_EQ(last32, std::int32_t(std::min<std::int64_t>(end, INT32_MAX)));
        EXPECT_EQ(label.text(), std::to_string(last32));
    }
}

TEST_F(WidgetActions, ACountFromAGivenStartIsRewrittenByItsCallback) {
    auto& label = node.add<Label>();
    run(WidgetLabelCountAction::to(1000, 0.5f, true)->from(std::int32_t{0})->onUpdate([](Label& shown, std::int64_t n) {
        shown.setText(StringUtils::addDotMoney(n));
    }));
    frames(1, 0.125f);
    EXPECT_EQ(label.text(), "250");
    finish();
    EXPECT_EQ(label.text(), "1.000");

    run(WidgetLabelCountAction::to(2.5f, 0.25f, true)); // a float count shows the float and calls nothing
    finish();
    EXPECT_EQ(label.text(), "2.5");
}

TEST_F(WidgetActions, AColourActionWorksIn255UnitsAndEndsOpaque) {
    auto& sprite = node.add<Sprite>();
    sprite.setColor({0, 0, 1, 0.5f});
    run(WidgetColorAction::to(Vec3(255, 0, 0), 0.25f, true));
    frames(1, 0.125f);
    EXPECT_FLOAT_EQ(sprite.color().r, 0.5f);
    EXPECT_FLOAT_EQ(sprite.color().b, 0.5f);
    finish();
    EXPECT_EQ(sprite.color(), (Color{1, 0, 0, 1}));
}

TEST_F(WidgetActions, AMaterialPropertyStartsAtItsAmountUnlessGivenAStart) {
    node.add<Sprite>();
    auto& edit = node.add<WidgetEditMaterial>();
    edit.properties.resize(1);
    edit.properties[0]._nameProperty = "_FillPhase";
    edit.properties[0].effectAmount = 4;
    run(WidgetPropertyMaterialAction::to("_FillPhase", 8, 0.5f, true));
    frames(1, 0.125f);
    EXPECT_FLOAT_EQ(edit.properties[0].effectAmount, 5);
    finish();
    run(WidgetPropertyMaterialAction::to("_FillPhase", 4, 0.5f, true)->from(0));
    frames(1, 0.125f);
    EXPECT_FLOAT_EQ(edit.properties[0].effectAmount, 1);
}

TEST_F(WidgetActions, ADescriptionMakesAWidgetAction) {
    auto& sprite = node.add<Sprite>();
    NimoActionInfo info;
    info.init();
    ASSERT_TRUE(NimoActionContructor::parse("WidgetFadeAction", info.selectedAction));
    info.unit = 0.25f;
    info.infoStep.float_ = 0.5f;
    auto action = ActionCustomExtends::covertAction(info);
    ASSERT_NE(std::dynamic_pointer_cast<WidgetFadeAction>(action), nullptr);
    run(action);
    finish();
    EXPECT_FLOAT_EQ(sprite.alpha(), 0.5f);
}

} // namespace
} // namespace orvex
