/*
 * Lays out a xiangqi board of 9 by 10 points, marks where the chosen piece may go and carries out
 * its move. Setup clones the points and then places both armies on them; choosing a piece marks
 * its points, and a move clears the marks and slides the piece to its target. Points are stored
 * column first, x 0 to 8 and y 0 to 9. The patterns take the player's side to be at the high y, so
 * forward is y - 1.
 */
#include "games/cards1/xiangqi/BroadCheckMove.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/types/Type.h"
#include "games/cards1/xiangqi/ItemCheckMove.h"
#include "games/cards1/xiangqi/ItemChessBase.h"

#include <cstdlib>

namespace orvex {

void BroadCheckMove::describe(Type<BroadCheckMove>& type) {
    // Setup dereferences the two templates and the grid without a check, hence `required`. The
    // enemy pool may be absent, and `OnEaten` tests for that.
    type.field("gamePlay", &BroadCheckMove::gamePlay)
        .field("templatePoint", &BroadCheckMove::templatePoint)
        .required()
        .field("templateChess", &BroadCheckMove::templateChess)
        .required()
        .field("poolEnemyChessEat", &BroadCheckMove::poolEnemyChessEat)
        .field("poolMyChessEat", &BroadCheckMove::poolMyChessEat)
        .field("GridBroad", &BroadCheckMove::GridBroad)
        .required();
}
ORVEX_TYPE(BroadCheckMove, Component);

BroadCheckMove::BroadCheckMove() : lstPosEnemyDefault(defaultArmy(false)), lstPosMyDefault(defaultArmy(true)) {}

void BroadCheckMove::start() {
    OnSetupDefault();
}

ItemCheckMove* BroadCheckMove::point(std::int32_t x, std::int32_t y) const {
    // Null for a point off the board, such as y = 10, and for any point before setup. The line
    // walks use that null as their end, so they need no bounds of their own.
    if (x < 0 || y < 0 || std::size_t(x) >= lstPointCheck.size() ||
        std::size_t(y) >= lstPointCheck[std::size_t(x)].size())
        return nullptr;
    return lstPointCheck[std::size_t(x)][std::size_t(y)].get();
}

void BroadCheckMove::OnSetupDefault() {
    lstPointCheck.assign(9, {});
    for (std::int32_t x = 0; x < 9; ++x)
        for (std::int32_t y = 0; y < 10; ++y) {
            Node& made = templatePoint->node().cloneUnder(GridBroad.get());
            made.setName("p" + std::to_string(x) + std::to_string(y));
            made.setActive(true);
            // The point template must carry an `ItemCheckMove`, as the result is used unchecked.
            // Its position has to be set here because the line walks step on from `OnGetPos`.
            auto* each = made.get<ItemCheckMove>();
            each->OnSetPos({x, y});
            each->OnVisibleCheckMove(false);
            lstPointCheck[std::size_t(x)].emplace_back(each);
        }
    GridBroad->sendMessage("Reposition");
    // Pieces come after the whole grid exists, since `point` finds their places in it. An entry
    // whose position is off the board is skipped.
    for (const auto* army : {&lstPosMyDefault, &lstPosEnemyDefault})
        for (const ItemChessInfo& info : *army)
            if (ItemCheckMove* at = point(info.pos.x, info.pos.y))
                at->OnCreateChess(*templateChess, info);
}

void BroadCheckMove::SetItemChoosing(ItemChessBase* piece) {
    if (itemChoosing) {
        OnVisibleAllCheckMove();
        ItemChessBase* old = itemChoosing.get();
        old->OnShowEffect(false);
        // Choosing the piece at the same position again only drops the choice. Positions are
        // compared, not pointers, and the old marks and effect are already gone by now.
        if (piece && piece->GetPos() == old->GetPos()) {
            itemChoosing = nullptr;
            return;
        }
    }
    itemChoosing = piece;
    if (!piece)
        return;
    piece->OnShowEffect(true);
    OnCheckMove();
}

void BroadCheckMove::OnVisibleAllCheckMove() {
    for (const auto& column : lstPointCheck)
        for (const Ref<ItemCheckMove>& each : column)
            if (each)
                each->OnVisibleCheckMove(false);
}

void BroadCheckMove::mark(std::int32_t x, std::int32_t y) {
    if (ItemCheckMove* at = point(x, y))
        at->OnCheckMove();
}

void BroadCheckMove::markLine(ChessPos from, std::int32_t dx, std::int32_t dy) {
    for (ItemCheckMove* at = point(from.x + dx, from.y + dy); at;
         at = point(at->OnGetPos().x + dx, at->OnGetPos().y + dy)) {
        // The point is offered before the answer is tested, so the one that answers EAT is still
        // marked, and nothing beyond it is.
        const mTypeCheck offered = at->OnCheckMove();
        if (offered == mTypeCheck::NOTHING || offered == mTypeCheck::EAT)
            return;
    }
}

void BroadCheckMove::markCannonLine(ChessPos from, std::int32_t dx, std::int32_t dy) {
    ItemCheckMove* at = point(from.x + dx, from.y + dy);
    // The first walk offers points until one answers NONG, which serves as the screen. Beyond it
    // only the nearest occupied point is offered: if (1,2) answers NONG, (1,1) is empty and (1,0)
    // holds a piece, then (1,0) gets `OnCheckEatPhao`.
    for (; at; at = point(at->OnGetPos().x + dx, at->OnGetPos().y + dy))
        if (at->OnCheckMove() == mTypeCheck::NONG)
            break;
    // The line ran off the board without a screen, so there is nothing to jump over.
    if (!at)
        return;
    for (at = point(at->OnGetPos().x + dx, at->OnGetPos().y + dy); at;
         at = point(at->OnGetPos().x + dx, at->OnGetPos().y + dy))
        if (at->isHaveChess()) {
            at->OnCheckEatPhao();
            return;
        }
}

bool BroadCheckMove::IsMaBlock(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) const {
    // The leg is the neighbour along the longer axis: from (4,5), a leap of (-1,-2) is blocked by
    // a piece on (4,4), and one of (2,1) by a piece on (5,5).
    const ItemCheckMove* leg = std::abs(dx) == 2 ? point(x + dx / 2, y) : point(x, y + dy / 2);
    return leg && leg->isHaveChess();
}

bool BroadCheckMove::IsTinhBlock(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) const {
    // The eye is the midpoint of the two-step diagonal: from (2,9) to (4,7) it is (3,8).
    const ItemCheckMove* eye = point(x + dx / 2, y + dy / 2);
    return eye && eye->isHaveChess();
}

void BroadCheckMove::OnCheckMove() {
    const ItemChessBase* piece = itemChoosing.get();
    if (!piece)
        return;
    const ChessPos at = piece->GetPos();
    // HIDE lifts the area limits of TINH and SI; the other patterns are the same in both modes.
    const bool hide = mode() == mGamePlay::HIDE;
    switch (piece->typeBase()) {
    case mTypeChess::XE:
        markLine(at, 0, -1);
        markLine(at, 0, 1);
        markLine(at, -1, 0);
        markLine(at, 1, 0);
        break;
    case mTypeChess::PHAO:
        markCannonLine(at, 0, -1);
        markCannonLine(at, 0, 1);
        markCannonLine(at, -1, 0);
        markCannonLine(at, 1, 0);
        break;
    case mTypeChess::MA: {
        constexpr std::int32_t leaps[8][2] = {{-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}};
        for (const auto& [dx, dy] : leaps)
            if (point(at.x + dx, at.y + dy) && !IsMaBlock(at.x, at.y, dx, dy))
                mark(at.x + dx, at.y + dy);
        break;
    }
    case mTypeChess::TINH: {
        constexpr std::int32_t steps[4][2] = {{-2, -2}, {-2, 2}, {2, -2}, {2, 2}};
        for (const auto& [dx, dy] : steps) {
            const std::int32_t tx = at.x + dx, ty = at.y + dy;
            // Outside HIDE the piece stays on its own half, y 5 to 9. A blocked eye stops it in
            // either mode.
            if (tx >= 0 && tx <= 8 && ty <= 9 && ty >= (hide ? 0 : 5) && !IsTinhBlock(at.x, at.y, dx, dy))
                mark(tx, ty);
        }
        break;
    }
    case mTypeChess::SI: {
        constexpr std::int32_t steps[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
        for (const auto& [dx, dy] : steps) {
            const std::int32_t tx = at.x + dx, ty = at.y + dy;
            // In HIDE even an off-board target gets through this test, and `mark` then ignores it.
            if (hide || (tx >= 3 && tx <= 5 && ty >= 7 && ty <= 9))
                mark(tx, ty);
        }
        break;
    }
    case mTypeChess::TOT:
        if (at.y - 1 >= 0)
            mark(at.x, at.y - 1);
        // Sideways steps open once the river is crossed: from (4,6) only (4,5) is marked, from
        // (4,4) it is (4,3), (5,4) and (3,4).
        if (at.y <= 4) {
            if (at.x + 1 <= 8)
                mark(at.x + 1, at.y);
            if (at.x - 1 >= 0)
                mark(at.x - 1, at.y);
        }
        break;
    case mTypeChess::TUONG:
        // Each step tests only the coordinate it changes, so the piece must already stand within x
        // 3 to 5 and y 7 to 9. From (3,9) that leaves (3,8) and (4,9).
        if (at.y - 1 >= 7)
            mark(at.x, at.y - 1);
        if (at.y + 1 <= 9)
            mark(at.x, at.y + 1);
        if (at.x + 1 <= 5)
            mark(at.x + 1, at.y);
        if (at.x - 1 >= 3)
            mark(at.x - 1, at.y);
        break;
    default: break;
    }
}

void BroadCheckMove::MoveChess(ItemCheckMove& target) {
    // Marks and choice are cleared even when no piece is left to move.
    OnVisibleAllCheckMove();
    ItemChessBase* piece = itemChoosing.get();
    itemChoosing = nullptr;
    if (!piece)
        return;
    const ChessPos from = piece->GetPos();
    const ChessPos to = target.OnGetPos();
    Node& moving = piece->node();
    // With the target as parent, local position zero is the target's own spot, which both branches
    // below aim for.
    moving.setParent(&target.node(), true);
    piece->OnShowEffect(false);
    // Time follows the net change of x + y: four points along a column take 0.1 seconds, while a
    // step of (1,-1) sums to zero and is set in place at once.
    const float seconds = 0.025f * float(std::abs(to.x + to.y - from.x - from.y));
    // An earlier slide would otherwise go on writing the same local position.
    tweens().kill(moving);
    if (seconds <= 0)
        moving.setLocalPosition(Vec3(0));
    else
        tweenTo([&moving] { return moving.localPosition(); }, [&moving](Vec3 p) { moving.setLocalPosition(p); },
                Vec3(0), seconds)
            ->setTarget(moving);
    piece->SetPos(to.x, to.y);
}

void BroadCheckMove::OnEaten(ItemChessBase& piece) {
    // The piece is recorded even without a pool; in that case its node stays where it is.
    lstEnemyChessEat.emplace_back(&piece);
    if (!poolEnemyChessEat)
        return;
    // A slide still running would pull the piece away from its place in the pool.
    tweens().kill(piece.node());
    piece.node().setParent(poolEnemyChessEat.get(), false);
    piece.node().setLocalPosition(Vec3(0));
    piece.OnShowEffect(false);
    poolEnemyChessEat->sendMessage("Reposition");
}

} // namespace orvex
