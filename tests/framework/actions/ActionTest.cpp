/*
 * Runs actions on nodes and checks the values they leave behind frame by frame. Most tests hand
 * actions to RootMotionController::runAction, advance time with frames(count, seconds) and read
 * the node, its widgets or the runner. Two go lower, calling apply or the easing functions
 * directly, and the last two start from action descriptions in a scene file held in memory. Frame
 * lengths such as 0.125 and 0.25 are exact in binary, so summed times meet their durations without
 * rounding.
 */
#include "support/Fresh.h"

#include "engine/types/SceneFile.h"
#include "engine/widgets/Sprite.h"
#include "framework/Painted.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "framework/actions/ValueActions.h"

#include <gmock/gmock.h>

#include <cmath>

namespace orvex {
namespace {

using testing::Faded;

class Actions : public testing::Fresh {
protected:
    Node& node = world().createRoot("card");
    // Advanced by a test's own loop, so that callbacks can note the frame they ran in; frames()
    // does not touch it.
    int frame = 0;

    /// Steps frames of 0.125 s until `done` holds, for at most `limit` frames; gives the frame it held in.
    int runUntil(const std::function<bool()>& done, int limit = 100) {
        // The condition is tested after each frame, so the earliest answer is 1 and -1 means the
        // limit ran out. Callers therefore check for a result above 0.
        for (int i = 1; i <= limit; ++i) {
            frames(1, 0.125f);
            if (done())
                return i;
        }
        return -1;
    }
    // Converts a braced list of different action types into one vector of base pointers.
    static std::vector<std::shared_ptr<NimoAction>> list(std::initializer_list<std::shared_ptr<NimoAction>> items) {
        return items;
    }
};

TEST_F(Actions, AMoveReachesItsEndOnTheStepThatCompletesTheDuration) {
    for (const bool byTime : {true, false}) {
        node.setLocalPosition(Vec3(0));
        // Both rounds last 0.5 s: the first takes it as the duration, the second covers a distance
        // of 10 at a speed of 20. Each frame of 0.125 s is then a quarter of the way, 2.5.
        auto move = NimoMove::to(Vec3(10, 0, 0), byTime ? 0.5f : 20, byTime);
        RootMotionController::runAction(&node, list({move}));
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            frames(1, 0.125f);
            seen.push_back(node.localPosition().x);
        }
        EXPECT_THAT(seen, ::testing::ElementsAre(2.5f, 5, 7.5f, 10)) << byTime;
        EXPECT_TRUE(move->IsDone);
        // A finished action has left the runner by the end of the frame that completed it.
        EXPECT_EQ(node.get<RootMotionController>()->runningCount(), 0u);
    }
}

TEST_F(Actions, ANonPositiveSpeedOrDurationEndsInTheFirstStepAtTheEnd) {
    // Zero speed, negative speed and zero duration in turn; none of them gives a usable length of
    // time to divide by.
    for (const auto& [unit, byTime] : std::vector<std::pair<float, bool>>{{0, false}, {-3, false}, {0, true}}) {
        node.setLocalPosition(Vec3(0));
        auto move = NimoMove::to(Vec3(4, 0, 0), unit, byTime);
        RootMotionController::runAction(&node, list({move}));
        frames(1, 0.125f);
        EXPECT_TRUE(move->IsDone) << unit;
        EXPECT_EQ(node.localPosition(), Vec3(4, 0, 0)) << unit;
    }
    // Alpha starts at 1 and goes to 1, so a plain distance over speed would be 0 / 0 and could
    // write NaN into the component.
    auto still = NimoFade::to(1.0f, 0, false); // no distance and no speed
    node.add<Faded>();
    RootMotionController::runAction(&node, list({still}));
    frames(1, 0.125f);
    EXPECT_FALSE(std::isnan(node.get<Faded>()->alpha));
    EXPECT_TRUE(still->IsDone);
}

TEST_F(Actions, PassesGoOnFromWhereTheLastEnded) {
    auto& faded = node.add<Faded>();
    faded.alpha = 0.5f;
    // The two relative actions differ over passes. The move adds its step each time, 1 + 1 + 1 =
    // 3, while the fade ends at 0.5 + 0.2 = 0.7 after three passes rather than at 1.1.
    RootMotionController::runAction(
        &node, list({NimoMove::by(Vec3(1, 0, 0), 1, true)->loop(3), NimoFade::by(0.2f, 1, true)->loop(3)}));
    frames(1, 1);
    EXPECT_FLOAT_EQ(node.localPosition().x, 1);
    frames(2, 1);
    EXPECT_FLOAT_EQ(node.localPosition().x, 3);
    EXPECT_FLOAT_EQ(faded.alpha, 0.7f); // a float keeps its end over the passes

    // Puts the node away from the path: a move that started here instead of at the fixed y of 5
    // would show 4.5 in the first frame, not 2.5.
    node.setLocalPosition(Vec3(9, 9, 0));
    std::vector<float> ys;
    auto fixed = NimoMove::to(Vec3(0, 0, 0), 1, true)->from(Vec3(0, 5, 0))->loop(2);
    RootMotionController::runAction(&node, list({fixed}));
    for (int i = 0; i < 4; ++i) {
        frames(1, 0.5f);
        ys.push_back(node.localPosition().y);
    }
    // The frame that ends a pass shows the start of the next, since a fixed start replays the same path.
    EXPECT_THAT(ys, ::testing::ElementsAre(2.5f, 5, 2.5f, 0));
}

TEST_F(Actions, ASequenceGivesEachChildWholeFrames) {
    int calledIn = 0, endedIn = 0;
    auto sequence = Sequences::create(
        {NimoMove::to(Vec3(8, 0, 0), 0.5f, true), DelayTime::create(1), CallFunc::create([&] { calledIn = frame; })});
    sequence->_endMove = [&] { endedIn = frame; };
    RootMotionController::runAction(&node, list({sequence}));
    // At 0.125 s a frame the move takes frames 1 to 4 and the delay 5 to 12. The call gets frame
    // 13 for itself and the sequence reports its end in frame 14, so no child shares a frame with
    // the one before.
    for (frame = 1; frame <= 16; ++frame)
        frames(1, 0.125f);
    EXPECT_EQ(calledIn, 13);
    EXPECT_EQ(endedIn, 14);
    EXPECT_EQ(node.localPosition().x, 8);
}

TEST_F(Actions, ASequenceSetsEachChildUpAtItsTurnAndPassesOverAbsentOnes) {
    bool called = false;
    // Null entries stand at the front, next to each other and between children, so that skipping
    // is tried in each of these places.
    auto sequence = Sequences::create({nullptr, NimoMove::by(Vec3(1, 0, 0), 0.25f, true), nullptr, nullptr,
                                       NimoMove::by(Vec3(0, 1, 0), 0.25f, true), nullptr,
                                       CallFunc::create([&] { called = true; })});
    sequence->loop(2);
    RootMotionController::runAction(&node, list({sequence}));
    EXPECT_GT(runUntil([&] { return sequence->IsDone; }), 0);
    EXPECT_TRUE(called);
    // Each relative move has to read its start when its turn comes. If the second had read it when
    // the sequence began, it would write the old x back and the first move's step would be lost.
    // Two passes of (1, 0) and (0, 1) give (2, 2).
    EXPECT_EQ(node.localPosition(), Vec3(2, 2, 0));
}

TEST_F(Actions, ActionsFreezeWithTheirNodeAndAreSteppedLastStartedFirst) {
    std::vector<std::string> order;
    auto first = DelayTime::create(10);
    first->addEvent(EventHandlerAction::createEvent([&] { order.push_back("first"); }), RuntimeAction::UPDATE_ALLWAY,
                    0);
    auto second = DelayTime::create(10);
    second->addEvent(EventHandlerAction::createEvent([&] { order.push_back("second"); }), RuntimeAction::UPDATE_ALLWAY,
                     0);
    auto move = NimoMove::to(Vec3(4, 0, 0), 1, true);
    // Deactivated before the actions are handed over, so they are accepted by an inactive node and
    // wait there without keeping the world busy.
    node.setActive(false);
    RootMotionController::runAction(&node, list({first, second, move}));
    frames(3, 0.25f);
    EXPECT_EQ(node.localPosition().x, 0);
    EXPECT_FALSE(world().busy());
    node.setActive(true);
    EXPECT_TRUE(world().busy());
    frames(3, 0.25f);
    // The three frames spent inactive do not count: 0.75 s of a 1 s move to 4 is 3.
    EXPECT_FLOAT_EQ(node.localPosition().x, 3);
    // The action added last is stepped first. The three active frames give two rounds of these
    // events.
    EXPECT_THAT(order, ::testing::ElementsAre("second", "first", "second", "first"));
}

TEST_F(Actions, StoppingByNameDropsWithoutEndCallbacks) {
    int ends = 0;
    auto a = DelayTime::create(1)->setName("fx");
    auto b = DelayTime::create(1)->setName("fx");
    // Spelled out as the base pointer because the braced lists below need one common type, the one
    // a and b already have.
    std::shared_ptr<NimoAction> unnamed = DelayTime::create(0.5f);
    // All three count into the same variable, so a total of 1 later shows that the two stopped by
    // name ended silently.
    for (const auto& action : {a, b, unnamed})
        action->_endMove = [&] { ++ends; };
    RootMotionController::runAction(&node, {a, b, unnamed});
    // One name can belong to several actions, and stopping by it drops them all; the unnamed delay
    // stays.
    RootMotionController::stopAction(&node, "fx");
    frames(1, 0.25f);
    auto* runner = node.get<RootMotionController>();
    EXPECT_EQ(runner->runningCount(), 1u);
    EXPECT_EQ(runner->enableRootMotion, TypeRoot::ACTION);
    // This brings the total to 0.75 s, past the unnamed delay's 0.5 s. With nothing left to run
    // the mode falls back from ACTION to NONE.
    frames(2, 0.25f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(runner->enableRootMotion, TypeRoot::NONE);

    RootMotionController::runAction(&node, list({DelayTime::createForever()}));
    RootMotionController::stopAllAction(&node);
    // Started with no frame since the stop: the stop must drop the endless delay without also
    // taking the new move or leaving the mode at NONE.
    RootMotionController::runAction(&node, list({NimoMove::to(Vec3(1, 0, 0), 0.25f, true)}));
    EXPECT_EQ(runner->enableRootMotion, TypeRoot::ACTION);
    frames(1, 0.25f);
    EXPECT_EQ(node.localPosition().x, 1);
}

TEST_F(Actions, ActionsStartedByAStepWaitForTheNextFrame) {
    Node& other = world().createRoot("chip");
    RootMotionController::runAction(&other, list({DelayTime::create(5)})); // its runner steps after this one
    std::shared_ptr<NimoMove> later;
    RootMotionController::runAction(&node, list({CallFunc::create([&] {
        later = NimoMove::to(Vec3(1, 0, 0), 0.25f, true);
        // The other runner has yet to step in this frame, so without a rule the new move would run
        // at once and x would be 1 a frame early.
        RootMotionController::runAction(&other, list({later}));
        // Empties the runner that is in the middle of stepping this very callback, so its walk
        // over the actions must bear being changed.
        RootMotionController::stopAllAction(&node);
    })}));
    frames(1, 0.25f);
    ASSERT_TRUE(later);
    EXPECT_EQ(other.localPosition().x, 0);
    frames(1, 0.25f);
    EXPECT_EQ(other.localPosition().x, 1);
}

TEST_F(Actions, EventsFireAsTheirKindSays) {
    int begins = 0, ends = 0, once = 0, periodic = 0;
    auto delay = DelayTime::create(1);
    delay->addEvent(EventHandlerAction::createEvent([&] { ++begins; }), RuntimeAction::BEGIN, 0);
    delay->addEvent(EventHandlerAction::createEvent([&] { ++ends; }), RuntimeAction::END, 0);
    delay->addEvent(EventHandlerAction::createEvent([&] { ++once; }), RuntimeAction::UPDATE_AT_RUNTIME, 0.5f);
    // The second function is the event's condition; refusing each time keeps the callback from
    // running while the period still elapses.
    delay->addEvent(EventHandlerAction::createEvent([&] { ++periodic; }, [] { return false; }),
                    RuntimeAction::UPDATE_DURATION, 0.25f);
    // Eight steps of 0.125 s make exactly the 1 s delay. apply is called directly, so no node or
    // runner takes part.
    for (int i = 0; i < 8; ++i)
        delay->apply(0.125f);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(periodic, 0);
    // Index 1 is the periodic event, the second of the two update events added. The full second is
    // four periods of 0.25 s, so its timer has just been reset.
    EXPECT_FLOAT_EQ(delay->_eventOnUpdate[1]->curremtTime, 0); // reset at its period even when refused

    auto immediate = DelayTime::create(0);
    immediate->addEvent(EventHandlerAction::createEvent([&] { ++begins; }), RuntimeAction::BEGIN, 0);
    // A delay of no length still fires its begin event, which takes begins from 1 to 2.
    EXPECT_EQ(immediate->apply(0.1f), 0);
    EXPECT_EQ(begins, 2);
}

TEST_F(Actions, EasingsFollowTheTable) {
    const auto at = [](EaseCustomType type, float v) { return easeFunction(type)(0, 1, v); };
    // The exponential curves miss their ends by 2^-10, about 0.001: this one stops at 0.99902 and
    // the next starts at 0.00098. An exact 0 or 1 would be a change of behaviour.
    EXPECT_FLOAT_EQ(at(EaseCustomType::easeOutExpo, 1), 1 - std::pow(2.0f, -10));
    EXPECT_FLOAT_EQ(at(EaseCustomType::easeInExpo, 0), std::pow(2.0f, -10));
    EXPECT_FLOAT_EQ(at(EaseCustomType::easeInOutBack, 0.25f), 0.5f * 0.25f * (3.5949094f * 0.5f - 2.5949094f));
    // The sine's angle is 30 degrees short of a whole number of turns below zero, so it equals 0.5
    // and the result is about -0.0078.
    EXPECT_NEAR(at(EaseCustomType::easeInOutElastic, 0.25f),
                -0.5f * std::pow(2.0f, -5) * std::sin((0.5f - 1 - 0.075f) * 2 * 3.1415927f / 0.3f), 1e-6);
    // Values past the end are clamped.
    EXPECT_FLOAT_EQ(at(EaseCustomType::linear, 1.5f), 1);
    EXPECT_FLOAT_EQ(at(EaseCustomType::easeOutBounce, 1), 1);
    EXPECT_EQ(easeFunction(EaseCustomType::punch), nullptr);

    auto move = NimoMove::to(Vec3(1, 0, 0), 1, true);
    // punch has no function, so setting it leaves the earlier easing in place, as the end value of
    // 1 - 2^-10 shows.
    move->setEase(EaseCustomType::easeOutExpo)->setEase(EaseCustomType::punch);
    RootMotionController::runAction(&node, list({move}));
    frames(1, 1);
    EXPECT_FLOAT_EQ(node.localPosition().x, 1 - std::pow(2.0f, -10));
}

TEST_F(Actions, ColourActionsReachTheWidgetsOfTheNode) {
    auto& sprite = node.add<Sprite>();
    sprite.setColor(Color{1, 1, 1, 1});
    // Both actions write to the same sprite in the same frames. The fade must leave red, green and
    // blue alone and the three-part colour must leave alpha alone, or one would undo the other.
    RootMotionController::runAction(&node,
                                    list({NimoFade::to(0.0f, 1, true), NimoColor3F::to(Vec3(0, 0.5f, 1), 1, true)}));
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0.5f);
    EXPECT_FLOAT_EQ(sprite.color().r, 0.5f);
    frames(1, 0.5f);
    EXPECT_EQ(sprite.color(), (Color{0, 0.5f, 1, 0}));
}

TEST_F(Actions, RotationsTurnEachAngleWithoutAShortestWay) {
    node.setLocalEulerAngles(Vec3(0, 0, 350));
    RootMotionController::runAction(&node, list({NimoRotate::to(Vec3(0, 0, 10), 1, true)}));
    frames(1, 0.5f);
    // Halfway from 350 to 10 as plain numbers is 180; the shorter way would be at 0 here.
    EXPECT_NEAR(node.localEulerAngles().z, 180, 1e-3);

    // Around an anchor the arc is the shorter one: from 350 degrees to 10 through 0.
    Node& orbiting = world().createRoot("orbit");
    // Angles are measured from the y axis: the node starts 10 degrees to the left of the top of a
    // unit circle, and its destination is 10 degrees to the right.
    orbiting.setPosition(Vec3(std::sin(-10 * 3.1415927f / 180), std::cos(-10 * 3.1415927f / 180), 0));
    const Vec3 destination(std::sin(10 * 3.1415927f / 180), std::cos(10 * 3.1415927f / 180), 0);
    RootMotionController::runAction(&orbiting, list({NimoRotateAnchor::to(Vec3(0), destination, 1, true)}));
    frames(1, 0.5f);
    EXPECT_NEAR(orbiting.position().x, 0, 1e-5);
    // The radius is kept along the way. A straight line between the two points would pass at y =
    // cos 10°, about 0.985.
    EXPECT_NEAR(orbiting.position().y, 1, 1e-5);
}

TEST_F(Actions, DescriptionsInASceneFileRunWhenTheRunnerStarts) {
    MemorySource files;
    SceneFiles scenes{files};
    std::vector<SceneError> errors;
    // The runner sits on the table but its item targets the child named card. The sequence holds a
    // relative slide, a delay and a lift with a fixed start, whose curve has tangents of 1 and so
    // is a straight line from 0 to 1.
    files.files["scenes/test.xml"] = R"(<scene>
  <node name="table">
    <RootMotionController>
      <_arrayAction>
        <item _name="deal" _isDefault="true">
          <_arrayAction>
            <item _target="card">
              <_info selectedAction="Sequences" name="dealing">
                <listActionInfo>
                  <item selectedAction="NimoMove" name="slide" isEnableBy="true" unit="0.5"><infoStep vector3="1 0 0"/></item>
                  <item selectedAction="DelayTime" name="wait" unit="3"/>
                  <item selectedAction="NimoMove" name="lift" typeInfoIn="1" unit="0.5" easeTypePopUp="1">
                    <infoFrom vector3="0 2 0"/><infoStep vector3="0 4 0"/>
                    <curveEase><keys><item time="0" value="0" outTangent="1"/><item time="1" value="1" inTangent="1"/></keys></curveEase>
                  </item>
                </listActionInfo>
              </_info>
            </item>
          </_arrayAction>
        </item>
      </_arrayAction>
    </RootMotionController>
    <node name="card" at="5 0"/>
  </node>
</scene>)";
    auto roots = scenes.loadScene("test", errors);
    // The message is evaluated on failure alone, so errors[0] is not read while the list is empty.
    ASSERT_TRUE(roots) << errors[0].text();
    Node& table = world().addRoot(std::move((*roots)[0]));
    Node& card = *table.find("card");

