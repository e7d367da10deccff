/*
 * Interpolates a number over frame time and writes it to a label. `count` only records the range
 * and resets the clock; `update` then advances it each frame until the end is reached, shows the
 * exact target and runs the action.
 */
#include "shell/widgets/CountLabel.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"

namespace orvex {

void CountLabel::describe(Type<CountLabel>& type) {
    type.field("label", &CountLabel::label);
}
ORVEX_TYPE(CountLabel, Component);

Label* CountLabel::target() {
    // Looked up on first use and kept, so a label bound in the scene takes precedence over one on
    // the node.
    if (!label)
        label = node().get<Label>();
    return label.get();
}

void CountLabel::show(std::int64_t value) {
    if (Label* shown = target())
        shown->setText(StringUtils::addDotMoney(value));
}

void CountLabel::count(std::int64_t from, std::int64_t to, float seconds) {
    // Starting again during a count replaces it: the old end is never shown and the action runs
    // once, for the new one.
    isCount = true;
    _currentTime = 0;
    _time = seconds;
    _from = from;
    _to = to;
    if (seconds <= 0)
        show(to);
}

void CountLabel::update() {
    if (!isCount)
        return;
    _currentTime += frameClock().deltaTime;
    // A count over no time has landed already; dividing by it would give no number at all.
    const double progress = _time > 0 ? double(_currentTime) / double(_time) : 1.0;
    if (progress >= 1) {
        // Cleared before the action runs, so that the action can call `count` again without its
        // new count being switched off here.
        isCount = false;
        show(_to);
        if (_action)
            _action();
        return;
    }
    // From 100 to 300 over 2 s, 0.5 s gives progress 0.25 and shows 150. The fraction of the step
    // is cut off.
    show(_from + std::int64_t((double(_to) - double(_from)) * progress));
}

} // namespace orvex
