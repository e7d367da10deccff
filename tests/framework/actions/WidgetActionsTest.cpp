/*
 * Runs widget actions on a node and compares the widget's alpha, height, colour, text or material
 * amount after a known number of frames. Actions built in code go through
 * RootMotionController::runAction, while those described in XML are started by the runner when its
 * scene enters the world. Steps are 0.125 s, a value binary floats hold exactly, so intermediate
 * results can be worked out by hand. The world advances only through frames(), so nothing moves
 * between two calls.
 */
#include "support/Fresh.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "framework/Painted.h"
#include "framework/actions/NimoActionInfo.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/WidgetActions.h"
#include "framework/util/StringUtils.h"
#include "framework/util/material/WidgetEditMaterial.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using testing::Painted;

class WidgetActions : public testing::Fresh {
protected:
    Node& node = world().createRoot("bowl");

    // The action is moved into a one-element list, so a caller that still needs its pointer passes
    // a copy.
    void run(std::shared_ptr<NimoAction> action) { RootMotionController::runAction(&node, {std::move(action)}); }
    /// Steps frames of 0.125 s until the node's runner has nothing left, for at most `limit` frames.
    void finish(int limit = 100) {
        // The limit keeps an action that never ends from hanging the test. The node must already
        // carry a runner, so run() comes first.
        for (int i = 0; i < limit && node.get<RootMotionController>()->runningCount() > 0; ++i)
            frames(1, 0.125f);
    }
};

// 0.5 s is four steps, each taking a quarter off an alpha that starts at 1. The fifth step shows
// that neither the value nor the callback moves again after the end.
TEST_F(WidgetActions, AFadeStepsASpritesAlphaAndCompletesOnceInTheLastStep) {
    auto& sprite = node.add<Sprite>();
    std::vector<int> completedAt;
    // Declared outside the loop because the completion callback captures it by reference and
    // records the step during which it was called.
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

// No sprite is present, so the fade has to find the panel. Halfway from the given start 0 to 1 is
// 0.5, whatever alpha the panel had before.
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
    // Height is a whole number and the fraction is dropped: 100.7 becomes 100, where rounding
    // would give 101.
    EXPECT_EQ(sprite.height(), 100);

    Node& figure = world().createRoot("figure");
    auto& skeleton = figure.add<SkeletonAnimation>();
    int completed = 0;
    RootMotionController::runAction(&figure,
                                    {SkeletonFadeAction::to(0.25f, 0.25f, true)->setOnComplete([&] { ++completed; })});
    frames(1, 0.125f);
    // One of two steps from 1 to 0.25 takes off half of 0.75, which leaves 0.625.
    EXPECT_FLOAT_EQ(skeleton.skeletonAlpha(), 0.625f);
    // The second step ends the fade. One extra frame checks that the completion callback is not
    // called again.
    frames(2, 0.125f);
    EXPECT_FLOAT_EQ(skeleton.skeletonAlpha(), 0.25f);
    EXPECT_EQ(completed, 1);
}

// The targets are chosen where float arithmetic loses units: 16777217 is 2^24 + 1, the first whole
// number a float cannot hold. 5000000000 also exceeds 32 bits, so the 32-bit callback and the
// label stop at 2147483647 while the 64-bit callback reaches the full value.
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
        // The lambda's parameter type picks the overload. Both callbacks stay registered and are
        // called side by side.
        action->onUpdate([&](Label&, std::int64_t n) { longs.push_back(n); })->onUpdate([&](Label&, std::int32_t n) {
            last32 = n;
        });
        run(action);
        finish();
        // One second in steps of 0.125 s gives eight updates.
        ASSERT_EQ(longs.size(), 8u) << end;
        EXPECT_EQ(longs.back(), end);
        EXPECT_TRUE(std::is_sorted(longs.begin(), longs.end())) << end;
        // The fourth of eight updates is halfway. Being near end / 2 also shows that the count
        // starts from 0, although the label still holds the number of the case before.
        EXPECT_NEAR(double(longs[3]), double(end) / 2, double(end) * 1e-6) << end;
        EXPECT_EQ(last32, std::int32_t(std::min<std::int64_t>(end, INT32_MAX)));
        EXPECT_EQ(label.text(), std::to_string(last32));
    }
}

// The callback runs after the action has written its own text, so the callback's text is what
// stays. A quarter of the way to 1000 reads "250", and the end reads "1.000" with its thousands
// dot.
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

