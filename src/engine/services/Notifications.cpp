#include "engine/services/Notifications.h"

#include <algorithm>

namespace orvex {

void Notifications::registerChannel(NotificationChannel channel) {
    std::string id = channel.id;
    channels.insert_or_assign(std::move(id), std::move(channel));
}

void Notifications::post(int id, LocalNotification notification) {
    cancel(id);
    pending.insert_or_assign(id, std::move(notification));
}

void Notifications::cancel(int id) {
    pending.erase(id);
    if (const auto found = std::find(shown.begin(), shown.end(), id); found != shown.end()) {
        shown.erase(found);
        withdraw(id);
    }
}

void Notifications::cancelAll() {
    pending.clear();
    for (const int id : std::exchange(shown, {}))
        withdraw(id);
}

void Notifications::pump(TimePoint now) {
    while (true) {
        const auto due = std::min_element(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
            return a.second.fireAt < b.second.fireAt;
        });
        if (due == pending.end() || due->second.fireAt > now)
            return;
        const int id = due->first;
        const LocalNotification notification = std::move(due->second);
        pending.erase(due);
        shown.push_back(id);
        const auto channel = channels.find(notification.channel);
        show(id, notification, channel == channels.end() ? nullptr : &channel->second);
    }
}

std::optional<Notifications::TimePoint> Notifications::nextDue() const {
    std::optional<TimePoint> earliest;
    for (const auto& [id, notification] : pending)
        if (!earliest || notification.fireAt < *earliest)
            earliest = notification.fireAt;
    return earliest;
}

std::vector<int> Notifications::pendingIds() const {
    std::vector<int> ids;
    for (const auto& entry : pending)
        ids.push_back(entry.first);
    return ids;
}

} // namespace orvex
