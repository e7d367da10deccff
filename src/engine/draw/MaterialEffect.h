#pragma once

#include "engine/draw/DisplayList.h"
#include "engine/draw/Material.h"

#include <string_view>

namespace orvex {

/// A property as a widget's material shows it: the widget's own block first, then the material.
class MaterialValues {
public:
    MaterialValues(const Material& material, const MaterialProperties* block) : material(material), block(block) {}

    [[nodiscard]] float getFloat(std::string_view name, float fallback = 0) const;
    [[nodiscard]] Color getColor(std::string_view name, Color fallback = {}) const;
    [[nodiscard]] glm::vec4 getVector(std::string_view name, glm::vec4 fallback = glm::vec4(0)) const;

private:
    const Material& material;
    const MaterialProperties* block;
};

/// What a material's shader name stands for: an effect worked on the triangles that a widget put in the display
/// list, since nothing is drawn with shaders. The effects:
///
/// - "Custom/Cropped": shows the part of the picture that "_FillAmount" (0 to 1) covers, cutting the geometry and
///   its texture coordinates. "_TypeFill" 0 crops across, growing from "_MidPoint" x (0 left, 0.5 centre, 1
///   right); 1 crops up or down from "_MidPoint" y (0 bottom); 2 sweeps clockwise from the top around the centre.
/// - "Custom/Fill": tints with "_FillColor" by the strength "_FillPhase" (0 untinted): the picture is multiplied
///   towards the colour and an additive copy in the colour, as strong as the phase, lies over it.
/// - "Custom/Glow": an additive copy in "_GlowColor" (its alpha the strength), "_GlowSize" canvas units larger
///   on every side (4 when not set), over the widget.
class MaterialEffect {
public:
    virtual ~MaterialEffect() = default;
    /// Reworks the items [first, end) of `list`, which one widget has just added.
    virtual void apply(DisplayList& list, int first, int end, const MaterialValues& values) const = 0;
};

/// The effect of a shader name; null for a name that has none.
[[nodiscard]] const MaterialEffect* findEffect(std::string_view shader);

/// Works `material`'s effect, with `block` over its values, on the items [first, end). A shader name without an
/// effect draws plainly and is logged once.
void applyMaterial(DisplayList& list, int first, int end, const Material& material, const MaterialProperties* block);

} // namespace orvex
