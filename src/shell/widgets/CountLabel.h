#pragma once
/// A label that counts a money amount from one value to another over a time, showing each step with thousands
/// dots, and runs a completion action when it lands. Seats and bet labels of the table and dice games use it.

#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <functional>

namespace orvex {

class Label;

class CountLabel : public Component {
public:
    static void describe(Type<CountLabel>& type);

    /// Starts a count; over 0 seconds (or less) the label shows `to` at once and the action runs on the next frame.
    void count(std::int64_t from, std::int64_t to, float seconds);
    /// What runs once the count has landed; replaces the previous one.
    void setOnCompleTe(std::function<void()> action) { _action = std::move(action); }

    [[nodiscard]] bool counting() const { return isCount; }

    Ref<Label> label;

protected:
    void update() override;

private:
    [[nodiscard]] Label* target();
    void show(std::int64_t value);

    std::int64_t _from = 0, _to = 0;
    float _time = 0, _currentTime = 0;
    bool isCount = false;
    std::function<void()> _action;
};

} // namespace orvex