    const auto& info = table.get<RootMotionController>()->_arrayAction[0]._arrayAction[0]._info;
    // Converts the description once more for inspection, apart from the conversion the runner
    // makes when it starts.
    auto converted = std::dynamic_pointer_cast<Sequences>(ActionCustomExtends::covertAction(info));
    ASSERT_TRUE(converted);
    ASSERT_EQ(converted->_listAction.size(), 3u);
    EXPECT_EQ(converted->_listAction[0]->getName(), "slide");
    EXPECT_TRUE(isBy(converted->_listAction[0]->getTypeBehaviorAction()));
    EXPECT_NE(std::dynamic_pointer_cast<DelayTime>(converted->_listAction[1]), nullptr);
    EXPECT_TRUE(hasFixedStart(converted->_listAction[2]->getTypeBehaviorAction()));

    frames(1, 0.125f); // the runner starts: the default group goes onto the card's runner
    ASSERT_NE(card.get<RootMotionController>(), nullptr);
    // The slide is relative: the card stands at x 5 and its step is 1.
    EXPECT_GT(runUntil([&] { return card.localPosition().x == 6; }), 0);
    frames(1, 0.125f); // the delay reads no length of its own: it ends in its first step
    frames(1, 0.125f);
    // One frame of 0.125 s is a quarter of the lift's 0.5 s, so y is 2 + 0.25 * (4 - 2) = 2.5.
    EXPECT_NEAR(card.localPosition().y, 2.5f, 1e-4); // from the fixed start, along the straight curve
}

