/*
 * Resolves a member named by text to a live value, and lists the members that can be named so.
 * Reading and writing take the same route: a node's transform goes by fixed names, another
 * component is found by type name and its member through the registry, and a plain object is used
 * when there is no node. A lookup that finds nothing ends in an empty result or false.
 * `NimoMethodInfo` holds the names and references and resolves them again on each access.
 */
#include "framework/tween/NimoMethodInfo.h"

namespace orvex {

namespace reflection {

namespace {

// When several components fit, the first in the node's order wins, so a reference cannot name the
// second.
Component* componentNamed(const Node& node, const std::string& name) {
    const TypeInfo* wanted = TypeRegistry::find(name);
    if (!wanted)
        return nullptr;
    for (Component* component : node.components())
        if (const TypeInfo* type = component->type(); type && type->derivesFrom(*wanted))
            return component;
    return nullptr;
}

std::optional<Value> readTransform(const Node& node, const std::string& member) {
    if (member == "position")
        return Value(node.position());
    if (member == "localPosition")
        return Value(node.localPosition());
    if (member == "eulerAngles")
        return Value(node.eulerAngles());
    if (member == "localEulerAngles")
        return Value(node.localEulerAngles());
    if (member == "localScale")
        return Value(node.localScale());
    if (member == "lossyScale")
        return Value(node.lossyScale());
    return std::nullopt;
}

// The value must be exactly a `Vec3`, whatever the member. `lossyScale` can be read but has no
// branch here, so writing it gives false.
bool writeTransform(Node& node, const std::string& member, const Value& value) {
    const auto vector = exactly<Vec3>(value);
    if (!vector)
        return false;
    if (member == "position")
        node.setPosition(*vector);
    else if (member == "localPosition")
        node.setLocalPosition(*vector);
    else if (member == "eulerAngles")
        node.setEulerAngles(*vector);
    else if (member == "localEulerAngles")
        node.setLocalEulerAngles(*vector);
    else if (member == "localScale")
        node.setLocalScale(*vector);
    else
        return false;
    return true;
}

std::optional<Value> callAction(Object& object, const std::string& name, const std::vector<Value>& arguments) {
    // Looks up the object's dynamic type, so actions of a derived class are found through a base
    // reference.
    const TypeInfo* type = TypeRegistry::find(typeid(object));
    const ActionInfo* action = type ? type->action(name) : nullptr;
    // `read` passes no arguments and `write` passes one, so an action with one parameter can be
    // written but not read.
    if (!action || action->arity() != arguments.size())
        return std::nullopt;
    // A `std::exception` from the call ends in the same empty result as a missing action; whatever
    // the action changed before throwing stays changed.
    try {
        if (auto* component = dynamic_cast<Component*>(&object))
            return action->invoke(*component, arguments);
        // A plain object's pointer must first be converted by its type; a type without a converter
        // cannot be called.
        if (void* self = type->fromObject ? type->fromObject(&object) : nullptr)
            return action->invoke(self, arguments);
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

/// The transform's members, which are properties of three floats.
constexpr std::string_view transformProperties[] = {"position",         "localPosition", "eulerAngles",
                                                    "localEulerAngles", "localScale",    "lossyScale"};

// With a node, `own` is ignored and components without a registered type are skipped; with
// neither, the list is empty.
std::vector<const TypeInfo*> listedTypes(const Node* node, const TypeInfo* own) {
    std::vector<const TypeInfo*> types;
    if (!node) {
        if (own)
            types.push_back(own);
        return types;
    }
    for (const Component* component : node->components())
        if (const TypeInfo* type = component->type())
            types.push_back(type);
    return types;
}

} // namespace

std::vector<Listed> listFields(const Node* node, const TypeInfo* own, bool properties, std::type_index type) {
    std::vector<Listed> found;
    if (node && properties && type == typeid(Vec3))
        for (std::string_view name : transformProperties)
            found.push_back({"Transform", std::string(name)});
    // Lists the declaring type, not the component's own. `componentNamed` accepts derived types,
    // so such a pair still resolves. Two components of one type give the same pair twice.
    for (const TypeInfo* holder : listedTypes(node, own))
        for (const FieldInfo* field : holder->fields())
            if (field->isProperty() == properties && field->valueType() == type && field->owner)
                found.push_back({field->owner->name(), field->name()});
    return found;
}

std::vector<Listed> listActions(const Node* node, const TypeInfo* own,
                                const std::function<bool(const ActionInfo&)>& accepts) {
    std::vector<Listed> found;
    for (const TypeInfo* holder : listedTypes(node, own))
        for (const ActionInfo* action : holder->actions())
            if (action->owner && accepts(*action))
                found.push_back({action->owner->name(), action->name()});
    return found;
}

std::optional<Value> read(const Node* target, Object* targetNormal, TypeReflection kind, const std::string& component,
                          const std::string& member) {
    // A live node settles the matter: if its component or member is missing, `targetNormal` is not
    // tried.
    if (target) {
        if (kind == TypeReflection::None)
            return std::nullopt;
        // Beyond `None` the kind is not looked at for the transform, so `Method`, `Field` and
        // `Properties` all read the same names.
        if (component == "Transform")
            return readTransform(*target, member);
        Component* holder = componentNamed(*target, component);
        if (!holder)
            return std::nullopt;
        if (kind == TypeReflection::Method)
            return callAction(*holder, member, {});
        // `Field` and `Properties` share this lookup; the kind does not have to match what the
        // member is.
        const FieldInfo* field = holder->type()->field(member);
        if (!field)
            return std::nullopt;
        Value value = field->get(field->self(static_cast<Object*>(holder)));
        if (value.empty())
            return std::nullopt;
        return value;
    }
    if (targetNormal) {
        // An action that ran but gave an empty value reads as no result here, whereas `write`
        // counts the call itself as success.
        auto value = callAction(*targetNormal, member, {});
        if (value && value->empty())
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

bool write(const Node* target, Object* targetNormal, TypeReflection kind, const std::string& component,
           const std::string& member, const Value& value) {
    if (target) {
        if (kind == TypeReflection::None)
            return false;
        if (component == "Transform")
            return writeTransform(const_cast<Node&>(*target), member, value);
        Component* holder = componentNamed(*target, component);
        if (!holder)
            return false;
        if (kind == TypeReflection::Method)
            return callAction(*holder, member, {value}).has_value();
        const FieldInfo* field = holder->type()->field(member);
        if (!field || field->kind() != FieldInfo::Kind::Plain)
            return false;
        // The member's present value shows which kind it holds: one holding a `Color` refuses a
        // `Vec3` instead of converting it. The member is therefore read once on every such write.
        void* self = field->self(static_cast<Object*>(holder));
        // Only a member of the same kind takes the value.
        if (field->get(self).storage().index() != value.storage().index())
            return false;
        return field->set(self, value);
    }
    if (targetNormal)
        return callAction(*targetNormal, member, {value}).has_value();
    return false;
}

} // namespace reflection

namespace NimoReflectionSupport {

NimoMethodInfo::NimoMethodInfo(Object& object, TypeReflection kind, std::string method)
    : typeReflection(kind), methodString(std::move(method)), targetNormal(&object) {}

NimoMethodInfo::NimoMethodInfo(Node& target, std::string component, std::string method)
    : NimoMethodInfo(target, TypeReflection::Method, std::move(component), std::move(method)) {}

NimoMethodInfo::NimoMethodInfo(Node& node, TypeReflection kind, std::string component, std::string method)
    : typeReflection(kind), methodString(std::move(method)), componentString(std::move(component)), target(&node) {}

// `Label`, `alpha` and `Field` give "Label.alpha[Field]". A reference to a plain object has no
// component name, so its text starts with the dot, as in ".Play()". `None` shows as "[Prop]" too.
std::string NimoMethodInfo::displayText() const {
    const char* suffix = typeReflection == TypeReflection::Method  ? "()"
                         : typeReflection == TypeReflection::Field ? "[Field]"
                                                                   : "[Prop]";
    return componentString + "." + methodString + suffix;
}

// The targets are not compared: references to the same member on two different nodes are equal.
bool NimoMethodInfo::isEqual(const NimoMethodInfo& another) const {
    return displayText() == another.displayText();
}

void NimoMethodInfo::describe(Type<NimoMethodInfo>& type) {
    type.field("typeReflection", &NimoMethodInfo::typeReflection)
        .field("methodString", &NimoMethodInfo::methodString)
        .field("componentString", &NimoMethodInfo::componentString)
        .field("target", &NimoMethodInfo::target)
        .field("targetNormal", &NimoMethodInfo::targetNormal);
}

} // namespace NimoReflectionSupport

void NimoGetBoolValue::describe(Type<NimoGetBoolValue>& type) {
    type.field("target", &NimoGetBoolValue::target)
        .field("selected", &NimoGetBoolValue::selected)
        .field("methodInfo", &NimoGetBoolValue::methodInfo);
}

using MemberReference = NimoReflectionSupport::NimoMethodInfo;
// The alias gives the nested type an unqualified name to register under.
ORVEX_TYPE(MemberReference, MemberReference);
ORVEX_TYPE(NimoGetBoolValue, NimoGetBoolValue);

} // namespace orvex
