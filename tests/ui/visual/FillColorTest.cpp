/*
 * Checks the small helpers that tint, recolour, order, place and switch off widgets. The fixture
 * puts a UI root and a TileListener on one node, and its tests hang sprites below it, drive a
 * helper and read back the sprite's colour, its material properties or the canvas's display list.
 * Timed behaviour is checked by running frames to just before and just after a limit. The last
 * test uses no fixture and loads the helpers from a scene, where their references and first-frame
 * effects are checked together.
 */
#include "support/Calls.h"
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/draw/Material.h"
#include "engine/types/SceneFile.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/Sprite.h"
#include "ui/visual/FillColor.h"

#include <gmock/gmock.h>

namespace orvex {

/// Hears what a tile reports.
class TileListener : public Component {
public:
    // The tiles' call texts "TileListener.loading" and "TileListener.loaded" refer to these names.
    static void describe(Type<TileListener>& type) {
        type.action("loading", &TileListener::loading).action("loaded", &TileListener::loaded);
    }
    void loading() { heard.push_back("loading"); }
    void loaded() { heard.push_back("loaded"); }
    std::vector<std::string> heard;
};
ORVEX_TYPE(TileListener, Component);

namespace {

using ::testing::ElementsAre;

using testing::call;

class Tints : public testing::Fresh {
protected:
    // The listener is added in the body, after UIRoot, which is why it is held as a pointer and
    // not as a reference bound at declaration.
    Tints() {
        root.add<UIRoot>();
        listener = &root.add<TileListener>();
    }

    // Set the sprite's material before calling this if the tile is to be tinted. With a material,
    // the fill's MeshRenderer is the sprite and the strength goes to the material properties;
    // without one it is null and the strength becomes the sprite's alpha.
    FillColor& tile(Sprite& sprite) {
        auto& fill = sprite.node().add<FillColor>();
        fill.colorFill = Color::rgb(0x202020);
        fill.onStartLoad = {call("TileListener.loading")};
        fill.onComplete = {call("TileListener.loaded")};
        return fill;
    }

