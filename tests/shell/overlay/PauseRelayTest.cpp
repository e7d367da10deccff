#include "shell/overlay/OverlayFixture.h"

#include "shell/games/GameRegistry.h"
#include "shell/overlay/PauseRelay.h"
#include "shell/overlay/ShellHooks.h"

#include "engine/services/Notifications.h"
#include "engine/services/WallClock.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using testing::server;

class Pause : public testing::OverlayFixture {};

/// A pause listener that notes what it heard, and may leave the list while told.
struct PauseListener : IPauseBehaviour {
    void onPause() override { heard.push_back("pause"); }
    void onResume() override {
        heard.push_back("resume");
        if (leaves) {
            auto& list = TopLayer::listerOnPause();
            list.erase(std::find(list.begin(), list.end(), this));
        }
    }
    std::vector<std::string> heard;
    bool leaves = false;
};

TEST_F(Pause, PauseAndFocusFeedOneStateAndHiddenOverlaysComeBack) {
    PauseListener game, other;
    game.leaves = true;
    TopLayer::listerOnPause() = {&game, &other};
    Node& sicbo = world().createRoot("sicbo");
    gameRegistry().add({.id = 256, .overlay = [&] { return &sicbo; }});

    top().OnApplicationFocus(false);
    top().OnApplicationPause(true);
    EXPECT_THAT(game.heard, ElementsAre("pause")) << "focus loss and pause are one pause";
    EXPECT_FALSE(sicbo.activeSelf());

    top().OnApplicationPause(false);
    top().OnApplicationFocus(true);
    EXPECT_THAT(game.heard, ElementsAre("pause", "resume"));
    EXPECT_THAT(other.heard, ElementsAre("pause", "resume")) << "one that leaves while told robs no other";
    EXPECT_TRUE(sicbo.activeSelf());

    sicbo.setActive(false);
    top().OnApplicationPause(true);
    top().OnApplicationPause(false);
    EXPECT_FALSE(sicbo.activeSelf()) << "a closed overlay is not opened by a resume";
    TopLayer::listerOnPause().clear();
}

/// Notifications that only keep their schedule.
struct QuietNotifications final : Notifications {
    void show(int, const LocalNotification&, const NotificationChannel*) override {}
    void withdraw(int) override {}
};

TEST_F(Pause, OnlyRemindersStillAheadArePostedAndTheyGoAtTheResume) {
    using namespace std::chrono_literals;
    const WallClock::TimePoint noon{std::chrono::seconds(1'800'000'000)};
    services().clock.install(std::make_unique<ManualClock>(noon));
    Notifications& notifications = services().notifications.install(std::make_unique<QuietNotifications>());
    notifications.post(99, {.title = "cũ", .fireAt = noon + 1h});
    top().scheduleNotifi() = {{noon - 10min, 1}, {noon + 30min, 2}, {noon + 2h, 3}};

    top().OnApplicationPause(true);
    EXPECT_THAT(notifications.pendingIds(), ElementsAre(2, 3)) << "the old one cancelled, the passed one left out";
    top().OnApplicationPause(false);
    EXPECT_TRUE(notifications.pendingIds().empty());
}

} // namespace
} // namespace orvex
