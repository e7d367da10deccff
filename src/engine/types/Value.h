#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace orvex {

/// A value of a type that `Value` does not hold (a record, a list of records), lent to the calls of one event: a
/// `Value` names it by a weak reference, so it reads as that value only while the lender keeps it.
template <class T>
class Lent final : public Object {
public:
    explicit Lent(const T& value) : value(value) {}
    const T& value;
};

/// A value that crosses the type registry: a field read by name, an action's argument, a by-name message.
class Value {
public:
    using Storage =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec2, Vec3, Color, Ref<Object>>;

    Value() = default;
    Value(bool value) : held(value) {}
    template <class N>
    requires(std::is_integral_v<N> && !std::is_same_v<N, bool>) Value(N value) : held(std::int64_t(value)) {}
    Value(float value) : held(double(value)) {}
    Value(double value) : held(value) {}
    Value(std::string value) : held(std::move(value)) {}
    Value(const char* value) : held(std::string(value)) {}
    Value(Vec2 value) : held(value) {}
    Value(Vec3 value) : held(value) {}
    Value(Color value) : held(value) {}
    /// An empty reference gives an empty value.
    template <class T>
    Value(const Ref<T>& value) {
        if (value)
            held = Ref<Object>(dynamic_cast<Object*>(value.get()));
    }

    [[nodiscard]] bool empty() const { return held.index() == 0; }
    [[nodiscard]] const Storage& storage() const { return held; }

    /// The value as a `T`, with the conversions a person would expect (a number to another number, a Vec2 to a
    /// Vec3 and back); none when it does not fit.
    template <class T>
    [[nodiscard]] std::optional<T> as() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    Storage held;
};

template <class T>
std::optional<T> Value::as() const {
    if constexpr (std::is_class_v<T>)
        if (const auto* r = std::get_if<Ref<Object>>(&held))
            if (const auto* lent = dynamic_cast<const Lent<T>*>(r->get()))
                return lent->value;
    if constexpr (std::is_same_v<T, bool>) {
        if (const auto* b = std::get_if<bool>(&held))
            return *b;
        if (const auto* i = std::get_if<std::int64_t>(&held))
            return *i != 0;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        if (const auto* i = std::get_if<std::int64_t>(&held))
            return T(*i);
        if (const auto* d = std::get_if<double>(&held))
            return T(std::int64_t(*d));
        if (const auto* b = std::get_if<bool>(&held))
            return T(*b);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (const auto* d = std::get_if<double>(&held))
            return T(*d);
        if (const auto* i = std::get_if<std::int64_t>(&held))
            return T(*i);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        if (const auto* v = std::get_if<Vec3>(&held))
            return *v;
        if (const auto* v = std::get_if<Vec2>(&held))
            return Vec3(*v, 0);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        if (const auto* v = std::get_if<Vec2>(&held))
            return *v;
        if (const auto* v = std::get_if<Vec3>(&held))
            return Vec2(*v);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Color>) {
        if (const auto* v = std::get_if<T>(&held))
            return *v;
    } else if constexpr (requires(Object * o) { dynamic_cast<typename T::element_type*>(o); }) {
        if (const auto* r = std::get_if<Ref<Object>>(&held)) {
            if (!r->get())
                return T();
            if (auto* target = dynamic_cast<typename T::element_type*>(r->get()))
                return T(target);
        }
        if (empty())
            return T();
    }
    return std::nullopt;
}

} // namespace orvex
