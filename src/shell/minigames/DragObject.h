#pragma once
/// Lets the player drag its node with the pointer, kept inside the nearest clipping panel above it (or the canvas)
/// when `restrictWithinPanel` is set. A press that drags is no click, so a button under it still takes taps.

#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/Type.h"

namespace orvex {

class DragObject : public Component, public PointerTarget {
public:
    static void describe(Type<DragObject>& type);

    void onDrag(const PointerEvent& event) override;
    /// Moves the node back inside its bounds, when it has a widget and is restricted.
    void keepInside();

    bool restrictWithinPanel = false;
};

} // namespace orvex
