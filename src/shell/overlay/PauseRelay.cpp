#include "shell/overlay/PauseRelay.h"

#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "shell/notify/Notification.h"

#include <algorithm>
#include <chrono>

namespace orvex {
namespace {

/// Tells each listener of a copy of the list that is still listening when its turn comes.
void tell(void (IPauseBehaviour::*call)()) {
    const std::vector<IPauseBehaviour*> listeners = PauseRelay::listeners();
    for (IPauseBehaviour* listener : listeners)
        if (std::ranges::find(PauseRelay::listeners(), listener) != PauseRelay::listeners().end())
            (listener->*call)();
}

} // namespace

ORVEX_TYPE(PauseRelay, Component);

std::vector<IPauseBehaviour*>& PauseRelay::listeners() {
    struct Listeners {
        std::vector<IPauseBehaviour*> list;
    };
    return runLocal<Listeners>().list;
}

void PauseRelay::cancelReminders() {
    Notification::cancelAllNotifications();
}

void PauseRelay::setPaused(bool pausedNow) {
    if (pausedNow == currentStatePause)
        return;
    currentStatePause = pausedNow;
    if (pausedNow)
        pause();
    else
        resume();
}

void PauseRelay::pause() {
    tell(&IPauseBehaviour::onPause);
    // The slot machines too: a machine hidden in mid-spin settles its spin and is ready again when shown.
    if (openOverlays)
        for (Node* overlay : openOverlays()) {
            listObjectNeedPause.emplace_back(overlay);
            overlay->setActive(false);
        }
    // Through the app's one reminder, so that each carries its title, text and icons.
    Notification::cancelAllNotifications();
    if (!services().clock)
        return;
    const auto now = services().clock->now();
    for (const Reminder& reminder : reminders)
        if (reminder.tourStart >= now)
            Notification::scheduleNotification(std::chrono::duration<double>(reminder.tourStart - now).count(),
                                               reminder.id);
}

void PauseRelay::resume() {
    cancelReminders();
    tell(&IPauseBehaviour::onResume);
    for (const Ref<Node>& overlay : listObjectNeedPause)
        if (overlay)
            overlay->setActive(true);
    listObjectNeedPause.clear();
}

} // namespace orvex
