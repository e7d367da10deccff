/*
 * Places widgets by tying their four sides to other nodes. WidgetAnchor measures its widget on
 * activation, then mathAchorPoint copies targets and values into the side anchors and applies
 * them, at start or in each lateUpdate according to _executeOn. AutoRelativeChild works the other
 * way round: it measures where widgets already lie and derives the anchors from that, walking down
 * the tree one rectangle at a time. AnchorFix is separate and copies a limited x from another
 * node.
 */
#include "ui/visual/WidgetAnchor.h"

#include "engine/base/Log.h"
#include "engine/types/Type.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/util/extensions/MathExtends.h"
#include "ui/visual/MoveToTarget.h"

namespace orvex {

template <>
struct EnumNames<ExecuteOn> {
    static constexpr std::pair<ExecuteOn, std::string_view> entries[] = {
        {ExecuteOn::START, "START"}, {ExecuteOn::ENABLE, "ENABLE"}, {ExecuteOn::UPDATE, "UPDATE"}};
    static constexpr std::span<const std::pair<ExecuteOn, std::string_view>> list{entries};
};

// The numbering matches the order of the array from getSides, and relativeAllChildOf uses one
// index for both. Changing either order alone would tie sides to the wrong measurements.
Anchor& WidgetAnchorExtends::GetAnchorPoint(Widget& rect, int index) {
    switch (index) {
    case 0: return rect.leftAnchor;
    case 1: return rect.topAnchor;
    case 2: return rect.rightAnchor;
    default: return rect.bottomAnchor;
    }
}

namespace {

// Drops only the targets; the relative and absolute values stay in the anchors.
void clearTargets(Widget& widget) {
    widget.leftAnchor.target = nullptr;
    widget.rightAnchor.target = nullptr;
    widget.topAnchor.target = nullptr;
    widget.bottomAnchor.target = nullptr;
}

void setAnchor(Anchor& anchor, const Ref<Node>& target, Vec2 value) {
    anchor.target = target;
    anchor.relative = value.x;
    anchor.absolute = value.y;
}

} // namespace

void WidgetAnchor::describe(Type<WidgetAnchor>& type) {
    type.field("widget", &WidgetAnchor::widget)
        .field("_executeOn", &WidgetAnchor::_executeOn)
        .field("mainTarget", &WidgetAnchor::mainTarget)
        .field("targetRight", &WidgetAnchor::targetRight)
        .field("anchorRight", &WidgetAnchor::anchorRight)
        .field("targetLeft", &WidgetAnchor::targetLeft)
        .field("anchorLeft", &WidgetAnchor::anchorLeft)
        .field("targetTop", &WidgetAnchor::targetTop)
        .field("anchorTop", &WidgetAnchor::anchorTop)
        .field("targetBottom", &WidgetAnchor::targetBottom)
        .field("anchorBottom", &WidgetAnchor::anchorBottom)
        .action("mathAchorPoint", &WidgetAnchor::mathAchorPoint);
}
ORVEX_TYPE(WidgetAnchor, Component);

// Looks the widget up on the first call and keeps it. The result is null when the node has none,
// so callers check it.
Widget* WidgetAnchor::GetWidget() {
    if (!widget)
        widget = node().get<Widget>();
    return widget.get();
}

void WidgetAnchor::onEnable() {
    Widget* own = GetWidget();
    if (!own)
        return;
    // The order matters: old targets go first, a simple sprite then takes its own size, and only
    // after that is the size stored. mathAchorPoint later uses this size for a widget pinned by
    // one side.
    clearTargets(*own);
    // A plain picture takes its own size; a sliced or filled one keeps the size it was given.
    if (auto* sprite = dynamic_cast<Sprite*>(own); sprite && sprite->kind() == SpriteKind::Simple)
        sprite->makePixelPerfect();
    originalSize = own->size();
}

void WidgetAnchor::start() {
    if (_executeOn != ExecuteOn::START)
        return;
    // Places the widget once and then lets go of the targets, so later moves of those nodes do not
    // pull it along.
    mathAchorPoint();
    if (Widget* own = GetWidget())
        clearTargets(*own);
}

void WidgetAnchor::lateUpdate() {
    if (_executeOn == ExecuteOn::UPDATE)
        mathAchorPoint();
    else
        Component::lateUpdate();
}

void WidgetAnchor::mathAchorPoint() {
    Widget* own = GetWidget();
    if (!own)
        return;
    // mainTarget wins over the side's own target. With neither set the result is null, which also
    // removes a target left from an earlier call.
    const auto pick = [&](const Ref<Node>& side) { return mainTarget ? mainTarget : side; };
    own->leftAnchor.target = pick(targetLeft);
    own->rightAnchor.target = pick(targetRight);
    own->topAnchor.target = pick(targetTop);
    own->bottomAnchor.target = pick(targetBottom);
    if (mainTarget) {
        setAnchor(own->leftAnchor, mainTarget, anchorLeft);
        setAnchor(own->rightAnchor, mainTarget, anchorRight);
        setAnchor(own->topAnchor, mainTarget, anchorTop);
        setAnchor(own->bottomAnchor, mainTarget, anchorBottom);
    } else {
        // With a left target only, the right side hangs on the same node at the same relative
        // point, one stored width further on: anchorLeft (0, 10) and a width of 200 give the right
        // side (0, 210).
        if (targetLeft) {
            setAnchor(own->leftAnchor, targetLeft, anchorLeft);
            if (!targetRight)
                setAnchor(own->rightAnchor, targetLeft, {anchorLeft.x, anchorLeft.y + originalSize.x});
        }
        // The mirror case: anchorRight (1, -10) and a width of 200 give the left side (1, -210).
        // With both targets set, each side follows its own and the width results from them.
        if (targetRight) {
            setAnchor(own->rightAnchor, targetRight, anchorRight);
            if (!targetLeft)
                setAnchor(own->leftAnchor, targetRight, {anchorRight.x, anchorRight.y - originalSize.x});
        }
    }
    own->updateAnchors();
}

void AnchorFix::describe(Type<AnchorFix>& type) {
    type.field("spr", &AnchorFix::spr).field("isLeft", &AnchorFix::isLeft).field("nPositionX", &AnchorFix::nPositionX);
}
ORVEX_TYPE(AnchorFix, Component);

// Limits the followed x on one side only. With nPositionX 3 and isLeft, -5 becomes -3 while 8
// stays 8; without isLeft, 8 becomes 3 while -5 stays -5.
void AnchorFix::update() {
    if (!spr)
        return;
    float x = spr->localPosition().x;
    if (isLeft)
        x = std::max(x, -float(nPositionX));
    else
        x = std::min(x, float(nPositionX));
    // Only x comes from spr; y is the node's own, and z is set to 0.
    node().setLocalPosition(Vec3(x, node().localPosition().y, 0));
}

void AutoRelativeChild::describe(Type<AutoRelativeChild>& type) {
    type.field("forceRefreshRelative", &AutoRelativeChild::forceRefreshRelative)
        .action("setRelativeAllchild", &AutoRelativeChild::setRelativeAllchild)
        .action("clearRelativeAllchild", &AutoRelativeChild::clearRelativeAllchild)
        .action("testOut", &AutoRelativeChild::testOut);
}
ORVEX_TYPE(AutoRelativeChild, Component);

// Takes the middle of each edge in corner order. Edges 0 and 2 are the left and right ones and
// give an x; edges 1 and 3 are the top and bottom ones and give a y. For corners (0,0), (0,2),
// (4,2), (4,0) the result is 0, 2, 4, 0.
std::array<float, 4> AutoRelativeChild::getSides(const std::array<Vec3, 4>& corners) {
    std::array<float, 4> sides{};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 middle = (corners[i] + corners[(i + 1) % 4]) / 2.0f;
        sides[i] = i % 2 == 0 ? middle.x : middle.y;
    }
    return sides;
}

