/*
 * Registers curves and their keys as described types and evaluates a curve at a time. Evaluation
 * finds the two keys around the time and blends their values and facing slopes, which needs the
 * keys sorted by time.
 */
#include "engine/tween/AnimationCurve.h"

namespace orvex {

void CurveKey::describe(Type<CurveKey>& type) {
    type.field("time", &CurveKey::time)
        .field("value", &CurveKey::value)
        .field("inTangent", &CurveKey::inTangent)
        .field("outTangent", &CurveKey::outTangent);
}
ORVEX_TYPE(CurveKey, CurveKey);

void AnimationCurve::describe(Type<AnimationCurve>& type) {
    type.field("keys", &AnimationCurve::keys);
}
ORVEX_TYPE(AnimationCurve, AnimationCurve);

AnimationCurve AnimationCurve::easeInOut() {
    return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

AnimationCurve AnimationCurve::linear() {
    return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

float AnimationCurve::evaluate(float time) const {
    if (keys.empty())
        return 0;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The time lies strictly before the last key here, so the search stops at that key at the
    // latest. Of two keys at one time, the earlier gives the value at that time and the later
    // starts the next stretch.
    std::size_t next = 1;
    while (keys[next].time < time)
        ++next;
    const CurveKey& a = keys[next - 1];
    const CurveKey& b = keys[next];
    const float span = b.time - a.time;
    if (span <= 0)
        return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    // Slopes are per unit of time, so the span scales them to t. For easeInOut at 0.25 only the
    // b.value term counts: 3/16 - 2/64 = 0.15625.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * a.outTangent * span + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * b.inTangent * span;
}

} // namespace orvex
