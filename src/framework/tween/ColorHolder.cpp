/*
 * Reads and writes the colour and alpha of a component through registered members looked up by
 * name, so no drawing class is named here. The getters double as the test in `find` and
 * `findAlpha`. Alpha is read and written by the same choice, own member first and colour second,
 * so both reach the same place.
 */
#include "framework/tween/ColorHolder.h"

#include "engine/types/Type.h"
#include "framework/tween/NimoMethodInfo.h"

namespace orvex {

namespace {

// An unregistered type, an unknown name and a field that is not plain all count as having no such
// member.
const FieldInfo* member(const Component& holder, std::string_view name) {
    const TypeInfo* type = holder.type();
    const FieldInfo* field = type ? type->field(name) : nullptr;
    return field && field->kind() == FieldInfo::Kind::Plain ? field : nullptr;
}

void* self(const FieldInfo& field, const Component& holder) {
    return field.self(static_cast<Object*>(const_cast<Component*>(&holder)));
}

} // namespace

std::optional<Color> ColorHolder::color(const Component& holder) {
    const FieldInfo* field = member(holder, "color");
    return field ? reflection::exactly<Color>(field->get(self(*field, holder))) : std::nullopt;
}

bool ColorHolder::setColor(Component& holder, Color value) {
    const FieldInfo* field = member(holder, "color");
    return field && field->set(self(*field, holder), Value(value));
}

std::optional<float> ColorHolder::alpha(const Component& holder) {
    // An `alpha` member decides alone: if it holds no float the result is empty, and the colour is
    // not tried.
    if (const FieldInfo* field = member(holder, "alpha"))
        return reflection::exactly<float>(field->get(self(*field, holder)));
    if (const auto colour = color(holder))
        return colour->a;
    return std::nullopt;
}

bool ColorHolder::setAlpha(Component& holder, float value) {
    if (const FieldInfo* field = member(holder, "alpha"))
        return field->set(self(*field, holder), Value(value));
    // Changes only the alpha: red at alpha 1 with value 0.5 is written back as red at 0.5.
    if (const auto colour = color(holder))
        return setColor(holder, colour->withAlpha(value));
    return false;
}

Component* ColorHolder::find(const Node& node) {
    for (Component* component : node.components())
        if (color(*component))
            return component;
    return nullptr;
}

Component* ColorHolder::findAlpha(const Node& node) {
    for (Component* component : node.components())
        if (alpha(*component))
            return component;
    return nullptr;
}

} // namespace orvex
