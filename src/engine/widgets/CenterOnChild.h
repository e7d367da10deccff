#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"

namespace orvex {

class Node;
class ScrollView;
template <class>
class Type;

/// Sits on the content node of a scroll view and, whenever a drag is let go, springs the child nearest the
/// window's middle into it; pages and carousels are made of it.
class CenterOnChild : public Component {
public:
    static void describe(Type<CenterOnChild>& type);

    float springStrength = 8;

    /// Springs `child` into the middle of the window, and tells `centered`.
    void centerOn(Node& child);
    /// Centres the active child nearest the window's middle; tells `centered` with null when there is none.
    void recenter();
    /// The child centred last, or null.
    [[nodiscard]] Node* centeredObject() const { return last.get(); }

    /// Raised at each centring, as it begins, with the child (null when there was none).
    Signal<Node*> centered;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Ref<ScrollView> scroll;
    Ref<Node> last;
    Subscription following;
};

} // namespace orvex
