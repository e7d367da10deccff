#pragma once

#include "engine/base/Math.h"
#include "engine/types/DataAsset.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

template <class>
class Type;

struct FloatProperty {
    std::string name;
    float value = 0;
    static void describe(Type<FloatProperty>& type);
};
struct ColorProperty {
    std::string name;
    Color value;
    static void describe(Type<ColorProperty>& type);
};
struct VectorProperty {
    std::string name;
    glm::vec4 value{0};
    static void describe(Type<VectorProperty>& type);
};

/// Values by name that change how something is drawn: floats, colours and four-float vectors. A widget carries
/// one of its own (its property block), which wins over its material's.
class MaterialProperties {
public:
    static void describe(Type<MaterialProperties>& type);

    void setFloat(std::string_view name, float value);
    void setColor(std::string_view name, Color value);
    void setVector(std::string_view name, glm::vec4 value);
    [[nodiscard]] std::optional<float> getFloat(std::string_view name) const;
    [[nodiscard]] std::optional<Color> getColor(std::string_view name) const;
    [[nodiscard]] std::optional<glm::vec4> getVector(std::string_view name) const;
    [[nodiscard]] bool empty() const { return floats.empty() && colors.empty() && vectors.empty(); }
    void clear();

    std::vector<FloatProperty> floats;
    std::vector<ColorProperty> colors;
    std::vector<VectorProperty> vectors;
};

/// A named look for widgets: an effect ("shader") by name, a render queue and property values. Data files write
///
///     <Material name="goldGlow" shader="Custom/Glow" renderQueue="1">
///       <colors><item name="_GlowColor" value="#ffd75e"/></colors>
///     </Material>
///
/// and widgets name it: `<Sprite material="@goldGlow"/>`. The effects are drawn on the widget's geometry (see
/// `MaterialEffect`), so no shader runs. A material may be shared; changing it changes every widget that uses it.
class Material : public DataAsset, public MaterialProperties {
public:
    static void describe(Type<Material>& type);

    Material() = default;
    explicit Material(std::string shader) : shader(std::move(shader)) {}

    /// Takes another material's shader, queue and values (its own, inherited from `MaterialProperties`).
    void copyFrom(const Material& other);

    /// The effect's name; empty draws plainly.
    std::string shader;
    /// Orders what is drawn at one panel and depth: lower first. 0 is where unmaterialled widgets are.
    int renderQueue = 0;
};

} // namespace orvex
