#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

/// One local notification, as the app asks for it.
struct LocalNotification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireAt;
};

/// Local notifications: scheduled under an id, shown when their time comes, cancelled one by one or all at once.
/// This class keeps the schedule; a platform shows and withdraws. Main thread only.
class Notifications {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Notifications() = default;

    void registerChannel(NotificationChannel channel);
    /// Schedules `notification` under `id`, replacing a pending or shown one with that id. A fire time that has
    /// passed shows it at the next `pump`.
    void post(int id, LocalNotification notification);
    void cancel(int id);
    void cancelAll();

    /// Shows every pending notification whose time is not after `now`, in the order of their times. The frame
    /// loop calls it once a frame.
    void pump(TimePoint now);
    /// The earliest fire time still pending, so that a sleeping loop knows when to wake.
    [[nodiscard]] std::optional<TimePoint> nextDue() const;
    [[nodiscard]] std::vector<int> pendingIds() const;

protected:
    /// The channel is none when the app did not register the one that the notification names.
    virtual void show(int id, const LocalNotification& notification, const NotificationChannel* channel) = 0;
    /// Takes a shown notification off the screen; unknown ids are ignored.
    virtual void withdraw(int id) = 0;

private:
    std::map<std::string, NotificationChannel, std::less<>> channels;
    std::map<int, LocalNotification> pending;
    std::vector<int> shown;
};

} // namespace orvex
