/*
 * Keeps lists of named amounts and copies them into the material copy that the node's widget owns.
 * The setters change the stored amounts first and then run updateMaterial, which writes the full
 * lists and asks the canvas to redraw; start does the same with the amounts as they are by then. A
 * node without a widget still stores amounts but writes nothing.
 */
#include "framework/util/material/RendererMaterialEdit.h"

#include "engine/core/Node.h"
#include "engine/draw/Material.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

namespace orvex {

void RendererMaterialEdit::describe(Type<RendererMaterialEdit>& type) {
    type.field("properties", &RendererMaterialEdit::properties)
        .field("colorProperties", &RendererMaterialEdit::colorProperties)
        .field("includeChild", &RendererMaterialEdit::includeChild)
        .action("updateMaterial", &RendererMaterialEdit::updateMaterial);
}
ORVEX_TYPE(RendererMaterialEdit, Component);

Widget* RendererMaterialEdit::Render() {
    // The reference empties when the widget is destroyed, so the next call looks again; a node
    // without a widget is searched on each call.
    if (!render)
        render = node().get<Widget>();
    return render.get();
}

void RendererMaterialEdit::start() {
    updateMaterial();
}

void RendererMaterialEdit::updateMaterial() {
    Widget* widget = Render();
    if (!widget)
        return;
    Material& own = widget->ownMaterial();
    for (const PropertyShader& property : properties)
        own.setFloat(property._nameProperty, property.effectAmount);
    for (const PropertyShaderColor& property : colorProperties)
        own.setColor(property._nameProperty, property.effectAmount);
    canvas().invalidate();
}

void RendererMaterialEdit::setEffectAmount(std::string_view name, float effect) {
    // Only stores: the components below receive the amount, but no material write happens for them
    // here.
    const auto setIn = [&](RendererMaterialEdit& edit) {
        for (PropertyShader& property : edit.properties)
            if (property._nameProperty == name)
                property.effectAmount = effect;
    };
    setIn(*this);
    if (includeChild)
        for (RendererMaterialEdit* below : node().getAllInChildren<RendererMaterialEdit>())
            if (below != this)
                setIn(*below);
    updateMaterial();
}

void RendererMaterialEdit::setEffectAmount(std::string_view name, Color effect) {
    for (PropertyShaderColor& property : colorProperties)
        if (property._nameProperty == name)
            property.effectAmount = effect;
    updateMaterial();
}

} // namespace orvex
