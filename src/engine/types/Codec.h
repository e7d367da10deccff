#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvex {

/// The names of an enumeration's values, for scene files. Specialise `EnumNames<E>::list` to name them; without
/// it an enumeration is written as its number.
template <class E>
struct EnumNames {
    static constexpr std::span<const std::pair<E, std::string_view>> list{};
};

/// Reads a field's value from its text in a scene file. False when the text does not fit.
bool parseText(std::string_view text, bool& value);
bool parseText(std::string_view text, std::int64_t& value);
bool parseText(std::string_view text, double& value);
bool parseText(std::string_view text, std::string& value);
/// "x y" or "x,y".
bool parseText(std::string_view text, Vec2& value);
bool parseText(std::string_view text, Vec3& value);
/// "#rrggbb", "#rrggbbaa", or "r g b [a]" with channels from 0 to 1.
bool parseText(std::string_view text, Color& value);

[[nodiscard]] std::string_view trimText(std::string_view text);

template <class T>
concept Parsable = requires(std::string_view text, T& value) {
    { parseText(text, value) } -> std::same_as<bool>;
};

template <class T>
bool parseField(std::string_view text, T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, double> ||
                  std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                  std::is_same_v<T, Color>) {
        return parseText(text, value);
    } else if constexpr (std::is_enum_v<T>) {
        for (const auto& [entry, name] : EnumNames<T>::list)
            if (name == trimText(text)) {
                value = entry;
                return true;
            }
        std::int64_t number = 0;
        if (!parseText(text, number))
            return false;
        value = T(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t number = 0;
        if (!parseText(text, number) || !std::in_range<T>(number))
            return false;
        value = T(number);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        if (!parseText(text, number))
            return false;
        value = T(number);
        return true;
    } else if constexpr (requires {
                             typename T::value_type;
                             requires !std::is_same_v<T, std::string>;
                         }) {
        // A list of plain values, separated by ";".
        T list;
        while (!trimText(text).empty()) {
            const auto end = text.find(';');
            typename T::value_type item{};
            if (!parseField(text.substr(0, end), item))
                return false;
            list.push_back(std::move(item));
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
        value = std::move(list);
        return true;
    } else if constexpr (requires(std::string_view t, T & v) { T::parse(t, v); }) {
        return T::parse(text, value);
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be read from a scene file");
        return false;
    }
}

template <class T>
concept FieldText = requires(std::string_view text, T& value) {
    { parseField(text, value) } -> std::same_as<bool>;
};

} // namespace orvex
