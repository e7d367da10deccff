/*
 * Keeps the render queue of chosen materials just after, just before or equal to that of a target
 * widget. `onEnable` gathers the widgets, sets a first queue and hooks the target's `rendered`
 * signal; from then on a draw of the target reaches `resort` with the queue it was drawn at.
 * `resort` writes either to the listed materials or to those of the gathered widgets, and
 * remembers the last queue so that an unchanged one costs nothing.
 */
#include "framework/util/material/RenderQueueModifier.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

namespace orvex {

template <>
struct EnumNames<RenderType> {
    static constexpr std::pair<RenderType, std::string_view> names[] = {
        {RenderType::FRONT, "FRONT"}, {RenderType::BACK, "BACK"}, {RenderType::SAME, "SAME"}};
    static constexpr std::span<const std::pair<RenderType, std::string_view>> list = names;
};

void MatRenderOrder::describe(Type<MatRenderOrder>& type) {
    type.field("mat", &MatRenderOrder::mat).field("delta", &MatRenderOrder::delta);
}
ORVEX_TYPE(MatRenderOrder, MatRenderOrder);

void RenderQueueModifier::describe(Type<RenderQueueModifier>& type) {
    type.field("m_target", &RenderQueueModifier::m_target)
        .field("m_type", &RenderQueueModifier::m_type)
        .field("runOnUpdateObjectRender", &RenderQueueModifier::runOnUpdateObjectRender)
        .field("sharedMat", &RenderQueueModifier::sharedMat)
        .field("isIncludeChild", &RenderQueueModifier::isIncludeChild)
        .field("mats", &RenderQueueModifier::mats);
}
ORVEX_TYPE(RenderQueueModifier, Component);

void RenderQueueModifier::gather() {
    // Cleared first, so gathering again from `start` replaces the list instead of doubling it.
    _renderers.clear();
    for (Widget* widget : node().getAllInChildren<Widget>())
        _renderers.emplace_back(widget);
    gathered = true;
}

std::vector<Widget*> RenderQueueModifier::selected() const {
    std::vector<Widget*> chosen;
    for (const Ref<Widget>& renderer : _renderers) {
        Widget* widget = renderer.get();
        // Skips widgets destroyed since gathering, and the target itself: moving its queue would
        // feed back into the next draw and push the queue on each time.
        if (!widget || widget == m_target.get())
            continue;
        // Without `isIncludeChild` only widgets on this very node count.
        if (isIncludeChild || &widget->node() == &node())
            chosen.push_back(widget);
    }
    return chosen;
}

void RenderQueueModifier::hook() {
    // The old connection goes first, so at most one is held, and none remains when there is no
    // target.
    hooked.reset();
    // The callback holds a `Ref` instead of a bare `this`, so a draw that comes after this
    // component is destroyed finds null and does nothing.
    if (Widget* target = m_target.get())
        hooked = target->rendered.connect([self = Ref<RenderQueueModifier>(this)](Widget&, const DrawContext& drawn) {
            if (auto* modifier = self.get())
                modifier->resort(drawn.key.renderQueue);
        });
}

void RenderQueueModifier::setTarget(Widget* pTarget) {
    if (pTarget == m_target.get())
        return;
    // Stored even while inactive; `onEnable` then makes the connection.
    m_target = pTarget;
    if (activeAndEnabled())
        hook();
    else
        hooked.reset();
}

void RenderQueueModifier::resort(int renderQueue) {
    // With `runOnUpdateObjectRender` on, each draw passes and is counted. With it off, only the
    // draw that finds `index` at 0 passes, and later ones return.
    if (runOnUpdateObjectRender)
        ++index;
    else if (index == 0)
        index = 1;
    else
        return;
    // A target drawn at 3000 with BACK gives 2999, and a listed material with delta 5 then gets
    // 3004.
    const int offset = m_type == RenderType::FRONT ? 1 : m_type == RenderType::BACK ? -1 : 0;
    const int queue = renderQueue + offset;
    // Without this check each passing draw would invalidate the canvas again, and so ask for yet
    // another draw.
    if (queue == _lastQueue)
        return;
    _lastQueue = queue;
    if (isHaveMat()) {
        for (MatRenderOrder& entry : mats)
            if (Material* material = entry.mat.get())
                material->renderQueue = queue + entry.delta;
    } else {
        for (Widget* widget : selected()) {
            // A widget's own material is changed for it alone; a shared one changes for whatever
            // else uses it.
            if (!sharedMat)
                widget->ownMaterial().renderQueue = queue;
            else if (Material* material = widget->material.get())
                material->renderQueue = queue;
        }
    }
    canvas().invalidate();
}

void RenderQueueModifier::onEnable() {
    // Forgets the last queue, so the next `resort` writes again even if the target's queue is the
    // same as before.
    _lastQueue = 0;
    Widget* target = m_target.get();
    if (!target)
        return;
    // Fills the list here if `start` has not done so yet, since the placement below needs it.
    if (!gathered)
        gather();
    // Placed before the target is first drawn, at the target's own queue.
    if (target->activeAndEnabled()) {
        // A target without a material counts as queue 0. The FRONT or BACK step is not added yet,
        // and without listed or shared materials nothing is written until `resort`.
        const int queue = target->material ? target->material->renderQueue : 0;
        if (isHaveMat()) {
            for (MatRenderOrder& entry : mats)
                if (Material* material = entry.mat.get())
                    material->renderQueue = queue + entry.delta;
        } else if (sharedMat) {
            for (Widget* widget : selected())
                if (Material* material = widget->material.get())
                    material->renderQueue = queue;
        }
    }
    hook();
}

void RenderQueueModifier::onDisable() {
    // Stops following the target; queues already written stay as they are.
    hooked.reset();
}

void RenderQueueModifier::start() {
    gather();
}

} // namespace orvex
