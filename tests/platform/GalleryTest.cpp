/*
 * Loads the gallery scene over the packed core bundle, fills it as a screen would, and draws it in
 * software to check pictures and colours. SetUp mounts the assets first, then sets the glyph
 * source and picture codec, mounts the pictures, loads the scene, and brings some widgets into a
 * state worth drawing. The tests then either walk the node tree for pictures that are not packed,
 * or draw at two sizes, save each shot and sample single pixels. Sample points are found from node
 * positions, so they move with the layout.
 */
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/FolderSource.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "platform/SdlGlyphSource.h"
#include "platform/SdlPictureCodec.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvex {
namespace {

namespace fs = std::filesystem;

// Shots go beside the build folder, not into it: with a build folder /work/build, "gallery"
// becomes /work/shots/gallery.png.
fs::path shotPath(const std::string& name) {
    return fs::path(ORVEX_BUILD_DIR).parent_path() / "shots" / (name + ".png");
}

/// The gallery scene of every template of the theme, drawn headless from the packed core bundle, as a window
/// would show it.
class Gallery : public testing::Fresh {
protected:
    void SetUp() override {
        std::string why;
        auto core = Bundle::open(fs::path(ORVEX_BUILD_DIR) / "bundles/core.bundle", &why);
        ASSERT_TRUE(core) << why;
        assets().mount(core);
        // The scene itself lies in the test folder, while the bundle is mounted beside it, so both
        // must be in place before loadScene.
        assets().mount(FolderSource::open(fs::path(ORVEX_SOURCE_DIR) / "tests/platform/gallery"));
        setGlyphSource(SdlGlyphSource::withSystemFonts());
        setPictureCodec(std::make_shared<SdlPictureCodec>());
        // The run's assets outlive the pictures; they are lent, not shared.
        ASSERT_TRUE(pictures().mount(std::shared_ptr<const AssetSource>(&assets(), [](const AssetSource*) {}), why))
            << why;

        SceneFiles scenes(assets());
        std::vector<SceneError> errors;
        auto roots = scenes.loadScene("gallery", errors);
        for (const SceneError& error : errors)
            ADD_FAILURE() << error.text();
        ASSERT_TRUE(roots);
        // The world takes over each root; gallery is a plain pointer to the last one added.
        for (auto& root : *roots)
            gallery = &world().addRoot(std::move(root));
        frames();
        fillList(scenes);

        // A name typed into the first field, and a button held down.
        tap("settings/name");
        inputSystem().text("Nguyễn Thị Hường");
        inputSystem().pointerDown(0, canvasPoint("states/pressed"));
        frames(10);
    }

    /// Fills the friends list as a screen does, from the row templates.
    void fillList(SceneFiles& scenes) {
        const struct {
            const char* look;
            const char* icon;
            const char* text;
            const char* detail;
            const char* value;
        } friends[] = {
            {"row/detail", "icons/tiger", "Minh Anh", "Đang chơi Sâm Lốc", "1.234.567"},
            {"row/detail", "icons/fox", "Bình", "Vừa thắng 80.000", "80.000"},
            {"row", "icons/panda", "Lan", "", "2.500.000"},
            {"row/detail", "icons/dragon", "Nguyễn Thị Hường có một cái tên rất dài", "Ngoại tuyến",
             "1.234.567.890.123"},
            {"row", "icons/crown", "Hùng", "", "640.000"},
        };
        Node* content = gallery->find("friends/list/view/content");
        ASSERT_TRUE(content);
        for (const auto& one : friends) {
            std::vector<SceneError> errors;
            auto row = scenes.instantiate(one.look, errors);
            ASSERT_TRUE(row) << ::testing::PrintToString(errors.size());
            // The row is still held by this function, so it is sized and filled before adopt()
            // moves it into the list.
            row->get<Widget>()->setSize({480, 72});
            row->find("icon")->get<Sprite>()->setPicture(one.icon);
            row->find("text")->get<Label>()->setText(one.text);
            row->find("value")->get<Label>()->setText(one.value);
            // Rows made from "row" may have no such child; their detail text in the table is
            // empty, so nothing is lost by skipping it.
            if (Node* detail = row->find("detail"))
                detail->get<Label>()->setText(one.detail);
            content->adopt(std::move(row));
        }
        gallery->find("friends/list/empty")->setActive(false);
        // The rows are arranged by this message and given a frame before the view is scrolled back
        // to its start.
        content->sendMessage("Reposition");
        frames();
        gallery->find("friends/list/view")->get<ScrollView>()->resetPosition();
    }

