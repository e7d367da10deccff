#pragma once
/// Depth tools for the widgets of a subtree: bring it to the front or send it to the back among its panel's
/// widgets (or, for a subtree with a panel of its own, among the panels), and renumber depths so that they stay
/// small and keep their order. `DepthWidgetController` puts them on a node for the scene to bind.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/Type.h"

#include <vector>

namespace orvex {

class Node;
class Widget;

class NimoWidgetTool {
public:
    /// What a depth change moved.
    struct Moved {
        bool widgets = false;
        bool panels = false;
    };

    /// Every widget and panel of the subtree, inactive ones too, `delta` deeper.
    static Moved AdjustDepth(Node& node, int delta);
    /// Shifts the subtree's depths by +1000 and renumbers what moved.
    static void BringForwardInActive(Node& node);
    /// Shifts the subtree's depths by -1000 and renumbers what moved.
    static void BringBackInActive(Node& node);
    /// Puts the subtree above everything else in its panel, or its own panel above every other panel.
    static void BringToFront(Node& node);
    /// Puts the subtree below everything else in its panel, or its own panel below every other panel.
    static void PushToBack(Node& node);

    /// Renumbers the widgets under the node's parent, inactive ones included, from 0 when the parent has a panel
    /// or has neither a panel nor a widget, else from the parent widget's depth + 1.
    static void NormalizeWidgetDepths(Node& node);
    /// Renumbers the widgets by their order from `start`: widgets that shared a depth keep sharing one, and the
    /// depth steps by one where the old depth changed.
    static void NormalizeWidgetDepths(std::vector<Widget*> widgets, int start);
    /// Renumbers every panel of the world from 0, in the same way.
    static void NormalizePanelDepths();
};

/// Binds the depth tools: brings its own node to the front on its first late frame after becoming active (when
/// `isPressBringToFrontEnable`), and `_objectBringToFront` on each press (when `isPressBringToFront`).
class DepthWidgetController : public Component, public PointerTarget {
public:
    static void describe(Type<DepthWidgetController>& type);

    void BringMySelfForward();
    void BringSomeThingToFront(Ref<Node> target);
    /// Brings the nearest panel above its node to the front.
    void BringMyParrentPanelToFront();
    void BringSomeThingToBack(Ref<Node> target);
    void BringMySelfToBack();

    bool isPressBringToFrontEnable = false;
    bool isPressBringToFront = false;
    Ref<Node> _objectBringToFront;
    bool first = true;

protected:
    void onEnable() override;
    void lateUpdate() override;
    void onPress(bool down, const PointerEvent& event) override;
};

} // namespace orvex
