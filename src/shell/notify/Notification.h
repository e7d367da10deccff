#pragma once
/// The app's façade over the device's local notifications: one channel, one kind of notification (the reminder
/// that a tournament the player signed up for is about to begin) scheduled some seconds ahead under an explicit
/// id, and the cancelling of one or all. Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Notification {
public:
    /// The channel that every reminder is posted on.
    static constexpr std::string_view channelId = "chanel_id";

    /// Registers the channel with the device and notes `channel` in `registerChanel`.
    static void Init(std::string_view channel);
    /// The reminder, due `seconds` from now, under `id`; one pending with that id is replaced.
    static void scheduleNotification(double seconds, int id);
    static void cancelNotificationChanel(int id);
    static void cancelAllNotifications();

    /// What `Init` was given in this run, in order.
    [[nodiscard]] static std::vector<std::string>& registerChanel();
};

} // namespace orvex
