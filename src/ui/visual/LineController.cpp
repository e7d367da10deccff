/*
 * Draws connected line segments from a pool of `Line` widgets, either growing them point by point
 * or stretching them between scene nodes. `setPoints` stores the points, `startDraw` takes a copy
 * and prepares segments and markers, and `update` advances the drawing. Both modes share
 * `cacheLine`, where an inactive node means a free segment; `_lines` only lists the segments of
 * the current drawing. Alpha, queue and depth are applied across the pool, and `LineFade` animates
 * the alpha as an action.
 */
#include "ui/visual/LineController.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/draw/Material.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "ui/visual/Line.h"

namespace orvex {

void LineController::describe(Type<LineController>& type) {
    type.field("_nodePoint", &LineController::_nodePoint)
        .field("_speed", &LineController::_speed)
        .field("templateLine", &LineController::templateLine)
        .field("_nodeLine", &LineController::_nodeLine)
        .field("isLocal", &LineController::isLocal)
        .property("Alpha", &LineController::Alpha, &LineController::setAlpha)
        .property("RenderQueue", &LineController::RenderQueue, &LineController::setRenderQueue)
        .property("SortOrder", &LineController::SortOrder, &LineController::setSortOrder)
        .action("startDraw", &LineController::startDraw)
        .action("setRenderOrder", &LineController::setRenderOrder)
        .action("intialLineNow", &LineController::intialLineNow)
        .action("clearLine", &LineController::clearLine);
}
ORVEX_TYPE(LineController, Component);

// Constructor and destructor are defined here, where `Material` is complete: the header only
// declares it, and destroying `ownMaterials` needs the full type.
LineController::LineController() = default;

LineController::~LineController() = default;

void LineController::awake() {
    clearLine();
    intialLineNow();
    // Widgets are gathered after the first segments are made, so those are part of the search.
    // Segments that `obtainLine` makes later are not added to this list.
    _allRenders.clear();
    for (Widget* widget : node().getAllInChildren<Widget>(true))
        _allRenders.emplace_back(widget);
}

void LineController::clearLine() {
    // Walking from the back means that each erase removes the last element and shifts nothing.
    for (std::size_t i = cacheLine.size(); i-- > 0;) {
        if (Line* line = cacheLine[i].get())
            line->node().destroyImmediate();
        cacheLine.erase(cacheLine.begin() + std::ptrdiff_t(i));
    }
}

void LineController::intialLineNow() {
    // Four nodes make three segments. Starting at 1 avoids computing `size() - 1`, which would
    // wrap around for an empty list.
    for (std::size_t i = 1; i < _nodePoint.size(); ++i) {
        Line& line = makeLine();
        line.setUseWorldSpace(true);
        cacheLine.emplace_back(&line);
    }
}

Line& LineController::makeLine() {
    // A copy of the template sits on this node's origin, so that points in this node's space land where they
    // should; without a template a plain line stands in.
    if (!templateLine || !templateLine->node().alive())
        return node().addChild("line").add<Line>();
    Node& made = templateLine->node().cloneUnder(&node());
    made.setLocalPosition(Vec3(0));
    made.setLocalRotation({1, 0, 0, 0});
    made.setLocalScale(1);
    return *made.get<Line>();
}

Line& LineController::obtainLine() {
    // The segment comes back still inactive. The caller must activate it before asking for
    // another, or the same one is returned again.
    for (const Ref<Line>& pooled : cacheLine)
        if (Line* line = pooled.get(); line && !line->node().activeSelf())
            return *line;
    Line& line = makeLine();
    cacheLine.emplace_back(&line);
    return line;
}

Node& LineController::obtainNode() {
    for (const Ref<Node>& pooled : nodes)
        if (Node* marker = pooled.get(); marker && !marker->activeSelf())
            return *marker;
    Node& made = _nodeLine ? _nodeLine->cloneUnder(&node()) : node().addChild();
    made.setName("node");
    nodes.emplace_back(&made);
    return made;
}

void LineController::setPoints(std::vector<Vec3> points, bool pLocal) {
    isLocal = pLocal;
    // The conversion happens once, with the transform the node has now; afterwards the stored
    // points move along with the node. `isLocal` also tells `startDraw` and `placeMarker` which
    // space to use.
    if (pLocal)
        for (Vec3& point : points)
            point = node().inverseTransformPoint(point);
    _pointLines = std::move(points);
}

void LineController::placeMarker(Node& marker, Vec3 point) const {
    if (isLocal)
        marker.setLocalPosition(point);
    else
        marker.setPosition(point);
}

void LineController::startDraw() {
    RootMotionController::stopAllAction(&node()); // ends a fade in progress
    isstartDraw = true;
    currentState = 0;
    // Each drawing starts from its first point: nothing of the last one's progress is kept.
    currentPercent = 0;
    // Switching off all markers and segments returns them to the pool, so the calls below reuse
    // them before making new ones.
    for (const Ref<Node>& marker : nodes)
        if (marker)
            marker->setActive(false);
    for (const Ref<Line>& pooled : cacheLine)
        if (Line* line = pooled.get()) {
            line->setPositions(std::vector<Vec3>(std::size_t(line->positionCount()), Vec3(0)));
            line->node().setActive(false);
        }
    // The drawing works on its own copy, so new points passed to `setPoints` meanwhile wait for
    // the next `startDraw`.
    _pointLocals = _pointLines;
    _lines.clear();
    // One segment is taken per point, one more than there are gaps. The spare is switched on at
    // the end of the drawing but shows nothing, as its two points coincide.
    for (std::size_t i = 0; i < _pointLocals.size(); ++i) {
        Line& line = obtainLine();
        line.setPositions({Vec3(0), Vec3(0)});
        line.node().setActive(true);
        line.setUseWorldSpace(!isLocal);
        _lines.emplace_back(&line);
    }
    // Only now are the later segments hidden. Doing so inside the loop above would make
    // `obtainLine` hand out the same segment repeatedly.
    for (std::size_t i = 1; i < _lines.size(); ++i)
        _lines[i]->node().setActive(false);
    if (!_pointLocals.empty()) {
        Node& marker = obtainNode();
        marker.setActive(true);
        placeMarker(marker, _pointLocals[0]);
    }
    if (_pointLocals.size() < 2)
        isstartDraw = false;
    // Segments and markers may be fresh copies with the alpha of their template, so the current
    // one is applied again.
    setAlpha(_alpha);
}

void LineController::update() {
    if (isstartDraw)
        stepDrawing(frameClock().deltaTime);
    // Runs after the drawing step, so where both use a segment, the positions from the node chain
    // stand for this frame.
    followChain();
}

void LineController::stepDrawing(float seconds) {
    const std::size_t count = std::min(_pointLocals.size(), _lines.size());
    const auto s = std::size_t(currentState);
    // No next point is left, which also covers lists with fewer than two entries.
    if (s + 1 >= count) {
        isstartDraw = false;
        return;
    }
    const Vec3 from = _pointLocals[s], to = _pointLocals[s + 1];
    const float distance = glm::length(to - from);
    // A segment of length 0, or a speed of 0 or less, completes as soon as any time passes.
    if (distance <= 0 || _speed <= 0)
        currentPercent = seconds > 0 ? 1 : currentPercent;
    else
        currentPercent += seconds * _speed / distance;

    // Time beyond the end of a segment is dropped, so at most one segment finishes per update.
    // With a speed of 100, a distance of 100 and frames of 0.25 s, each update adds 0.25 and the
    // fourth finishes it.
    if (currentPercent >= 1) {
        Node& marker = obtainNode();
        marker.setActive(true);
        placeMarker(marker, to);
        if (Line* line = _lines[s].get())
            line->setPositions({from, to});
        ++currentState;
        if (Line* next = _lines[s + 1].get())
            next->node().setActive(true);
        currentPercent = 0;
        if (std::size_t(currentState) + 1 >= count)
            isstartDraw = false;
        setAlpha(_alpha);
    } else if (Line* line = _lines[s].get()) {
        // The end point slides from `from` to `to`: between x = 0 and x = 10, a progress of 0.25
        // puts it at 2.5.
        line->setPositions({from, from + (to - from) * clamp01(currentPercent)});
    }
}

void LineController::followChain() {
    if (_nodePoint.size() < 2 || cacheLine.empty())
        return;
    // Segment i joins nodes i and i + 1. If either node is gone, that segment keeps its last state
    // and the others are still updated.
    for (std::size_t i = 0; i + 1 < _nodePoint.size() && i < cacheLine.size(); ++i) {
        Line* line = cacheLine[i].get();
        if (!line || !_nodePoint[i] || !_nodePoint[i + 1])
            continue;
        // `startDraw` switches pooled segments off, so the chain switches its own on again each
        // frame.
        line->node().setActive(true);
        line->setPositions({_nodePoint[i]->position(), _nodePoint[i + 1]->position()});
    }
}

void LineController::setAlpha(float value) {
    for (const Ref<Line>& pooled : cacheLine)
        if (Line* line = pooled.get()) {
            // Only the alpha is replaced, so a gradient between the two colours survives a fade.
            line->setStartColor(line->startColor().withAlpha(value));
            line->setEndColor(line->endColor().withAlpha(value));
        }
    for (const Ref<Node>& marker : nodes)
        if (marker)
            if (Widget* widget = marker->get<Widget>())
                widget->setAlpha(value);
    _alpha = value;
}

void LineController::queueOwn(Widget& widget, int queue) {
    Material* own = nullptr;
    // A widget already using a material from `ownMaterials` keeps it, so repeated calls do not
    // pile up copies. Any other material is copied first, since changing its queue directly would
    // affect every widget that shares it.
    for (const auto& material : ownMaterials)
        if (widget.material.get() == material.get())
            own = material.get();
    if (!own) {
        auto made = std::make_unique<Material>();
        if (const Material* before = widget.material.get())
            made->copyFrom(*before);
        // The raw pointer is taken before the move, which leaves `made` null. `ownMaterials` keeps
        // the material alive for as long as this controller exists.
        own = made.get();
        ownMaterials.push_back(std::move(made));
        widget.material = own;
    }
    own->renderQueue = queue;
    canvas().invalidate();
}

void LineController::setRenderQueue(int value) {
    lastqueue = value;
    for (const Ref<Line>& pooled : cacheLine)
        if (Line* line = pooled.get())
            line->setRenderQueue(value);
    // `typeid` matches `Sprite` itself and not classes derived from it. A value of 10 gives
    // segments 10 and these sprites 11.
    for (const Ref<Widget>& found : _allRenders)
        if (Widget* widget = found.get(); widget && typeid(*widget) == typeid(Sprite))
            queueOwn(*widget, value + 1);
}

void LineController::setSortOrder(int value) {
    sortOrder = value;
    for (const Ref<Line>& pooled : cacheLine)
        if (Line* line = pooled.get())
            line->setDepth(value);
}

void LineController::setRenderOrder(int pOder) {
    for (const Ref<Line>& pooled : cacheLine)
        if (Line* segment = pooled.get())
            for (Widget* widget : segment->node().getAllInChildren<Widget>(true)) {
                // A `Line` holds its own queue and needs no material copy. With `pOder` 5, lines
                // and other widgets get 5 and a plain `Sprite` gets 6; `RenderQueue` still reports
                // its earlier value.
                if (auto* line = dynamic_cast<Line*>(widget))
                    line->setRenderQueue(pOder);
                else
                    queueOwn(*widget, typeid(*widget) == typeid(Sprite) ? pOder + 1 : pOder);
            }
}

void LineFade::setUpAction(RootMotionController* pRoot) {
    if (!line && pRoot)
        line = pRoot->node().get<LineController>();
    // The starting alpha is read when the action is set up, not when it is created, so a fade
    // picks up from whatever the line shows by then. It is stored before the base class does its
    // own set-up.
    if (!hasFixedStart(_typeActionBehavior) && line)
        _from = line->Alpha();
    NimoFloatAction::setUpAction(pRoot);
}

void LineFade::extendCallBack(Node&) {
    // A controller that has been destroyed during the fade is skipped.
    if (LineController* faded = line.get())
        faded->setAlpha(_current);
}

} // namespace orvex