TEST_F(Actions, ColourAndFadeDescriptionsRunFromASceneFile) {
    MemorySource files;
    SceneFiles scenes{files};
    std::vector<SceneError> errors;
    // The target "." is the node that holds the runner, and "ring" is its child. The tint goes to
    // an absolute colour while the fade is relative, both lasting 1 s and running twice.
    files.files["scenes/test.xml"] = R"(<scene>
  <node name="chip"><Sprite color="#ffffffff"/>
    <RootMotionController>
      <_arrayAction>
        <item _name="glow" _isDefault="true">
          <_arrayAction>
            <item _target="."><_info selectedAction="NimoColor4F" name="tint" unit="1" loopTime="2"><infoStep color="#00000000"/></_info></item>
            <item _target="ring"><_info selectedAction="NimoFade" name="fade" isEnableBy="true" unit="1" loopTime="2"><infoStep float="-0.25"/></_info></item>
          </_arrayAction>
        </item>
      </_arrayAction>
    </RootMotionController>
    <node name="ring"><Sprite/></node>
  </node>
</scene>)";
    auto roots = scenes.loadScene("test", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& chip = world().addRoot(std::move((*roots)[0]));
    const auto& tint = *chip.get<Sprite>();
    const auto& fade = *chip.find("ring")->get<Sprite>();

    frames(1, 0.5f);
    EXPECT_EQ(tint.color(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Half of the -0.25 step from an alpha of 1.
    EXPECT_FLOAT_EQ(fade.alpha(), 0.875f);
    frames(1, 0.5f);
    EXPECT_EQ(tint.color(), (Color{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(fade.alpha(), 0.75f);
    frames(2, 0.5f); // a second pass of four floats or one holds the end it reached
    EXPECT_EQ(tint.color(), (Color{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(fade.alpha(), 0.75f);
}

} // namespace
} // namespace orvex
