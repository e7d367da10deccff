#include "PackedBundles.h"
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/FolderSource.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Sprite.h"
#include "lists/paging/PageBar.h"
#include "platform/SdlGlyphSource.h"
#include "platform/SdlPictureCodec.h"
#include "ui/visual/FillColor.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/UINimoText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvex {
namespace {

namespace fs = std::filesystem;

/// The UI kit's visual components in one slot-room scene over the theme, drawn headless from the packed core
/// bundle, as a window would show them.
class UiKitShot : public testing::Fresh {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            testing::mountPackedBundles({"core"}, FolderSource::open(fs::path(ORVEX_SOURCE_DIR) / "tests/ui/gallery")));

        SceneFiles scenes(assets());
        std::vector<SceneError> errors;
        EXPECT_TRUE(scenes.loadData("data/uikit.xml", errors));
        auto roots = scenes.loadScene("uikit", errors);
        for (const SceneError& error : errors)
            ADD_FAILURE() << error.text();
        ASSERT_TRUE(roots);
        for (auto& root : *roots)
            scene = &world().addRoot(std::move(root));
        frames();
        fill();
        frames(5);
    }

    /// What a slot screen does with a spin's result, a page of its leaderboard and a download under way.
    void fill() {
        // Symbols by row, top first: three gems on the middle row and three along the V.
        const int result[3][5] = {{4, 1, 2, 3, 5}, {4, 4, 4, 0, 6}, {0, 3, 4, 1, 2}};
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 3; ++row)
                node("room/spin/reels/c" + std::to_string(column) + std::to_string(row) + "/symbol")
                    .get<NimoFrameCache>()
                    ->setFrameIndex(result[row][column], false);
        for (const char* won : {"c00", "c01", "c11", "c21", "c22"})
            node(std::string("room/spin/reels/") + won).get<Sprite>()->setPicture("theme/cell_win");

        auto& win = *node("room/spin/win").get<UINimoText>();
        win.setParrameter("1.250.000");
        win.addColorCharacter(0, 10, Color::rgb(0x5ee08a));  // "Chúc mừng!"
        win.addColorCharacter(21, 12, Color::rgb(0xffd75e)); // "1.250.000 Xu"
        win.updateCorlor();

        node("honours/pages").get<PageBar>()->show(1, 8);

        node("downloads/loading").get<FillColor>()->fill(0.5f);
        node("top/sound/icon").get<NimoFrameCache>()->setFrameIndex(2, false);
    }

    Node& node(std::string_view path) const {
        Node* found = scene->find(path);
        EXPECT_TRUE(found) << path;
        return *found;
    }
    Vec2 canvasPoint(std::string_view path) const { return Vec2(node(path).position()) * canvasUnitsPerWorldUnit; }

    Image draw() {
        device = std::make_unique<SoftwareDevice>(1280, 720);
        canvas().drawSettled(*device);
        return device->readPixels();
    }
    static const std::uint8_t* at(const Image& shot, Vec2 point) {
        const Vec2 pixel = canvas().viewport().toPixels(point);
        return shot.at(int(pixel.x), int(pixel.y));
    }
    static bool near(const std::uint8_t* pixel, std::uint32_t rgb, int within = 40) {
        const int want[] = {int(rgb >> 16 & 0xff), int(rgb >> 8 & 0xff), int(rgb & 0xff)};
        for (int i = 0; i < 3; ++i)
            if (std::abs(int(pixel[i]) - want[i]) > within)
                return false;
        return true;
    }

    Node* scene = nullptr;
    std::unique_ptr<SoftwareDevice> device;
};

TEST_F(UiKitShot, DrawsTheKitAsItsComponentsSay) {
    const Image shot = draw();
    ASSERT_EQ(shot.width, 1280);
    EXPECT_TRUE(savePng(shot, fs::path(ORVEX_BUILD_DIR).parent_path() / "shots" / "uikit.png"));

    // The first pay-line runs gold over every cell of the middle row, from its number to the other side.
    const Vec2 from = canvasPoint("room/spin/reels/in1"), to = canvasPoint("room/spin/reels/out1");
    for (float t = 0.06f; t < 1; t += 0.04f) {
        const std::uint8_t* pixel = at(shot, from + (to - from) * t);
        EXPECT_TRUE(near(pixel, 0xffd75e))
            << t << ": " << int(pixel[0]) << " " << int(pixel[1]) << " " << int(pixel[2]);
    }
    // The second bends through the cells it names: green half-way down its first leg.
    const Vec2 bend = (canvasPoint("room/spin/reels/c00") + canvasPoint("room/spin/reels/c11")) / 2.0f;
    EXPECT_TRUE(near(at(shot, bend), 0x5ee08a));

    // The bar is gold up to 65 % of its length and dark beyond.
    const Vec2 bar = canvasPoint("downloads/update/bar");
    const float length = 180;
    EXPECT_TRUE(near(at(shot, bar + Vec2(length * (0.60f - 0.5f), 0)), 0xf0bf4c, 60));
    EXPECT_TRUE(near(at(shot, bar + Vec2(length * (0.70f - 0.5f), 0)), 0x0c040a, 30));
    // The gauge at a half fills the right side of its ring, clockwise from the top, and not the left.
    const Vec2 gauge = canvasPoint("downloads/loading/gauge");
    EXPECT_TRUE(near(at(shot, gauge + Vec2(31, 0)), 0xf4d070, 60));
    EXPECT_FALSE(near(at(shot, gauge + Vec2(-31, 0)), 0xf4d070, 60));

    // The frames: the loud speaker, and the symbols the result chose.
    EXPECT_EQ(node("top/sound/icon").get<Sprite>()->pictureName(), "icons/loud");
    EXPECT_EQ(node("room/spin/reels/c31/symbol").get<Sprite>()->pictureName(), "symbols/cherry");
    // The first tab is chosen: its layer shows, its tab is gold, with dark text.
    EXPECT_EQ(node("room").get<NimoGroupTabWidget>()->CurrentTab(), 0);
    EXPECT_FALSE(node("room/history").activeSelf());
    EXPECT_EQ(node("room/tabs/spin/on").get<Widget>()->alpha(), 1);
    EXPECT_EQ(node("room/tabs/history/on").get<Widget>()->alpha(), 0);
    // The page bar shows the second of nine pages; both ways are open.
    EXPECT_EQ(node("honours/pages/page").get<Label>()->text(), "2/9");
    EXPECT_TRUE(node("honours/pages/previous").get<Button>()->isEnabled());

    // The washed tile is darker than it is once its game has loaded.
    const Vec2 tile = canvasPoint("downloads/loading") + Vec2(-50, -40);
    const std::uint8_t* washed = at(shot, tile);
    const int washedSum = washed[0] + washed[1] + washed[2];
    node("downloads/loading").get<FillColor>()->fill(0);
    const Image loaded = draw();
    const std::uint8_t* plain = at(loaded, tile);
    EXPECT_LT(washedSum * 10, (plain[0] + plain[1] + plain[2]) * 7)
        << washedSum << " against " << plain[0] + plain[1] + plain[2];
}

} // namespace
} // namespace orvex
