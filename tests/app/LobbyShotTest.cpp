/*
 * Loads the whole main scene once per theme, lets it run, counts its game tiles and saves a
 * picture. Each pass ends the run before it and mounts the bundles again, so no theme inherits
 * nodes or state from the last one. Seed, theme and user are set between the mount and the loading
 * of the scene, because its components may read them as soon as they start.
 */
#include "PackedBundles.h"
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Node.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pictures.h"
#include "net/connection/ConnectManager.h"
#include "net/session/UserInfo.h"
#include "platform/SdlGlyphSource.h"
#include "platform/SdlPictureCodec.h"
#include "shell/lobby/ChangeGameScripts.h"
#include "shell/lobby/MainScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvex {
namespace {

namespace fs = std::filesystem;

/// The lobby in each of its three themes, drawn headless from the packed bundles as a window would show it.
class LobbyShot : public testing::Fresh {
protected:
    // The macro passes a fatal failure of the helper on to this method; without it the failure
    // would end only the helper.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(testing::mountPackedBundles({"core", "common", "asset_lobby"})); }
};

TEST_F(LobbyShot, DrawsTheLobbyInEachTheme) {
    for (int theme : {0, 1, 2}) {
        // The first pass also ends the run that the framework's own SetUp() call prepared, so all
        // three themes start alike.
        endRun();
        SetUp();
        // The themes' snow and lights are particles: one seed draws the same picture every run.
        services().random.seed(2026);
        ConnectManager::Instance().nThemeId = theme;
        UserInfo::Instance().setMoney(1234567);
        UserInfo::Instance().afterLogin = false;
        SceneFiles scenes(assets());
        std::vector<SceneError> errors;
        auto roots = scenes.loadScene("main", errors);
        for (const SceneError& error : errors)
            ADD_FAILURE() << error.text();
        // The roots are dereferenced next, so a scene that did not load has to stop the test here.
        ASSERT_TRUE(roots);
        for (auto& root : *roots)
            world().addRoot(std::move(root));
        frames(40);
        const Ref<MainScene> lobby = MainScene::InstanceRaw();
        ASSERT_TRUE(lobby);
        EXPECT_EQ(world().findObject<ChangeGameScripts>()->tiles().size(), 15u);

        auto device = std::make_unique<SoftwareDevice>(1280, 720);
        canvas().drawSettled(*device);
        // The theme's number is part of the name, giving lobby-theme-0.png to lobby-theme-2.png,
        // so no pass overwrites another.
        EXPECT_TRUE(savePng(device->readPixels(), fs::path(ORVEX_BUILD_DIR).parent_path() / "shots" /
                                                      ("lobby-theme-" + std::to_string(theme) + ".png")));
    }
}

} // namespace
} // namespace orvex
