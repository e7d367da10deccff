/*
 * Plays tweens as positions on a timeline. Each advance moves a tween's elapsed time through seek,
 * which waits out the delay, starts the tween, passes over finished loops, renders a value and
 * fires callbacks. A sequence is itself a tween: its render hands positions to its children, by
 * seek going forward and by renderAt going back. Callbacks may kill or complete the tween running
 * them, so seek and finishNow test its state again before going on.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvex {

Tween::Tween(float duration) : durationSeconds(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

Tween& Tween::setDelay(float seconds) {
    delaySeconds = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::setEase(Ease kind) {
    easeKind = kind;
    // eased prefers a curve to the kind, so an old curve would hide the new kind.
    easeCurve = nullptr;
    return *this;
}

Tween& Tween::setEase(std::function<float(float)> curve) {
    easeCurve = std::move(curve);
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    loopCount = count == 0 ? 1 : count < 0 ? -1 : count;
    loopKind = type;
    return *this;
}

Tween& Tween::setRelative(bool value) {
    relative = value;
    return *this;
}

Tween& Tween::setId(std::string id) {
    textId = std::move(id);
    return *this;
}

Tween& Tween::setTarget(const Object& target) {
    targetRef = const_cast<Object*>(&target);
    // Tells a tween whose target was destroyed from one that never had a target; the reference is
    // null in both cases.
    hasTarget = true;
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback) {
    startCallback = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    updateCallback = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    completeCallback = std::move(callback);
    return *this;
}

float Tween::eased(float fraction) const {
    if (easeCurve)
        return easeCurve(fraction);
    return easeFraction(easeKind, fraction);
}

// Leaves out the delay. Infinity for endless loops means that no played time reaches the end.
float Tween::totalLength() const {
    return loopCount < 0 ? std::numeric_limits<float>::infinity() : durationSeconds * float(loopCount);
}

bool Tween::fire(const std::function<void()>& callback) {
    if (callback) {
        // Held, so that a callback that drops the last owner of this tween does not end it under our feet.
        const auto keep = shared_from_this();
        guarded("a tween callback", callback);
    }
    return !killed;
}

void Tween::advance(float seconds) {
    seek(elapsed + seconds);
}

void Tween::seek(float position) {
    if (!active())
        return;
    // Callbacks below may drop the last owner. The tween must already be held by a shared_ptr, or
    // this throws bad_weak_ptr.
    const auto keep = shared_from_this();
    // A position behind the present one changes nothing; going back takes rewind, which zeroes
    // elapsed.
    elapsed = std::max(elapsed, position);
    if (elapsed < delaySeconds)
        return;
    // A replay after rewind calls the start callback again but skips startup, so the start values
    // first read stay in force.
    if (!hasStarted || replaying) {
        if (!hasStarted)
            startup();
        hasStarted = true;
        replaying = false;
        if (!fire(startCallback) || finished)
            return;
    }
    const float played = elapsed - delaySeconds;
    int at = 0;
    float within = 0;
    bool ends = false;
    if (durationSeconds <= 0) {
        // Without a length there is nothing to divide by: a finite tween goes straight to its last
        // loop and ends, an endless one shows its end value every step.
        at = loopCount < 0 ? loop : loopCount - 1;
        ends = loopCount >= 0;
    } else if (played >= totalLength()) {
        at = loopCount - 1;
        within = durationSeconds;
        ends = true;
    } else {
        // With a delay of 0.5 and a duration of 2, elapsed 5.5 is 5 played: loop 2, 1 second in,
        // fraction 0.5.
        at = int(played / durationSeconds);
        within = played - float(at) * durationSeconds;
    }
    // A long step may cross several loops. Passing them one by one lets a sequence run its
    // children to their ends and lets incremental values add up; a callback on the way may end
    // this tween.
    while (loop < at) {
        finishLoop(loopKind == LoopType::Yoyo && loop % 2 == 1);
        if (!active())
            return;
        ++loop;
        nextLoop();
    }
    float fraction = durationSeconds <= 0 ? 1 : std::clamp(within / durationSeconds, 0.0f, 1.0f);
    const bool backward = loopKind == LoopType::Yoyo && loop % 2 == 1;
    // Two yoyo loops therefore end at fraction 0, back on the start value.
    if (backward)
        fraction = 1 - fraction;
    render(fraction, backward);
    if (!fire(updateCallback) || finished)
        return;
    if (ends) {
        // Set before the callback, so that a kill from inside it finds an inactive tween and does
        // nothing.
        finished = true;
        fire(completeCallback);
    }
}

// Works from the position alone and leaves elapsed and loop as they are. It does not require an
// active tween, since a sequence's children have often completed before it turns back.
void Tween::renderAt(float position) {
    if (!hasStarted)
        return;
    const float played = std::max(0.0f, position - delaySeconds);
    int at = 0;
    float fraction = 1;
    if (durationSeconds > 0) {
        const float clamped = std::min(played, totalLength());
        // At the very end the division gives one loop too many: two loops of 1 second at 2 would
        // be loop 2, so it is held at loop 1 with fraction 1.
        at = std::min(int(clamped / durationSeconds), loopCount < 0 ? INT32_MAX : loopCount - 1);
        fraction = std::clamp((clamped - float(at) * durationSeconds) / durationSeconds, 0.0f, 1.0f);
    }
    const bool backward = loopKind == LoopType::Yoyo && at % 2 == 1;
    render(backward ? 1 - fraction : fraction, true);
}

void Tween::finishNow() {
    const auto keep = shared_from_this();
    // While set, a kill from a callback is only noted; otherwise kill(true) there would enter
    // finishNow again.
    completing = true;
    if (!hasStarted) {
        hasStarted = true;
        startup();
        if (!fire(startCallback) || finished) {
            completing = false;
            return;
        }
    }
    // Endless tweens skip this and end with the loop they are in.
    while (loopCount > 0 && loop < loopCount - 1) {
        finishLoop(loopKind == LoopType::Yoyo && loop % 2 == 1);
        ++loop;
        nextLoop();
    }
    const bool backward = loopKind == LoopType::Yoyo && loop % 2 == 1;
    render(backward ? 0 : 1, backward);
    if (fire(updateCallback) && !finished) {
        finished = true;
        fire(completeCallback);
    }
    completing = false;
    if (killAfterCompleting)
        killed = true;
}

void Tween::kill(bool complete) {
    if (!active())
        return;
    if (completing) {
        // Asked from a callback of the completion under way, which goes on to its end.
        killAfterCompleting = true;
        return;
    }
    // Once the target is gone, neither the setter nor the callbacks run, as they may use the
    // object.
    if (complete && !targetGone())
        finishNow();
    killed = true;
}

// Leaves killed set, so a killed child stays ended in later loops. One that never started still
// counts as new and will read its start value.
void Tween::rewind() {
    elapsed = 0;
    loop = 0;
    finished = false;
    replaying = hasStarted;
}

// --- Values ---

template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T end, float duration)
    : Tween(duration), getter(std::move(getter)), setter(std::move(setter)), given(end), end(end) {}

template <class T>
ValueTween<T>& ValueTween<T>::from(T value) {
    start = value;
    fixedStart = true;
    if (setter)
        setter(value);
    return *this;
}

template <class T>
void ValueTween<T>::startup() {
    if (!fixedStart && getter)
        start = getter();
    end = relative ? start + given : given;
    // Kept apart from start and end, which incremental loops move, so that rewind can restore
    // them.
    firstStart = start;
    firstEnd = end;
}

template <class T>
void ValueTween<T>::render(float fraction, bool) {
    const float k = eased(fraction);
    if (setter)
        setter(start + (end - start) * k);
}

// A tween from 0 to 10 next runs from 10 to 20, then from 20 to 30.
template <class T>
void ValueTween<T>::nextLoop() {
    if (loopType() != LoopType::Incremental)
        return;
    const T change = end - start;
    start = end;
    end = end + change;
}

template <class T>
void ValueTween<T>::rewind() {
    Tween::rewind();
    start = firstStart;
    end = firstEnd;
}

// Moves the remembered pair too, so later rewinds return to the shifted values. A tween not yet
// started has read no start value to shift.
template <class T>
void ValueTween<T>::shiftForward() {
    if (!started())
        return;
    const T change = firstEnd - firstStart;
    firstStart = firstEnd;
    firstEnd = firstEnd + change;
    start = firstStart;
    end = firstEnd;
}

// The template bodies are in this source file, so a further value type needs its own line here to
// link.
template class ValueTween<float>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

// --- Sequences ---

Sequence& Sequence::append(const std::shared_ptr<Tween>& tween) {
    // The latest end counts, not the last child's: after a 1 second tween joined by a 3 second
    // one, the next goes at 3.
    float endOfAll = 0;
    for (const auto& placed : children)
        endOfAll = std::max(endOfAll, placed.at + placed.tween->totalLength());
    insert(tween, endOfAll);
    return *this;
}

Sequence& Sequence::join(const std::shared_ptr<Tween>& tween) {
    insert(tween, lastPlaced);
    return *this;
}

// Ignores null, the sequence itself and calls made after the start. A child's loops must be set
// beforehand, as its length is measured here.
void Sequence::insert(const std::shared_ptr<Tween>& tween, float at) {
    if (!tween || tween.get() == this || started())
        return;
    tween->sequenced = true;
    // An endless child would make the sequence's duration infinite.
    if (tween->loopCount < 0)
        tween->loopCount = 1;
    lastPlaced = at;
    // The delay moves into the place and is then cleared, so that seek does not count it twice: at
    // 2 with a delay of 0.5, the place is 2.5. lastPlaced leaves it out, so a joined tween does
    // not inherit it.
    children.push_back({tween, at + tween->delaySeconds});
    tween->delaySeconds = 0;
    durationSeconds = std::max(durationSeconds, children.back().at + tween->totalLength());
}

void Sequence::render(float fraction, bool backward) {
    const float local = fraction * durationSeconds;
    const auto keep = children;
    for (const auto& [tween, at] : keep) {
        if (!active())
            return;
        if (tween->targetGone())
            continue;
        // At fraction 1 children seek to infinity, so rounding in the subtraction cannot leave one
        // short of its end.
        if (backward)
            tween->renderAt(local - at);
        else
            tween->seek(fraction >= 1 ? std::numeric_limits<float>::infinity() : local - at);
    }
}

// Runs children to their ends so that their remaining callbacks fire. A backward loop needs
// nothing, as nextLoop then rewinds them.
void Sequence::finishLoop(bool backward) {
    if (!backward)
        render(1, false);
}

void Sequence::nextLoop() {
    const bool backward = loopType() == LoopType::Yoyo && loop % 2 == 1;
    // Children keep their finished state for the way back, which renderAt shows without replaying
    // them.
    if (backward)
        return;
    for (const auto& placed : children) {
        placed.tween->rewind();
        if (loopType() == LoopType::Incremental)
            placed.tween->shiftForward();
    }
}

void Sequence::rewind() {
    Tween::rewind();
    for (const auto& placed : children)
        placed.tween->rewind();
}

void Sequence::shiftForward() {
    for (const auto& placed : children)
        placed.tween->shiftForward();
}

} // namespace orvex
