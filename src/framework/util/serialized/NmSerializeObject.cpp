/*
 * Converts a live value to text that a scene can store, and rebuilds the value from it. Outward,
 * `setValue` fixes `type` and `OnBeforeSerialize` writes plain text for a basic value or JSON for
 * a record. Inward, `OnAfterDeserialize` lets `type` decide how `jsonObject` is read. Records are
 * walked field by field through their registered type, with `recordJson` and `fillRecord` as
 * mirror images, so a field kind added to one needs its counterpart in the other.
 */
#include "framework/util/serialized/NmSerializeObject.h"

#include "engine/base/Log.h"
#include "engine/types/Codec.h"
#include "engine/values/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <span>
#include <utility>

namespace orvex {

template <>
struct EnumNames<NmAllTypeShow> {
    static constexpr std::pair<NmAllTypeShow, std::string_view> entries[] = {
        {NmAllTypeShow::NmInt, "NmInt"}, {NmAllTypeShow::NmString, "NmString"}, {NmAllTypeShow::NmBool, "NmBool"}};
    static constexpr std::span<const std::pair<NmAllTypeShow, std::string_view>> list{entries};
};

namespace {

// Covers both empty forms: a `Value` that holds nothing and a `Poly` without a record.
bool isEmpty(const NmObject& value) {
    if (const auto* basic = std::get_if<Value>(&value))
        return basic->empty();
    return !std::get<Poly<Record>>(value);
}

// Without a precision, `to_chars` writes the shortest digits that read back as the same double, so
// 1.5 gives "1.5" and 2.0 gives "2". The longest such text has 24 characters, which fits the
// buffer.
std::string doubleText(double number) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return std::string(digits.data(), end);
}

/// The plain text of a basic value, as the stored form keeps it.
std::string plainText(const Value& value) {
    const auto& held = value.storage();
    if (const auto* b = std::get_if<bool>(&held))
        return *b ? "True" : "False";
    if (const auto* i = std::get_if<std::int64_t>(&held))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&held))
        return doubleText(*d);
    if (const auto* s = std::get_if<std::string>(&held))
        return *s;
    // Kinds without a plain text, such as the vectors and colours that `valueJson` handles, end
    // here as empty text.
    return {};
}

// Folds only the letters A to Z, so the result does not depend on the locale.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

/// `text` read as a value of `kind`; an empty value when it does not read.
Value basicFromText(NimoBasic kind, std::string_view text) {
    switch (kind) {
    case NimoBasic::Text: return Value(std::string(text));
    case NimoBasic::Bool: {
        // `plainText` writes "True" and "False", but any letter case and surrounding blanks are
        // accepted. Other words, such as "1" or "yes", give the empty value, which
        // `OnAfterDeserialize` logs.
        const auto word = trimText(text);
        if (equalsIgnoringCase(word, "true"))
            return Value(true);
        if (equalsIgnoringCase(word, "false"))
            return Value(false);
        return {};
    }
    case NimoBasic::Int64:
        if (std::int64_t number = 0; parseText(text, number))
            return Value(number);
        return {};
    case NimoBasic::Int32:
        if (std::int32_t number = 0; parseField(text, number))
            return Value(number);
        return {};
    case NimoBasic::Double:
        if (double number = 0; parseText(text, number))
            return Value(number);
        return {};
    case NimoBasic::None: break;
    }
    return {};
}

// JSON null stands for an empty value or a kind not listed here; `recordJson` leaves such members
// out.
Json valueJson(const Value& value) {
    const auto& held = value.storage();
    if (const auto* b = std::get_if<bool>(&held))
        return *b;
    if (const auto* i = std::get_if<std::int64_t>(&held))
        return *i;
    if (const auto* d = std::get_if<double>(&held))
        return *d;
    if (const auto* s = std::get_if<std::string>(&held))
        return *s;
    if (const auto* v = std::get_if<Vec2>(&held))
        return Json::array({v->x, v->y});
    if (const auto* v = std::get_if<Vec3>(&held))
        return Json::array({v->x, v->y, v->z});
    if (const auto* c = std::get_if<Color>(&held))
        return Json::array({c->r, c->g, c->b, c->a});
    return nullptr;
}

/// A JSON value as the value a field of type `target` takes; an empty value when it cannot be one.
Value jsonValue(const Json& json, std::type_index target) {
    if (json.is_boolean())
        return Value(json.get<bool>());
    // Integers must be tested before numbers in general, since `is_number` holds for both: 1
    // becomes an integer value, 1.5 a double.
    if (json.is_number_integer())
        return Value(json.get<std::int64_t>());
    if (json.is_number())
        return Value(json.get<double>());
    if (json.is_string())
        return Value(json.get<std::string>());
    // An empty array passes this test, as `all_of` holds for no items, and then falls through the
    // size checks to the empty value.
    if (!json.is_array() || !std::ranges::all_of(json, [](const Json& item) { return item.is_number(); }))
        return {};
    const auto at = [&](std::size_t i) { return json[i].get<float>(); };
    // Only a colour needs the target type, as the length tells the other two apart. Four numbers
    // for a field that is not a `Color` give the empty value.
    if (target == typeid(Color) && json.size() == 4)
        return Value(Color(at(0), at(1), at(2), at(3)));
    if (json.size() == 3)
        return Value(Vec3(at(0), at(1), at(2)));
    if (json.size() == 2)
        return Value(Vec2(at(0), at(1)));
    return {};
}

