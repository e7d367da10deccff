#pragma once

#include "engine/core/Component.h"
#include "framework/util/material/PropertyShader.h"

#include <string_view>
#include <vector>

namespace orvex {

class Widget;
template <class>
class Type;

/// Sets named float and colour values on the own material copy of the widget on its node (see
/// `Widget::ownMaterial`), when it starts and whenever its setters run; a shared material is never changed.
class RendererMaterialEdit : public Component {
public:
    static void describe(Type<RendererMaterialEdit>& type);

    std::vector<PropertyShader> properties;
    std::vector<PropertyShaderColor> colorProperties;
    /// Float changes by name also reach the `RendererMaterialEdit`s on the active nodes below; those push their
    /// new amounts into their materials when they start or their own setters run.
    bool includeChild = false;

    [[nodiscard]] std::vector<PropertyShader>& Properties() { return properties; }
    [[nodiscard]] bool IncludeChild() const { return includeChild; }
    void setIncludeChild(bool value) { includeChild = value; }
    /// The widget on this node, looked up on first use and kept while it lives.
    [[nodiscard]] Widget* Render();

    /// Sets every float property of that name (with `includeChild`, below as well), then `updateMaterial`.
    void setEffectAmount(std::string_view name, float effect);
    /// Sets this component's colour properties of that name, then `updateMaterial`.
    void setEffectAmount(std::string_view name, Color effect);
    /// Writes the floats, then the colours, in list order, into the widget's own material copy.
    void updateMaterial();

protected:
    void start() override;

private:
    Ref<Widget> render;
};

} // namespace orvex
