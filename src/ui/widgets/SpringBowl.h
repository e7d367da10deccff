#pragma once
/// The bowl over the dice of the dice games: while the component is enabled and its node's collider takes the
/// pointer, the player drags the bowl; let go near its rest it springs back in 0.5 s, and dragged further than
/// `limitRange` from its rest it raises `onOutRange` and hides. The rest is its local position when first shown.
/// Disable the component to make the bowl stay put.

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/ActionCall.h"

#include <vector>

namespace orvex {

template <class>
class Type;

class SpringBowl : public Component, public PointerTarget {
public:
    static void describe(Type<SpringBowl>& type);

    /// How far from its rest the bowl may go before it counts as lifted off.
    float limitRange = 150;
    /// Scene calls run when the bowl is lifted off; `outOfRange` is told after them.
    std::vector<ActionCall> onOutRange;
    Signal<> outOfRange;

    /// True while the player holds the bowl.
    bool mPressed = false;
    [[nodiscard]] Vec3 cachePos() const { return rest; }
    /// True when the bowl sits at its rest (within 1e-5).
    [[nodiscard]] bool atRest() const;
    /// Puts the bowl back at its rest at once.
    void snapBack();
    /// Closes the bowl over the dice: at its rest it shows fully at once; elsewhere it moves back to its rest while
    /// fading in, both over `seconds`.
    void closeOver(float seconds);

protected:
    void awake() override;
    void onPress(bool down, const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

private:
    void release();

    Vec3 rest{};
    Vec3 grabbedAt{};
};

} // namespace orvex
