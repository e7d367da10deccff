#pragma once

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "framework/util/material/PropertyShader.h"

#include <string_view>
#include <vector>

namespace orvex {

class MaterialProperties;
template <class>
class Type;

/// Pushes named float and colour values into the material values of the widget on its node, each time that
/// widget is drawn. The values go into the widget's own block (`Widget::properties`), never into a shared
/// material. Button feedback and material actions animate them by name.
class WidgetEditMaterial : public Component {
public:
    static void describe(Type<WidgetEditMaterial>& type);

    std::vector<PropertyShader> properties;
    std::vector<PropertyShaderColor> colorProperties;
    /// Float changes by name also reach the `WidgetEditMaterial`s on the active nodes below.
    bool includeChild = false;
    /// The entry of `properties` that `setEffectAmountCache` writes.
    int cacheIndex = 0;

    [[nodiscard]] std::vector<PropertyShader>& Properties() { return properties; }
    [[nodiscard]] std::vector<PropertyShaderColor>& ColorProperties() { return colorProperties; }
    [[nodiscard]] bool IncludeChild() const { return includeChild; }
    void setIncludeChild(bool value) { includeChild = value; }

    /// Sets the amount of entry `index` of `properties`; an index outside the list changes nothing.
    void setEffectAmount(int index, float effect);
    /// Sets every float property of that exact name; with `includeChild`, those of every `WidgetEditMaterial` on
    /// an active node of this node's subtree too (this one first, then in tree order).
    void setEffectAmount(std::string_view name, float effect);
    /// Sets every colour property of this component alone of that name.
    void setEffectAmount(std::string_view name, Color effect);
    /// Sets entry `cacheIndex`, for scene bindings that pass one value.
    void setEffectAmountCache(float effect);

    /// Writes the floats, then the colours, in list order, into `mat`; the widget's drawing calls it.
    void editMat(MaterialProperties& mat) const;

protected:
    void start() override;

private:
    /// Sets the float properties of that name here alone.
    void setOwnFloat(std::string_view name, float effect);

    Subscription hooked;
};

} // namespace orvex
