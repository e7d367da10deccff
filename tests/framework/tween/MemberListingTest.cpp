/*
 * Lists the members of a node's components by value type and checks both the text shown for each
 * reference and what reading or writing through it does. Two listings are compared: the one for
 * actions, which offers getters, fields and properties, and the one for tweens, which also offers
 * setters and accepts plain objects without a node. Members come from the describe()
 * registrations, so a member that is not registered there cannot be listed.
 */
#include "support/Fresh.h"

#include "framework/Painted.h"
#include "framework/actions/MethodExtension.h"
#include "framework/tween/NimoTweenUltis.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using testing::Faded;
using testing::Painted;

/// A component that inherits `Painted`'s members and adds a property of each kind and a colour method.
class Gauge : public Painted {
public:
    Color shade() const { return color; }
    void paint(Color value) { color = value; }
    // Takes and returns a colour, so it is neither a plain getter nor a setter. The tests use it
    // to tell the listings apart.
    Color paint2(Color value) { return value; }
    // A double on purpose, so that "share" must not turn up when float properties are asked for.
    double ratio = 0.5;

    static void describe(Type<Gauge>& type) {
        type.property("tint", &Gauge::shade, &Gauge::paint)
            .property(
                "share", [](const Gauge& g) { return g.ratio; }, [](Gauge& g, double v) { g.ratio = v; })
            .action("shade", &Gauge::shade)
            .action("paint", &Gauge::paint)
            .action("paint2", &Gauge::paint2);
    }
};
ORVEX_TYPE(Gauge, Painted);

/// An object of no node whose own actions a tween endpoint can name.
class Meter : public Object {
public:
    float value = 3;
    float read() const { return value; }
    void write(float v) { value = v; }
    static void describe(Type<Meter>& type) { type.action("read", &Meter::read).action("write", &Meter::write); }
};
ORVEX_TYPE(Meter, Meter);

class MemberListings : public testing::Fresh {
protected:
    Node& node = world().createRoot("gauge");

    template <class List>
    static std::vector<std::string> texts(const List& list) {
        // The result is dereferenced unchecked, which holds because the list passed in is never
        // null here. A null list gives an empty result, as the first test shows.
        return *MethodExtension::convertToStringMethods(&list);
    }
    static std::vector<std::string> tweenTexts(const std::vector<NimoTween::NimoMethodInfo>& list) {
        return *NimoTweenUltis::convertToStringMethods(&list);
    }
};

// Faded is added before Gauge and is listed first. Members that Gauge inherits carry the name of
// the type that declares them, so its glow reads "Painted.glow:".
TEST_F(MemberListings, ActionReferencesFollowTheComponentsAndNameTheDeclaringType) {
    node.add<Faded>();
    node.add<Gauge>();
    EXPECT_THAT(texts(MethodExtension::getAllNmMethodReturnType(node, typeid(float))), ElementsAre("Painted.level()"));
    EXPECT_THAT(texts(MethodExtension::getAllNmMethodReturnType(node, typeid(Color))), ElementsAre("Gauge.shade()"));
    EXPECT_THAT(texts(MethodExtension::getAllNmFieldreturnType(node, typeid(float))),
                ElementsAre("Faded.alpha:", "Painted.glow:"));
    // Exactly the type: a double property is not a float one, and the transform's are vectors.
    EXPECT_THAT(texts(MethodExtension::getAllNmPropertyreturnType(node, typeid(float))), ElementsAre());
    EXPECT_THAT(texts(MethodExtension::getAllNmPropertyreturnType(node, typeid(Color))), ElementsAre("Gauge.tint:"));
    // The node's own Transform is searched too, which is why vectors are found although neither
    // added component has one.
    EXPECT_THAT(texts(MethodExtension::getAllNmPropertyreturnType(node, typeid(Vec3))),
                ElementsAre("Transform.position:", "Transform.localPosition:", "Transform.eulerAngles:",
                            "Transform.localEulerAngles:", "Transform.localScale:", "Transform.lossyScale:"));
    // This listing goes by return type alone and so includes paint2, which takes an argument. The
    // Nm variant above leaves it out.
    const auto methods = MethodExtension::getAllMethodReturnType<Color>(node);
    EXPECT_THAT(*MethodExtension::convertToStringMethods(&methods), ElementsAre("Gauge.shade()", "Gauge.paint2()"));
    EXPECT_FALSE(MethodExtension::convertToStringMethods(
        static_cast<const std::vector<NimoReflectionSupport::NimoMethodInfo>*>(nullptr)));
}

