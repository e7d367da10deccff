#pragma once

#include "engine/base/Signal.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace orvex {

/// The running tweens of the run. It steps them in the frame's update step, by the frame's scaled time, before
/// the components' `update`; while any runs, `world().busy()` is true. Main thread only.
class Tweens {
public:
    Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    /// A tween of a value towards `end` over `duration` seconds, first stepped in the next frame step.
    template <class T>
    std::shared_ptr<ValueTween<T>> to(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter,
                                      T end, float duration) {
        auto made = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
        adopt(made);
        return made;
    }
    /// An empty sequence; fill it before its first step.
    std::shared_ptr<Sequence> sequence();

    /// Advances every tween; the frame hook calls it.
    void step(float seconds);

    /// Whether a running tween has that text id, or that object id. An empty id names no tween.
    [[nodiscard]] bool isTweening(std::string_view id) const;
    [[nodiscard]] bool isTweening(const Object& target) const;
    /// Kills every running tween with that id (see `Tween::kill`); gives how many there were.
    int kill(std::string_view id, bool complete = false);
    int kill(const Object& target, bool complete = false);
    /// Takes every running tween of that object back to its start, shown at once, to play again from there; gives
    /// how many there were.
    int rewind(const Object& target);

    [[nodiscard]] bool busy() const;
    /// Running tweens, those inside sequences not counted.
    [[nodiscard]] std::size_t count() const;

private:
    void adopt(std::shared_ptr<Tween> tween);
    template <class Match>
    int killWhere(Match&& match, bool complete);

    std::vector<std::shared_ptr<Tween>> live;
    Subscription stepping;
    Subscription keepsBusy;
};

/// The tweens of the present run.
[[nodiscard]] Tweens& tweens();

/// Shorthands for `tweens().to<T>(...)`.
inline std::shared_ptr<ValueTween<float>> tweenTo(ValueTween<float>::Getter getter, ValueTween<float>::Setter setter,
                                                  float end, float duration) {
    return tweens().to<float>(std::move(getter), std::move(setter), end, duration);
}
inline std::shared_ptr<ValueTween<Vec3>> tweenTo(ValueTween<Vec3>::Getter getter, ValueTween<Vec3>::Setter setter,
                                                 Vec3 end, float duration) {
    return tweens().to<Vec3>(std::move(getter), std::move(setter), end, duration);
}
inline std::shared_ptr<ValueTween<Color>> tweenTo(ValueTween<Color>::Getter getter, ValueTween<Color>::Setter setter,
                                                  Color end, float duration) {
    return tweens().to<Color>(std::move(getter), std::move(setter), end, duration);
}

} // namespace orvex
