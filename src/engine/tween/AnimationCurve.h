#pragma once

#include "engine/types/Type.h"

#include <vector>

namespace orvex {

/// One key of a curve: a value at a time, with the slopes on each side.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void describe(Type<CurveKey>& type);
    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

/// A function of one float defined by keys, cubic (Hermite) between them and flat beyond the first and the last.
/// Scene files write it as `<curve><keys><item time="0" value="0"/>…</keys></curve>`.
struct AnimationCurve {
    std::vector<CurveKey> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys) : keys(std::move(keys)) {}
    /// Keys (0, 0) and (1, 1), both flat: an ease in and out, 3t² − 2t³.
    [[nodiscard]] static AnimationCurve easeInOut();
    /// Keys (0, 0) and (1, 1) with slope 1: the straight line.
    [[nodiscard]] static AnimationCurve linear();

    /// 0 for a curve without keys.
    [[nodiscard]] float evaluate(float time) const;

    static void describe(Type<AnimationCurve>& type);
    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;
};

} // namespace orvex
