#pragma once
/// The view of one Chắn card: the face picked by the card's code, the back that covers it face down, the frame of a
/// chosen card and the mark of the last card put into a gate. Pooled by the table, handed to seats, and taken back
/// at every new match. The own player presses a hand card to choose it and may drag it along the fan; the seat
/// listens to the card's choose and drop. `ChangeParentScript` lets the table move it under another parent and
/// put it back. Main thread.

#include "engine/base/Math.h"
#include "engine/input/Pointer.h"
#include "table/cards/CardView.h"
#include "table/model/CardInfo.h"

#include <functional>
#include <string>

namespace orvex {

class ChanAvatar;
class Node;
class Sprite;

enum class CURRENT_POSITION : std::int32_t { DOCK = 0, HAND = 1, GATE = 2, GROUP = 3, DESK_FINAL = 4 };

class ChanCard : public BaseCard<CardInfo>, public PointerTarget {
public:
    static void describe(Type<ChanCard>& type);

    /// Shows the face of the card's code, tinted when it was drawn from the pile.
    void setInfo(CardInfo card) override;
    /// Face down and hidden; the frame off; back in the pool.
    void refreshNewMatch() override;
    void downCard() override;
    void upCard() override;
    /// The card draws at 4v and its first three children at 4v + 1, + 2 and + 3, so that cards never interleave.
    void setDepth(std::int32_t value) override;

    [[nodiscard]] bool Choosed() const { return isChoosed; }
    /// A chosen card stands 25 higher with its frame on.
    void setChoosed(bool value);
    void setLastCard(bool value);
    [[nodiscard]] bool isFaceUp() const;
    void hightLight();
    void UnHightLight();

    [[nodiscard]] CURRENT_POSITION Position() const { return position; }
    [[nodiscard]] ChanAvatar* owner() const;
    void setPostion(CURRENT_POSITION where, ChanAvatar* seat);

    /// The picture of a code's face.
    [[nodiscard]] static std::string facePicture(std::int32_t code);

    /// The seat's listeners, replaced each time a seat receives the card.
    std::function<void(ChanCard&)> onChoose;
    std::function<void(ChanCard&)> onDrop;
    /// The touch, and the collider with it, is on for own hand cards only, so that a card lying on a pile or in
    /// a gate leaves the tap to what is under it.
    void setTouchable(bool value);
    [[nodiscard]] bool touchable() const { return isTouchable; }

    Ref<Sprite> _frame;
    Ref<Node> _face;
    Ref<Node> _downCard;
    Ref<Node> _highLight;
    Ref<Node> _highLightLastCard;
    Color colorTake{0.82f, 0.9f, 1.0f, 1.0f};

    // The pointer: a press chooses, a drag follows the finger, a release drops.
    void onPress(bool down, const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

    // ChangeParentScript: the parent and world position to go back to.
    void cacheParent();
    void cachePos();
    void setNewParent(Node* parent);
    void backOldParent(bool rollBackPos);

private:
    void showTint();

    CURRENT_POSITION position = CURRENT_POSITION::DOCK;
    Ref<ChanAvatar> seat;
    bool isChoosed = false;
    bool dragged = false;
    bool isTouchable = false;
    Ref<Node> _cacheParent;
    Vec3 _cachePos{};
    bool isCachePos = false;
};

} // namespace orvex
