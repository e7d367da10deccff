/*
 * Passes a widget's alpha on to a skeleton through one subscription to the widget's changed
 * signal. hook makes that subscription on enabling, or when the target is replaced while active,
 * and onDisable drops it.
 */
#include "framework/util/material/SkeletonRigBindingAlpha.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Widget.h"

namespace orvex {

void SkeletonRigBindingAlpha::describe(Type<SkeletonRigBindingAlpha>& type) {
    type.field("target", &SkeletonRigBindingAlpha::target).action("updateAlpha", &SkeletonRigBindingAlpha::updateAlpha);
}
ORVEX_TYPE(SkeletonRigBindingAlpha, Component);

void SkeletonRigBindingAlpha::hook() {
    // Dropped first, so that a null or destroyed target leaves nothing connected.
    hooked.reset();
    if (Widget* widget = target.get())
        hooked = widget->changed.connect([self = Ref<SkeletonRigBindingAlpha>(this)](Widget&) {
            if (auto* binding = self.get())
                binding->updateAlpha();
        });
}

void SkeletonRigBindingAlpha::setTarget(Widget* value) {
    if (value == target.get())
        return;
    target = value;
    if (activeAndEnabled())
        hook();
    else
        hooked.reset();
}

void SkeletonRigBindingAlpha::updateAlpha() {
    const Widget* widget = target.get();
    if (!widget)
        return;
    if (auto* skeleton = node().get<SkeletonAnimation>())
        skeleton->setSkeletonAlpha(widget->alpha());
}

// Only connects: the skeleton keeps its alpha until the target next changes or updateAlpha is
// called.
void SkeletonRigBindingAlpha::onEnable() {
    hook();
}

void SkeletonRigBindingAlpha::onDisable() {
    hooked.reset();
}

} // namespace orvex
