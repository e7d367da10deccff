#pragma once

#include <string_view>
#include <vector>

namespace orvex {

/// A curve of keys joined by cubic Hermite pieces, as editors draw them; flat before the first key and after the
/// last. A scene writes it as "time value [inTangent outTangent]; ...", keys in time order; a key written without
/// tangents takes the slopes towards its neighbours, so "0 0; 1 1" is a straight line.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        friend bool operator==(const Key&, const Key&) = default;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    /// The value at `time`; 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] bool empty() const { return keys.empty(); }

    static bool parse(std::string_view text, Curve& curve);
    friend bool operator==(const Curve&, const Curve&) = default;

    std::vector<Key> keys;
};

} // namespace orvex
