/*
 * Keeps an on/off state, shows it through the checkmark's alpha and keeps groups exclusive.
 * Enabled toggles register in a list local to the run, which `setValue` searches for members of
 * its group.
 */
#include "engine/widgets/Toggle.h"

#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Handlers.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace orvex {
namespace {

/// The running toggles, for their groups.
struct Toggles {
    std::vector<Toggle*> running;
};

} // namespace

void Toggle::describe(Type<Toggle>& type) {
    type.property("value", &Toggle::value, &Toggle::setValueSilently)
        .field("group", &Toggle::group)
        .field("checkmark", &Toggle::checkmark)
        .field("change", &Toggle::change)
        .action("setValue", &Toggle::setValue);
}
ORVEX_TYPE(Toggle, Component);

void Toggle::onEnable() {
    runLocal<Toggles>().running.push_back(this);
    show();
}

void Toggle::onDisable() {
    std::erase(runLocal<Toggles>().running, this);
}

void Toggle::setValueSilently(bool value) {
    on = value;
    show();
}

void Toggle::setValue(bool value) {
    if (value == on)
        return;
    setValueSilently(value);
    // This toggle is already on here, so the others' handlers see the new choice. The loop walks a
    // copy, because those handlers may enable or disable toggles and so change the list.
    if (value && group != 0)
        for (Toggle* other : std::vector(runLocal<Toggles>().running))
            if (other != this && other->group == group && other->on)
                other->setValue(false);
    if (notifying)
        return;
    const Ref<Toggle> self(this);
    notifying = true;
    runHandlers(change, node(), on);
    if (self) {
        // Passes the state as it is now, which a handler may have changed.
        changed(on);
        notifying = false;
    }
}

void Toggle::onClick(const PointerEvent&) {
    if (const auto* button = node().get<Button>(); button && !button->isEnabled())
        return;
    // In a group, clicking the toggle that is already on changes nothing.
    setValue(group != 0 ? true : !on);
}

void Toggle::show() {
    if (checkmark)
        checkmark->setAlpha(on ? 1.0f : 0.0f);
}

} // namespace orvex
