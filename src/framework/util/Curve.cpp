#include "framework/util/Curve.h"

#include "engine/types/Codec.h"

#include <optional>

namespace orvex {

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    std::size_t i = 1;
    while (keys[i].time < time)
        ++i;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    const float span = b.time - a.time;
    if (span <= 0)
        return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

bool Curve::parse(std::string_view text, Curve& curve) {
    std::vector<Key> read;
    std::vector<bool> given;
    while (!trimText(text).empty()) {
        const auto end = text.find(';');
        std::string_view item = trimText(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::vector<double> numbers;
        while (!item.empty()) {
            const auto space = item.find(' ');
            double number = 0;
            if (!parseText(item.substr(0, space), number))
                return false;
            numbers.push_back(number);
            item = space == std::string_view::npos ? std::string_view() : trimText(item.substr(space + 1));
        }
        if (numbers.size() != 2 && numbers.size() != 4)
            return false;
        Key key{float(numbers[0]), float(numbers[1])};
        if (numbers.size() == 4) {
            key.inTangent = float(numbers[2]);
            key.outTangent = float(numbers[3]);
        }
        if (!read.empty() && key.time < read.back().time)
            return false;
        read.push_back(key);
        given.push_back(numbers.size() == 4);
    }
    const auto slope = [&](std::size_t from, std::size_t to) {
        const float span = read[to].time - read[from].time;
        return span > 0 ? (read[to].value - read[from].value) / span : 0.0f;
    };
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (given[i])
            continue;
        read[i].inTangent = i > 0 ? slope(i - 1, i) : (read.size() > 1 ? slope(0, 1) : 0);
        read[i].outTangent = i + 1 < read.size() ? slope(i, i + 1) : read[i].inTangent;
    }
    curve.keys = std::move(read);
    return true;
}

} // namespace orvex
