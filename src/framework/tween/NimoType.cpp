#include "framework/tween/NimoType.h"

namespace orvex {

const TypeInfo* NimoType::Type() const {
    if (!resolved)
        resolve();
    return cached;
}

void NimoType::resolve() const {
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
    if (!pType || pType->mainType.empty() || pType->assembly.empty() || pType->assembly != NimoType::module)
        return nullptr;
    return TypeRegistry::find(pType->mainType);
}

} // namespace orvex
