#pragma once

#include "engine/types/Type.h"

#include <string>

namespace orvex {

/// The basic kinds of value a `NimoType` can name besides registered classes.
enum class NimoBasic { None, Int64, Int32, Text, Bool, Double };

/// A stored reference to a registered class, by its name and its module's name (every class of the program is in
/// the module "orvex"), or to a basic kind of value: module "system" with the name "int64", "int32", "text",
/// "bool" or "double". The class is resolved when first asked for and kept.
class NimoType {
public:
    /// The name of the one module that holds the registered classes.
    static constexpr std::string_view module = "orvex";
    /// The name of the module of the basic kinds.
    static constexpr std::string_view systemModule = "system";

    NimoType() = default;
    explicit NimoType(const TypeInfo* type) { setType(type); }

    std::string mainType;
    std::string assembly;

    /// A reference to a basic kind; `NimoBasic::None` gives an empty reference.
    [[nodiscard]] static NimoType basic(NimoBasic kind);
    /// The kind of a value that holds a bool, an integer (as int64), a double or a text; an empty reference for
    /// any other value.
    [[nodiscard]] static NimoType of(const Value& value);

    /// The class the names give, or null when either is empty or names nothing.
    [[nodiscard]] const TypeInfo* Type() const;
    /// The basic kind the names give, or `NimoBasic::None`.
    [[nodiscard]] NimoBasic Basic() const;
    /// The names as they stand give a registered class or a basic kind (read afresh, not from the kept class, so
    /// that names a scene file set directly count).
    [[nodiscard]] bool namesType() const;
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