namespace {

bool isRectangle(const Node& node) {
    return node.get<Widget>() || node.get<Panel>();
}

/// The nodes with a rectangle below `node` whose nearest rectangle above is `node`'s.
void collectRectangles(const Node& node, std::vector<Node*>& out) {
    for (Node* child : node.children()) {
        if (isRectangle(*child))
            out.push_back(child);
        else
            collectRectangles(*child, out);
    }
}

// A widget takes precedence over a panel on the same node. The panel's clip rectangle is local, so
// its corners are transformed, and they are listed in the order getSides expects.
std::optional<std::array<Vec3, 4>> cornersOf(const Node& node) {
    if (const auto* widget = node.get<Widget>())
        return widget->worldCorners();
    if (const auto* panel = node.get<Panel>()) {
        const Rect r = Rect::around(panel->clipCentre, panel->clipSize);
        return std::array<Vec3, 4>{
            node.transformPoint({r.min.x, r.min.y, 0}), node.transformPoint({r.min.x, r.max.y, 0}),
            node.transformPoint({r.max.x, r.max.y, 0}), node.transformPoint({r.max.x, r.min.y, 0})};
    }
    return std::nullopt;
}

} // namespace

void AutoRelativeChild::setRelativeAllchild() {
    relativeAllChildOf(node());
}

void AutoRelativeChild::relativeAllChildOf(Node& pTransForm) {
    const auto corners = cornersOf(pTransForm);
    if (!corners) {
        logError("{}: no widget or panel to anchor the children to", pTransForm.path());
        return;
    }
    const auto parentSides = getSides(*corners);
    std::vector<Node*> children;
    collectRectangles(pTransForm, children);
    for (Node* child : children) {
        // Leaves this component's own node alone when the walk starts from a node above it.
        if (child == &node())
            continue;
        Widget* widget = child->get<Widget>();
        // Skipping here also skips the recursion, so nothing below an already anchored widget is
        // touched unless forceRefreshRelative is set.
        if (widget && widget->anchored() && !forceRefreshRelative)
            continue;
        if (widget) {
            const auto sides = getSides(widget->worldCorners());
            for (int i = 0; i < 4; ++i) {
                // Even sides are measured from the parent's left to its right, odd ones from
                // bottom to top, so 0 means left or bottom. With a parent from -1 to 1, a side at
                // -0.5 gets the relative value 0.25.
                const bool across = i % 2 == 0;
                const float from = across ? parentSides[0] : parentSides[3];
                const float to = across ? parentSides[2] : parentSides[1];
                Anchor& anchor = WidgetAnchorExtends::GetAnchorPoint(*widget, i);
                anchor.target = &pTransForm;
                anchor.relative = MathExtends::InverseLerpWithOutClamp(from, to, sides[std::size_t(i)]);
                // The fraction alone describes the position, so no fixed distance is added.
                anchor.absolute = 0;
            }
            widget->updateAnchors();
        }
        // Runs for a panel without a widget too: it gets no anchors itself but serves as the
        // rectangle for those below it.
        relativeAllChildOf(*child);
    }
}

void AutoRelativeChild::testOut() {
    if (auto* mover = node().get<MoveToTarget>())
        mover->runActionName("out");
}

void AutoRelativeChild::clearRelativeAllchild() {
    for (Widget* widget : node().getAllInChildren<Widget>(true))
        clearTargets(*widget);
}

} // namespace orvex
