#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"

#include <array>
#include <cstdint>

namespace orvex {

struct Anchor;
class Node;
class Widget;
template <class>
class Type;

enum class ExecuteOn : std::uint8_t { START, ENABLE, UPDATE };

/// Side anchors of a widget by number: 0 left, 1 top, 2 right, any other bottom.
struct WidgetAnchorExtends {
    [[nodiscard]] static Anchor& GetAnchorPoint(Widget& rect, int index);
};

/// Pins its widget's sides to other nodes: to the sides of `mainTarget`, or each to its own target. A widget
/// pinned by one side only keeps the width it had when it was last activated. `_executeOn` says when: once
/// before the first frame (the widget then stays where it was put), at every frame's end, or never beyond
/// activation.
///
/// Each anchor value is (relative, absolute): relative 0 is the target's left or bottom, 1 its right or top;
/// absolute is in canvas units.
class WidgetAnchor : public Component {
public:
    static void describe(Type<WidgetAnchor>& type);

    /// The widget on this node unless one is set.
    [[nodiscard]] Widget* GetWidget();
    /// Gives the widget its anchors from the targets and places it now.
    void mathAchorPoint();

    Ref<Widget> widget;
    ExecuteOn _executeOn = ExecuteOn::START;
    Ref<Node> mainTarget;
    Ref<Node> targetRight;
    Vec2 anchorRight{1, 0};
    Ref<Node> targetLeft;
    Vec2 anchorLeft{0, 0};
    Ref<Node> targetTop;
    Vec2 anchorTop{1, 0};
    Ref<Node> targetBottom;
    Vec2 anchorBottom{0, 0};
    Vec2 originalSize{};

protected:
    void onEnable() override;
    void start() override;
    void lateUpdate() override;
};

/// Keeps its node's x on one side of a limit while it follows another node's x: with `isLeft`, x is never
/// below -`nPositionX`; otherwise never above `nPositionX`.
class AnchorFix : public Component {
public:
    static void describe(Type<AnchorFix>& type);

    Ref<Node> spr;
    bool isLeft = false;
    int nPositionX = 0;

protected:
    void update() override;
};

/// Anchors every widget below a node to that node's rectangle where it now lies, so that a layout made for one
/// size stretches with its box.
class AutoRelativeChild : public Component {
public:
    static void describe(Type<AutoRelativeChild>& type);

    /// `relativeAllChildOf` this node.
    void setRelativeAllchild();
    /// Anchors the widgets directly below `pTransForm`'s rectangle to it, at the fractions of its sides where they
    /// lie, then does the same below each of them.
    void relativeAllChildOf(Node& pTransForm);
    /// Takes the anchors off every widget on this node and below.
    void clearRelativeAllchild();
    /// Left, top, right and bottom of a rectangle given by its corners: bottom-left, top-left, top-right,
    /// bottom-right.
    [[nodiscard]] static std::array<float, 4> getSides(const std::array<Vec3, 4>& corners);
    /// Runs the movement named "out" of the `MoveToTarget` on this node.
    void testOut();

    /// Also anchors widgets that have anchors already.
    bool forceRefreshRelative = false;
};

} // namespace orvex
