/*
 * Checks that a value of changing kind survives being stored as text with a type reference and
 * read back. `setValue` or `setNmType` fills an `NmSerializeObject`, `throughScene` writes its
 * stored form into a scene file held in memory, and the scene loader builds a `Holder` whose field
 * is compared with the start. `Prize` and `Seat` supply a described record with a nested part. The
 * last tests skip the scene and call `OnAfterDeserialize` directly on texts or types that cannot
 * be read.
 */
#include "support/Fresh.h"

#include "engine/base/Log.h"
#include "engine/types/SceneFile.h"
#include "framework/util/serialized/NmSerializeObject.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::HasSubstr;

// A plain described struct, not a `Record`, so that `Prize` also covers a field made of fields.
struct Seat {
    std::int32_t row = 0;
    Vec2 at{};
    static void describe(Type<Seat>& type) { type.field("row", &Seat::row).field("at", &Seat::at); }
    friend bool operator==(const Seat&, const Seat&) = default;
};
ORVEX_TYPE(Seat, Seat);

// One field for each sort of value a record may store; a field added here must also go into
// `describe` and the comparison, or the round trip will not check it.
struct Prize : Record {
    std::int64_t amount = 0;
    std::string name;
    bool big = false;
    float rate = 0;
    Color tint;
    Seat seat;
    static void describe(Type<Prize>& type) {
        type.field("amount", &Prize::amount)
            .field("name", &Prize::name)
            .field("big", &Prize::big)
            .field("rate", &Prize::rate)
            .field("tint", &Prize::tint)
            .field("seat", &Prize::seat);
    }
    friend bool operator==(const Prize& a, const Prize& b) {
        return a.amount == b.amount && a.name == b.name && a.big == b.big && a.rate == b.rate && a.tint == b.tint &&
               a.seat == b.seat;
    }
};
ORVEX_TYPE(Prize, Record);

// Gives the scene loader a component with the tested object as a field, reached by the element
// names `Holder` and `value`.
class Holder : public Component {
public:
    static void describe(Type<Holder>& type) { type.field("value", &Holder::value); }
    NmSerializeObject value;
};
ORVEX_TYPE(Holder, Component);

// Makes a text fit for a double-quoted XML attribute. Each source character is looked at once, so
// the ampersand of an entity just written is not escaped again.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '<': out += "&lt;"; break;
        default: out += c;
        }
    }
    return out;
}

// Indexed by the numeric value of `nmType`, so the order must follow that of `NmAllTypeShow`.
constexpr std::string_view kindNames[] = {"NmInt", "NmString", "NmBool"};

class Serialized : public testing::Fresh {
protected:
    MemorySource files;
    SceneFiles scenes{files};

    /// Stores `value` as a scene would and loads it back from a scene file.
    NmSerializeObject throughScene(NmSerializeObject value) {
        // Brings `jsonObject` and `type` up to date before they are written out; the parameter is
        // a copy, so the caller's object stays as it was.
        value.OnBeforeSerialize();
        files.files["scenes/test.xml"] = fmt::format(
            R"(<scene><node name="n"><Holder><value jsonObject="{}" nmType="{}"><type mainType="{}" assembly="{}"/>)"
            R"(</value></Holder></node></scene>)",
            escaped(value.jsonObject), kindNames[int(value.nmType)], value.type.mainType, value.type.assembly);
        std::vector<SceneError> errors;
        auto roots = scenes.loadScene("test", errors);
        EXPECT_TRUE(roots) << (errors.empty() ? "" : errors[0].text());
        // Copies the field out before the loaded nodes go; after a failed load the test has its
        // failure noted and goes on with a default object.
        return roots ? (*roots)[0]->get<Holder>()->value : NmSerializeObject();
    }
};

