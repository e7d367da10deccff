/*
 * Checks components that pass render state from one object to another: a draw queue to other
 * materials, shader amounts to a widget or its material, and a widget's alpha to a skeleton. Queue
 * changes and widget amounts take effect when the canvas is built, so those tests draw before they
 * look. Material edits and alpha arrive without a drawing. Sprites point at materials owned by the
 * test, which makes it visible whether a shared material was changed or a copy was made. The last
 * test loads two of the bindings from a scene file.
 */
#include "support/Fresh.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/material/RenderQueueModifier.h"
#include "framework/util/material/RendererMaterialEdit.h"
#include "framework/util/material/SkeletonRigBindingAlpha.h"
#include "framework/util/material/WidgetEditMaterial.h"

#include <gmock/gmock.h>

#include <memory>

namespace orvex {
namespace {

/// A target sprite drawn at queue 3000 and a trail node with a sprite of its own and one on a child, each with a
/// material of its own.
class QueueFollowing : public testing::Fresh {
protected:
    // The sprites refer to these very materials and don't copy them, so the tests can read the
    // outcome straight from trailMaterial and sparkMaterial.
    QueueFollowing() {
        targetMaterial.renderQueue = 3000;
        target.material = targetMaterial;
        trail.material = trailMaterial;
        spark.material = sparkMaterial;
    }

    RenderQueueModifier& modifier(RenderType type = RenderType::FRONT) {
        auto& made = trailNode.add<RenderQueueModifier>();
        made.m_type = type;
        made.setTarget(&target);
        return made;
    }
    // The frame lets newly added components start, and building the canvas is the drawing that the
    // modifier reacts to. Without the second step no queue is passed on.
    void draw() {
        frames(1);
        canvas().build(list);
    }