    Node& root = world().createRoot("ui");
    TileListener* listener = nullptr;
    Material wash{"Custom/Fill"};
    DisplayList list;
};

// A strength above 0 raises onStartLoad and a return to 0 raises onComplete, giving one "loading"
// and one "loaded". The sprite's own alpha stays 1 throughout, as the strength lives in
// _FillPhase.
TEST_F(Tints, ATileIsWashedOverWhileItsGameLoads) {
    auto& sprite = root.addChild("tile").add<Sprite>();
    sprite.material = &wash;
    FillColor& fill = tile(sprite);
    ASSERT_EQ(fill.MeshRenderer(), &sprite);
    fill.fill(0.6f);
    EXPECT_EQ(sprite.properties.getFloat("_FillPhase"), 0.6f);
    EXPECT_EQ(sprite.properties.getColor("_FillColor"), Color::rgb(0x202020));
    canvas().build(list);
    EXPECT_EQ(list.size(), 2) << "the picture drawn towards the colour, and the colour over it";
    EXPECT_EQ(sprite.alpha(), 1);
    fill.fill(0);
    EXPECT_EQ(sprite.properties.getFloat("_FillPhase"), 0);
    // At strength 0 the colour laid over the picture is gone from the list, leaving one entry
    // instead of two.
    canvas().build(list);
    EXPECT_EQ(list.size(), 1);
    EXPECT_THAT(listener->heard, ElementsAre("loading", "loaded"));
}

TEST_F(Tints, APlainSpriteShowsTheStrengthAsItsAlpha) {
    auto& sprite = root.addChild("tile").add<Sprite>();
    sprite.setColor(Color::rgb(0x80ff00));
    FillColor& fill = tile(sprite);
    EXPECT_EQ(fill.MeshRenderer(), nullptr);
    // The sprite's own colour is kept and just its alpha becomes 0.6; colorFill plays no part here
    // and no material property is written.
    fill.fill(0.6f);
    EXPECT_EQ(sprite.color(), Color::rgb(0x80ff00, 0.6f));
    EXPECT_TRUE(sprite.properties.empty());
    // 70 frames of 1/60 s are about 1.17 s, past the flash's end, so this also shows that ending a
    // flash does not reset the alpha of 0.6.
    fill.flash(1);
    frames(70);
    EXPECT_EQ(sprite.color(), Color::rgb(0x80ff00, 0.6f)) << "a flash shows only on a tinted widget";
}

TEST_F(Tints, AFlashTintsForItsTime) {
    auto& sprite = root.addChild("tile").add<Sprite>();
    sprite.material = &wash;
    FillColor& fill = tile(sprite);
    // The argument is a time, not a strength: the phase is held at 0.4 for 0.5 s. It is still
    // there after 20 frames (0.33 s) and back to 0 after 40 (0.67 s). Neither load event is raised
    // by a flash.
    fill.flash(0.5f);
    EXPECT_EQ(sprite.properties.getFloat("_FillPhase"), 0.4f);
    frames(20);
    EXPECT_EQ(sprite.properties.getFloat("_FillPhase"), 0.4f);
    frames(20);
    EXPECT_EQ(sprite.properties.getFloat("_FillPhase"), 0);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(Tints, HelpersKeepToTheirLimits) {
    auto& sprite = root.addChild("s").add<Sprite>();
    auto& palette = sprite.node().add<ColorCache>();
    palette.colors = {Color::rgb(0xff0000), Color::rgb(0x00ff00)};
    palette.setColorIndex(1);
    EXPECT_EQ(sprite.color(), Color::rgb(0x00ff00));
    // With two colours the valid indices are 0 and 1. An index past the end or below 0 leaves the
    // colour as it was.
    palette.setColorIndex(2);
    palette.setColorIndex(-1);
    EXPECT_EQ(sprite.color(), Color::rgb(0x00ff00));

    Node& effect = root.addChild("effect");
    // The node is inactive while the helper is added and configured, so the limit is in place when
    // it becomes active.
    effect.setActive(false);
    auto& ending = effect.add<ParticleSystemAutoDestroy>();
    ending.forceDestroyAfter = 2;
    effect.setActive(true);
    // 110 frames are 1.83 s, short of the limit of 2 s; the next 15 make it 2.08 s.
    frames(110);
    EXPECT_TRUE(effect.activeSelf());
    frames(15);
    EXPECT_FALSE(effect.activeSelf()) << "deactivated after 2 s, not destroyed";
    EXPECT_FALSE(effect.condemned());
    // A negative value turns the limit off: 300 frames are 5 s, well past the earlier limit.
    ending.forceDestroyAfter = -1;
    effect.setActive(true);
    frames(300);
    EXPECT_TRUE(effect.activeSelf()) << "no limit";

    // With particles, the last one ends it; the limit ends it sooner even while particles live.
    Node& sparks = root.addChild("sparks");
    sparks.setActive(false);
    auto& system = sparks.add<ParticleSystem>();
    system.looping = false;
    system.duration = 0.5f;
    system.lifetime = {1, 1};
    auto& watcher = sparks.add<ParticleSystemAutoDestroy>();
    sparks.setActive(true);
    // Particles are emitted for 0.5 s and live 1 s, so the last is gone by about 1.5 s. After 60
    // frames (1 s) some remain and keep the node active; after 120 (2 s) none do.
    frames(60);
    EXPECT_TRUE(sparks.activeSelf());
    EXPECT_GT(system.particleCount(), 0);
    frames(60);
    EXPECT_FALSE(sparks.activeSelf()) << "the last particle is gone";
    // Set while the node is inactive, ready for the next activation. 35 frames are 0.58 s, past
    // this limit but well within a particle's life of 1 s, so it is the limit that ends it.
    watcher.forceDestroyAfter = 0.5f;
    sparks.setActive(true);
    system.play();
    frames(35);
    EXPECT_FALSE(sparks.activeSelf());
}

TEST(TintHelpers, TheHelpersOfATemplateLoadFromASceneAndKeepTheirRelations) {
    // There is no fixture here, so the test calls endRun itself, before building anything and
    // again when done.
    endRun();
    MemorySource files;
    files.files["scenes/fx.xml"] = R"xml(<scene>
  <node name="fx"><UIRoot/>
    <node name="sparks"><RenderOrderModifier orderLayer="40"/><Sprite depth="3"/><node name="trail"><Sprite depth="1"/></node></node>
    <node name="badge"><Sprite depth="2"/><DepthControll/><AnimateColor _color="#00ff0080"/><HierachyColor typeDraw="1"/><FixLayer/></node>
    <node name="pivot" at="-100 0"/>
    <node name="corner"><RepositionByScreen transformPivot="../pivot" updatePos="false" currentPercentPos="0.25 0.5"/></node>
    <node name="pinned" at="7 7"><RepositionByScreen updatePos="true" currentPercentPos="0.25 0.5"/></node>
    <node name="cells"><GridObject ColLimit="3" distanceCol="20"/></node>
  </node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("fx", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& fx = world().addRoot(std::move((*roots)[0]));
    // One frame is run before the checks, giving the loaded helpers the chance to apply their
    // settings.
    world().frame(1.0f / 60);

    // orderLayer replaces the depths 3 and 1 given in the scene with 40, on the node's own sprite
    // and on the child's alike.
    EXPECT_EQ(fx.find("sparks")->get<Sprite>()->depth(), 40);
    EXPECT_EQ(fx.find("sparks/trail")->get<Sprite>()->depth(), 40);
    const Sprite& badge = *fx.find("badge")->get<Sprite>();
    // The hex colour's last two digits are its alpha: 80 is 128 of 255.
    EXPECT_EQ(badge.color(), Color::rgb(0x00ff00, 128 / 255.0f));
    // The depth is set relative to the other sprite, one above or one below its 40, and not
    // relative to the badge's present depth.
    fx.find("badge")->get<DepthControll>()->setDepthUp(fx.find("sparks")->get<Sprite>());
    EXPECT_EQ(badge.depth(), 41);
    fx.find("badge")->get<DepthControll>()->setDepthDown(fx.find("sparks")->get<Sprite>());
    EXPECT_EQ(badge.depth(), 39);

    // A quarter of the canvas's width from the pivot, half its height up: 320 and 360 canvas units.
    EXPECT_NEAR(fx.find("corner")->localPosition().x, -100 + 320, 1e-3);
    // The pivot is at height 0, so the full half of a canvas 720 units high remains.
    EXPECT_NEAR(fx.find("corner")->localPosition().y, 360, 1e-3);
    EXPECT_EQ(fx.find("pinned")->localPosition(), Vec3(7, 7, 0)) << "updatePos holds it";
    EXPECT_EQ(fx.find("cells")->get<GridObject>()->ColLimit, 3);
    endRun();
}

} // namespace
} // namespace orvex
