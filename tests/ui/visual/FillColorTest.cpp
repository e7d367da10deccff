#include "support/Calls.h"
#include "support/Fresh.h"

#include "engine/draw/Material.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Sprite.h"
#include "ui/visual/FillColor.h"

#include <gmock/gmock.h>

namespace orvex {

/// Hears what a tile reports.
class TileListener : public Component {
public:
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
    Tints() {
        root.add<UIRoot>();
        listener = &root.add<TileListener>();
    }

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
    canvas().build(list);
    EXPECT_EQ(list.size(), 1);
    EXPECT_THAT(listener->heard, ElementsAre("loading", "loaded"));
}

TEST_F(Tints, APlainSpriteShowsTheStrengthAsItsAlpha) {
    auto& sprite = root.addChild("tile").add<Sprite>();
    sprite.setColor(Color::rgb(0x80ff00));
    FillColor& fill = tile(sprite);
    EXPECT_EQ(fill.MeshRenderer(), nullptr);
    fill.fill(0.6f);
    EXPECT_EQ(sprite.color(), Color::rgb(0x80ff00, 0.6f));
    EXPECT_TRUE(sprite.properties.empty());
    fill.flash(1);
    frames(70);
    EXPECT_EQ(sprite.color(), Color::rgb(0x80ff00, 0.6f)) << "a flash shows only on a tinted widget";
}

TEST_F(Tints, AFlashTintsForItsTime) {
    auto& sprite = root.addChild("tile").add<Sprite>();
    sprite.material = &wash;
    FillColor& fill = tile(sprite);
    fill.flash(0.5f);
    EXPECT_EQ(sprite.properties.getFloat("_FillPhase"), 0.4f);
    frames(20);
    EXPECT_EQ(sprite.properties.getFloat("_FillPhase"), 0.4f);
    frames(20);
    EXPECT_EQ(sprite.properties.getFloat("_FillPhase"), 0);
    EXPECT_TRUE(listener->heard.empty());
}

} // namespace
} // namespace orvex