    // Members are initialised in the order they are declared, so each node has to stand before the
    // references taken from it.
    Node& ui = world().createRoot("ui");
    Sprite& target = ui.addChild("tile").add<Sprite>();
    Node& trailNode = ui.addChild("trail");
    Sprite& trail = trailNode.add<Sprite>();
    Sprite& spark = trailNode.addChild("spark").add<Sprite>();
    Material targetMaterial, trailMaterial, sparkMaterial;
    DisplayList list;
};

TEST_F(QueueFollowing, RenderersTakeTheTargetsQueueWithTheOffsetOfTheirKind) {
    // The offset is +1 for FRONT, -1 for BACK and 0 for SAME, added to the target's 3000.
    for (const auto& [type, expected] : std::vector<std::pair<RenderType, int>>{
             {RenderType::FRONT, 3001}, {RenderType::BACK, 2999}, {RenderType::SAME, 3000}}) {
        auto& made = modifier(type);
        draw();
        EXPECT_EQ(trailMaterial.renderQueue, expected) << int(type);
        EXPECT_EQ(sparkMaterial.renderQueue, expected) << int(type);
        EXPECT_EQ(targetMaterial.renderQueue, 3000);
        // Removed before the next round, so that only one modifier at a time writes to the trail's
        // materials.
        made.destroy(true);
    }
}

TEST_F(QueueFollowing, ItFollowsLaterChangesOfTheTargetsQueueAndAgainAfterReactivation) {
    auto& made = modifier();
    draw();
    targetMaterial.renderQueue = 3010;
    draw();
    EXPECT_EQ(trailMaterial.renderQueue, 3011);

    trailMaterial.renderQueue = 5; // the same queue on a later drawing is not applied again
    draw();
    // The target still has 3010, the queue applied last, so the modifier doesn't write and the 5
    // stays.
    EXPECT_EQ(trailMaterial.renderQueue, 5);
    trailNode.setActive(false);
    trailNode.setActive(true);
    // Switching the node off and on forgets the last queue. The next drawing then sees 3010 as new
    // and applies 3011 again, over the 5.
    EXPECT_EQ(made.lastQueue(), 0);
    draw();
    EXPECT_EQ(trailMaterial.renderQueue, 3011);
}

TEST_F(QueueFollowing, WithoutFollowingEveryDrawingOnlyTheFirstCounts) {
    auto& made = modifier();
    // The first drawing still sets 3000 + 1; the later change to 3010 is not picked up.
    made.runOnUpdateObjectRender = false;
    draw();
    targetMaterial.renderQueue = 3010;
    draw();
    EXPECT_EQ(trailMaterial.renderQueue, 3001);
}

TEST_F(QueueFollowing, ExplicitMaterialsTakeTheirOwnOffsetsAndNothingElseChanges) {
    Material first, second;
    auto& made = trailNode.add<RenderQueueModifier>();
    // Each entry's offset comes on top of the one for the kind, which is FRONT by default: 3000 +
    // 1 + 0 and 3000 + 1 + 2. With such a list the sprites on the node are no longer touched, so
    // the trail's own material stays at 0.
    made.mats = {{first, 0}, {second, 2}};
    made.setTarget(&target);
    draw();
    EXPECT_EQ(first.renderQueue, 3001);
    EXPECT_EQ(second.renderQueue, 3003);
    EXPECT_EQ(trailMaterial.renderQueue, 0);
}

TEST_F(QueueFollowing, ChildrenAndSharedMaterialsAreLeftAloneWhenAsked) {
    auto& made = trailNode.add<RenderQueueModifier>();
    // Keeps the modifier to its own node, so the spark on the child stays at 0.
    made.isIncludeChild = false;
    made.sharedMat = false;
    made.setTarget(&target);
    draw();
    EXPECT_EQ(sparkMaterial.renderQueue, 0);
    EXPECT_EQ(trailMaterial.renderQueue, 0); // the shared one stays; the sprite draws with a copy of its own
    ASSERT_NE(trail.material.get(), &trailMaterial);
    EXPECT_EQ(trail.material->renderQueue, 3001);
}

TEST_F(QueueFollowing, ANewTargetReplacesThePreviousOne) {
    Material otherMaterial;
    otherMaterial.renderQueue = 2000;
    Node& topLayer = ui.addChild("topLayer");
    topLayer.setSiblingIndex(0); // drawn before the old target, so the old target's drawing would come last
    auto& other = topLayer.add<Sprite>();
    other.material = otherMaterial;
    auto& made = modifier();
    draw();
    made.setTarget(&other);
    draw();
    // Had the old target kept its link, its later drawing would have brought the trail back to
    // 3001.
    EXPECT_EQ(trailMaterial.renderQueue, 2001);
    targetMaterial.renderQueue = 3100; // the old target's drawings no longer move the trail
    draw();
    EXPECT_EQ(trailMaterial.renderQueue, 2001);
    // Shows that the trail follows the new target and hasn't just stopped changing.
    otherMaterial.renderQueue = 2100;
    draw();
    EXPECT_EQ(trailMaterial.renderQueue, 2101);
}

class EditMaterial : public testing::Fresh {
protected:
    Node& ui = world().createRoot("ui");
    DisplayList list;

