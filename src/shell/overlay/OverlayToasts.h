#pragma once
/// The overlay's toast: a short notice in one box that hides itself after its time. A new toast replaces the text
/// and the timer; an added one appends a line while the box is up. `TopLayer` forwards its toast calls here.
/// Without a box nothing is shown. Main thread.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"

#include <string_view>

namespace orvex {

class Node;

class OverlayToasts : public Component {
public:
    static void describe(Type<OverlayToasts>& type);

    void showToast(std::string_view text, float seconds);
    void addToast(std::string_view text, float seconds);

    /// The toast box, with a label among its children.
    Ref<Node> box;

private:
    Routine hideToastAfter(float seconds);

    /// The pending hide.
    RoutineHandle delayToast;
};

} // namespace orvex
