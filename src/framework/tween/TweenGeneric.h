#pragma once

#include "engine/tween/Tweens.h"
#include "framework/tween/BaseTween.h"
#include "framework/tween/GenericField.h"

namespace orvex {

/// A description of one value of type `T` (a float, a `Color` or a `Vec3`) between two endpoints of holder type
/// `T1`. Every running tween built from it reads and writes its `current`.
template <class T, class T1>
class TweenGeneric : public BaseTweenInterval {
public:
    /// Start from what `current` holds when the running tween starts; when false, from `from`.
    bool fromRuntime = true;
    T1 from;
    T1 to;
    T current{};

    [[nodiscard]] T Current() const { return current; }
    void setCurrent(T value) { current = value; }

    /// Whether the editor offers the `fromRuntime` switch.
    virtual bool showFromRuntimeToogle() { return true; }
    /// Reads the target's present value into `current`; kinds with a target do.
    virtual void initCurrent() {}
    void onInitTween() override {
        initCurrent();
        BaseTweenInterval::onInitTween();
    }
    std::shared_ptr<Tween> onExcuteTween() override { return buildTween(); }

protected:
    /// A running tween of `current` towards `to`, read now, with the hooks, delay, easing and explicit start.
    std::shared_ptr<ValueTween<T>> buildTween() {
        const auto alive = lifetime();
        auto made = tweens().to<T>([alive, this] { return alive.expired() ? T{} : current; },
                                   [alive, this](T value) {
                                       if (!alive.expired())
                                           current = value;
                                   },
                                   to.getter()(), duration);
        registerCallbacks(*made);
        applyTiming(*made);
        if (!fromRuntime)
            made->from(from.getter()());
        return made;
    }

    template <class Kind>
    static void describeValue(Type<Kind>& type) {
        type.field("fromRuntime", &TweenGeneric::fromRuntime)
            .field("from", &TweenGeneric::from)
            .field("to", &TweenGeneric::to)
            .field("current", &TweenGeneric::current);
    }
};

} // namespace orvex
