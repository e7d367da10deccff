/*
 * Runs tween descriptions end to end: a test fills one in by code or from scene XML, calls
 * onExcute to start it, steps time with frames(count, seconds) and compares the node or component
 * values that result. TweenDescriptions supplies a node and a builder for linear tweens;
 * TweenStyles derives from it and adds an in-memory file source from which styles and scenes load.
 * Order matters: the target is set before onExcute, a style lookup gives null until the database
 * is loaded, and each expected value depends on the time stepped so far in that test.
 */
#include "support/Fresh.h"

#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "framework/Painted.h"
#include "framework/tween/ButtonStyle.h"
#include "framework/tween/ColorHolder.h"
#include "framework/tween/NimoType.h"
#include "framework/tween/SequenceTween.h"
#include "framework/tween/TweenKinds.h"
#include "framework/tween/TweenRefflection.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvex {
namespace {

using testing::Faded;
using testing::Painted;
using testing::Plain;

/// The repository's file at `path`, found from the directory the tests run in.
std::string repositoryFile(const std::string& path) {
    for (auto at = std::filesystem::current_path(); !at.empty(); at = at.parent_path()) {
        if (std::ifstream in(at / path); in) {
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
        // The parent of a filesystem root is the root itself, so `at` would never become empty and
        // the loop would not end without this check.
        if (at == at.parent_path())
            break;
    }
    return {};
}

// Each test gets a new fixture object and so its own node. A description plays nothing until
// onExcute is called, and the result of that call tests as false when there is nothing valid to
// play on.
class TweenDescriptions : public testing::Fresh {
protected:
    Node& node = world().createRoot("button");

    // Builds any description that has `to`, `duration` and `ease`. Linear easing keeps expected
    // values plain proportions: from 0 to 10 over 1 s gives 5 after 0.5 s.
    template <class Kind>
    Kind linear(float to, float duration = 1) {
        Kind kind;
        kind.to.value = decltype(kind.to.value)(to);
        kind.duration = duration;
        kind.ease = TweenEase::Linear;
        return kind;
    }
};

// The first two frames use up the 0.5 s delay and the third plays half of the 1 s duration, so the
// value is 4 + (10 - 4) * 0.5 = 7. A start value captured by onExcute would miss the 4, which is
// set during the delay.
TEST_F(TweenDescriptions, StartFromTheValueHeldWhenTheDelayEnds) {
    auto tween = linear<TweenFloat>(10);
    tween.delay = 0.5f;
    auto running = tween.onExcute();
    ASSERT_TRUE(running);
    frames(1, 0.25f);
    tween.current = 4;
    frames(1, 0.25f);
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(tween.current, 7);
}

TEST_F(TweenDescriptions, EasingZeroKeepsTheDefaultAndCustomFollowsTheCurve) {
    auto zero = linear<TweenFloat>(1);
    zero.ease = TweenEase::Zero;
    auto custom = linear<TweenFloat>(1);
    custom.ease = TweenEase::Custom;
    (void)zero.onExcute();
    (void)custom.onExcute();
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(zero.current, easeFraction(defaultEase, 0.5f));
    // At the midpoint a straight line would also give 0.5; only the later check, where a line
    // would give 0.75, tells the curve apart.
    EXPECT_FLOAT_EQ(custom.current, 0.5f);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(custom.current, 0.84375f); // 3t² − 2t³ at 0.75: flat towards the end
}

// No `from` is set, so each kind takes its start from the node. Half of the 1 s duration then
// gives scale 2 to 4 = 3, rotation 270 to 370 = 320, x 5 to 15 = 10 and world y 6 to 16 = 11.
TEST_F(TweenDescriptions, TargetKindsReadTheirNodeSoNothingJumps) {
    Node& parent = world().createRoot("parent");
    parent.setLocalPosition(Vec3(100, 0, 0));
    node.setParent(&parent, false);
    node.setLocalPosition(Vec3(5, 6, 0));
    node.setLocalScale(Vec3(2, 3, 1));
    node.setLocalEulerAngles(Vec3(0, 0, -90));

    auto scale = linear<TweenScale>(4);
    auto rotation = linear<TweenRotation>(370);
    auto move = linear<TweenMove>(0);
    move.to.value = Vec3(15, 6, 0);
    auto moveY = linear<TweenMoveY>(16);
    moveY._isLocal = false;
    // The element type is spelled out because four different pointer types deduce no common one.
    // moveY stands after move, whose own y stays at 6, so the y of 11 below shows that moveY's
    // write is the one that lasts.
    for (BaseTween* kind : std::initializer_list<BaseTween*>{&scale, &rotation, &move, &moveY}) {
        kind->setTarget(&node);
        ASSERT_TRUE(kind->onExcute());
    }
    EXPECT_FLOAT_EQ(scale.current, 2);
    // The node was set to -90 degrees but is read as 270, so going to 370 turns it forward by 100
    // degrees.
    EXPECT_FLOAT_EQ(rotation.current, 270);
    EXPECT_EQ(move.current, Vec3(5, 6, 0));
    frames(1, 0.5f);
    // The start was the node's x scale, 2, and the single float is written to all three axes, so y
    // and z lose their own 3 and 1.
    EXPECT_EQ(node.localScale(), Vec3(3));
    EXPECT_NEAR(node.localEulerAngles().z, 320, 1e-3);
    EXPECT_FLOAT_EQ(node.localPosition().x, 10);
    EXPECT_FLOAT_EQ(node.position().y, 11);
}

// Two ways to have nothing to play on: no target at all, and a target without the component that
// targetComponent names. Neither may leave a running tween behind.
TEST_F(TweenDescriptions, WithoutALiveTargetNothingIsBuilt) {
    TweenScale scale;
    EXPECT_FALSE(scale.onExcute());
    TweenFade fade;
    fade.setTarget(&node);
    fade.targetComponent = "Faded";
    EXPECT_FALSE(fade.onExcute());
    EXPECT_EQ(tweens().count(), 0u);
}

// Both components go from alpha 1 to 0 in 0.5 s, so the first 0.25 s leave 0.5. One holds a plain
// alpha, the other a colour whose `a` is faded.
TEST_F(TweenDescriptions, FadeReachesAlphaOrColourOfTheNamedComponent) {
    auto& faded = node.add<Faded>();
    auto& painted = node.add<Painted>();
    node.add<Plain>();
    struct Case {
        std::string component;
        std::function<float()> alpha;
    };
    const std::vector<Case> cases = {
        {"Faded", [&] { return faded.alpha; }},
        {"Painted", [&] { return painted.color.a; }},
    };
    for (const auto& [component, alpha] : cases) {
        auto fade = linear<TweenFade>(0, 0.5f);
        fade.targetComponent = component;
        fade.setTarget(&node);
        ASSERT_TRUE(fade.onExcute()) << component;
        frames(1, 0.25f);
        EXPECT_FLOAT_EQ(alpha(), 0.5f) << component;
        frames(1, 0.25f);
        EXPECT_FLOAT_EQ(alpha(), 0) << component;
    }
    auto other = linear<TweenFade>(0, 0.5f);
    other.targetComponent = "Plain";
    other.setTarget(&node);
    EXPECT_TRUE(other.onExcute()); // found, so valid, but it has nothing to fade
}

// The reflected tween adds 1 per play, so 2.5 s give two whole plays and half of the third. The
// plain float has the same loop count yet ends at 1 after a single play, which leaves count() at
// 1.
TEST_F(TweenDescriptions, OnlyTheReflectedFloatLoopsRelativelyUnderItsId) {
    auto& painted = node.add<Painted>();
    TweenRefflectionFloat reflected = linear<TweenRefflectionFloat>(1);
    reflected.loop = 3;
    reflected.relative = true;
    reflected._IDTween = "glow";
    reflected.setter.reflection = true;
    reflected.setter.method = NimoTween::NimoMethodInfo(node, TypeReflection::Field, "Painted", "glow");
    TweenFloat plain = linear<TweenFloat>(1);
    plain.loop = 3;
    plain.current = 0;
    reflected.current = 7; // reset to 0 by every execution
    (void)reflected.onExcute();
    (void)plain.onExcute();
    EXPECT_TRUE(tweens().isTweening("glow"));
    // One large step crosses two loop ends, so the time left over from each play has to carry into
    // the next.
    frames(1, 2.5f);
    EXPECT_FLOAT_EQ(painted.glow, 2.5f);
    EXPECT_FLOAT_EQ(plain.current, 1);
    EXPECT_EQ(tweens().count(), 1u);
    frames(1, 1);
    EXPECT_FLOAT_EQ(painted.glow, 3);
    EXPECT_FALSE(tweens().isTweening("glow"));
}

// One play of the chain lasts 1 + 2 + 1 = 4 s and two last 8 s, which the 20 frames cover with 10
// s. The group lasts as long as its longest child: still running at 1.5 s, finished at 2 s.
TEST_F(TweenDescriptions, AChainRunsEachChildOncePerPlayAndAParallelGroupWaitsForTheLongest) {
    SequenceTween chain;
    chain.loop = 2;
    chain._IDTween = "chain";
    std::vector<TweenFloat*> children;
    for (float length : {1.0f, 2.0f, 1.0f}) {
        auto child = std::make_unique<TweenFloat>(linear<TweenFloat>(1, length));
        // The raw pointer is taken before the move hands ownership to the chain. The child keeps
        // its heap address, so the pointer is good as long as the chain owns it.
        children.push_back(child.get());
        chain.tween.emplace_back(std::move(child));
    }
    std::vector<int> starts(3);
    for (int i = 0; i < 3; ++i)
        children[std::size_t(i)]->_onStartCallBack.add([&starts, i] { ++starts[std::size_t(i)]; });
    bool chainDone = false;
    chain._onCompleteCallBack.add([&] { chainDone = true; });
    ASSERT_TRUE(chain.onExcute());
    frames(20, 0.5f);
    EXPECT_THAT(starts, ::testing::ElementsAre(2, 2, 2));
    EXPECT_TRUE(chainDone);

    SequenceTween group;
    group.parallel = true;
    group._IDTween = "group";
    for (float length : {1.0f, 2.0f}) {
        auto child = std::make_unique<TweenFloat>(linear<TweenFloat>(1, length));
        group.tween.emplace_back(std::move(child));
    }
    (void)group.onExcute();
    frames(1, 1.5f);
    EXPECT_TRUE(tweens().isTweening("group"));
    frames(1, 0.5f);
    EXPECT_FALSE(tweens().isTweening("group"));
}

// Without `reflection` the field keeps its own number and setValue changes nothing: 9 is ignored
// and 3 stays. With it, reading and writing both go to the member named by `method`.
TEST_F(TweenDescriptions, EndpointsAreStoredOrReadThroughAMember) {
    auto& painted = node.add<Painted>();
    painted.glow = 0.25f;
    FloatField stored;
    stored.value = 3;
    stored.setValue(9);
    EXPECT_FLOAT_EQ(stored.value, 3);
    EXPECT_FLOAT_EQ(stored.getter()(), 3);

    FloatField reflected;
    reflected.reflection = true;
    reflected.method = NimoTween::NimoMethodInfo(node, TypeReflection::Field, "Painted", "glow");
    // Taken while glow is 0.25; the later 0.75 shows that the getter holds on to the member, not
    // to a value.
    const auto read = reflected.getter();
    painted.glow = 0.75f;
    EXPECT_FLOAT_EQ(read(), 0.75f); // read when called
    reflected.setValue(0.5f);
    EXPECT_FLOAT_EQ(painted.glow, 0.5f);
}

// A read succeeds only if the reflection kind, the component and the member fit the type asked
// for; otherwise getValue returns false and leaves its argument as it was.
TEST_F(TweenDescriptions, MemberReferencesReadOnlyTheExactKind) {
    auto& painted = node.add<Painted>();
    painted.glow = 1.5f;
    painted.count = 4;
    node.setLocalPosition(Vec3(360, 0, 0));
    using Info = NimoReflectionSupport::NimoMethodInfo;
    float number = -1;
    EXPECT_TRUE(Info(node, TypeReflection::Field, "Painted", "glow").getValue(number));
    EXPECT_FLOAT_EQ(number, 1.5f);
    EXPECT_TRUE(Info(node, "Painted", "level").getValue(number));
    EXPECT_FLOAT_EQ(number, 3);
    // Reset to a number that none of these members holds, so the check after the three refused
    // reads shows that they wrote nothing.
    number = -1;
    EXPECT_FALSE(Info(node, TypeReflection::Field, "Painted", "count").getValue(number)); // an integer
    EXPECT_FALSE(Info(node, TypeReflection::None, "Painted", "glow").getValue(number));
    EXPECT_FALSE(Info(node, TypeReflection::Field, "Painted", "nothing").getValue(number));
    EXPECT_FLOAT_EQ(number, -1);
    Vec3 where{};
    EXPECT_TRUE(Info(node, TypeReflection::Properties, "Transform", "position").getValue(where));
    EXPECT_EQ(where, node.position());

    // With its node gone, a reference reads through its plain object.
    Node& gone = world().createRoot("gone");
    Info fallback(gone, "Painted", "level");
    fallback.targetNormal = &painted;
    gone.destroyImmediate();
    // `number` still holds -1 here, so the 3 can only come from this read.
    EXPECT_TRUE(fallback.getValue(number));
    EXPECT_FLOAT_EQ(number, 3);

    Node& other = world().createRoot("other");
    // Equality compares which member is named, not whose: the two references point at different
    // nodes and still count as equal.
    EXPECT_TRUE(NimoTween::NimoMethodInfo(node, TypeReflection::Field, "Painted", "glow")
                    .isEqual(NimoTween::NimoMethodInfo(other, TypeReflection::Field, "Painted", "glow")));
    EXPECT_EQ(TypeExtension::getType(""), nullptr);
    EXPECT_NE(NimoType(TypeRegistry::find("TweenMove")).Type(), nullptr);
}

// Texts put into `files` under a path are what `scenes` loads. `errors` is shared by the loads in
// a test, so a test that loads repeatedly clears it in between.
class TweenStyles : public TweenDescriptions {
protected:
    MemorySource files;
    // Built from `files`, which must stay declared above it because members are constructed in
    // declaration order.
    SceneFiles scenes{files};
    std::vector<SceneError> errors;

    // Puts the repository's own style data into the in-memory files, so the tests check the real
    // entries. It returns void because the ASSERT macros need that, and the message looks whether
    // `errors` is empty before taking the first.
    void loadDatabase() {
        files.files[std::string(TweenStyleDatbase::file)] = repositoryFile("assets/core/data/TweenStyleDatabase.xml");
        ASSERT_TRUE(TweenStyleDatbase::load(scenes, errors)) << (errors.empty() ? "" : errors[0].text());
    }
};

// The lookups before loadDatabase must give null, so no database from an earlier test may still be
// in place.
TEST_F(TweenStyles, TheDatabaseHoldsTheStylesTheCodeNames) {
    EXPECT_EQ(TweenStyleDatbase::Instance(), nullptr);
    EXPECT_EQ(TweenStyleDatbase::find("ScalePress"), nullptr);
    loadDatabase();
    ASSERT_NE(TweenStyleDatbase::Instance(), nullptr);
    for (const char* name : {"ScalePress", "ScaleUnPress", "HoverIn", "HoverOut", "ElementShow", "ElementClose"}) {
        const BaseTween* style = TweenStyleDatbase::find(name);
        ASSERT_NE(style, nullptr) << name;
        // A style that is not an interval kind has no `duration` to read here, so for it only the
        // existence check applies.
        if (const auto* timed = dynamic_cast<const BaseTweenInterval*>(style)) {
            EXPECT_LE(timed->duration, 0.2f) << name;
        }
    }
    EXPECT_EQ(TweenStyleDatbase::find("None"), nullptr);
}

TEST_F(TweenStyles, APanelFadesInAsItShowsAndOutAsItCloses) {
    loadDatabase();
    auto& panel = node.add<Widget>();
    panel.setAlpha(0.3f); // left over from an earlier close cut short
    auto show = TweenStyleDatbase::copy("ElementShow");
    show->setTarget(&node);
    ASSERT_TRUE(show->onExcute());
    // One millisecond in, a show that rose from the left-over 0.3 could not be below 0.1.
    frames(1, 0.001f);
    EXPECT_LT(panel.alpha(), 0.1f) << "a show starts from transparent";
    frames(20, 0.02f);
    EXPECT_FLOAT_EQ(panel.alpha(), 1);
    EXPECT_FLOAT_EQ(node.localScale().x, 1);

    auto close = TweenStyleDatbase::copy("ElementClose");
    close->setTarget(&node);
    ASSERT_TRUE(close->onExcute());
    frames(20, 0.02f);
    EXPECT_FLOAT_EQ(panel.alpha(), 0);
}

TEST_F(TweenDescriptions, AButtonPressGlowsThroughTheSpritesMaterialValues) {
    auto& sprite = node.add<Sprite>();
    Material glow("Custom/Glow");
    TweenButtonPress press = linear<TweenButtonPress>(1, 0.5f);
    // `from` counts only with fromRuntime off; otherwise the tween starts from the value it finds
    // when it begins.
    press.fromRuntime = false;
    press.from.value = 0;
    press.mat = &glow;
    press.parameter = "_Glow";
    press.start = 0.25f;
    press.colorGlow = Color(1, 0.8f, 0.2f, 1);
    press.destroyOnComplete = true;
    press.setTarget(&node);
    ASSERT_TRUE(press.onExcute());

    ASSERT_NE(sprite.material.get(), nullptr);
    EXPECT_NE(sprite.material.get(), &glow) << "the sprite gets its own copy";
    EXPECT_EQ(sprite.material->shader, "Custom/Glow");
    auto* edit = node.get<WidgetEditMaterial>();
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->properties.size(), 1u);
    EXPECT_EQ(edit->properties[0]._nameProperty, "_Glow");
    ASSERT_EQ(edit->colorProperties.size(), 2u);
    EXPECT_EQ(edit->colorProperties[1]._nameProperty, "_Color_color4");
    EXPECT_EQ(edit->colorProperties[1].effectAmount, Color(1, 0.8f, 0.2f, 1));

    frames(1, 0.25f);
    EXPECT_NEAR(edit->properties[0].effectAmount, 0.5f, 1e-4);
    // Two steps reach 0.75 s, past the 0.5 s end, where destroyOnComplete takes the material off
    // the sprite. The edit component stays on the node, so `edit` can still be read.
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(edit->properties[0].effectAmount, 1);
    EXPECT_EQ(sprite.material.get(), nullptr) << "cleared at the end";

    // Executed again, an existing value of that name is kept rather than added twice.
    ASSERT_TRUE(press.onExcute());
    EXPECT_EQ(node.get<WidgetEditMaterial>()->properties.size(), 1u);
}

// With no sprite there is no material to edit: the press runs its own value to 1 but adds no
// WidgetEditMaterial.
TEST_F(TweenDescriptions, AButtonPressWithoutASpriteStillMoves) {
    TweenButtonPress press = linear<TweenButtonPress>(1, 0.5f);
    press.parameter = "_Glow";
    press.setTarget(&node);
    ASSERT_TRUE(press.onExcute());
    frames(3, 0.25f);
    EXPECT_FLOAT_EQ(press.current, 1);
    EXPECT_EQ(node.get<WidgetEditMaterial>(), nullptr);
}

// A press shrinks the node towards 0.92 and a release grows it back to 1. The release comes 0.01 s
// into the press and completes it first, so it starts at exactly 0.92 and not from somewhere in
// between.
TEST_F(TweenStyles, AReleaseRightAfterAPressStartsWhereThePressEnded) {
    loadDatabase();
    auto& style = node.add<ButtonStyle>();
    node.sendMessage("OnPress", {true});
    EXPECT_TRUE(tweens().isTweening(node));
    frames(1, 0.01f);
    EXPECT_GT(node.localScale().x, 0.92f);
    EXPECT_LT(node.localScale().x, 1);
    style.OnPress(false);
    EXPECT_FLOAT_EQ(node.localScale().x, 0.92f); // the press completed inside the call
    frames(30, 1.0f / 60);
    EXPECT_FLOAT_EQ(node.localScale().x, 1);
    EXPECT_FALSE(tweens().isTweening(node));

    // The database entry itself is never touched by a player.
    const auto& press = dynamic_cast<const TweenScale&>(*TweenStyleDatbase::find("ScalePress"));
    EXPECT_FALSE(press.target);
}

// No frame is stepped between setActive(false) and the checks, so the call itself has to bring the
// scale back to 1 and end the tween.
TEST_F(TweenStyles, DeactivatingAHoveredButtonAppliesTheHoverEndAtOnce) {
    loadDatabase();
    auto& style = node.add<ButtonStyle>();
    style.OnHover(true);
    frames(10, 1.0f / 60);
    EXPECT_GT(node.localScale().x, 1);
    node.setActive(false);
    EXPECT_FLOAT_EQ(node.localScale().x, 1);
    EXPECT_FALSE(tweens().isTweening(node));
}

// With no style names set, press and hover must leave a tween started elsewhere alone. Once a
// press style is set, the press first completes the running tween at 2 and then plays from there
// down to 0.92.
TEST_F(TweenStyles, CommonStyleWithNoStylesStopsNothing) {
    loadDatabase();
    auto& common = node.add<CommonStyle>();
    auto other = linear<TweenScale>(2);
    other.setTarget(&node);
    other.onExcute()->setTarget(node);
    common.OnPress(true);
    common.OnHover(true);
    EXPECT_TRUE(tweens().isTweening(node));

    common.onPressStyle = "ScalePress";
    common.cacheTween = false;
    common.OnPress(true);
    EXPECT_FLOAT_EQ(node.localScale().x, 2); // the running one was completed first
    EXPECT_FALSE(common.cachePressTween);    // a fresh copy next time
    frames(10, 0.02f);
    EXPECT_FLOAT_EQ(node.localScale().x, 0.92f);
}

/// A component that stores one description of any kind inline, as the panels store theirs.
class Described : public Component {
public:
    // Holds the description by its base kind, so the `type` attribute in a scene decides which
    // kind is created.
    Poly<BaseTween> tween;
    static void describe(Type<Described>& type) { type.field("tween", &Described::tween); }
};
ORVEX_TYPE(Described, Component);

// The sequence plays its two children side by side. After 0.25 s the scale is halfway from 1 to
// 1.5, so 1.25, and the 0.25 s fade has just reached 0.5.
TEST_F(TweenStyles, DescriptionsLiveInSceneFiles) {
    files.files["scenes/test.xml"] = R"(<scene>
  <node name="badge">
    <Faded/>
    <NimoTweenBehaviour _mainKey="pulse">
      <tween type="SequenceTween" parallel="true" loop="-1">
        <tween>
          <TweenScale target="." duration="0.5" ease="Linear" fromRuntime="false"><from value="1"/><to value="1.5"/></TweenScale>
          <TweenFade target="." targetComponent="Faded" duration="0.25" ease="Custom">
            <to value="0.5"/>
            <curve><keys><item time="0" value="0" outTangent="2"/><item time="1" value="1" inTangent="2"/></keys></curve>
          </TweenFade>
        </tween>
      </tween>
    </NimoTweenBehaviour>
  </node>
</scene>)";
    auto roots = scenes.loadScene("test", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    // This test never calls onExcute: once the root is in the world, the behaviour has its tween
    // running under the `_mainKey` pulse.
    Node& badge = world().addRoot(std::move((*roots)[0]));
    auto* behaviour = badge.get<NimoTweenBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    auto& sequence = dynamic_cast<SequenceTween&>(*behaviour->tween);
    ASSERT_EQ(sequence.tween.size(), 2u);
    EXPECT_EQ(dynamic_cast<TweenFade&>(*sequence.tween[1]).curve.keys[0].outTangent, 2);

    // A copy of the component is a deep copy of its description.
    auto copy = badge.clone();
    auto* copied = copy->get<NimoTweenBehaviour>();
    EXPECT_NE(copied->tween.get(), behaviour->tween.get());
    // The target "." means the node that holds the component, so in the copy it has to point at
    // the copied node and not at the badge.
    EXPECT_EQ(dynamic_cast<TweenScale&>(*dynamic_cast<SequenceTween&>(*copied->tween).tween[0]).target.get(),
              copy.get());

    EXPECT_TRUE(tweens().isTweening("pulse"));
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(badge.localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(badge.get<Faded>()->alpha, 0.5f);
    badge.setActive(false);
    EXPECT_FALSE(tweens().isTweening("pulse"));
}

// Each case builds a new scene around one description, executes it, lets it finish and checks the
// box. In world terms the box starts at 101, 202, 303, so a world move on x to 10 gives 10, 202,
// 303.
TEST_F(TweenStyles, EveryKindAScenePlaysDoesWhatItsNameSays) {
    files.files["data/looks.xml"] = R"(<data><Material name="glow" shader="Custom/Glow"/></data>)";
    ASSERT_TRUE(scenes.loadData("data/looks.xml", errors)) << errors[0].text();
    struct Case {
        std::string tween;
        std::function<void(Node& box)> check;
    };
    // Each plays for its default second, from (1, 2, 3) under a parent at (100, 200, 300).
    const Vec3 start(1, 2, 3);
    const std::vector<Case> cases = {
        {R"(<tween type="TweenFloat" fromRuntime="false"><from value="2"/><to value="4"/></tween>)",
         [&](Node& box) {
             EXPECT_FLOAT_EQ(dynamic_cast<TweenFloat&>(*box.get<Described>()->tween).current, 4);
             EXPECT_EQ(box.localPosition(), start) << "no target: it moves only its value";
         }},
        {R"(<tween type="TweenMoveX" target="."><to value="10"/></tween>)",
         [&](Node& box) { EXPECT_EQ(box.localPosition(), Vec3(10, 2, 3)); }},
        {R"(<tween type="TweenMoveX" target="." _isLocal="false"><to value="10"/></tween>)",
         [&](Node& box) { EXPECT_EQ(box.position(), Vec3(10, 202, 303)); }},
        {R"(<tween type="TweenMoveY" target="."><to value="10"/></tween>)",
         [&](Node& box) { EXPECT_EQ(box.localPosition(), Vec3(1, 10, 3)); }},
        {R"(<tween type="TweenMoveZ" target="." _isLocal="false"><to value="10"/></tween>)",
         [&](Node& box) { EXPECT_EQ(box.position(), Vec3(101, 202, 10)); }},
        {R"(<tween type="TweenMove" target="."><to value="5 6 7"/></tween>)",
         [&](Node& box) { EXPECT_EQ(box.localPosition(), Vec3(5, 6, 7)); }},
        {R"(<tween type="TweenMove" target="." _isLocal="false"><to value="5 6 7"/></tween>)",
         [&](Node& box) { EXPECT_EQ(box.position(), Vec3(5, 6, 7)); }},
        {R"(<tween type="TweenRotation" target="."><to value="90"/></tween>)",
         [&](Node& box) { EXPECT_NEAR(box.localEulerAngles().z, 90, 1e-3); }},
        {R"(<tween type="TweenRefflectionFloat" loop="2" relative="true"><to value="1.5"/>
              <setter reflection="true"><method typeReflection="Field" componentString="Painted" methodString="glow"
                                                target="."/></setter></tween>)",
         [&](Node& box) { EXPECT_FLOAT_EQ(box.get<Painted>()->glow, 3) << "two relative plays of 1.5"; }},
        {R"(<tween type="TweenRefflectionColor"><to value="#ff0000"/>
              <setter reflection="true"><method typeReflection="Field" componentString="Painted" methodString="color"
                                                target="."/></setter></tween>)",
         [&](Node& box) {
             // The extra parentheses keep the commas of the braced colour from splitting the
             // macro's arguments.
             EXPECT_EQ(box.get<Painted>()->color, (Color{1, 0, 0, 1}));
         }},
        {R"(<tween type="TweenRefflectionVector3"><to value="2 3 1"/>
              <setter reflection="true"><method typeReflection="Properties" componentString="Transform"
                                                methodString="localScale" target="."/></setter></tween>)",
         [&](Node& box) { EXPECT_EQ(box.localScale(), Vec3(2, 3, 1)); }},
        {R"(<tween type="TweenButtonPress" target="." mat="@glow" parameter="_GlowSize" start="0.5"
                   colorGlow="#ffd75e"><to value="6"/></tween>)",
         [&](Node& box) {
             ASSERT_NE(box.get<Sprite>()->material.get(), nullptr);
             EXPECT_EQ(box.get<Sprite>()->material->shader, "Custom/Glow");
             const auto* edit = box.get<WidgetEditMaterial>();
             ASSERT_NE(edit, nullptr);
             ASSERT_EQ(edit->properties.size(), 1u);
             EXPECT_FLOAT_EQ(edit->properties[0].effectAmount, 6);
             EXPECT_EQ(edit->colorProperties[0].effectAmount, Color::rgb(0xffd75e));
         }},
        {R"(<tween type="ActiveObject" target="." childPath="glow" active="true" fromRuntime="false">
              <from value="0"/><to value="0.75"/></tween>)",
         [&](Node& box) {
             EXPECT_TRUE(box.find("glow")->activeSelf()) << "shown as it starts";
             EXPECT_FLOAT_EQ(box.find("glow")->get<Sprite>()->alpha(), 0.75f);
         }},
        {R"(<tween type="ActiveObject" target="." childPath="lit" fromRuntime="false"><to value="0.5"/></tween>)",
         [&](Node& box) {
             // Without the `active` attribute the child is switched off at the end, yet its alpha
             // has reached 0.5 by then.
             EXPECT_FALSE(box.find("lit")->activeSelf()) << "hidden as it completes";
             EXPECT_FLOAT_EQ(box.find("lit")->get<Sprite>()->alpha(), 0.5f);
         }},
        {R"(<tween type="ActiveObject" target="." childPath="none"><to value="0.5"/></tween>)",
         [&](Node& box) { EXPECT_FLOAT_EQ(box.find("glow")->get<Sprite>()->alpha(), 1) << "no such child: nothing"; }},
    };
    for (const auto& [tween, check] : cases) {
        SCOPED_TRACE(tween);
        files.files["scenes/kind.xml"] = R"(<scene><node name="parent"><node name="box"><Sprite size="100 50"/>
          <Painted/><node name="glow" active="false"><Sprite/></node><node name="lit"><Sprite/></node>
          <Described>)" + tween + "</Described></node></node></scene>";
        errors.clear();
        auto roots = scenes.loadScene("kind", errors);
        ASSERT_TRUE(roots && errors.empty()) << (errors.empty() ? "no scene" : errors[0].text());
        Node& parent = world().addRoot(std::move((*roots)[0]));
        // Both positions are set before onExcute because a tween without `from` starts at the
        // node's current place.
        parent.setLocalPosition(Vec3(100, 200, 300));
        Node& box = *parent.find("box");
        box.setLocalPosition(start);
        ASSERT_TRUE(box.get<Described>()->tween->onExcute());
        // Covers 2 s, twice the default duration, which the case with loop 2 needs to reach 3.
        frames(4, 0.5f);
        check(box);
        parent.destroyImmediate();
    }

    // The kinds that only lend their fields to others cannot be made from a scene.
    for (const char* base : {"TweenVector3", "TweenTargetFloat", "TweenTargetVector3"}) {
        files.files["scenes/base.xml"] = fmt::format(R"(<scene><node name="box"><Described><tween type="{}"/>
          </Described></node></scene>)",
                                                     base);
        errors.clear();
        EXPECT_FALSE(scenes.loadScene("base", errors)) << base;
        ASSERT_FALSE(errors.empty()) << base;
        EXPECT_THAT(errors[0].text(), ::testing::HasSubstr(base));
    }
}

