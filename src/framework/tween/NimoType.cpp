/*
 * Turns a stored pair of names, module and type, into a registered class or a basic kind, and
 * back. Basic kinds are decided from the names alone, while a class is looked up in the registry
 * and kept with a flag that says the lookup was done. Code that writes the public name fields
 * directly, not through the setters, gets a lookup from `Type()` only if none was done before.
 */
#include "framework/tween/NimoType.h"

#include <array>
#include <utility>

namespace orvex {

namespace {

// Read in both directions, by kind and by name. The names go into the described field `mainType`,
// so changing one here makes stored references with the old name give `NimoBasic::None`.
constexpr std::array<std::pair<NimoBasic, std::string_view>, 5> basicNames{{{NimoBasic::Int64, "int64"},
                                                                            {NimoBasic::Int32, "int32"},
                                                                            {NimoBasic::Text, "text"},
                                                                            {NimoBasic::Bool, "bool"},
                                                                            {NimoBasic::Double, "double"}}};

} // namespace

NimoType NimoType::basic(NimoBasic kind) {
    NimoType made;
    for (const auto& [entry, name] : basicNames)
        if (entry == kind) {
            made.assembly = std::string(systemModule);
            made.mainType = std::string(name);
        }
    // A basic kind has no class, so `Type()` returns null without a lookup.
    made.resolved = true;
    return made;
}

NimoType NimoType::of(const Value& value) {
    const auto& held = value.storage();
    if (std::holds_alternative<bool>(held))
        return basic(NimoBasic::Bool);
    // An integer 5 becomes "system" with "int64"; `Int32` is not chosen here.
    if (std::holds_alternative<std::int64_t>(held))
        return basic(NimoBasic::Int64);
    if (std::holds_alternative<double>(held))
        return basic(NimoBasic::Double);
    if (std::holds_alternative<std::string>(held))
        return basic(NimoBasic::Text);
    return {};
}

NimoBasic NimoType::Basic() const {
    if (assembly != systemModule)
        return NimoBasic::None;
    for (const auto& [entry, name] : basicNames)
        if (name == mainType)
            return entry;
    return NimoBasic::None;
}

bool NimoType::namesType() const {
    return Basic() != NimoBasic::None || TypeExtension::convertToType(this) != nullptr;
}

const TypeInfo* NimoType::Type() const {
    if (!resolved)
        resolve();
    return cached;
}

void NimoType::resolve() const {
    // Set whatever the lookup gives, so a name that finds nothing is not sought again on each
    // `Type()` call.
    resolved = true;
    if (const TypeInfo* found = TypeExtension::convertToType(this))
        cached = found;
}

void NimoType::setType(const TypeInfo* type) {
    cached = type;
    resolved = true;
    if (type) {
        assembly = std::string(module);
        mainType = type->name();
    }
}

void NimoType::setMainType(std::string name) {
    if (name == mainType)
        return;
    mainType = std::move(name);
    resolve();
}

void NimoType::setAssembly(std::string name) {
    if (name == assembly)
        return;
    assembly = std::move(name);
    resolve();
}

void NimoType::describe(orvex::Type<NimoType>& type) {
    type.field("mainType", &NimoType::mainType).field("assembly", &NimoType::assembly);
}
ORVEX_TYPE(NimoType, NimoType);

const TypeInfo* TypeExtension::getType(std::string_view strType) {
    return strType.empty() ? nullptr : TypeRegistry::find(strType);
}

const TypeInfo* TypeExtension::convertToType(const NimoType* pType) {
    // Basic kinds stop here: "system" with "text" gives null even if a class named "text" is
    // registered.
    if (!pType || pType->mainType.empty() || pType->assembly.empty() || pType->assembly != NimoType::module)
        return nullptr;
    return TypeRegistry::find(pType->mainType);
}

} // namespace orvex
