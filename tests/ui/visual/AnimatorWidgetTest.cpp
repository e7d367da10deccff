/*
 * Follows an animated colour and alpha from a clip through AnimatorWidget to the sprite on the
 * same node, with the whole setup declared in scene XML. The fixture loads the animation data,
 * then the scene that refers to it, and adds the scene's roots to the world. The test steps
 * quarter seconds through a clip of one second and switches copying off and on between steps, so
 * its expectations depend on the time already run.
 */
#include "support/Fresh.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Sprite.h"
#include "ui/visual/AnimatorWidget.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class AnimatorCopy : public testing::Fresh {
protected:
    /// The first root of "scenes/test.xml", added to the world; `data` is loaded first as "data/anim.xml".
    Node& load(const std::string& scene, const std::string& data = {}) {
        std::vector<SceneError> errors;
        SceneFiles scenes(files);
        // The data goes in before the scene, because the scene's "@card" refers to a controller
        // declared there.
        if (!data.empty()) {
            files.files["data/anim.xml"] = data;
            EXPECT_TRUE(scenes.loadData("data/anim.xml", errors)) << (errors.empty() ? "" : errors[0].text());
        }
        files.files["scenes/test.xml"] = scene;
        auto roots = scenes.loadScene("test", errors);
        EXPECT_TRUE(roots && errors.empty()) << (errors.empty() ? "no scene" : errors[0].text());
        // The scene needs at least one root. The roots are moved into the world, and the returned
        // reference is to the node the world holds.
        Node& first = world().addRoot(std::move(roots->front()));
        for (std::size_t i = 1; i < roots->size(); ++i)
            world().addRoot(std::move((*roots)[i]));
        return first;
    }

    MemorySource files;
};

// The colour keys carry an alpha of 0.2 throughout while the alpha track runs from 0 to 1, so the
// sprite's alpha tells which of the two was applied last. The controller names no default state;
// the test relies on "idle", its single state, being played.
constexpr const char* machine = R"xml(<data>
  <AnimationClip name="fade">
    <tracks>
      <item component="AnimatorWidget" property="color"><keys><item time="0" value="1 0 0 0.2"/><item time="1" value="0 0 1 0.2"/></keys></item>
      <item component="AnimatorWidget" property="alpha"><keys><item time="0" value="0"/><item time="1" value="1"/></keys></item>
    </tracks>
  </AnimationClip>
  <AnimatorController name="card">
    <states><item name="idle" clip="@fade"/></states>
  </AnimatorController>
</data>)xml";

TEST_F(AnimatorCopy, TheWidgetTakesTheAnimatedColourThenAlphaUntilCopyingStops) {
    Node& card = load(R"xml(<scene><node name="card"><Sprite/><Animator controller="@card"/>
  <AnimatorWidget update="true"/></node></scene>)xml",
                      machine);
    auto& sprite = *card.get<Sprite>();
    auto& copier = *card.get<AnimatorWidget>();
    // Two steps of 0.25 s reach the middle of the clip: red has fallen to 0.5, blue has risen to
    // 0.5 and alpha is 0.5, not the colour's 0.2.
    frames(1, 0.25f);
    frames(1, 0.25f);
    EXPECT_NEAR(sprite.color().r, 0.5f, 1e-4);
    EXPECT_NEAR(sprite.color().b, 0.5f, 1e-4);
    EXPECT_NEAR(sprite.alpha(), 0.5f, 1e-4) << "the alpha wins over the colour's own";

    // Clearing the flag stops the copy made per frame and nothing else. The clip moves on to 0.75,
    // which the sprite receives when StopUpdate is called.
    copier.update = false;
    frames(1, 0.25f);
    EXPECT_NEAR(sprite.alpha(), 0.5f, 1e-4) << "not copied";
    copier.StopUpdate();
    EXPECT_NEAR(sprite.alpha(), 0.75f, 1e-4) << "stopping copies the last frame's values once";

    // With copying off, the setters write straight to the sprite and the getters read from it:
    // setting an opaque green also changes the alpha read back from 0.1 to 1.
    copier.setAlpha(0.1f);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0.1f);
    copier.setColor(Color{0, 1, 0, 1});
    EXPECT_EQ(copier.Color(), (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(copier.Alpha(), 1) << "reading gives the widget's";
    // The fourth quarter second ends the clip, where the alpha track has reached 1.
    copier.StartUpdate();
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(sprite.alpha(), 1) << "copying again takes the animation's alpha";
}

} // namespace
} // namespace orvex
