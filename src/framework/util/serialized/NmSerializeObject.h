#pragma once

#include "engine/types/Type.h"
#include "framework/tween/NimoType.h"

#include <string>
#include <variant>

namespace orvex {

/// The kind of value chosen for an `NmSerializeObject` in the editor.
enum class NmAllTypeShow { NmInt = 0, NmString = 1, NmBool = 2 };

/// The live value of an `NmSerializeObject`: a basic value (bool, integer, double, text), or a record of a
/// registered type deriving from `Record`. An empty `Value` or an empty `Poly` is no value.
using NmObject = std::variant<Value, Poly<Record>>;

/// A value with its stored form. `jsonObject`, `type` and `nmType` are what a scene stores; the live value is
/// rebuilt from them by `OnAfterDeserialize` (which scene files call once loaded) and written back to them by
/// `OnBeforeSerialize` (which whoever stores one calls first, and `setValue` calls itself).
///
/// Basic values are stored as their plain text ("0", "False", "A", "1.5"), records as JSON of their registered
/// plain fields and nested records (references, lists and polymorphic members are not stored).
class NmSerializeObject {
public:
    std::string jsonObject;
    NimoType type;
    NmAllTypeShow nmType = NmAllTypeShow::NmInt;

    static void describe(orvex::Type<NmSerializeObject>& type);

    [[nodiscard]] const NmObject& Value() const { return mainObject; }
    /// Keeps `value`; when it is not empty, `type` becomes its kind or registered class (a reference that names
    /// nothing for a value of no such kind). Then refreshes the stored form.
    void setValue(NmObject value);
    /// The basic value held; an empty value when a record or nothing is held.
    [[nodiscard]] orvex::Value basicValue() const;
    /// The record held, when it is a `T`.
    template <class T>
    [[nodiscard]] const T* record() const {
        const auto* held = std::get_if<Poly<Record>>(&mainObject);
        return held ? dynamic_cast<const T*>(held->get()) : nullptr;
    }

    /// Sets the value to 0, "A" or false by `kind` (through `setValue`), then `nmType`.
    void setNmType(NmAllTypeShow kind);
    [[nodiscard]] NmAllTypeShow getNmType() const { return nmType; }

    /// Writes the value into `jsonObject`; nothing when `type` names nothing, "" for no value.
    void OnBeforeSerialize();
    /// Rebuilds the value from `jsonObject` by `type`; nothing when `type` names nothing. A text that does not
    /// read as that type leaves no value and is logged.
    void OnAfterDeserialize();

private:
    NmObject mainObject;
};

} // namespace orvex
