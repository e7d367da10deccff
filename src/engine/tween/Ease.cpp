/*
 * Maps progress to an eased fraction with pure functions and no state. Most families are written
 * once as an "in" curve, from which out and inOut derive the other two by mirroring. Elastic and
 * bounce go the other way: their "out" curve is written and the "in" curve mirrors it.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace orvex {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float back = 1.70158f;
// Stronger than back because inOut halves the curve: inBack dips to about -0.1, while this factor
// dips to about -0.2, which becomes -0.1 again.
constexpr float backInOut = back * 1.525f;
constexpr float elasticPeriod = 0.3f;

// Four arcs of one parabola, each shifted to its own lowest point and raised so that neighbours
// meet at 1. The second reaches 0.5 / 2.75 to either side, which adds 0.25 to its 0.75.
float outBounce(float t) {
    if (t < 1 / 2.75f)
        return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float outElastic(float t) {
    // The formula alone would end at about 1 + 0.5 / 1024, so both ends are pinned.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    // The quarter-period shift puts the sine at -1 for t = 0, so the curve leaves from 0.
    return std::pow(2.0f, -10 * t) * std::sin((t - elasticPeriod / 4) * 2 * pi / elasticPeriod) + 1;
}

float inOut(float t, float (*in)(float)) {
    // The second half is the first turned about the centre: inQuad at 0.75 gives 1 - 0.25 / 2 =
    // 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inQuart(float t) {
    return t * t * t * t;
}
float inQuint(float t) {
    return t * t * t * t * t;
}
float inSine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float inExpo(float t) {
    // The power is still 1/1024 at t = 0, so the start is pinned to 0.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float inCirc(float t) {
    // A t slightly above 1 would otherwise take the root of a negative number and give NaN.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float inElastic(float t) {
    return 1 - outElastic(1 - t);
}
float inBack(float t) {
    return t * t * ((back + 1) * t - back);
}
float inBackInOut(float t) {
    return t * t * ((backInOut + 1) * t - backInOut);
}
float inBounce(float t) {
    return 1 - outBounce(1 - t);
}
float out(float t, float (*in)(float)) {
    return 1 - in(1 - t);
}

} // namespace

float easeFraction(Ease kind, float t) {
    switch (kind) {
    case Ease::Linear:
    case Ease::Flash: return t;
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return out(t, inSine);
    case Ease::InOutSine: return inOut(t, inSine);
    case Ease::InQuad:
    case Ease::InFlash: return inQuad(t);
    // Unset must ease like defaultEase: changing that constant means changing this case and the
    // final return too.
    case Ease::Unset:
    case Ease::OutQuad:
    case Ease::OutFlash: return out(t, inQuad);
    case Ease::InOutQuad:
    case Ease::InOutFlash: return inOut(t, inQuad);
    case Ease::InCubic: return inCubic(t);
    case Ease::OutCubic: return out(t, inCubic);
    case Ease::InOutCubic: return inOut(t, inCubic);
    case Ease::InQuart: return inQuart(t);
    case Ease::OutQuart: return out(t, inQuart);
    case Ease::InOutQuart: return inOut(t, inQuart);
    case Ease::InQuint: return inQuint(t);
    case Ease::OutQuint: return out(t, inQuint);
    case Ease::InOutQuint: return inOut(t, inQuint);
    // Past the end the value stays at 1; unguarded, inExpo would already give 2 at t = 1.1.
    case Ease::InExpo: return t >= 1 ? 1 : inExpo(t);
    case Ease::OutExpo: return t >= 1 ? 1 : out(t, inExpo);
    case Ease::InOutExpo: return t >= 1 ? 1 : inOut(t, inExpo);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return out(t, inCirc);
    case Ease::InOutCirc: return inOut(t, inCirc);
    case Ease::InElastic: return inElastic(t);
    case Ease::OutElastic: return outElastic(t);
    case Ease::InOutElastic: return inOut(t, inElastic);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return out(t, inBack);
    case Ease::InOutBack: return inOut(t, inBackInOut);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return inOut(t, inBounce);
    }
    // Reached by numbers outside the enumeration. With no default label in the switch, compilers
    // can warn about a kind left out.
    return out(t, inQuad);
}

} // namespace orvex