// The target has three channels in 0 to 255 while the sprite's colour uses 0 to 1, so 255 arrives
// as 1. After one of two steps, red has risen from 0 to 0.5 and blue has fallen from 1 to 0.5.
// Alpha is not part of the target, yet it ends at 1 from 0.5.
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
    // The action finds its entry through this name, so it must equal the name passed to the
    // action.
    edit.properties[0]._nameProperty = "_FillPhase";
    edit.properties[0].effectAmount = 4;
    run(WidgetPropertyMaterialAction::to("_FillPhase", 8, 0.5f, true));
    frames(1, 0.125f);
    // A quarter of the way from the current amount 4 to 8 is 5.
    EXPECT_FLOAT_EQ(edit.properties[0].effectAmount, 5);
    finish();
    run(WidgetPropertyMaterialAction::to("_FillPhase", 4, 0.5f, true)->from(0));
    frames(1, 0.125f);
    // The amount stood at 8 after the first run, but from(0) replaces that start: a quarter of the
    // way from 0 to 4 is 1.
    EXPECT_FLOAT_EQ(edit.properties[0].effectAmount, 1);
}

// Builds in code the kind of description that a scene writes as <_info>: a name parsed into a
// kind, a duration in unit and an end value in the step's slot.
TEST_F(WidgetActions, ADescriptionMakesAWidgetAction) {
    auto& sprite = node.add<Sprite>();
    NimoActionInfo info;
    info.init();
    ASSERT_TRUE(NimoActionContructor::parse("WidgetFadeAction", info.selectedAction));
    info.unit = 0.25f;
    info.infoStep.float_ = 0.5f;
    auto action = ActionCustomExtends::covertAction(info);
    // Checks the concrete class before running, since another action might also end at the same
    // alpha.
    ASSERT_NE(std::dynamic_pointer_cast<WidgetFadeAction>(action), nullptr);
    run(action);
    finish();
    EXPECT_FLOAT_EQ(sprite.alpha(), 0.5f);
}

// Each case is spliced into the same scene: a "table" with a runner, the "target" node under test
// and a "level" node whose Painted glow can be read by name.
TEST_F(WidgetActions, EveryKindASceneDescribesReachesItsNode) {
    struct Case {
        std::string node; // the node the description runs on, named "target"
        std::string info; // the description's own attributes and slots
        std::function<void(Node& target)> check;
    };
    const std::vector<Case> cases = {
        {R"(<Sprite size="10 20"/>)", R"(selectedAction="WidgetHeight"><infoStep float="100.7"/>)",
         [](Node& target) { EXPECT_EQ(target.get<Sprite>()->height(), 100); }},
        {R"(<SkeletonAnimation/>)", R"(selectedAction="SkeletonFadeAction"><infoStep float="0.25"/>)",
         [](Node& target) { EXPECT_FLOAT_EQ(target.get<SkeletonAnimation>()->skeletonAlpha(), 0.25f); }},
        {R"(<Sprite size="10 10" color="#0000ff80"/>)",
         R"(selectedAction="WidgetColorAction"><infoStep vector3="255 0 0"/>)",
         [](Node& target) {
             // The alpha of 80 hex in the scene's colour is about 0.5, so ending at 1 shows that
             // this action makes the sprite opaque here too.
             EXPECT_EQ(target.get<Sprite>()->color(), (Color{1, 0, 0, 1}));
         }},
        // A slot that names a member reads it as the description converts.
        {R"(<Sprite size="10 20"/>)",
         R"(selectedAction="WidgetHeight"><infoStep isMethod="true">
              <methodInfo typeReflection="Field" componentString="Painted" methodString="glow" target="level"/>
            </infoStep>)",
         [](Node& target) { EXPECT_EQ(target.get<Sprite>()->height(), 64); }},
    };
    for (const auto& [shape, info, check] : cases) {
        SCOPED_TRACE(info);
        MemorySource files;
        SceneFiles scenes{files};
        std::vector<SceneError> errors;
        // The <_info tag is left open on purpose: each case's info text begins with a further
        // attribute and supplies the closing bracket itself. The item named "show" is marked as
        // default, so it starts without a call from the test.
        files.files["scenes/test.xml"] = R"(<scene><node name="table"><RootMotionController><_arrayAction>
          <item _name="show" _isDefault="true"><_arrayAction>
            <item _target="target"><_info name="run" unit="0.5" )" +
                                         info + R"(</_info></item>
          </_arrayAction></item>
        </_arrayAction></RootMotionController>
        <node name="target">)" + shape + R"(</node>
        <node name="level"><Painted glow="64"/></node>
      </node></scene>)";
        auto roots = scenes.loadScene("test", errors);
        ASSERT_TRUE(roots && errors.empty()) << (errors.empty() ? "no scene" : errors[0].text());
        // The loaded tree joins the world only here, and its runner needs that before the frames
        // below can drive it.
        Node& table = world().addRoot(std::move((*roots)[0]));
        frames(8, 0.125f); // the runner starts its default group, which takes four frames
        check(*table.find("target"));
        // Removed at once rather than at the end of a frame, so the next case starts without this
        // table and its runner.
        table.destroyImmediate();
    }

    // The manager base lends its runner to sequences; a description cannot make one.
    NimoActionContructor made;
    EXPECT_FALSE(NimoActionContructor::parse("NimoActionManager", made));
    EXPECT_TRUE(NimoActionContructor::parse("Sequences", made));
}

} // namespace
} // namespace orvex
