/*
 * Drives the notification queue with made-up time points, so each case decides exactly what is
 * due. A recording subclass takes the platform's place and turns the show and withdraw hooks into
 * lines of text. The tests post, replace and cancel by id, pass a time to pump, and compare the
 * recorded lines in order. A notification appears once a pump's time has reached its own.
 */
#include "engine/services/Notifications.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using namespace std::chrono_literals;
using TimePoint = Notifications::TimePoint;

struct RecordingNotifications final : Notifications {
    // The channel can be null: a post under an unregistered channel id is still shown, with "-"
    // for the name, as the second test expects.
    void show(int id, const LocalNotification& notification, const NotificationChannel* channel) override {
        events.push_back(fmt::format("show {} {} {}", id, notification.title, channel ? channel->name : "-"));
    }
    void withdraw(int id) override { events.push_back(fmt::format("withdraw {}", id)); }
    std::vector<std::string> events;
};

LocalNotification reminder(std::string title, TimePoint at) {
    return {.channel = "chanel_id", .title = std::move(title), .text = "Giải đấu sắp bắt đầu", .fireAt = at};
}

TEST(Notifications, ScheduleReplaceAndCancel) {
    RecordingNotifications notifications;
    notifications.registerChannel({.id = "chanel_id", .name = "Default Channel"});
    const TimePoint start{std::chrono::seconds(1'000)};

    notifications.post(7, reminder("late", start + 60s));
    notifications.post(3, reminder("soon", start + 10s));
    notifications.post(7, reminder("later", start + 90s)); // replaces the first under 7
    EXPECT_EQ(notifications.pendingIds(), (std::vector<int>{3, 7}));
    EXPECT_EQ(notifications.nextDue(), start + 10s);

    notifications.pump(start + 9s);
    EXPECT_THAT(notifications.events, testing::IsEmpty());
    notifications.pump(start + 100s);
    EXPECT_THAT(notifications.events,
                testing::ElementsAre("show 3 soon Default Channel", "show 7 later Default Channel"));
    EXPECT_FALSE(notifications.nextDue());

    notifications.events.clear();
    notifications.post(3, reminder("again", start)); // replaces the shown one
    // An id that is neither pending nor shown leaves no withdraw line.
    notifications.cancel(99);
    notifications.post(5, reminder("five", start));
    notifications.pump(start + 100s);
    EXPECT_THAT(notifications.events,
                testing::ElementsAre("withdraw 3", "show 3 again Default Channel", "show 5 five Default Channel"));
}

TEST(Notifications, CancelAllThenTwoLeavesExactlyThose) {
    RecordingNotifications notifications;
    const TimePoint start{};
    notifications.post(1, reminder("a", start));
    notifications.pump(start);
    notifications.post(2, reminder("b", start + 5s));
    // Id 1 is already shown, so it is withdrawn; id 2 is still waiting and disappears without an
    // event.
    notifications.cancelAll();
    notifications.post(10, reminder("c", start + 30s));
    notifications.post(11, reminder("d", start + 20s));
    // Ids come in ascending order, not by due time: 11 is due at 20 s and 10 at 30 s, yet 10
    // stands first.
    EXPECT_EQ(notifications.pendingIds(), (std::vector<int>{10, 11}));
    notifications.pump(start + 25s);
    EXPECT_THAT(notifications.events, testing::ElementsAre("show 1 a -", "withdraw 1", "show 11 d -"));
}

} // namespace
} // namespace orvex
