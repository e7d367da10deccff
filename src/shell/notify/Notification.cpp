/*
 * Passes reminders and cancellations on to the device's notification service, which is looked up
 * anew at each call. Where there is none, scheduling and cancelling do nothing, while `Init` still
 * notes its channel name in a list that belongs to the run.
 */
#include "shell/notify/Notification.h"

#include "engine/base/RunLocal.h"
#include "engine/services/Services.h"
#include "framework/util/Texts.h"

#include <chrono>

namespace orvex {
namespace {

struct Registered {
    std::vector<std::string> channels;
};

/// Without a notification service (a test, a device without one) nothing is scheduled.
Notifications* device() {
    return services().notifications ? &*services().notifications : nullptr;
}

} // namespace

std::vector<std::string>& Notification::registerChanel() {
    return runLocal<Registered>().channels;
}

void Notification::Init(std::string_view channel) {
    if (Notifications* notifications = device())
        notifications->registerChannel({.id = std::string(channelId),
                                        .name = "Default Channel",
                                        .description = "Generic notifications",
                                        .importance = NotificationChannel::Importance::High});
    // Noted with or without a service, and with no check for repeats: two calls with the same name
    // leave two entries.
    registerChanel().emplace_back(channel);
}

void Notification::scheduleNotification(double seconds, int id) {
    Notifications* notifications = device();
    if (!notifications)
        return;
    // Going through `duration<double>` keeps fractions: 1.5 is due a second and a half from now.
    const auto fireAt = services().clock->now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                      std::chrono::duration<double>(seconds));
    // Title and text are looked up now, when the reminder is scheduled, not when it fires.
    notifications->post(id, {.channel = std::string(channelId),
                             .title = uiText("reminder/title"),
                             .text = uiText("reminder/text"),
                             .smallIcon = "ic_game",
                             .largeIcon = "ic_game",
                             .fireAt = fireAt});
}

void Notification::cancelNotificationChanel(int id) {
    if (Notifications* notifications = device())
        notifications->cancel(id);
}

void Notification::cancelAllNotifications() {
    if (Notifications* notifications = device())
        notifications->cancelAll();
}

} // namespace orvex
