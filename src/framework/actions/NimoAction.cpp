/*
 * Supplies the easing curves and the timing, looping and event handling that actions share. An
 * action is set up from an info record or through its setters, which choose the ease and the
 * number of passes. `updateTime` then adds each step to the clock, works out the fraction done and
 * runs the begin, update or end events that are due. `resetTime` starts the action over with all
 * its passes, while `nextPass` rewinds only the clock.
 */
#include "framework/actions/NimoAction.h"

#include "framework/actions/NimoActionInfo.h"

#include <cmath>

namespace orvex {

// `punch` has a name here but no function in the table of curves below.
const std::pair<EaseCustomType, std::string_view> EnumNames<EaseCustomType>::names[33] = {
    {EaseCustomType::easeInQuad, "easeInQuad"},
    {EaseCustomType::easeOutQuad, "easeOutQuad"},
    {EaseCustomType::easeInOutQuad, "easeInOutQuad"},
    {EaseCustomType::easeInCubic, "easeInCubic"},
    {EaseCustomType::easeOutCubic, "easeOutCubic"},
    {EaseCustomType::easeInOutCubic, "easeInOutCubic"},
    {EaseCustomType::easeInQuart, "easeInQuart"},
    {EaseCustomType::easeOutQuart, "easeOutQuart"},
    {EaseCustomType::easeInOutQuart, "easeInOutQuart"},
    {EaseCustomType::easeInQuint, "easeInQuint"},
    {EaseCustomType::easeOutQuint, "easeOutQuint"},
    {EaseCustomType::easeInOutQuint, "easeInOutQuint"},
    {EaseCustomType::easeInSine, "easeInSine"},
    {EaseCustomType::easeOutSine, "easeOutSine"},
    {EaseCustomType::easeInOutSine, "easeInOutSine"},
    {EaseCustomType::easeInExpo, "easeInExpo"},
    {EaseCustomType::easeOutExpo, "easeOutExpo"},
    {EaseCustomType::easeInOutExpo, "easeInOutExpo"},
    {EaseCustomType::easeInCirc, "easeInCirc"},
    {EaseCustomType::easeOutCirc, "easeOutCirc"},
    {EaseCustomType::easeInOutCirc, "easeInOutCirc"},
    {EaseCustomType::linear, "linear"},
    {EaseCustomType::spring, "spring"},
    {EaseCustomType::easeInBounce, "easeInBounce"},
    {EaseCustomType::easeOutBounce, "easeOutBounce"},
    {EaseCustomType::easeInOutBounce, "easeInOutBounce"},
    {EaseCustomType::easeInBack, "easeInBack"},
    {EaseCustomType::easeOutBack, "easeOutBack"},
    {EaseCustomType::easeInOutBack, "easeInOutBack"},
    {EaseCustomType::easeInElastic, "easeInElastic"},
    {EaseCustomType::easeOutElastic, "easeOutElastic"},
    {EaseCustomType::easeInOutElastic, "easeInOutElastic"},
    {EaseCustomType::punch, "punch"},
};
const std::span<const std::pair<EaseCustomType, std::string_view>> EnumNames<EaseCustomType>::list{names};

namespace {

// The single-precision pi, as the stored animations were tuned with.
constexpr float pi = 3.1415927f;

float clamp01(float v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

// Four parabolas joined end to end, for x from 0 to 1, scaled by the change c. The first reaches c
// at x = 1 / 2.75; the others dip to 0.75, 0.9375 and 0.984375 of c. At x = 1 the last adds
// 0.015625 to 0.984375, which makes exactly c in plain arithmetic.
float bounce(float c, float x) {
    if (x < 1 / 2.75f)
        return c * (7.5625f * x * x);
    if (x < 2 / 2.75f) {
        x -= 1.5f / 2.75f;
        return c * (7.5625f * x * x + 0.75f);
    }
    // This comparison is made in double, unlike the two above, which can matter for an x right at
    // the boundary.
    if (double(x) < 2.5 / 2.75) {
        x -= 2.25f / 2.75f;
        return c * (7.5625f * x * x + 0.9375f);
    }
    x -= 2.625f / 2.75f;
    return c * (7.5625f * x * x + 0.984375f);
}

// The curves share one signature: start, end and fraction done. Apart from `linear` and `spring`
// they do not limit v, so a fraction past 1 runs on: from 0 to 10, v = 2 gives 40 here.
float inQuad(float s, float e, float v) {
    return s + (e - s) * v * v;
}
float outQuad(float s, float e, float v) {
    return s - (e - s) * v * (v - 2);
}
float inOutQuad(float s, float e, float v) {
    const float c = e - s, u = 2 * v;
    if (u < 1)
        return s + c / 2 * u * u;
    return s - c / 2 * ((u - 1) * (u - 3) - 1);
}
float inCubic(float s, float e, float v) {
    return s + (e - s) * v * v * v;
}
// w runs from -1 to 0, so its cube rises from -1 to 0 and adding 1 brings it to 0 to 1.
float outCubic(float s, float e, float v) {
    const float w = v - 1;
    return s + (e - s) * (w * w * w + 1);
}
float inOutCubic(float s, float e, float v) {
    const float c = e - s, u = 2 * v;
    if (u < 1)
        return s + c / 2 * u * u * u;
    const float w = u - 2;
    return s + c / 2 * (w * w * w + 2);
}
float inQuart(float s, float e, float v) {
    return s + (e - s) * v * v * v * v;
}
// An even power of w is positive, so the signs are turned round compared with the cubic: from 0 to
// 16, v = 0.5 gives 15.
float outQuart(float s, float e, float v) {
    const float w = v - 1;
    return s - (e - s) * (w * w * w * w - 1);
}
float inOutQuart(float s, float e, float v) {
    const float c = e - s, u = 2 * v;
    if (u < 1)
        return s + c / 2 * u * u * u * u;
    const float w = u - 2;
    return s - c / 2 * (w * w * w * w - 2);
}
float inQuint(float s, float e, float v) {
    return s + (e - s) * v * v * v * v * v;
}
float outQuint(float s, float e, float v) {
    const float w = v - 1;
    return s + (e - s) * (w * w * w * w * w + 1);
}
float inOutQuint(float s, float e, float v) {
    const float c = e - s, u = 2 * v;
    if (u < 1)
        return s + c / 2 * u * u * u * u * u;
    const float w = u - 2;
    return s + c / 2 * (w * w * w * w * w + 2);
}
float inSine(float s, float e, float v) {
    const float c = e - s;
    return s + c - c * std::cos(v * (pi / 2));
}
float outSine(float s, float e, float v) {
    return s + (e - s) * std::sin(v * (pi / 2));
}
float inOutSine(float s, float e, float v) {
    return s - (e - s) / 2 * (std::cos(pi * v) - 1);
}
// The power never reaches 0, so the curve starts c / 1024 away from s: from 0 to 1024, v = 0 gives
// 1. `outExpo` ends as far short, at 1023.
float inExpo(float s, float e, float v) {
    return s + (e - s) * std::pow(2.0f, 10 * (v - 1));
}
float outExpo(float s, float e, float v) {
    return s + (e - s) * (1 - std::pow(2.0f, -10 * v));
}
float inOutExpo(float s, float e, float v) {
    const float c = e - s, u = 2 * v;
    if (u < 1)
        return s + c / 2 * std::pow(2.0f, 10 * (u - 1));
    return s + c / 2 * (2 - std::pow(2.0f, -10 * (u - 1)));
}
// v must stay within -1 to 1, since the square root of a negative number is not a number.
float inCirc(float s, float e, float v) {
    return s - (e - s) * (std::sqrt(1 - v * v) - 1);
}
float outCirc(float s, float e, float v) {
    const float w = v - 1;
    return s + (e - s) * std::sqrt(1 - w * w);
}
float inOutCirc(float s, float e, float v) {
    const float c = e - s, u = 2 * v;
    if (u < 1)
        return s - c / 2 * (std::sqrt(1 - u * u) - 1);
    const float w = u - 2;
    return s + c / 2 * (std::sqrt(1 - w * w) + 1);
}
float linear(float s, float e, float v) {
    return s + (e - s) * clamp01(v);
}
float spring(float s, float e, float v) {
    // The limit is also needed by the power below, which has no real value for a negative 1 - x.
    // At x = 0.5 the shape is already about 1.05, so the curve overshoots before it settles on the
    // end.
    const float x = clamp01(v);
    const float shaped =
        (std::sin(x * pi * (0.2f + 2.5f * x * x * x)) * std::pow(1 - x, 2.2f) + x) * (1 + 1.2f * (1 - x));
    return s + (e - s) * shaped;
}
// The falling bounce played backwards: v is mirrored and the result taken from the end.
float inBounce(float s, float e, float v) {
    const float c = e - s;
    return s + c - bounce(c, 1 - v);
}
float outBounce(float s, float e, float v) {
    return s + bounce(e - s, v);
}
float inOutBounce(float s, float e, float v) {
    const float c = e - s;
    if (v < 0.5f)
        return s + (c - bounce(c, 1 - 2 * v)) * 0.5f;
    return s + bounce(c, 2 * v - 1) * 0.5f + c * 0.5f;
}
// The last factor is negative until v is about 0.63, so the curve first backs away from the start:
// from 0 to 100, v = 0.5 gives about -8.8. `outBack` mirrors this and passes the end, at about
// 108.8.
float inBack(float s, float e, float v) {
    return s + (e - s) * v * v * (2.70158f * v - 1.70158f);
}
float outBack(float s, float e, float v) {
    const float w = v - 1;
    return s + (e - s) * (w * w * (2.70158f * w + 1.70158f) + 1);
}
float inOutBack(float s, float e, float v) {
    const float c = e - s, u = 2 * v;
    if (u < 1)
        return s + c / 2 * u * u * (3.5949094f * u - 2.5949094f);
    const float w = u - 2;
    return s + c / 2 * (w * w * (3.5949094f * w + 2.5949094f) + 2);
}
float inElastic(float s, float e, float v) {
    const float c = e - s;
    // Without this test the power would leave a small remainder, and the value would not start
    // exactly at s.
    if (v == 0)
        return s;
    if (v == 1)
        return s + c;
    // The shift 0.075 is a quarter of the period 0.3, so the sine is -1 at v = 1 and the curve
    // meets the end there.
    return s - c * std::pow(2.0f, 10 * (v - 1)) * std::sin((v - 1 - 0.075f) * (2 * pi) / 0.3f);
}
float outElastic(float s, float e, float v) {
    const float c = e - s;
    if (v == 0)
        return s;
    if (v == 1)
        return s + c;
    return s + c + c * std::pow(2.0f, -10 * v) * std::sin((v - 0.075f) * (2 * pi) / 0.3f);
}
float inOutElastic(float s, float e, float v) {
    const float c = e - s;
    if (v == 0)
        return s;
    const float u = 2 * v;
    if (u == 2)
        return s + c;
    if (u < 1)
        return s - c / 2 * std::pow(2.0f, 10 * (u - 1)) * std::sin((u - 1 - 0.075f) * (2 * pi) / 0.3f);
    return s + c + c / 2 * std::pow(2.0f, -10 * (u - 1)) * std::sin((u - 1 - 0.075f) * (2 * pi) / 0.3f);
}

// Indexed by the enum's numeric value, so the order here must follow the enum's numbering.
constexpr float (*functions[32])(float, float, float) = {
    inQuad,     outQuad,     inOutQuad, inCubic,    outCubic,  inOutCubic, inQuart,    outQuart,
    inOutQuart, inQuint,     outQuint,  inOutQuint, inSine,    outSine,    inOutSine,  inExpo,
    outExpo,    inOutExpo,   inCirc,    outCirc,    inOutCirc, linear,     spring,     inBounce,
    outBounce,  inOutBounce, inBack,    outBack,    inOutBack, inElastic,  outElastic, inOutElastic,
};

} // namespace

// Values outside the table give null, which `setEase` takes as a reason to keep the present ease.
float (*easeFunction(EaseCustomType type))(float, float, float) {
    const auto index = std::int32_t(type);
    return index >= 0 && index < 32 ? functions[index] : nullptr;
}

// --- Events ---

std::shared_ptr<EventHandlerAction> EventHandlerAction::createEvent(std::function<void()> callback,
                                                                    std::function<bool()> condition) {
    auto made = std::make_shared<EventHandlerAction>();
    made->_eventSimple = std::move(callback);
    made->_conditioner = std::move(condition);
    return made;
}

std::shared_ptr<EventHandlerAction> EventHandlerAction::createEvent(Full callback, std::function<bool()> condition) {
    auto made = std::make_shared<EventHandlerAction>();
    made->_event = std::move(callback);
    made->_conditioner = std::move(condition);
    return made;
}

// `addEvent` overwrites both values with its own arguments.
void EventHandlerAction::runAt(RuntimeAction kind, float seconds) {
    _timeRunType = kind;
    time = seconds;
}

// --- The base ---

void NimoAction::copyFromInfo(const NimoActionInfo& info) {
    _unit = info.unit;
    // With `unitType` 0 the unit is a duration; otherwise it is a speed by which `durationFor`
    // divides the distance.
    _calculByTime = info.unitType == 0;
    setLocal(info.isLocal);
    // `loopTime` counts only when `loopType` is 0; any other type stores -1.
    const std::int32_t passes = info.loopType != 0 ? -1 : info.loopTime;
    loop1 = passes;
    _currentLoop = passes;
    if (info.easeTypePopUp != 0)
        setCurve(info.curveEase);
    else
        setEase(info.easeType);
}

void NimoAction::resetTime() {
    _currentTime = 0;
    IsDone = false;
    _currentLoop = loop1;
}

void NimoAction::addEvent(std::shared_ptr<EventHandlerAction> pEvent, RuntimeAction pRunTime, float pTime, bool) {
    if (!pEvent)
        return;
    // The timing is written into the shared event itself, so adding one event to two actions
    // leaves both with the last timing.
    pEvent->time = pTime;
    pEvent->_timeRunType = pRunTime;
    // Begin and end have one slot each, where a later event replaces the earlier; update events
    // pile up in the order added.
    switch (pRunTime) {
    case RuntimeAction::BEGIN: _eventOnBegin = std::move(pEvent); break;
    case RuntimeAction::UPDATE_DURATION:
    case RuntimeAction::UPDATE_ALLWAY:
    case RuntimeAction::UPDATE_AT_RUNTIME: _eventOnUpdate.push_back(std::move(pEvent)); break;
    default: _eventOnEnd = std::move(pEvent); break;
    }
}

std::shared_ptr<NimoAction> NimoAction::setLocal(bool pBool) {
    _islocal = pBool;
    // Gives null, rather than throwing, when no `shared_ptr` owns the action.
    return weak_from_this().lock();
}

// The base has nothing to animate: it returns -1 while passes remain, and otherwise marks itself
// done and returns 0.
int NimoAction::apply(float) {
    chooseLinearWhenUnset();
    if (_currentLoop > 0)
        return -1;
    IsDone = true;
    return 0;
}

std::shared_ptr<NimoAction> NimoAction::setEase(EaseCustomType type) {
    if (auto* function = easeFunction(type))
        ease = function;
    return weak_from_this().lock();
}

void NimoAction::setCurve(AnimationCurve value) {
    curve = std::move(value);
    // The function holds its own copy of the curve and no pointer to the action, so it does not
    // depend on the action's lifetime. A curve value of 0.25 between 10 and 30 gives 15.
    ease = [followed = curve](float start, float end, float v) { return start + (end - start) * followed.evaluate(v); };
}

std::shared_ptr<NimoAction> NimoAction::loop(std::int32_t pLoop) {
    loop1 = pLoop;
    _currentLoop = pLoop;
    return weak_from_this().lock();
}

std::shared_ptr<NimoAction> NimoAction::setName(std::optional<std::string> name) {
    _nameAction = std::move(name);
    return weak_from_this().lock();
}

void NimoAction::updateTime(float pTime) {
    _currentTime += pTime;
    const float length = getTime();
    // Handled apart to avoid dividing by zero; begin and end then run together at every call.
    if (length == 0) {
        percentage = 1;
        excuteEvent(_eventOnBegin);
        excuteEvent(_eventOnEnd);
        return;
    }
    percentage = _currentTime / length;
    // The end event runs at each call from here on, until the time is reset, so the caller must
    // stop stepping a finished action.
    if (percentage >= 1) {
        excuteEvent(_eventOnEnd);
        return;
    }
    // The sum equals the step when the clock stood at 0, as after `resetTime`. Update events gain
    // no time on this step.
    if (_currentTime == pTime) {
        excuteEvent(_eventOnBegin);
        return;
    }
    // A copy, because a callback may call `addEvent`, and growing the vector would invalidate the
    // loop.
    const auto due = _eventOnUpdate;
    for (const auto& event : due) {
        if (!event)
            continue;
        event->curremtTime += pTime;
        // The kinds are told apart by number, so renumbering the enum changes which branch an
        // event takes.
        const auto kind = std::int32_t(event->_timeRunType);
        if (kind < 2) {
            if (event->curremtTime >= event->time) {
                // The excess is dropped: with `time` 0.5 and steps of 0.2 the event runs at 0.6
                // and counts from 0 again.
                event->curremtTime = 0;
                excuteEvent(event);
            }
        } else if (kind == 2) {
            excuteEvent(event);
        } else if (event->curremtTime >= event->time && event->curremtTime - pTime < event->time) {
            // Runs on the step that crosses `time`: with 0.5 and steps of 0.2, at 0.6 because 0.4
            // was still short. The timer is not set back, so later steps do not match.
            excuteEvent(event);
        }
    }
}

void NimoAction::excuteEvent(const std::shared_ptr<EventHandlerAction>& event) {
    if (!event)
        return;
    // A refused event is skipped for this moment only; the condition is asked again the next time
    // it is due.
    if (event->_conditioner && !event->_conditioner())
        return;
    if (event->_eventSimple)
        event->_eventSimple();
}

// At a speed of 200, a distance of 500 takes 2.5. A unit of zero or less gives 0 in both modes,
// which also keeps the division from failing.
float NimoAction::durationFor(float distance) const {
    if (_calculByTime)
        return _unit > 0 ? _unit : 0;
    return _unit > 0 ? distance / _unit : 0;
}

void NimoAction::chooseLinearWhenUnset() {
    // An ease already chosen is kept; an empty one would throw when called.
    if (!ease)
        ease = easeFunction(EaseCustomType::linear);
}

void NimoAction::markFixedStart() {
    // Kinds with a fixed start lie 4 above their counterparts, and the test keeps a second call
    // from adding 4 again.
    if (!hasFixedStart(_typeActionBehavior))
        _typeActionBehavior = TypeBehaviorAction(std::int32_t(_typeActionBehavior) + 4);
}

void NimoAction::nextPass() {
    // `resetTime` refills the count from `loop1`, so the passes left are put back afterwards: with
    // `loop1` 3 and 2 left, 2 remain. Counting down is left to the caller.
    const std::int32_t left = _currentLoop;
    resetTime();
    _currentLoop = left;
}

} // namespace orvex
