#pragma once

namespace orvex {

/// The easing kinds after `Unset`, in the order of their numbers, as `X(name)` each: the one list that the kinds
/// of running tweens and of tween descriptions are made from. The numbers are stored in data files: keep the order.
/// The flash kinds make one flash, with no count to give: they run as linear, in, out and in-out quad.
// clang-format off
#define ORVEX_EASE_KINDS(X) \
    X(Linear) \
    X(InSine) X(OutSine) X(InOutSine) \
    X(InQuad) X(OutQuad) X(InOutQuad) \
    X(InCubic) X(OutCubic) X(InOutCubic) \
    X(InQuart) X(OutQuart) X(InOutQuart) \
    X(InQuint) X(OutQuint) X(InOutQuint) \
    X(InExpo) X(OutExpo) X(InOutExpo) \
    X(InCirc) X(OutCirc) X(InOutCirc) \
    X(InElastic) X(OutElastic) X(InOutElastic) \
    X(InBack) X(OutBack) X(InOutBack) \
    X(InBounce) X(OutBounce) X(InOutBounce) \
    X(Flash) X(InFlash) X(OutFlash) X(InOutFlash)
// clang-format on

/// The easing kinds of running tweens.
enum class Ease : int {
    Unset = 0, ///< the default easing, `defaultEase`
#define ORVEX_EASE_KIND(name) name,
    ORVEX_EASE_KINDS(ORVEX_EASE_KIND)
#undef ORVEX_EASE_KIND
};

/// What a tween eases with when nothing else is set.
inline constexpr Ease defaultEase = Ease::OutQuad;

/// The eased fraction of progress `t` (0 to 1): 0 at the start and 1 at the end for every kind; elastic and back
/// kinds overshoot in between. A number outside the enumeration eases as `defaultEase`.
[[nodiscard]] float easeFraction(Ease kind, float t);

} // namespace orvex
