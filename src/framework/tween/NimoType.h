#pragma once

#include "engine/types/Type.h"

#include <string>

namespace orvex {

/// A stored reference to a registered class, by its name and its module's name (every class of the program is in
/// the module "orvex"). The class is resolved when first asked for and kept.
class NimoType {
public:
    /// The name of the one module that holds the registered classes.
    static constexpr std::string_view module = "orvex";

    NimoType() = default;
    explicit NimoType(const TypeInfo* type) { setType(type); }

    std::string mainType;
    std::string assembly;

    /// The class the names give, or null when either is empty or names nothing.
    [[nodiscard]] const TypeInfo* Type() const;
    /// Keeps `type`; when it is present, both names are taken from it.
    void setType(const TypeInfo* type);
    [[nodiscard]] const std::string& MainType() const { return mainType; }
    void setMainType(std::string name);
    [[nodiscard]] const std::string& Assembly() const { return assembly; }
    void setAssembly(std::string name);

    static void describe(orvex::Type<NimoType>& type);
    friend bool operator==(const NimoType& a, const NimoType& b) {
        return a.mainType == b.mainType && a.assembly == b.assembly;
    }

private:
    void resolve() const;

    mutable const TypeInfo* cached = nullptr;
    mutable bool resolved = false;
};

/// Class lookup by name.
struct TypeExtension {
    /// The registered class of that name; null for an empty name or an unknown one.
    [[nodiscard]] static const TypeInfo* getType(std::string_view strType);
    /// Null when `pType` is absent, either name is empty, or they name nothing.
    [[nodiscard]] static const TypeInfo* convertToType(const NimoType* pType);
};

} // namespace orvex
