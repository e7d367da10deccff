/*
 * Runs a table's countdown from frame time and keeps its labels and ring in step. update() lowers
 * the seconds, rewrites the text once per whole second and turns the ring; change() clears what
 * the old state showed and records the new one. The two share `state`, which picks the label in
 * use, and the ring speed, which update() sets during betting and change() puts back to 1.
 * change() hides the ring, so showRing() has to come after it, and it leaves the remaining seconds
 * as setSeconds() left them.
 */
#include "games/mini/sicbo/SicboClock.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "games/mini/sicbo/SicboRules.h"
#include "ui/sound/SoundEffects.h"

#include <fmt/core.h>

#include <algorithm>

namespace orvex {

void SicboClock::describe(Type<SicboClock>& type) {
    type.field("timerFrame", &SicboClock::timerFrame)
        .field("_timerLabel", &SicboClock::_timerLabel)
        .field("_timerLabel1", &SicboClock::_timerLabel1)
        .field("_timerEffect1", &SicboClock::_timerEffect1)
        .field("effectCount", &SicboClock::effectCount);
}
ORVEX_TYPE(SicboClock, Component);

void SicboClock::change(STATE_SICBO next) {
    // The copy is made while the ring is still on show; the block after this one switches the
    // original off, and the burst plays on without it.
    if (next == BALANCE && effectCount && effectCount->activeSelf()) {
        // A burst of the ring as the betting closes: a copy that grows and fades, then goes.
        Node& burst = effectCount->cloneUnder(effectCount->parent());
        burst.setLocalPosition(effectCount->localPosition());
        const Vec3 to = effectCount->localScale() * 2.5f;
        tweenTo([&burst] { return burst.localScale(); }, [&burst](Vec3 s) { burst.setLocalScale(s); }, to, 0.75f)
            ->setEase(Ease::OutExpo)
            .setTarget(burst);
        // The end of the fade destroys the burst. A copy without a widget has no fade to wait for,
        // so it is destroyed after the same 0.75 s that the growth takes.
        if (Widget* look = burst.get<Widget>())
            tweenTo([look] { return look->alpha(); }, [look](float a) { look->setAlpha(a); }, 0.0f, 0.75f)
                ->setEase(Ease::OutExpo)
                .setTarget(burst)
                .onComplete([&burst] { burst.destroy(); });
        else
            burst.destroy(0.75f);
    }
    if (effectCount) {
        effectCount->setActive(false);
        if (Widget* look = effectCount->get<Widget>())
            look->setAlpha(0.5f);
    }
    ringSpeedNow = 1;
    setShown(timerFrame, false);
    if (_timerLabel1)
        _timerLabel1->node().setActive(false);
    state = next;
}

void SicboClock::showRing() {
    setShown(effectCount, true);
}

void SicboClock::update() {
    const float dt = frameClock().deltaTime;
    if (currentTime > 0) {
        currentTime -= dt;
        setShown(timerFrame, state == RESULT);
        if (_timerLabel1)
            _timerLabel1->node().setActive(state != RESULT);
        // The fraction is cut off, so 9.98 s reads as 9 and the ticks begin once less than ten
        // seconds remain. The max keeps the last frame, which can overshoot below zero, at 0.
        const int left = std::max(0, int(currentTime));
        if (left != oldTimer) {
            if (state == BETTING && left <= 9) {
                if (effectCount)
                    if (Widget* look = effectCount->get<Widget>())
                        look->setAlpha(1);
                if (SoundEffects* sounds = soundEffects())
                    sounds->playOnce("sicbo_tick");
                if (_timerEffect1) {
                    Node& pulse = _timerEffect1->node();
                    Label* label = _timerEffect1.get();
                    // The pulse is the target of both tweens below, so this stops the previous
                    // second's growth and fade before scale and alpha are reset; otherwise old and
                    // new would write the same values.
                    tweens().kill(pulse);
                    pulse.setLocalScale(1);
                    label->setAlpha(1);
                    tweenTo([&pulse] { return pulse.localScale(); }, [&pulse](Vec3 s) { pulse.setLocalScale(s); },
                            Vec3(3), 0.75f)
                        ->setEase(Ease::OutExpo)
                        .setTarget(pulse);
                    tweenTo([label] { return label->alpha(); }, [label](float a) { label->setAlpha(a); }, 0.0f, 0.75f)
                        ->setEase(Ease::OutExpo)
                        .setTarget(pulse);
                }
            }
            if (state == BETTING)
                if (const auto speed = sicbo::ringSpeed(left))
                    ringSpeedNow = *speed;
            oldTimer = left;
            if (state == RESULT) {
                // 125 seconds read "02:05".
                setTextOf(_timerLabel, fmt::format("{:02}:{:02}", left / 60, left % 60));
            } else {
                setTextOf(_timerLabel1, fmt::format("{}", left));
                setTextOf(_timerEffect1, fmt::format("{}", left));
            }
        }
        if (currentTime <= 0)
            setShown(timerFrame, false);
    }
    // The ring turns in steps of a tenth of a second: smooth enough for a dashed ring, and the screen is drawn
    // ten times a second rather than every frame.
    ringStep += dt;
    if (ringStep >= 0.1f && effectCount && effectCount->activeInScene()) {
        const Vec3 turn = effectCount->localEulerAngles();
        // The turn is scaled by the time really gathered, so the rate holds at 90 degrees a second
        // times the speed: 0.12 s at speed 1 turns the ring by 10.8 degrees.
        effectCount->setLocalEulerAngles(Vec3(turn.x, turn.y, turn.z - 90.0f * ringSpeedNow * ringStep));
        ringStep = 0;
    }
}

} // namespace orvex
