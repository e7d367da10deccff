#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "framework/actions/ValueActions.h"

#include <memory>
#include <vector>

namespace orvex {

class Line;
class Material;
class Node;
class Widget;
template <class>
class Type;

/// Draws a polyline as a chain of two-point segments, in one of two ways. Animated: `setPoints`, then
/// `startDraw`, and the line grows from the first point to the last at `_speed` units a second, a marker showing
/// on every point it reaches. Node chain: every frame each pair of neighbouring nodes of `_nodePoint` is joined.
///
/// Segments and markers are copies of `templateLine` and `_nodeLine` under this node, owned by it and kept for
/// reuse; one is free while its node is inactive. `Alpha` fades the whole line, segments and markers.
class LineController : public Component {
public:
    static void describe(Type<LineController>& type);

    LineController();
    ~LineController() override;

    /// Stores the points; with `pLocal` they are world positions, turned into this node's local space.
    void setPoints(std::vector<Vec3> points, bool pLocal);
    /// Draws the stored points from the first, whatever was drawn before. Fewer than two points draw nothing
    /// (one point shows its marker).
    void startDraw();

    [[nodiscard]] float Alpha() const { return _alpha; }
    void setAlpha(float value);
    [[nodiscard]] int RenderQueue() const { return lastqueue; }
    /// The segments' render queue (see `Line::renderQueue`); the sprites found under this node when it woke
    /// draw one above, through materials of their own.
    void setRenderQueue(int value);
    [[nodiscard]] int SortOrder() const { return sortOrder; }
    /// The segments' depth among the widgets of their panel.
    void setSortOrder(int value);
    /// Gives every segment and every widget below a segment's node render queue `pOder`, sprites one above.
    void setRenderOrder(int pOder);

    [[nodiscard]] const std::vector<Ref<Node>>& NodePoint() const { return _nodePoint; }
    [[nodiscard]] bool drawing() const { return isstartDraw; }
    [[nodiscard]] const std::vector<Ref<Line>>& lines() const { return _lines; }
    [[nodiscard]] const std::vector<Ref<Node>>& markers() const { return nodes; }

    /// A free segment, or a new one.
    Line& obtainLine();
    /// A free marker, or a new one named "node".
    Node& obtainNode();
    /// One segment for each neighbouring pair of `_nodePoint`, in world space.
    void intialLineNow();
    /// Destroys every segment this controller made.
    void clearLine();

    std::vector<Ref<Node>> _nodePoint;
    /// Drawing speed in units of the points' space a second. 0 or less draws a segment a frame.
    float _speed = 100;
    Ref<Line> templateLine;
    Ref<Node> _nodeLine;
    bool isLocal = true;

protected:
    void awake() override;
    void update() override;

private:
    Line& makeLine();
    void stepDrawing(float seconds);
    void followChain();
    void placeMarker(Node& marker, Vec3 point) const;
    /// Gives the widget a material of its own (a copy of the one it had) at that render queue.
    void queueOwn(Widget& widget, int queue);

    std::vector<Vec3> _pointLines;
    std::vector<Ref<Line>> _lines;
    int currentState = 0;
    bool isstartDraw = false;
    float currentPercent = 0;
    std::vector<Vec3> _pointLocals;
    std::vector<Ref<Line>> cacheLine;
    std::vector<Ref<Node>> nodes;
    std::vector<Ref<Widget>> _allRenders;
    float _alpha = 1;
    int lastqueue = 0;
    int sortOrder = 0;
    std::vector<std::unique_ptr<Material>> ownMaterials;
};

/// Fades a `LineController` (`Alpha`), as an action run on the line's node; the line is the one on the runner's
/// node unless set. Without `from` it starts from the line's present alpha.
class LineFade : public NimoFloatAction, public ValueActionFactories<LineFade, float> {
public:
    using NimoFloatAction::NimoFloatAction;
    LineFade() = default;
    using ValueActionFactories::from;
    using ValueActionFactories::to;

    Ref<LineController> line;

    void extendCallBack(Node& pObject) override;
    void setUpAction(RootMotionController* pRoot) override;
};

} // namespace orvex
