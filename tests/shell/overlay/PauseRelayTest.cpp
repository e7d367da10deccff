/*
 * Checks what the overlay does when the application is paused and resumed. Pause and focus events
 * merge into one state, and a change of that state tells the listeners, hides or restores game
 * overlays, and posts or cancels tournament reminders. Installed fakes for the clock and the
 * notifications make the reminder times exact.
 */
#include "shell/overlay/OverlayFixture.h"

#include "shell/games/GameRegistry.h"
#include "shell/overlay/PauseRelay.h"
#include "shell/overlay/ShellHooks.h"

#include "engine/services/Notifications.h"
#include "engine/services/WallClock.h"
#include "framework/util/Texts.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using testing::server;

class Pause : public testing::OverlayFixture {};

/// A pause listener that notes what it heard, and may leave the list while told.
struct PauseListener : IPauseBehaviour {
    void onPause() override { heard.push_back("pause"); }
    // Erasing itself changes the list while it is being walked, so the caller must cope with
    // entries that move during the round.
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
    // The list holds plain pointers to these local listeners, so it has to be emptied before the
    // test returns. The leaving one stands first, where its removal would make a careless walk
    // skip the next.
    TopLayer::listerOnPause() = {&game, &other};
    Node& sicbo = world().createRoot("sicbo");
    // The game hands out its overlay through a callback, which is how the pause finds the node to
    // hide.
    gameRegistry().add({.id = 256, .overlay = [&] { return &sicbo; }});

    top().OnApplicationFocus(false);
    top().OnApplicationPause(true);
    EXPECT_THAT(game.heard, ElementsAre("pause")) << "focus loss and pause are one pause";
    EXPECT_FALSE(sicbo.activeSelf());

    // The events come back in two steps as well, and together they may give only one resume.
    top().OnApplicationPause(false);
    top().OnApplicationFocus(true);
    EXPECT_THAT(game.heard, ElementsAre("pause", "resume"));
    EXPECT_THAT(other.heard, ElementsAre("pause", "resume")) << "one that leaves while told robs no other";
    EXPECT_TRUE(sicbo.activeSelf());

    // Closed before the pause this time, so a resume must restore just the overlays that the pause
    // itself hid.
    sicbo.setActive(false);
    top().OnApplicationPause(true);
    top().OnApplicationPause(false);
    EXPECT_FALSE(sicbo.activeSelf()) << "a closed overlay is not opened by a resume";
    TopLayer::listerOnPause().clear();
}

/// Notifications that keep their schedule and note what they would show.
struct QuietNotifications final : Notifications {
    // Records the notice instead of displaying it; scheduling stays with the base class.
    void show(int id, const LocalNotification& notification, const NotificationChannel*) override {
        shownNow.emplace_back(id, notification);
    }
    void withdraw(int) override {}
    std::vector<std::pair<int, LocalNotification>> shownNow;
};

TEST_F(Pause, OnlyRemindersStillAheadArePostedAndTheyGoAtTheResume) {
    using namespace std::chrono_literals;
    const WallClock::TimePoint noon{std::chrono::seconds(1'800'000'000)};
    // Reminders are compared with this clock, so it is installed before the pause that posts them.
    services().clock.install(std::make_unique<ManualClock>(noon));
    Notifications& notifications = services().notifications.install(std::make_unique<QuietNotifications>());
    notifications.post(99, {.title = "cũ", .fireAt = noon + 1h});
    // Each entry is a start time and a notification id. At noon, id 1 is ten minutes past and is
    // dropped, while 2 and 3 lie ahead and are posted. Id 99 was pending from before and is
    // cancelled.
    top().scheduleNotifi() = {{noon - 10min, 1}, {noon + 30min, 2}, {noon + 2h, 3}};

    top().OnApplicationPause(true);
    EXPECT_THAT(notifications.pendingIds(), ElementsAre(2, 3)) << "the old one cancelled, the passed one left out";
    top().OnApplicationPause(false);
    EXPECT_TRUE(notifications.pendingIds().empty());
}

TEST_F(Pause, AReminderIsTheTournamentNoticeWithItsIconsAtItsStart) {
    using namespace std::chrono_literals;
    const WallClock::TimePoint noon{std::chrono::seconds(1'800'000'000)};
    services().clock.install(std::make_unique<ManualClock>(noon));
    // install() hands back the base type, and the cast is needed to reach shownNow.
    auto& notifications =
        static_cast<QuietNotifications&>(services().notifications.install(std::make_unique<QuietNotifications>()));
    top().scheduleNotifi() = {{noon + 30min, 7}};

    top().OnApplicationPause(true);
    // The time is passed to pump directly, so the manual clock can stay at noon.
    notifications.pump(noon + 29min);
    EXPECT_TRUE(notifications.shownNow.empty()) << "not before its start";
    notifications.pump(noon + 30min);
    ASSERT_EQ(notifications.shownNow.size(), 1u);
    const auto& [id, shown] = notifications.shownNow.front();
    EXPECT_EQ(id, 7);
    EXPECT_EQ(shown.channel, "chanel_id");
    EXPECT_EQ(shown.smallIcon, "ic_game");
    EXPECT_EQ(shown.largeIcon, "ic_game");
    EXPECT_EQ(shown.title, uiText("reminder/title"));
    EXPECT_FALSE(shown.text.empty());
    top().OnApplicationPause(false);
}

} // namespace
} // namespace orvex
