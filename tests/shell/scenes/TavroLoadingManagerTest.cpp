/*
 * Follows a scene change through the loading scene on the frame clock: the cover fades in, the
 * target loads behind it and is held back, then it opens and the mini-game button appears. The
 * scene source set in the fixture answers at once, so the waiting seen here comes from the loading
 * manager itself.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/widgets/Widget.h"
#include "shell/scenes/TavroLoadingManager.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

/// "LoadingScene" holds a loading manager; any other scene is an empty root named after it, made at once.
class LoadingThrough : public testing::OverlayFixture {
protected:
    LoadingThrough() {
        world().setSceneSource([](std::string_view name) {
            std::vector<std::unique_ptr<Node>> roots;
            roots.push_back(std::make_unique<Node>(std::string(name) + "-root"));
            if (name == "LoadingScene")
                roots.back()->add<TavroLoadingManager>();
            return std::optional(std::move(roots));
        });
        // Starts hidden, so finding it active later means the finished load has shown it.
        Node& mini = top().node().addChild("mini");
        mini.setActive(false);
        top().btnMiniGame = &mini;
    }
    static float coverAlpha() { return top().node().find("cover")->get<Widget>()->alpha(); }
    static bool miniShown() { return top().node().find("mini")->activeSelf(); }
};

TEST_F(LoadingThrough, ATargetReadyInOneFrameComesHalfASecondAfterTheFade) {
    TavroLoadingManager::LoadScene("table");
    EXPECT_EQ(world().sceneName(), "LoadingScene") << "the loading scene opens at once";
    EXPECT_EQ(TavroLoadingManager::sceneToLoad(), "table");

    // The checks fall at 0.3, 0.6 and 0.9 seconds: the fade is over by the first, the load is
    // still held at the second, and the target is open by the third.
    wait(0.3f);
    EXPECT_FLOAT_EQ(coverAlpha(), 1) << "faded in";
    const auto load = TavroLoadingManager::Instance().asyncOperation();
    ASSERT_TRUE(load) << "the load begins once the fade is over";
    EXPECT_FLOAT_EQ(load->progress(), 0.9f) << "held at 90 %";
    wait(0.3f);
    EXPECT_EQ(world().sceneName(), "LoadingScene") << "not before the half second";
    EXPECT_FALSE(miniShown());

    wait(0.3f);
    EXPECT_EQ(world().sceneName(), "table");
    EXPECT_TRUE(load->done());
    EXPECT_TRUE(miniShown()) << "shown as the load completes";
    EXPECT_EQ(TavroLoadingManager::sceneToLoad(), "table") << "the target outlives the loading scene";
}

TEST_F(LoadingThrough, WithNoTargetTheCoverFadesInAndNothingLoads) {
    // Opened by name rather than through LoadScene(), so no target is set and no operation is
    // begun.
    world().loadScene("LoadingScene");
    wait(2);
    EXPECT_EQ(world().sceneName(), "LoadingScene");
    EXPECT_FLOAT_EQ(coverAlpha(), 1);
    EXPECT_FALSE(TavroLoadingManager::Instance().asyncOperation());
    EXPECT_FALSE(miniShown());
}

} // namespace
} // namespace orvex
