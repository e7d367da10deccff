/*
 * Stores material values as three lists of name and value pairs, and describes them to the type
 * system so that they can be read and written by field name. The typed setters and getters share
 * two templates that search a list linearly by name. A Material adds a shader name and a render
 * queue to those lists.
 */
#include "engine/draw/Material.h"

#include "engine/types/Type.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvex {
namespace {

// P is one of the property structs. The braces in push_back fill it by position, so `name` must
// stay declared before `value`.
template <class P, class V>
void put(std::vector<P>& list, std::string_view name, V value) {
    const auto found = std::ranges::find(list, name, &P::name);
    if (found != list.end())
        found->value = value;
    else
        list.push_back({std::string(name), value});
}

// Returns a copy, so the value outlives later changes to the list.
template <class P>
auto get(const std::vector<P>& list, std::string_view name) -> std::optional<decltype(P::value)> {
    // The last of a name wins, as when a data file repeats one.
    const auto found = std::ranges::find(list.rbegin(), list.rend(), name, &P::name);
    if (found == list.rend())
        return std::nullopt;
    return found->value;
}

} // namespace

void FloatProperty::describe(Type<FloatProperty>& type) {
    type.field("name", &FloatProperty::name).field("value", &FloatProperty::value);
}
ORVEX_TYPE(FloatProperty, FloatProperty);

void ColorProperty::describe(Type<ColorProperty>& type) {
    type.field("name", &ColorProperty::name).field("value", &ColorProperty::value);
}
ORVEX_TYPE(ColorProperty, ColorProperty);

// The vector is exposed as one line of text rather than as a field. Text that cannot be read
// leaves all four components at 0, because the value is reset before parsing.
void VectorProperty::describe(Type<VectorProperty>& type) {
    type.field("name", &VectorProperty::name)
        .property(
            "value",
            [](const VectorProperty& p) {
                return fmt::format("{} {} {} {}", p.value.x, p.value.y, p.value.z, p.value.w);
            },
            [](VectorProperty& p, const std::string& text) {
                // "x y [z [w]]": what is missing is 0.
                p.value = glm::vec4(0);
                Vec3 xyz{};
                std::string_view rest = trimText(text);
                // Used when the whole text does not parse as a Vec3: "1 2 3 4" is split at its
                // last separator into "1 2 3" and "4". Both parts must parse, or the value stays
                // 0.
                const auto last = rest.find_last_of(" \t,");
                double w = 0;
                if (parseText(rest, xyz)) {
                    p.value = glm::vec4(xyz, 0);
                } else if (last != std::string_view::npos && parseText(rest.substr(0, last), xyz) &&
                           parseText(rest.substr(last + 1), w)) {
                    p.value = glm::vec4(xyz, float(w));
                }
            });
}
ORVEX_TYPE(VectorProperty, VectorProperty);

void MaterialProperties::describe(Type<MaterialProperties>& type) {
    type.field("floats", &MaterialProperties::floats)
        .field("colors", &MaterialProperties::colors)
        .field("vectors", &MaterialProperties::vectors);
}
ORVEX_TYPE(MaterialProperties, MaterialProperties);

void MaterialProperties::setFloat(std::string_view name, float value) {
    put(floats, name, value);
}

void MaterialProperties::setColor(std::string_view name, Color value) {
    put(colors, name, value);
}

void MaterialProperties::setVector(std::string_view name, glm::vec4 value) {
    put(vectors, name, value);
}

// An absent name gives nothing, which differs from a stored 0. MaterialValues relies on that
// difference to decide when to look further.
std::optional<float> MaterialProperties::getFloat(std::string_view name) const {
    return get(floats, name);
}

std::optional<Color> MaterialProperties::getColor(std::string_view name) const {
    return get(colors, name);
}

std::optional<glm::vec4> MaterialProperties::getVector(std::string_view name) const {
    return get(vectors, name);
}

// Names each list, as empty() does, so a list added to the class must be added to both.
void MaterialProperties::clear() {
    floats.clear();
    colors.clear();
    vectors.clear();
}

// The lists belong to the MaterialProperties base and are described here beside Material's own
// fields, under the same names as in MaterialProperties::describe.
void Material::describe(Type<Material>& type) {
    type.field("shader", &Material::shader)
        .field("renderQueue", &Material::renderQueue)
        .field("floats", &MaterialProperties::floats)
        .field("colors", &MaterialProperties::colors)
        .field("vectors", &MaterialProperties::vectors);
}
ORVEX_TYPE(Material, DataAsset);

void Material::copyFrom(const Material& other) {
    shader = other.shader;
    renderQueue = other.renderQueue;
    // Assigning through the base replaces the lists whole, without merging, and leaves the
    // DataAsset part of this object as it was.
    static_cast<MaterialProperties&>(*this) = other;
}

} // namespace orvex
