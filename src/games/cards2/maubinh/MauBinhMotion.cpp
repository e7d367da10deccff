/*
 * Drives a node's alpha and scale from frame to frame, by the time spent rather than by a count of
 * frames. `fadeOutLater` waits and then runs `fadeTo`; `scaleTo` can bend its progress through
 * `easeOutElastic`. The target is tested again after a wait, before it is touched, because the
 * node may be gone by then.
 */
#include "games/cards2/maubinh/MauBinhMotion.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvex {
namespace {

void setAlpha(Node& node, float alpha) {
    if (auto* widget = node.get<Widget>())
        widget->setAlpha(alpha);
}

} // namespace

float easeOutElastic(float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    constexpr float period = 2 * std::numbers::pi_v<float> / 3;
    // Swings around 1 with a shrinking amplitude: t = 0.5 gives 1 + 2^-5 * sin(4.25 * period),
    // about 1.016.
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * period) + 1;
}

Routine fadeTo(Ref<Node> target, float to, float duration) {
    if (!target)
        co_return;
    const auto* widget = target->get<Widget>();
    const float from = widget ? widget->alpha() : 1.0f;
    for (float spent = 0; spent < duration;) {
        co_await nextFrame();
        if (!target)
            co_return;
        spent += frameClock().deltaTime;
        setAlpha(*target, from + (to - from) * std::min(spent / duration, 1.0f));
    }
    // Lands on the exact end, and makes the whole change when `duration` is 0 and the loop never
    // runs.
    setAlpha(*target, to);
}

Routine scaleTo(Ref<Node> target, float from, float to, float duration, bool elastic) {
    if (!target)
        co_return;
    target->setLocalScale(from);
    for (float spent = 0; spent < duration;) {
        co_await nextFrame();
        if (!target)
            co_return;
        spent += frameClock().deltaTime;
        const float t = std::min(spent / duration, 1.0f);
        target->setLocalScale(from + (to - from) * (elastic ? easeOutElastic(t) : t));
    }
    target->setLocalScale(to);
}

Routine fadeOutLater(Ref<Node> target, float wait, float fade) {
    co_await seconds(wait);
    co_await fadeTo(target, 0, fade);
    if (target)
        target->setActive(false);
}

} // namespace orvex
