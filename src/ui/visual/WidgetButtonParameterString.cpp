/*
 * Writes preset arguments into event handlers through the type registry. HandlerParameters does
 * the work: fillButton and fillMember find the handlers, and fill checks each argument slot
 * against the action's parameter types. WidgetButtonParameterString turns its strings into values
 * and sends them to the button on its node, to a named member of a component on another node, or
 * to both.
 */
#include "ui/visual/WidgetButtonParameterString.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"

namespace orvex {

void HandlerParameters::fill(ActionCall& handler, const std::vector<Value>& values, std::type_index element) {
    // An unknown type or action name leaves the handler unchanged, without a message.
    const TypeInfo* type = TypeRegistry::find(handler.typeName);
    const ActionInfo* action = type ? type->action(handler.actionName) : nullptr;
    if (!action || action->arity() == 0)
        return;
    // Bounds the loop by both counts, so parameterTypes is never read past its end.
    const std::size_t slots = std::min(action->parameterTypes.size(), action->arity());
    for (std::size_t i = 0; i < values.size() && i < slots; ++i) {
        if (action->parameterTypes[i] != element)
            continue;
        // Grows the list only as far as needed. For an action taking an integer and a string, the
        // values "a" and "b" leave slot 0 alone and put "b" in slot 1; if the list was empty, slot
        // 0 then holds a default Value.
        if (handler.arguments.size() <= i)
            handler.arguments.resize(i + 1);
        handler.arguments[i] = values[i];
    }
}

void HandlerParameters::fillButton(Button* button, const std::vector<Value>& values, std::type_index element) {
    if (!button)
        return;
    for (ActionCall& handler : button->click)
        fill(handler, values, element);
}

void HandlerParameters::fillMember(Node* target, const std::string& component, const std::string& member,
                                   const std::vector<Value>& values, std::type_index element) {
    if (!target || component.empty() || member.empty())
        return;
    const TypeInfo* wanted = TypeRegistry::find(component);
    if (!wanted)
        return;
    // The first component that matches wins, so with several of the same type on the target only
    // one is written.
    Component* holder = nullptr;
    for (Component* candidate : target->components())
        if (const TypeInfo* own = candidate->type(); own && own->derivesFrom(*wanted)) {
            holder = candidate;
            break;
        }
    const FieldInfo* field = holder ? holder->type()->field(member) : nullptr;
    void* at = field ? field->address(field->self(static_cast<Object*>(holder))) : nullptr;
    if (!at)
        return;
    // The address is untyped, so the field's declared type must be compared before each cast. A
    // member of another type is left untouched.
    if (field->valueType() == typeid(ActionCall)) {
        fill(*static_cast<ActionCall*>(at), values, element);
    } else if (field->valueType() == typeid(std::vector<ActionCall>)) {
        for (ActionCall& handler : *static_cast<std::vector<ActionCall>*>(at))
            fill(handler, values, element);
    }
}

void WidgetButtonParameterString::describe(Type<WidgetButtonParameterString>& type) {
    type.field("isIgnoreButton", &WidgetButtonParameterString::isIgnoreButton)
        .field("_target", &WidgetButtonParameterString::_target)
        .field("nameComponent", &WidgetButtonParameterString::nameComponent)
        .field("nameEventDelegate", &WidgetButtonParameterString::nameEventDelegate)
        .property("parameters", &WidgetButtonParameterString::Parameters, &WidgetButtonParameterString::setParameters)
        .action("updateParameters", &WidgetButtonParameterString::updateParameters);
}
ORVEX_TYPE(WidgetButtonParameterString, Component);

Button* WidgetButtonParameterString::GetButton() {
    if (!button)
        button = node().get<Button>();
    return button.get();
}

void WidgetButtonParameterString::setParameters(std::vector<std::string> values) {
    parameters = std::move(values);
    // A scene sets it before the node is ready; waking writes it then.
    if (awoken())
        updateParameters();
}

// isIgnoreButton turns off the button part only; the named member is written in either case.
void WidgetButtonParameterString::updateParameters() {
    const std::vector<Value> given(parameters.begin(), parameters.end());
    if (!isIgnoreButton)
        HandlerParameters::fillButton(GetButton(), given, typeid(std::string));
    HandlerParameters::fillMember(_target.get(), nameComponent, nameEventDelegate, given, typeid(std::string));
}

void WidgetButtonParameterString::awake() {
    updateParameters();
}

// Repeats the write from awake, so handlers put in place between the two calls get the arguments
// as well.
void WidgetButtonParameterString::start() {
    updateParameters();
}

} // namespace orvex
