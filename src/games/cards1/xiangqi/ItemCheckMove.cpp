/*
 * Judges one board point for the picked piece and turns a tap into a pick, a move or a capture.
 * `OnCheckMove` or `OnCheckEatPhao` stores a verdict in `nTypeCheck` and sets the marker;
 * `OnClickNow` later acts on that stored verdict without judging again, so the marking has to come
 * before the tap. The piece standing here is not stored: it is looked up among the child nodes
 * each time it is asked for.
 */
#include "games/cards1/xiangqi/ItemCheckMove.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "games/cards1/xiangqi/BroadCheckMove.h"
#include "games/cards1/xiangqi/ItemChessBase.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void ItemCheckMove::describe(Type<ItemCheckMove>& type) {
    type.field("itemCheckMove", &ItemCheckMove::itemCheckMove).action("OnClickNow", &ItemCheckMove::OnClickNow);
}
ORVEX_TYPE(ItemCheckMove, Component);

void ItemCheckMove::start() {
    broadCheck = board();
}

// Uses the board stored by `start()`; while none is stored it walks up the ancestors on each call.
// Null when no ancestor carries a board, so callers test the result.
BroadCheckMove* ItemCheckMove::board() const {
    if (broadCheck)
        return broadCheck.get();
    for (Node* up = node().parent(); up; up = up->parent())
        if (auto* found = up->get<BroadCheckMove>())
            return found;
    return nullptr;
}

ItemChessBase* ItemCheckMove::OnCreateChess(const ItemChessBase& piece, const ItemChessInfo& info) {
    Node& made = piece.node().cloneUnder(&node());
    made.setLocalPosition(Vec3(0));
    // `GetItemChess` skips inactive children, so a clone left inactive would make this point look
    // empty.
    made.setActive(true);
    auto* chess = made.get<ItemChessBase>();
    if (chess)
        chess->SetInfoChess(info);
    return chess;
}

ItemChessBase* ItemCheckMove::GetItemChess() const {
    for (Node* child : node().children())
        if (child->activeSelf())
            if (auto* chess = child->get<ItemChessBase>())
                return chess;
    return nullptr;
}

std::int32_t ItemCheckMove::getEnemyChillChess() const {
    const ItemChessBase* chess = GetItemChess();
    return chess ? chess->GetEnemy() : -1;
}

void ItemCheckMove::showMarker(mTypeCheck kind) {
    if (!itemCheckMove)
        return;
    const bool shown = kind == mTypeCheck::MOVE || kind == mTypeCheck::EAT;
    itemCheckMove->node().setActive(shown);
    // The enum number is the frame: `MOVE` shows frame 1 and `EAT` frame 2. `NONG` and `CANT_EAT`
    // hide the marker but stay in `nTypeCheck`.
    if (shown)
        itemCheckMove->setFrameIndexUnPixelPerfect(std::int32_t(kind));
}

mTypeCheck ItemCheckMove::OnCheckMove() {
    const BroadCheckMove* owner = board();
    const ItemChessBase* picked = owner ? owner->GetItemChoosing() : nullptr;
    // For a cannon any piece in the way is a screen, whoever owns it; its captures are judged by
    // `OnCheckEatPhao` instead.
    const bool cannon = picked && picked->typeBase() == mTypeChess::PHAO;
    if (const ItemChessBase* here = GetItemChess()) {
        if (here->GetEnemy() == 0 && !cannon)
            nTypeCheck = mTypeCheck::NOTHING;
        else
            nTypeCheck = cannon ? mTypeCheck::NONG : mTypeCheck::EAT;
    } else {
        nTypeCheck = mTypeCheck::MOVE;
    }
    showMarker(nTypeCheck);
    return nTypeCheck;
}

mTypeCheck ItemCheckMove::OnCheckEatPhao() {
    const ItemChessBase* here = GetItemChess();
    if (!here)
        nTypeCheck = mTypeCheck::NOTHING;
    else
        nTypeCheck = here->GetEnemy() == 1 ? mTypeCheck::EAT : mTypeCheck::CANT_EAT;
    showMarker(nTypeCheck);
    return nTypeCheck;
}

void ItemCheckMove::OnVisibleCheckMove(bool shown) {
    if (itemCheckMove)
        itemCheckMove->node().setActive(shown);
    nTypeCheck = mTypeCheck::NOTHING;
}

void ItemCheckMove::OnClickNow() {
    BroadCheckMove* owner = board();
    if (!owner)
        return;
    if (owner->GetItemChoosing() && nTypeCheck != mTypeCheck::NOTHING) {
        switch (nTypeCheck) {
        case mTypeCheck::EAT:
            // The captured piece is looked up before the move, while it is the one standing here:
            // `GetItemChess` returns the first active piece it finds.
            if (ItemChessBase* taken = GetItemChess())
                owner->OnEaten(*taken);
            owner->MoveChess(*this);
            break;
        case mTypeCheck::MOVE: owner->MoveChess(*this); break;
        // `NONG` and `CANT_EAT` swallow the tap: nothing moves and the pick stays as it was.
        default: break;
        }
        return;
    }
    ItemChessBase* here = GetItemChess();
    if (here && here->GetEnemy() == 0)
        owner->SetItemChoosing(here);
}

} // namespace orvex
