#include "engine/widgets/Canvas.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/World.h"
#include "engine/draw/MaterialEffect.h"
#include "engine/draw/RenderDevice.h"
#include "engine/types/Type.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <glm/gtc/matrix_transform.hpp>

namespace orvex {

void UIRoot::describe(Type<UIRoot>&) {}
ORVEX_TYPE(UIRoot, Component);

void UIRoot::awake() {
    node().setLocalScale(1 / Canvas::unitsPerWorldUnit);
}

Canvas& canvas() {
    return runLocal<Canvas>();
}

void Canvas::setOutput(Vec2 pixels) {
    const Viewport next = Viewport::letterbox(pixels);
    if (next.output == view.output && next.scale == view.scale)
        return;
    view = next;
    invalidate();
}

bool Canvas::needsDraw() const {
    return changes != drawnChanges || Node::transformEpoch() != drawnEpoch;
}

namespace {

struct Inherited {
    DrawKey key;
    float alpha = 1;
    /// Colour from widgets that tint what is below them; its alpha is unused.
    Color tint{};
    std::optional<Rect> clip;
};

} // namespace

void Canvas::collect(Node& node, DisplayList& out, std::vector<DrawnBy>* drawnBy) {
    struct Walker {
        Canvas& canvas;
        DisplayList& out;
        std::vector<DrawnBy>* drawnBy;
        /// The children still to visit of each node on the way down.
        std::vector<Node*> walking{};
        const Matrix toCanvasUnits = glm::scale(Matrix(1), Vec3(unitsPerWorldUnit));

        /// A widget drawn plainly (no render callback, listener or material) whose own state says its items
        /// may be kept.
        [[nodiscard]] bool keepable(const Widget& widget) const {
            return canvas.keeping && !widget.onRender && widget.rendered.empty() && !widget.material &&
                   widget.keepsItems();
        }
        /// Adds the items that the widget's last drawing added, when they are still what it would add here.
        bool addKept(Widget& widget, const DrawContext& context) {
            const Widget::Kept& kept = widget.kept;
            if (!kept.valid || kept.revision != widget.revision || kept.era != canvas.era || kept.key != context.key ||
                kept.pixelScale != context.pixelScale || kept.tint != context.tint || kept.clip != context.clip ||
                kept.toCanvas != context.toCanvas || !keepable(widget))
                return false;
            out.add(kept.items);
            ++canvas.keptCount;
            return true;
        }
        /// After a fill: keeps what it added, for the next drawing, when it may be kept.
        void keep(Widget& widget, const DrawContext& context, int first, std::uint64_t revision) {
            if (!canvas.keeping)
                return; // a build afresh leaves what is kept alone
            Widget::Kept& kept = widget.kept;
            kept.valid = keepable(widget);
            if (!kept.valid) {
                kept.items.clear();
                return;
            }
            out.keep(first, out.size(), kept.items);
            kept.key = context.key;
            kept.toCanvas = context.toCanvas;
            kept.tint = context.tint;
            kept.clip = context.clip;
            kept.pixelScale = context.pixelScale;
            // As it was before the fill: a fill that asks for one more frame is filled again at that frame.
            kept.revision = revision;
            kept.era = canvas.era;
            ++canvas.filledCount;
        }

        void visit(Node& at, Inherited inherited) {
            if (!at.activeInScene())
                return;
            if (auto* group = at.get<Panel>(); group && group->enabled()) {
                inherited.key.panel = group->depth();
                inherited.alpha *= group->alpha();
                if (group->clipping)
                    inherited.clip = group->canvasClip();
            }
            if (auto* widget = at.get<Widget>(); widget && widget->activeAndEnabled()) {
                if (widget->anchored())
                    widget->updateAnchors();
                const float alpha = inherited.alpha * widget->alpha();
                if (alpha > 0.001f) {
                    const Matrix toCanvas = toCanvasUnits * at.worldMatrix();
                    const Material* material = widget->material.get();
                    DrawContext context{out,
                                        {inherited.key.panel, widget->depth(), material ? material->renderQueue : 0},
                                        toCanvas,
                                        (widget->color() * inherited.tint).withAlpha(alpha),
                                        inherited.clip,
                                        canvas.view.scale * glm::length(Vec3(toCanvas[0]))};
                    const int first = out.size();
                    if (!addKept(*widget, context)) {
                        const std::uint64_t revision = widget->revision;
                        const DrawContext asked = context;
                        widget->fill(context);
                        if (widget->onRender)
                            widget->onRender(*widget, context);
                        widget->rendered(*widget, context);
                        // The render callback may have changed the values, so the effect comes last.
                        if ((material = widget->material.get()))
                            applyMaterial(out, first, out.size(), *material, &widget->properties);
                        keep(*widget, asked, first, revision);
                    }
                    if (drawnBy && out.size() > first)
                        drawnBy->push_back({widget, first, out.size()});
                }
                inherited.alpha = alpha;
                if (widget->tintsChildren)
                    inherited.tint = inherited.tint * widget->color();
            }
            // The children as they are now, in one buffer for the whole walk: a fill may change the tree.
            std::vector<Node*>& children = walking;
            const std::size_t from = children.size();
            for (std::size_t index = 0; index < at.childCount(); ++index)
                children.push_back(at.child(index));
            const std::size_t end = children.size();
            for (std::size_t index = from; index < end; ++index)
                visit(*children[index], inherited);
            children.resize(from);
        }
    };
    Walker{*this, out, drawnBy}.visit(node, Inherited{});
}

void Canvas::build(DisplayList& out) {
    out.clear();
    keptCount = filledCount = 0;
    for (Node* root : world().roots())
        collect(*root, out, nullptr);
}

void Canvas::build(DisplayList& out, std::vector<DrawnBy>& drawnBy) {
    out.clear();
    drawnBy.clear();
    keptCount = filledCount = 0;
    for (Node* root : world().roots())
        collect(*root, out, &drawnBy);
}

void Canvas::buildAfresh(DisplayList& out) {
    keeping = false;
    build(out);
    keeping = true;
}

bool Canvas::keptMatchesFresh() {
    if (undrawn || needsDraw())
        return true; // the last list is not what the screen shows; nothing to compare
    DisplayList fresh;
    buildAfresh(fresh);
    fresh.batch(view);
    if (fresh.footprints() == list.footprints())
        return true;
    logError("The display list kept between frames differs from one built afresh: {} items drawn, {} afresh",
             list.footprints().size(), fresh.footprints().size());
    return false;
}

const DisplayList::Stats& Canvas::draw(RenderDevice& device, bool force) {
    const auto [width, height] = device.outputSize();
    setOutput({float(width), float(height)});
    if (!force && !needsDraw() && !undrawn) {
        drawnAreas.clear();
        return stats;
    }
    prepare(true);
    undrawn = false;
    const auto r = std::uint8_t(background.r * 255), g = std::uint8_t(background.g * 255),
               b = std::uint8_t(background.b * 255);
    const PixelRect output{0, 0, width, height};
    const bool partly = !force && !whole && device.keepsPicture() && drawnOn.get() == &device &&
                        drawnView.output == view.output && drawnView.scale == view.scale &&
                        drawnView.offset == view.offset && drawnBackground == background;
    drawnAreas.clear();
    if (partly)
        drawnAreas = changedAreas(drawnPrints, list.footprints(), output);
    std::int64_t changed = 0;
    for (const PixelRect& area : drawnAreas)
        changed += areaOf(area);
    // Past about half the output, one pass over all of it costs less than several over its parts.
    if (partly && changed * 2 < areaOf(output)) {
        for (const PixelRect& area : drawnAreas)
            device.clearArea(area, r, g, b, 255);
        if (!drawnAreas.empty()) {
            list.submit(device, drawnAreas);
            device.presentAreas(drawnAreas);
        }
    } else {
        drawnAreas.assign(1, output);
        device.clear(r, g, b, 255);
        list.submit(device);
        device.present();
    }
    drawnPrints = list.footprints();
    drawnView = view;
    drawnBackground = background;
    drawnOn = Ref<RenderDevice>(&device);
    whole = false;
    return stats;
}

const DisplayList::Stats& Canvas::drawSettled(RenderDevice& device) {
    draw(device, true);
    for (int look = 0; look < 3 && needsDraw(); ++look)
        draw(device);
    // A picture is taken only so; it is where a widget whose look changed without telling it would show.
    keptMatchesFresh();
    return stats;
}

const DisplayList::Stats& Canvas::prepare(bool force) {
    if (!force && !needsDraw())
        return stats;
    // A change made while building (a render callback that moves another widget's queue) draws once more.
    const auto seen = changes;
    build(list);
    drawnChanges = seen;
    drawnEpoch = Node::transformEpoch();
    stats = list.batch(view);
    undrawn = true;
    return stats;
}

} // namespace orvex
