#pragma once

#include "engine/services/Notifications.h"

#include <map>

namespace orvex {

/// Local notifications on the desktop's notification server, through libnotify. The schedule lives in this
/// process, so a reminder fires only while the app runs. Without a server a notification is logged and dropped.
class DesktopNotifications final : public Notifications {
public:
    DesktopNotifications();
    ~DesktopNotifications() override;

private:
    void show(int id, const LocalNotification& notification, const NotificationChannel* channel) override;
    void withdraw(int id) override;

    std::map<int, void*> onScreen; ///< NotifyNotification objects by id
};

} // namespace orvex
