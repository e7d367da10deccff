#pragma once

#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/Type.h"
#include "ui/widgets/UIEvents.h"

namespace orvex {

class Sprite;

/// A tappable picture that is no toolkit button: it shows `buttonNColor` for the frame in which a press begins,
/// rests at `buttonHColor`, and raises `onClicked` when the finger lifts over it. It gives its node a collider
/// when it has none.
class ButtonCustom : public Component, public PointerTarget {
public:
    static void describe(Type<ButtonCustom>& type);

    Color buttonNColor{0.5f, 0.5f, 0.5f, 1};
    Color buttonHColor{1, 1, 1, 1};
    /// Kept for scenes that set it; nothing reads it.
    bool isWorldSpace = false;
    EventList<> onClicked;
    /// The canvas's size in world units, set as it starts; nothing reads it.
    Vec3 sizeMain{};
    /// Set by `beingHit`; a release clears it.
    bool hit = false;

    /// Raises `onClicked`, as a tap does.
    void Action();
    /// What a finger lifting over it does: raises `onClicked`.
    void handleHit();
    void beingHit() { hit = true; }

protected:
    void start() override;
    void onPress(bool down, const PointerEvent& event) override;
    void onClick(const PointerEvent& event) override;

private:
    Routine restAfterFrame();

    Ref<Sprite> _render;
};

} // namespace orvex
