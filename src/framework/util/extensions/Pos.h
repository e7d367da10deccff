#pragma once

#include "engine/base/Math.h"
#include "engine/types/Type.h"

#include <cstdint>

namespace orvex {

/// Two whole numbers; the bet-chip buttons use it as (chip index, amount).
struct Pos {
    std::int32_t x = 0;
    std::int32_t y = 0;

    static const Pos Zero;
    static const Pos None;

    static void describe(Type<Pos>& type) { type.field("x", &Pos::x).field("y", &Pos::y); }

    [[nodiscard]] Vec2 vec2() const { return {float(x), float(y)}; }
    [[nodiscard]] bool Equals(const Pos& other) const { return *this == other; }
    /// The same for every value, as stored tables of these expect.
    [[nodiscard]] int GetHashCode() const { return 0; }

    friend constexpr bool operator==(const Pos&, const Pos&) = default;
    friend constexpr Pos operator+(Pos a, Pos b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Pos operator-(Pos a, Pos b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Pos operator*(Pos a, std::int32_t k) { return {a.x * k, a.y * k}; }
    friend constexpr Pos operator*(std::int32_t k, Pos a) { return a * k; }
};

inline constexpr Pos Pos::Zero{0, 0};
inline constexpr Pos Pos::None{-1, -1};

} // namespace orvex
