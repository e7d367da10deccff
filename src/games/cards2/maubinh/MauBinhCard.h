#pragma once
/// A card of a Mậu binh hand. While the own player arranges, a tap presses it (the first step of a swap) or lets it
/// go, and a drag carries it onto another card of the hand; both raise its choose event with the card and its new
/// pressed state. It tints itself for the four looks of a hand: normal, pressed, a card of its chi's combination
/// (group), and a card outside the chi being compared during the result (disabled). Main thread.

#include "engine/input/Pointer.h"
#include "table/cards/CardItem.h"

#include <functional>

namespace orvex {

enum class ColorCard : std::int32_t { Normal = 0, Pressed = 1, Group = 2, Disable = 3 };

class MauBinhCard : public CardItem, public PointerTarget {
public:
    static void describe(Type<MauBinhCard>& type);

    [[nodiscard]] bool IsPressed() const { return isPressed; }
    /// Stores the flag and tints the background pressed or normal.
    void setIsPressed(bool value);
    /// The choose event: (the card, its pressed state).
    [[nodiscard]] CardEventTouch& EventOnChoosed() { return eventOnChoosed; }
    /// A press toggles the pressed state and raises the choose event; a release does nothing.
    void OnPress(bool pressedNow);
    void setColor(ColorCard pColor);
    [[nodiscard]] ColorCard colorNow() const { return tint; }

    /// Whether the pointer may press or drag it.
    void setTouchable(bool value);
    [[nodiscard]] bool touchable() const { return isTouchable; }
    /// Told where a dragged card was let go, in world space; the seat decides which card it lands on.
    std::function<void(MauBinhCard&, Vec3)> onDropped;

    void downCard() override;
    void upCard() override;
    /// Face down and hidden, normal, untouchable, not pressed; raises the choose event with false.
    void refreshNewMatch() override;

    Color normal{1, 1, 1, 1};
    Color pressed{1.0f, 0.9f, 0.55f, 1};
    Color group{0.8f, 1.0f, 0.86f, 1};
    Color disable{0.55f, 0.55f, 0.6f, 1};
    Ref<Node> _downCard;
    /// A glow shown while the card is pressed.
    Ref<Node> _pressedMark;

private:
    void onClick(const PointerEvent& event) override;
    void onDragStart(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void paint(Node& target, Color color);
    void paintFace(Color color);

    CardEventTouch eventOnChoosed;
    bool isPressed = false;
    bool isTouchable = false;
    bool dragged = false;
    ColorCard tint = ColorCard::Normal;
};

} // namespace orvex