TEST_F(Serialized, EachEditorKindStartsAtItsDefaultAndComesBackFromAScene) {
    const struct {
        NmAllTypeShow kind;
        std::string stored;
        NimoBasic basic;
        Value value;
    } cases[] = {
        {NmAllTypeShow::NmInt, "0", NimoBasic::Int64, Value(0)},
        {NmAllTypeShow::NmString, "A", NimoBasic::Text, Value("A")},
        {NmAllTypeShow::NmBool, "False", NimoBasic::Bool, Value(false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        NmSerializeObject object;
        object.setNmType(c.kind);
        EXPECT_EQ(object.getNmType(), c.kind);
        EXPECT_EQ(object.jsonObject, c.stored);
        EXPECT_EQ(object.type.Basic(), c.basic);
        const NmSerializeObject back = throughScene(object);
        EXPECT_EQ(back.basicValue(), c.value);
        EXPECT_EQ(back.getNmType(), c.kind);
    }
}

TEST_F(Serialized, OtherBasicValuesKeepTheirExactValue) {
    // The integer needs more than 32 bits, -0.1 has no exact binary form, and the text holds
    // characters that XML must escape.
    for (const Value& value : {Value(std::int64_t(123456789012345)), Value(-0.1), Value(true), Value("Hủy \"<b>&")}) {
        NmSerializeObject object;
        object.setValue(value);
        EXPECT_EQ(throughScene(object).basicValue(), value) << object.jsonObject;
    }
}

TEST_F(Serialized, ARecordIsStoredAsJsonAndComesBackEqual) {
    auto prize = std::make_unique<Prize>();
    prize->amount = 9'000'000'000;
    prize->name = "Nổ \"hũ\"";
    prize->big = true;
    prize->rate = 0.1f;
    prize->tint = Color(1, 0.5f, 0.25f, 0.75f);
    prize->seat = {3, Vec2(2, -4)};
    // Kept for the comparison, because the record itself is moved into the object below.
    const Prize original = *prize;

    NmSerializeObject object;
    object.setValue(Poly<Record>(std::move(prize)));
    EXPECT_EQ(object.type.mainType, "Prize");
    EXPECT_EQ(object.type.assembly, "orvex");
    // 9000000000 is past the 32-bit range and must be written as a plain whole number, without an
    // exponent.
    EXPECT_THAT(object.jsonObject, HasSubstr(R"("amount":9000000000)"));

    const NmSerializeObject back = throughScene(object);
    ASSERT_NE(back.record<Prize>(), nullptr);
    EXPECT_EQ(*back.record<Prize>(), original);
    const NmSerializeObject copy = back;
    EXPECT_NE(copy.record<Prize>(), back.record<Prize>()) << "a copy holds its own record";
}

TEST_F(Serialized, TextsThatDoNotReadLeaveNoValue) {
    std::vector<std::string> logged;
    const auto capture = captureLog([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    const struct {
        NimoType type;
        std::string stored;
    } cases[] = {
        {NimoType::basic(NimoBasic::Int32), "2147483648"},
        {NimoType::basic(NimoBasic::Int64), "12a"},
        {NimoType::basic(NimoBasic::Bool), "yes"},
        {NimoType(TypeRegistry::find("Prize")), R"({"amount":"many"})"},
        {NimoType(TypeRegistry::find("Prize")), "{"},
    };
    for (const auto& c : cases) {
        NmSerializeObject object;
        // Starts each case with a good value, so the check shows that a failed read clears it
        // rather than leaving the old one.
        object.setValue(Value(1));
        object.type = c.type;
        object.jsonObject = c.stored;
        object.OnAfterDeserialize();
        EXPECT_TRUE(object.basicValue().empty() && !object.record<Prize>()) << c.stored;
    }
    // Each unreadable text logs exactly one line, five in all.
    EXPECT_EQ(logged.size(), std::size(cases));

    // The lowest 32-bit number still reads, while 2147483648 above, one past the highest, does
    // not.
    NmSerializeObject in32;
    in32.type = NimoType::basic(NimoBasic::Int32);
    in32.jsonObject = "-2147483648";
    in32.OnAfterDeserialize();
    EXPECT_EQ(in32.basicValue(), Value(-2147483648LL));
}

TEST_F(Serialized, AReferenceThatNamesNothingLeavesTheStoredFormAlone) {
    NmSerializeObject object;
    object.jsonObject = "kept";
    object.setValue(Value(Vec2(1, 2))); // a vector is no kind the stored form knows
    EXPECT_FALSE(object.type.namesType());
    EXPECT_EQ(object.jsonObject, "kept");
    // With no type named there is nothing to read the stored text as, so the value in memory must
    // stay.
    object.OnAfterDeserialize();
    EXPECT_EQ(object.basicValue(), Value(Vec2(1, 2)));

    NmSerializeObject emptied;
    emptied.setNmType(NmAllTypeShow::NmInt);
    emptied.setValue(Value());
    EXPECT_EQ(emptied.type.Basic(), NimoBasic::Int64) << "an empty value keeps the reference";
    EXPECT_EQ(emptied.jsonObject, "");
    EXPECT_TRUE(throughScene(emptied).basicValue().empty());
}

} // namespace
} // namespace orvex
