#pragma once
/// The keep-alive ping of the session: every 15 s outside the login scene it sends 64 and checks, at the next
/// step, that a 65 came since. A step that finds none raises `lost`, and the overlay ends the session. The chain
/// stops by itself in the login scene; at most one step is pending at a time. `TopLayer` forwards its ping calls
/// here and tells it of each 65. Main thread.

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"

namespace orvex {

class KeepAlive : public Component {
public:
    static void describe(Type<KeepAlive>& type);

    /// One step: in the login scene it ends the chain; after an answer it sends the next ping; else `lost`.
    void ProgressPing();
    void SetPing(bool flag) { _isGetPing = flag; }
    /// A 65 came.
    void ExecutePing() { _isGetPing = true; }
    [[nodiscard]] bool isGetPing() const { return _isGetPing; }
    /// Ends the chain, as after a return to the login scene.
    void stop();

    /// Raised by a step that found the last ping unanswered.
    Signal<> lost;
    /// Between two steps.
    float pingSeconds = 15;

private:
    Routine pingAfter(float seconds);

    /// The pending step.
    RoutineHandle timeCount;
    bool _isGetPing = true;
};

} // namespace orvex
