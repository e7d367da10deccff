/*
 * Opens dialogs and a toast through the top layer and saves two pictures of them. Ground and
 * overlay are made from templates and put into the world, and frames run before the top layer is
 * used. One device serves both pictures, so the canvas is drawn anew before the second is read.
 */
#include "PackedBundles.h"
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pictures.h"
#include "platform/SdlGlyphSource.h"
#include "platform/SdlPictureCodec.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvex {
namespace {

namespace fs = std::filesystem;

/// The overlay's dialog and toast over the theme's ground, drawn headless from the packed bundles, as a window
/// would show them.
class OverlayShot : public testing::Fresh {};

TEST_F(OverlayShot, DrawsTheDialogAndTheToast) {
    ASSERT_NO_FATAL_FAILURE(testing::mountPackedBundles({"core", "common"}));

    SceneFiles scenes(assets());
    std::vector<SceneError> errors;
    auto ground = scenes.instantiate("ground", errors);
    auto overlay = scenes.instantiate("overlay", errors);
    for (const SceneError& error : errors)
        ADD_FAILURE() << error.text();
    // Both templates are moved into the world below, so a missing one has to end the test before
    // that.
    ASSERT_TRUE(ground && overlay);
    // The ground needs a UIRoot above it and gets a scene node for that, while the overlay is
    // added as a root in its own right.
    Node& scene = world().createRoot("scene");
    scene.add<UIRoot>();
    scene.adopt(std::move(ground));
    world().addRoot(std::move(overlay));
    frames();

    TopLayer& top = TopLayer::Instance();
    top.ShowDialogFromClient(ERR_LOCAL_OPEN_CHANGEPASS, [] {});
    top.showToast("Bạn đã nhận được [FFFF00FF]1.200.000 Xu[FFFFFFFF] từ người chơi Lan", 4);
    // The frames give the dialog and the toast time to appear; a picture taken straight after the
    // calls could miss them.
    frames(30);

    auto device = std::make_unique<SoftwareDevice>(1280, 720);
    canvas().drawSettled(*device);
    const Image shot = device->readPixels();
    EXPECT_TRUE(savePng(shot, fs::path(ORVEX_BUILD_DIR).parent_path() / "shots" / "overlay-dialog.png"));

    // Nothing here closes the first dialog, so this call arrives while that one may still be up.
    top.ShowDialogFromSever(3);
    frames(30);
    canvas().drawSettled(*device);
    EXPECT_TRUE(
        savePng(device->readPixels(), fs::path(ORVEX_BUILD_DIR).parent_path() / "shots" / "overlay-notice.png"));
}

} // namespace
} // namespace orvex