// play relies on ButtonStyle's own defaults, while quiet has a CommonStyle with only a press
// style. Each pointer step waits 10 frames of 0.02 s, 0.2 s in all, the longest duration the
// database test allows a timed style.
TEST_F(TweenStyles, TheStylesOfASceneFollowThePointer) {
    loadDatabase();
    files.files["scenes/test.xml"] = R"(<scene>
  <node name="buttons"><UIRoot/>
    <node name="play" at="-100 0"><Sprite size="80 40"/><Collider/><ButtonStyle/></node>
    <node name="quiet" at="100 0"><Sprite size="80 40"/><Collider/><CommonStyle onPressStyle="ScalePress"/></node>
  </node>
</scene>)";
    auto roots = scenes.loadScene("test", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& buttons = world().addRoot(std::move((*roots)[0]));
    Node& play = *buttons.find("play");
    Node& quiet = *buttons.find("quiet");
    frames(1);

    inputSystem().pointerMove(1, {-100, 0});
    frames(10, 0.02f);
    EXPECT_FLOAT_EQ(play.localScale().x, 1.04f) << "hovered";
    inputSystem().pointerDown(1, {-100, 0});
    frames(10, 0.02f);
    EXPECT_FLOAT_EQ(play.localScale().x, 0.92f) << "pressed";
    // The pointer is still over the button, yet the release ends at 1 and not at the hover's 1.04.
    inputSystem().pointerUp(1, {-100, 0});
    frames(10, 0.02f);
    EXPECT_FLOAT_EQ(play.localScale().x, 1) << "released";

    inputSystem().pointerMove(1, {100, 0});
    frames(10, 0.02f);
    EXPECT_FLOAT_EQ(quiet.localScale().x, 1) << "its hover style is None";
    inputSystem().pointerDown(1, {100, 0});
    frames(10, 0.02f);
    EXPECT_FLOAT_EQ(quiet.localScale().x, 0.92f);
    inputSystem().pointerUp(1, {100, 0});
    frames(10, 0.02f);
    EXPECT_FLOAT_EQ(quiet.localScale().x, 0.92f) << "no release style: it stays";
}

} // namespace
} // namespace orvex
