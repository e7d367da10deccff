#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/ActionCall.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Node;
class Widget;
template <class>
class Type;

enum class ButtonState : std::uint8_t { Normal, Hover, Pressed, Disabled };

/// A control that runs its handlers when clicked: first the scene's `click` calls, in order, then the listeners
/// of `clicked`. It shows its state on a target widget: a tint over the widget's own colour, a picture in place of
/// the sprite's, and a press scale, eased over `duration`. A disabled button takes no clicks, though its collider
/// still stops the pointer from reaching what lies below it.
class Button : public Component, public PointerTarget {
public:
    static void describe(Type<Button>& type);

    /// Runs on a click, in order: `<Button click="BoxVoucher.submit"/>`. Code may add, rewrite or clear them.
    std::vector<ActionCall> click;
    /// Raised on a click, after `click`.
    Signal<> clicked;

    [[nodiscard]] bool isEnabled() const { return interactive; }
    void setIsEnabled(bool enabled);
    /// Runs the handlers as a click does, when enabled; false when it is disabled.
    bool activate();
    [[nodiscard]] bool hasHandlers() const { return !click.empty() || !clicked.empty(); }
    void clearHandlers();
    [[nodiscard]] ButtonState state() const;

    /// What shows the state; the widget on this node when unset.
    Ref<Widget> target;
    /// Multiplied into the target's colour as it was when the button woke (or as `setBaseColor` sets it).
    Color hoverTint{1, 1, 1, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.85f};
    /// Pictures for a sprite target; an empty one keeps the normal picture, which is the sprite's own unless set.
    std::string normalPicture, hoverPicture, pressedPicture, disabledPicture;
    /// The scale of `scaleTarget` (this node when unset) while pressed, relative to its own.
    float pressScale = 0.95f;
    Ref<Node> scaleTarget;
    /// Seconds that a change of look takes; 0 changes at once.
    float duration = 0.08f;

    /// The colour the tints apply to.
    void setBaseColor(Color color);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void onHover(bool over, const PointerEvent& event) override;
    void onPress(bool down, const PointerEvent& event) override;
    void onClick(const PointerEvent& event) override;

private:
    void refresh(bool instantly);
    void show(Color color, float scale);
    Routine ease(Color from, Color to, float fromScale, float toScale);
    [[nodiscard]] Widget* look() const;
    [[nodiscard]] Node* scaled() const;

    bool interactive = true;
    bool hovered = false, pressed = false;
    Color base{};
    bool woke = false;
    float scaleNow = 1;
    RoutineHandle easing;
};

} // namespace orvex
