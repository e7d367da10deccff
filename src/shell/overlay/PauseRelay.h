#pragma once
/// Turns the application's pause and resume into calls to the running game. The pause and focus notices feed one
/// paused state; a change to paused tells every pause listener, hides the open mini-game overlays and posts the
/// tournament reminders as local notifications; a change back cancels them, tells the listeners and shows the
/// hidden overlays again. `TopLayer` forwards the platform's notices here. Main thread.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace orvex {

class Node;

/// Told when the app goes to the background and comes back (the running table game).
class IPauseBehaviour {
public:
    virtual ~IPauseBehaviour() = default;
    virtual void onPause() = 0;
    virtual void onResume() = 0;
};

class PauseRelay : public Component {
public:
    /// One tournament reminder, posted as a local notification while the app is in the background.
    struct Reminder {
        std::chrono::system_clock::time_point tourStart;
        std::int32_t id = 0;
    };

    static void describe(Type<PauseRelay>&) {}

    /// A request for paused or running; one equal to the present state does nothing.
    void setPaused(bool pausedNow);
    [[nodiscard]] bool paused() const { return currentStatePause; }
    /// Cancels every local notification of the app, shown or scheduled.
    static void cancelReminders();

    /// The pause listeners of the whole app; each table game's manager adds itself as its scene starts. A listener
    /// may leave while it is told.
    [[nodiscard]] static std::vector<IPauseBehaviour*>& listeners();

    /// The reminders to post at the next pause; the ones whose start has passed are not posted.
    std::vector<Reminder> reminders;
    /// The mini-game overlays that are open now, which a pause hides; the overlay fills it.
    std::function<std::vector<Node*>()> openOverlays;

private:
    void pause();
    void resume();

    bool currentStatePause = false;
    /// The overlays the last pause hid, shown again on resume.
    std::vector<Ref<Node>> listObjectNeedPause;
};

} // namespace orvex
