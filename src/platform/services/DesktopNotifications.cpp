/*
 * Puts notifications on the desktop through libnotify and keeps each one that was shown in
 * `onScreen` under its id. The map owns one reference per entry: `show` hands it over on success,
 * and `withdraw` or the destructor gives it back.
 */
#include "platform/services/DesktopNotifications.h"

#include "engine/base/Log.h"

#include <libnotify/notify.h>

namespace orvex {

DesktopNotifications::DesktopNotifications() {
    if (!notify_is_initted())
        notify_init("Orvex");
}

// Drops the references without closing anything, so a notification may stay on screen after this
// object is gone.
DesktopNotifications::~DesktopNotifications() {
    for (const auto& [id, shown] : onScreen)
        g_object_unref(shown);
}

void DesktopNotifications::show(int id, const LocalNotification& notification, const NotificationChannel* channel) {
    NotifyNotification* shown =
        notify_notification_new(notification.title.c_str(), notification.text.c_str(),
                                notification.largeIcon.empty() ? nullptr : notification.largeIcon.c_str());
    // Without a channel the importance is Default, which becomes normal urgency, as does
    // everything else but Low.
    const auto importance = channel ? channel->importance : NotificationChannel::Importance::Default;
    notify_notification_set_urgency(shown, importance == NotificationChannel::Importance::Low ? NOTIFY_URGENCY_LOW
                                                                                              : NOTIFY_URGENCY_NORMAL);
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        logError("Notification {} not shown: {}", id, error ? error->message : "no notification server");
        if (error)
            g_error_free(error);
        // A failed notification never enters the map, so its reference has to be dropped here.
        g_object_unref(shown);
        return;
    }
    onScreen[id] = shown;
}

void DesktopNotifications::withdraw(int id) {
    const auto found = onScreen.find(id);
    if (found == onScreen.end())
        return;
    auto* shown = static_cast<NotifyNotification*>(found->second);
    // The null error pointer ignores a failed close; the entry goes either way.
    notify_notification_close(shown, nullptr);
    g_object_unref(shown);
    onScreen.erase(found);
}

} // namespace orvex
