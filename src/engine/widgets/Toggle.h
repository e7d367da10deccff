#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/ActionCall.h"

#include <vector>

namespace orvex {

class Widget;
template <class>
class Type;

/// An on/off control. A click flips it; in a group (a number other than 0) a click turns it on and every other
/// active toggle of the group off, so that one of the group is on. `checkmark` shows while it is on. A `Button` on
/// the same node gives it its pressed and disabled looks, and while that button is disabled clicks do nothing.
class Toggle : public Component, public PointerTarget {
public:
    static void describe(Type<Toggle>& type);

    [[nodiscard]] bool value() const { return on; }
    /// Sets the state and, when it changed, runs the handlers; a handler's own change is kept but not announced.
    /// Turning on a member of a group first turns the others off, each announcing it, so that handlers see the
    /// group settled.
    void setValue(bool value);
    /// Sets the state and shows it; nothing is raised, the group is left as it is.
    void setValueSilently(bool value);

    int group = 0;
    Ref<Widget> checkmark;
    /// Run on a change, in order, then `changed`; an action taking one argument gets the new state.
    std::vector<ActionCall> change;
    Signal<bool> changed;

protected:
    void onEnable() override;
    void onDisable() override;
    void onClick(const PointerEvent& event) override;

private:
    void show();

    bool on = false;
    bool notifying = false;
};

} // namespace orvex
