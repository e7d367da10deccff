#include "framework/tween/BaseTween.h"

namespace orvex {

const std::pair<TweenEase, std::string_view> EnumNames<TweenEase>::names[38] = {
    {TweenEase::Unset, "Unset"},
#define ORVEX_EASE_NAME(name) {TweenEase::name, #name},
    ORVEX_EASE_KINDS(ORVEX_EASE_NAME)
#undef ORVEX_EASE_NAME
        {TweenEase::Zero, "Zero"},
    {TweenEase::Custom, "Custom"},
};
const std::span<const std::pair<TweenEase, std::string_view>> EnumNames<TweenEase>::list{names};

void TweenCallback::operator()() const {
    const auto due = calls;
    for (const auto& call : due)
        if (call)
            call();
    if (link) {
        const auto next = link;
        next();
    }
}

BaseTween::BaseTween(const BaseTween& other)
    : Record(other), _IDTween(other._IDTween), loop(other.loop), _onStart(other._onStart),
      _onComplete(other._onComplete), _onUpdate(other._onUpdate) {}

BaseTween& BaseTween::operator=(const BaseTween& other) {
    _IDTween = other._IDTween;
    loop = other.loop;
    _onStart = other._onStart;
    _onComplete = other._onComplete;
    _onUpdate = other._onUpdate;
    return *this;
}

namespace {

void raise(const std::vector<ActionCall>& calls, Node* node) {
    if (!node)
        return;
    for (const ActionCall& call : calls)
        call.invoke(*node);
}

} // namespace

std::shared_ptr<Tween> BaseTween::onExcute() {
    onInitTween();
    ResetTween();
    if (!validateTween())
        return nullptr;
    return onExcuteTween();
}

void BaseTween::onStart() {
    if (_onStartCallBack)
        _onStartCallBack();
    raise(_onStart, eventNode());
    onStartTween();
}

void BaseTween::onUpdate() {
    if (_onUpdateCallBack)
        _onUpdateCallBack();
    raise(_onUpdate, eventNode());
    onUpdateTween();
}

void BaseTween::onComplete() {
    if (_onCompleteCallBack)
        _onCompleteCallBack();
    raise(_onComplete, eventNode());
    onCompleteTween();
}

void BaseTween::registerCallbacks(Tween& tween) {
    const auto alive = lifetime();
    tween.onStart([alive, this] {
        if (!alive.expired())
            onStart();
    });
    tween.onComplete([alive, this] {
        if (!alive.expired())
            onComplete();
    });
    tween.onUpdate([alive, this] {
        if (!alive.expired())
            onUpdate();
    });
}

void BaseTween::describe(Type<BaseTween>& type) {
    type.field("_IDTween", &BaseTween::_IDTween)
        .field("loop", &BaseTween::loop)
        .field("_onStart", &BaseTween::_onStart)
        .field("_onComplete", &BaseTween::_onComplete)
        .field("_onUpdate", &BaseTween::_onUpdate);
}
ORVEX_TYPE(BaseTween, Record);

void BaseTweenInterval::applyTiming(Tween& tween) const {
    tween.setDelay(delay);
    if (ease == TweenEase::Zero)
        return;
    if (ease == TweenEase::Custom) {
        tween.setEase([curve = curve](float t) { return curve.evaluate(t); });
        return;
    }
    const auto kind = std::int32_t(ease);
    if (kind >= 0 && kind <= std::int32_t(Ease::InOutFlash))
        tween.setEase(Ease(kind));
}

void BaseTweenInterval::describe(Type<BaseTweenInterval>& type) {
    type.field("delay", &BaseTweenInterval::delay)
        .field("duration", &BaseTweenInterval::duration)
        .field("ease", &BaseTweenInterval::ease)
        .field("curve", &BaseTweenInterval::curve);
}
ORVEX_TYPE(BaseTweenInterval, BaseTween);

} // namespace orvex