TEST_F(MemberListings, ListedReferencesReadTheirMemberOnTheNode) {
    auto& gauge = node.add<Gauge>();
    gauge.glow = 0.25f;
    gauge.color = Color(0.1f, 0.2f, 0.3f, 1);
    for (const auto& reference : MethodExtension::getAllNmFieldreturnType(node, typeid(float))) {
        // Starts at a value the field does not hold, so a read that wrote nothing would be
        // noticed.
        float read = -1;
        EXPECT_TRUE(reference.getValue(read));
        // Exact comparison is fine because 0.25 has an exact binary form.
        EXPECT_EQ(read, 0.25f);
    }
    const auto tints = NimoTweenUltis::getAllNmPropertyreturnType(node, typeid(Color));
    ASSERT_EQ(tints.size(), 1u);
    // Writing through the reference calls the property's setter, paint(), which stores into the
    // inherited color field. That is why the change shows on the gauge itself.
    tints[0].setValue(Color(1, 0, 0, 1));
    EXPECT_EQ(gauge.color, Color(1, 0, 0, 1));
    EXPECT_EQ(tints[0].getValue<Color>(), Color(1, 0, 0, 1));
}

// Tween texts mark the kind of member with "()", "[Field]" or "[Prop]", where the action listing
// ends fields and properties with a colon.
TEST_F(MemberListings, TweenReferencesOfferSettersAndPlainObjects) {
    node.add<Gauge>();
    EXPECT_THAT(tweenTexts(NimoTweenUltis::getAllNmMethodSetterType(node, typeid(float))),
                ElementsAre("Painted.receive()"));
    // A setter has no result: `paint2` returns its colour and is left out.
    EXPECT_THAT(tweenTexts(NimoTweenUltis::getAllNmMethodSetterType(node, typeid(Color))),
                ElementsAre("Gauge.paint()"));
    EXPECT_THAT(tweenTexts(NimoTweenUltis::getAllNmFieldType(node, typeid(Color))),
                ElementsAre("Painted.color[Field]"));
    EXPECT_THAT(tweenTexts(NimoTweenUltis::getAllNmPropertyreturnType(node, typeid(Color))),
                ElementsAre("Gauge.tint[Prop]"));

    // Lives on the stack and belongs to no node. The references below point at this very object,
    // so it has to outlive them.
    Meter meter;
    const auto getters = NimoTweenUltis::getAllNmMethodType(meter, typeid(float));
    // Only read() qualifies: write() returns nothing and is found by the setter search instead.
    ASSERT_EQ(getters.size(), 1u);
    // A reference keeps a plain object in targetNormal and leaves target, the side used for nodes,
    // empty.
    EXPECT_FALSE(getters[0].target);
    EXPECT_EQ(getters[0].targetNormal.get(), &meter);
    EXPECT_EQ(getters[0].getValue<float>(), 3);
    const auto setters = NimoTweenUltis::getAllNmMethodSetterType(meter, typeid(float));
    ASSERT_EQ(setters.size(), 1u);
    // The argument has to be a float like the parameter of write(), hence the suffix.
    setters[0].setValue(7.0f);
    EXPECT_EQ(meter.value, 7);
    // The text can also be made from a registered method alone, found by type and method name
    // without an object.
    EXPECT_EQ(NimoTweenUltis::convertToStringMethod(*TypeRegistry::find("Meter")->action("write")), "Meter.write()");
}

} // namespace
} // namespace orvex
