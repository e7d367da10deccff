/*
 * The integer counterpart of the string filler: it converts its numbers to values and passes them
 * to HandlerParameters for the button and the named member. Because update repeats the write,
 * changed parameters and newly added handlers are picked up without a further call.
 */
#include "ui/visual/WidgetParameterInt.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"

namespace orvex {

void WidgetParameterInt::describe(Type<WidgetParameterInt>& type) {
    type.field("isIgnoreButton", &WidgetParameterInt::isIgnoreButton)
        .field("_target", &WidgetParameterInt::_target)
        .field("nameComponent", &WidgetParameterInt::nameComponent)
        .field("nameEventDelegate", &WidgetParameterInt::nameEventDelegate)
        .property("parameters", &WidgetParameterInt::Parameters, &WidgetParameterInt::setParameters)
        .action("updateParameters", &WidgetParameterInt::updateParameters);
}
ORVEX_TYPE(WidgetParameterInt, Component);

Button* WidgetParameterInt::GetButton() {
    if (!button)
        button = node().get<Button>();
    return button.get();
}

std::vector<Value> WidgetParameterInt::values() const {
    return {parameters.begin(), parameters.end()};
}

// The element type given here must match the stored integers: fill compares types exactly, so only
// std::int32_t parameters are written.
void WidgetParameterInt::updateParameters() {
    const auto given = values();
    if (!isIgnoreButton)
        HandlerParameters::fillButton(GetButton(), given, typeid(std::int32_t));
    HandlerParameters::fillMember(_target.get(), nameComponent, nameEventDelegate, given, typeid(std::int32_t));
}

void WidgetParameterInt::awake() {
    updateParameters();
}

void WidgetParameterInt::start() {
    HandlerParameters::fillButton(GetButton(), values(), typeid(std::int32_t));
}

// setParameters only stores the numbers and relies on this call to bring them to the handlers.
void WidgetParameterInt::update() {
    updateParameters();
}

} // namespace orvex
