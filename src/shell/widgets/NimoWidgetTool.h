#pragma once
/// Depth tools for widgets and panels: shifting a subtree in front of or behind the rest, and renumbering depths so
/// that they stay small and dense. `DepthWidgetController` puts them on buttons and animation events of a scene.

#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <vector>

namespace orvex {

class Node;
class Widget;

struct NimoWidgetTool {
    /// What a depth shift moved.
    enum Moved : std::uint8_t { NOTHING = 0, WIDGETS = 1, PANELS = 2 };

    /// Shifts the depths under `node` (itself included, inactive nodes too) by `delta`: its panels when it holds
    /// any, else its widgets.
    static Moved AdjustDepth(Node& node, int delta);
    /// `AdjustDepth` by +1000, then the renumbering that the shift calls for.
    static void BringForwardInActive(Node& node);
    /// `AdjustDepth` by -1000, then the renumbering.
    static void BringBackInActive(Node& node);
    /// Puts the subtree just in front of (or behind) everything else drawn by the same panels, or its panels in
    /// front of (behind) every other panel.
    static void BringToFront(Node& node);
    static void PushToBack(Node& node);
    /// The widgets under the node's parent, inactive ones included, renumbered from 0 when the parent has a panel
    /// or neither a panel nor a widget, else from the parent widget's depth + 1.
    static void NormalizeWidgetDepths(Node& node);
    /// Sorted by depth (tree order among equals) and renumbered from `start`; widgets that shared a depth keep
    /// sharing one.
    static void NormalizeWidgetDepths(std::vector<Widget*> widgets, int start);
    /// Every panel of the world, renumbered from 0 by the same rule.
    static void NormalizePanelDepths();
};

/// Brings its node, or another, to the front of the drawing order: on its first late frame, on a press, or when a
/// scene binding calls it.
class DepthWidgetController : public Component, public PointerTarget {
public:
    static void describe(Type<DepthWidgetController>& type);

    void BringMySelfForward();
    void BringSomeThingToFront(Ref<Node> node);
    void BringSomeThingToBack(Ref<Node> node);
    void BringMyParrentPanelToFront();
    void BringMySelfToBack();

    void onPress(bool down, const PointerEvent& event) override;

    bool isPressBringToFrontEnable = false;
    bool isPressBringToFront = false;
    Ref<Node> _objectBringToFront;

protected:
    void onEnable() override { first = true; }
    void lateUpdate() override;

private:
    bool first = true;
};

} // namespace orvex