    WidgetEditMaterial& edited(Node& node) {
        node.add<Sprite>();
        auto& edit = node.add<WidgetEditMaterial>();
        // _FillPhase stands in the list twice, at 0 and 2, to show that setting by name reaches
        // each match, while an index reaches one entry.
        edit.properties = {prop("_FillPhase", 0), prop("_GlowSize", 4), prop("_FillPhase", 0.1f)};
        edit.colorProperties = {{}};
        edit.colorProperties[0]._nameProperty = "_FillColor";
        return edit;
    }
    static PropertyShader prop(std::string name, float amount) {
        PropertyShader made;
        made._nameProperty = std::move(name);
        made.effectAmount = amount;
        return made;
    }
};

TEST_F(EditMaterial, AmountsReachTheWidgetsOwnValuesWhenItIsDrawn) {
    auto& edit = edited(ui);
    Material shared("Custom/Fill");
    ui.get<Sprite>()->material = shared;
    frames(1);
    // The name form writes 0.6 to both _FillPhase entries. The index form below changes only entry
    // 1, _GlowSize, from 4 to 8.
    edit.setEffectAmount(std::string_view("_FillPhase"), 0.6f);
    edit.setEffectAmount(std::string_view("_FillColor"), Color{1, 0, 0, 1});
    edit.setEffectAmount(1, 8.0f);
    edit.setEffectAmount(7, 9.0f); // outside the list: nothing
    EXPECT_FLOAT_EQ(edit.properties[0].effectAmount, 0.6f);
    EXPECT_FLOAT_EQ(edit.properties[2].effectAmount, 0.6f);
    // Setting an amount changes only the component's lists. The widget's own values are filled
    // when the canvas is built.
    EXPECT_FALSE(ui.get<Sprite>()->properties.getFloat("_FillPhase"));

    canvas().build(list);
    const auto& values = ui.get<Sprite>()->properties;
    EXPECT_EQ(values.getFloat("_FillPhase"), 0.6f);
    EXPECT_EQ(values.getFloat("_GlowSize"), 8.0f);
    EXPECT_EQ(values.getColor("_FillColor"), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(shared.floats.empty()); // a shared material is never changed
}

TEST_F(EditMaterial, ANameReachesTheActiveComponentsBelowWithIncludeChild) {
    auto& top = edited(ui);
    auto& shown = edited(ui.addChild("shown"));
    Node& hidden = ui.addChild("hidden");
    auto& hiddenEdit = edited(hidden);
    // Switched off after its component is set up, so its _GlowSize of 4 shows whether the call
    // skipped it.
    hidden.setActive(false);
    frames(1);
    top.setEffectAmount(std::string_view("_GlowSize"), 2.0f);
    // By default a call stays on its own component. The same call is repeated below with
    // includeChild set, so only the flag can explain the difference.
    EXPECT_FLOAT_EQ(shown.properties[1].effectAmount, 4);
    top.includeChild = true;
    top.setEffectAmount(std::string_view("_GlowSize"), 2.0f);
    top.setEffectAmount(std::string_view("_FillColor"), Color{0, 1, 0, 1}); // colours stay on this component
    EXPECT_FLOAT_EQ(top.properties[1].effectAmount, 2);
    EXPECT_FLOAT_EQ(shown.properties[1].effectAmount, 2);
    EXPECT_FLOAT_EQ(hiddenEdit.properties[1].effectAmount, 4);
    // Still the default colour, because the colour form doesn't go down to the children even with
    // includeChild set.
    EXPECT_EQ(shown.colorProperties[0].effectAmount, (Color{0, 0, 0, 0}));
}

TEST_F(EditMaterial, ARendererEditChangesOnlyItsWidgetsOwnCopy) {
    Material shared("Custom/Glow");
    auto& sprite = ui.add<Sprite>();
    sprite.material = shared;
    auto& edit = ui.add<RendererMaterialEdit>();
    edit.properties = {prop("_GlowSize", 6)};
    frames(1);
    // The first frame is enough for the sprite to get a copy of its own, with the same shader and
    // the listed amounts already in it; no drawing is needed.
    ASSERT_NE(sprite.material.get(), &shared);
    EXPECT_EQ(sprite.material->shader, "Custom/Glow");
    EXPECT_EQ(sprite.material->getFloat("_GlowSize"), 6.0f);
    edit.setEffectAmount(std::string_view("_GlowSize"), 3.0f);
    // Unlike the widget edit above, a change goes into the material at once.
    EXPECT_EQ(sprite.material->getFloat("_GlowSize"), 3.0f);
    EXPECT_FALSE(shared.getFloat("_GlowSize"));
}

class SkeletonAlpha : public testing::Fresh {
protected:
    Node& ui = world().createRoot("ui");
    Sprite& panelWidget = ui.add<Sprite>();
    Node& figure = ui.addChild("figure");
    SkeletonAnimation& skeleton = figure.add<SkeletonAnimation>();
    // The binding sits on the same node as the skeleton it drives; the widget it listens to is on
    // the parent.
    SkeletonRigBindingAlpha& binding = figure.add<SkeletonRigBindingAlpha>();
};

TEST_F(SkeletonAlpha, TheSkeletonFollowsOnlyWhileTheBindingIsActive) {
    binding.setTarget(&panelWidget);
    // Three rounds show that listening stops and starts again each time, not just once.
    for (int round = 0; round < 3; ++round) {
        binding.setEnabled(false);
        EXPECT_FALSE(binding.listening());
        panelWidget.setAlpha(0.2f + 0.1f * float(round));
        // While disabled, the skeleton keeps the last alpha it was given: the initial 1 in round
        // 0, then 0.5 in round 1 and 0.6 in round 2, whatever the widget changes to.
        EXPECT_FLOAT_EQ(skeleton.skeletonAlpha(), round == 0 ? 1.0f : 0.5f + 0.1f * float(round - 1));
        binding.setEnabled(true);
        EXPECT_TRUE(binding.listening());
        panelWidget.setAlpha(0.5f + 0.1f * float(round));
        EXPECT_FLOAT_EQ(skeleton.skeletonAlpha(), 0.5f + 0.1f * float(round));
    }
    ui.add<Panel>().setAlpha(0.5f); // the widget's own alpha, not the one its parents give it
    panelWidget.setAlpha(0.9f);
    // A panel of 0.5 above a widget of 0.9 would give 0.45 if the inherited alpha were used.
    EXPECT_FLOAT_EQ(skeleton.skeletonAlpha(), 0.9f);

    auto& other = ui.addChild("other").add<Sprite>();
    binding.setTarget(&other);
    panelWidget.setAlpha(0.1f);
    // Changing the target drops the old widget, so its 0.1 is ignored, and the skeleton keeps 0.9
    // until the new widget's alpha changes.
    EXPECT_FLOAT_EQ(skeleton.skeletonAlpha(), 0.9f);
    other.setAlpha(0.3f);
    EXPECT_FLOAT_EQ(skeleton.skeletonAlpha(), 0.3f);
}

class MaterialEffectsScene : public testing::Fresh {};

TEST_F(MaterialEffectsScene, BothBindingsLoadFromASceneAndWork) {
    MemorySource files;
    // The binding's target ".." is the parent of its node, so the figure follows the sprite on the
    // panel.
    files.files["scenes/fx.xml"] = R"xml(<scene>
  <node name="panel"><Sprite/>
    <node name="glow"><Sprite/>
      <RendererMaterialEdit includeChild="true">
        <properties><item _nameProperty="_GlowSize" effectAmount="6"/></properties>
        <colorProperties><item _nameProperty="_Color" effectAmount="#ff000080"/></colorProperties>
      </RendererMaterialEdit>
    </node>
    <node name="figure"><SkeletonAnimation/><SkeletonRigBindingAlpha target=".."/></node>
  </node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("fx", errors);
    // Stops the test on failure, because the next line takes the first root out of the result.
    ASSERT_TRUE(roots) << errors[0].text();
    Node& panel = world().addRoot(std::move((*roots)[0]));
    frames(1);

    const auto& glow = *panel.find("glow")->get<Sprite>();
    // The scene gives this sprite no material, yet it has one after the first frame, made for the
    // edit.
    ASSERT_TRUE(glow.material);
    EXPECT_EQ(glow.material->getFloat("_GlowSize"), 6.0f);
    // The last two hex digits are the alpha: 80 is 128, so 128/255, about 0.5.
    EXPECT_EQ(glow.material->getColor("_Color"), (Color{1, 0, 0, 128 / 255.0f}));
    panel.find("glow")->get<RendererMaterialEdit>()->setEffectAmount(std::string_view("_GlowSize"), 2.0f);
    EXPECT_EQ(glow.material->getFloat("_GlowSize"), 2.0f);

    panel.get<Sprite>()->setAlpha(0.25f);
    EXPECT_FLOAT_EQ(panel.find("figure")->get<SkeletonAnimation>()->skeletonAlpha(), 0.25f);
}

} // namespace
} // namespace orvex
