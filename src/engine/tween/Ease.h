#pragma once

namespace orvex {

/// The easing kinds of running tweens. The numbers are stored in data files: keep them.
enum class Ease : int {
    Unset = 0, ///< the default easing, `defaultEase`
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    /// One flash, with no count to give: the flash kinds run as linear, in, out and in-out quad.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

/// What a tween eases with when nothing else is set.
inline constexpr Ease defaultEase = Ease::OutQuad;

/// The eased fraction of progress `t` (0 to 1): 0 at the start and 1 at the end for every kind; elastic and back
/// kinds overshoot in between. A number outside the enumeration eases as `defaultEase`.
[[nodiscard]] float easeFraction(Ease kind, float t);

} // namespace orvex
