/*
 * Stores named amounts and writes them into the widget's property block whenever the widget raises
 * its rendered signal. The setters touch only the stored lists and invalidate the canvas, so a new
 * amount reaches the block at the next drawing, through editMat.
 */
#include "framework/util/material/WidgetEditMaterial.h"

#include "engine/core/Node.h"
#include "engine/draw/Material.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace orvex {

void WidgetEditMaterial::describe(Type<WidgetEditMaterial>& type) {
    type.field("properties", &WidgetEditMaterial::properties)
        .field("colorProperties", &WidgetEditMaterial::colorProperties)
        .field("includeChild", &WidgetEditMaterial::includeChild)
        .field("cacheIndex", &WidgetEditMaterial::cacheIndex)
        .action("setEffectAmountCache", &WidgetEditMaterial::setEffectAmountCache);
}
ORVEX_TYPE(WidgetEditMaterial, Component);

void WidgetEditMaterial::start() {
    // Connects to the widget the node has at this moment; without one, amounts are stored but no
    // drawing pushes them.
    if (auto* widget = node().get<Widget>())
        hooked = widget->rendered.connect([self = Ref<WidgetEditMaterial>(this)](Widget& drawn, const DrawContext&) {
            if (const auto* edit = self.get())
                edit->editMat(drawn.properties);
        });
}

void WidgetEditMaterial::editMat(MaterialProperties& mat) const {
    for (const PropertyShader& property : properties)
        mat.setFloat(property._nameProperty, property.effectAmount);
    for (const PropertyShaderColor& property : colorProperties)
        mat.setColor(property._nameProperty, property.effectAmount);
}

void WidgetEditMaterial::setEffectAmount(int index, float effect) {
    // With three entries, 0 to 2 are accepted; -1 and 3 return before a redraw is asked for.
    if (index < 0 || std::size_t(index) >= properties.size())
        return;
    properties[std::size_t(index)].effectAmount = effect;
    canvas().invalidate();
}

// Leaves the redraw to the caller, which asks once after the whole subtree is set.
void WidgetEditMaterial::setOwnFloat(std::string_view name, float effect) {
    for (PropertyShader& property : properties)
        if (property._nameProperty == name)
            property.effectAmount = effect;
}

void WidgetEditMaterial::setEffectAmount(std::string_view name, float effect) {
    setOwnFloat(name, effect);
    // Uses setOwnFloat below, so the includeChild of those components is not consulted and none of
    // them searches its own subtree again.
    if (includeChild)
        for (WidgetEditMaterial* below : node().getAllInChildren<WidgetEditMaterial>())
            if (below != this)
                below->setOwnFloat(name, effect);
    canvas().invalidate();
}

void WidgetEditMaterial::setEffectAmount(std::string_view name, Color effect) {
    for (PropertyShaderColor& property : colorProperties)
        if (property._nameProperty == name)
            property.effectAmount = effect;
    canvas().invalidate();
}

void WidgetEditMaterial::setEffectAmountCache(float effect) {
    setEffectAmount(cacheIndex, effect);
}

} // namespace orvex