// Works on untyped addresses: `root` must point to an object of `type`, and each field finds its
// own `self` from it. Nested records recurse with their own type and address.
Json recordJson(const TypeInfo& type, void* root) {
    Json object = Json::object();
    for (const FieldInfo* field : type.fields()) {
        void* self = field->self(root);
        if (field->kind() == FieldInfo::Kind::Plain) {
            if (Json member = valueJson(field->get(self)); !member.is_null())
                object[field->name()] = std::move(member);
        } else if (field->kind() == FieldInfo::Kind::Record && field->itemType()) {
            if (void* nested = field->open(self, nullptr))
                object[field->name()] = recordJson(*field->itemType(), nested);
        }
    }
    return object;
}

/// Fills the fields that `json` names; false when a member does not fit its field.
bool fillRecord(const TypeInfo& type, void* root, const Json& json) {
    // This also holds for nested records: a member that should be an object but is not fails the
    // whole outer record.
    if (!json.is_object())
        return false;
    // Goes by the fields, not by the members, so unknown members are ignored and a field without a
    // member keeps the value it was created with.
    for (const FieldInfo* field : type.fields()) {
        const auto member = json.find(field->name());
        if (member == json.end())
            continue;
        void* self = field->self(root);
        if (field->kind() == FieldInfo::Kind::Plain) {
            // Fields set before a failure stay set, so a caller must discard the record when this
            // returns false.
            if (!field->set(self, jsonValue(*member, field->valueType())))
                return false;
        } else if (field->kind() == FieldInfo::Kind::Record && field->itemType()) {
            void* nested = field->open(self, nullptr);
            if (!nested || !fillRecord(*field->itemType(), nested, *member))
                return false;
        }
    }
    return true;
}

} // namespace

// The live `mainObject` is not registered; only its stored form is.
void NmSerializeObject::describe(orvex::Type<NmSerializeObject>& type) {
    type.field("jsonObject", &NmSerializeObject::jsonObject)
        .field("type", &NmSerializeObject::type)
        .field("nmType", &NmSerializeObject::nmType);
}
ORVEX_TYPE(NmSerializeObject, NmSerializeObject);

void NmSerializeObject::setValue(NmObject value) {
    mainObject = std::move(value);
    // `type` has to be set before `OnBeforeSerialize`, which returns at once while it names
    // nothing. For example, `false` sets a boolean type and then stores "False". An empty value
    // keeps the earlier `type` and clears the text.
    if (!isEmpty(mainObject)) {
        if (const auto* basic = std::get_if<orvex::Value>(&mainObject))
            type = NimoType::of(*basic);
        else
            type = NimoType(TypeRegistry::of(*std::get<Poly<Record>>(mainObject)));
    }
    OnBeforeSerialize();
}

orvex::Value NmSerializeObject::basicValue() const {
    const auto* basic = std::get_if<orvex::Value>(&mainObject);
    return basic ? *basic : orvex::Value();
}

void NmSerializeObject::setNmType(NmAllTypeShow kind) {
    switch (kind) {
    case NmAllTypeShow::NmInt: setValue(orvex::Value(std::int64_t(0))); break;
    case NmAllTypeShow::NmString: setValue(orvex::Value("A")); break;
    case NmAllTypeShow::NmBool: setValue(orvex::Value(false)); break;
    }
    // `setValue` does not touch `nmType`, so it is set here. The held value is replaced even when
    // `kind` is the current one.
    nmType = kind;
}

void NmSerializeObject::OnBeforeSerialize() {
    // `jsonObject` stays as it was here, unlike the empty value below, which clears it.
    if (!type.namesType())
        return;
    if (isEmpty(mainObject))
        jsonObject.clear();
    else if (const auto* basic = std::get_if<orvex::Value>(&mainObject))
        jsonObject = plainText(*basic);
    else if (const auto& record = std::get<Poly<Record>>(mainObject); const TypeInfo* held = TypeRegistry::of(*record))
        jsonObject = toJsonText(recordJson(*held, record.get()));
    else
        jsonObject.clear();
}

void NmSerializeObject::OnAfterDeserialize() {
    if (!type.namesType())
        return;
    // Cleared first, so that each early return below leaves no value instead of an old one.
    mainObject = orvex::Value();
    if (const NimoBasic kind = type.Basic(); kind != NimoBasic::None) {
        // For a number or a boolean, empty text means that no value was stored, so nothing is
        // logged. For text it goes on, as an empty string is a possible content.
        if (jsonObject.empty() && kind != NimoBasic::Text)
            return;
        mainObject = basicFromText(kind, jsonObject);
        if (isEmpty(mainObject))
            logError("a stored {} value does not read: \"{}\"", type.mainType, jsonObject);
        return;
    }
    if (jsonObject.empty())
        return;
    const TypeInfo* held = TypeExtension::convertToType(&type);
    auto made = held->createRecord();
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches.
    const Json json = Json::parse(jsonObject, nullptr, false);
    // The fields go into the new record, which becomes the live value only after all of them fit;
    // a half-filled one is dropped with `made`.
    if (!made || json.is_discarded() || !fillRecord(*held, made.get(), json)) {
        logError("a stored {} record does not read", type.mainType);
        return;
    }
    mainObject = Poly<Record>(std::move(made));
}

} // namespace orvex