    // Node positions count in steps of 360 canvas units: (0.5, -0.25) becomes (180, -90).
    Vec2 canvasPoint(std::string_view path) const { return Vec2(gallery->find(path)->position()) * 360.0f; }

    void tap(std::string_view path) {
        inputSystem().pointerDown(0, canvasPoint(path));
        inputSystem().pointerUp(0, canvasPoint(path));
        frames();
    }

    // Each call makes a new device of the wanted size. The device is a member, so it lives on
    // after the call.
    Image draw(int width, int height) {
        device = std::make_unique<SoftwareDevice>(width, height);
        canvas().drawSettled(*device);
        return device->readPixels();
    }

    /// The pixel at a canvas point.
    static const std::uint8_t* at(const Image& shot, Vec2 point) {
        const Vec2 pixel = canvas().viewport().toPixels(point);
        return shot.at(int(pixel.x), int(pixel.y));
    }

    Node* gallery = nullptr;
    std::unique_ptr<SoftwareDevice> device;
};

TEST_F(Gallery, EveryPictureOfEveryTemplateIsPacked) {
    std::vector<std::string> missing;
    gallery->walk(true, [&](const Node& node) {
        // Misses are gathered with the path of their node, so one run names them all instead of
        // stopping at the first.
        for (const Sprite* sprite : node.getAll<Sprite>())
            if (!pictures().contains(sprite->pictureName()))
                missing.push_back(node.path() + ": " + sprite->pictureName());
        return false;
    });
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(Gallery, DrawsTheThemeAtBothSizes) {
    for (const auto& [width, height, name] :
         {std::tuple(1280, 720, "gallery"), std::tuple(1920, 1080, "gallery-1080")}) {
        SCOPED_TRACE(name);
        const Image shot = draw(width, height);
        ASSERT_EQ(shot.width, width);
        EXPECT_TRUE(savePng(shot, shotPath(name)));

        // The gold button is gold in its middle, the dark one plum, and the panel's body lies between its rims.
        const std::uint8_t* gold = at(shot, gallery->find("states/normal")->position() * 360.0f + Vec3(0, -10, 0));
        EXPECT_GT(gold[0], 200);
        EXPECT_GT(gold[1], 150);
        EXPECT_LT(gold[2], 120);
        const std::uint8_t* dark = at(shot, Vec2(gallery->find("states/dark")->position() * 360.0f) + Vec2(90, 0));
        EXPECT_LT(dark[0], 90);
        EXPECT_LT(dark[1], 50);
        const std::uint8_t* body = at(shot, canvasPoint("settings") + Vec2(-250, -40));
        // The tolerance of 16 leaves red 27 to 59 around 0x2b, which is 43.
        EXPECT_NEAR(body[0], 0x2b, 16);
        EXPECT_NEAR(body[2], 0x2c, 16);
        // The title stands out in gold on the panel.
        bool titled = false;
        const Node* settings = gallery->find("settings");
        // Half the height leads from the panel's centre to its top edge, and 37 units back down to
        // the title: for a height of 400 that is 163 above the centre.
        const Vec2 title = canvasPoint("settings") + Vec2(0, settings->get<Widget>()->height() / 2 - 37);
        // A single point could fall between two strokes, so 120 points along the line are tried
        // until one is bright enough in red and blue.
        for (float x = -60; x < 60 && !titled; x += 1)
            titled = at(shot, title + Vec2(x, 0))[0] > 0xe0 && at(shot, title + Vec2(x, 0))[2] > 0x80;
        EXPECT_TRUE(titled);
    }
}

} // namespace
} // namespace orvex
