#pragma once
/// The Xiangqi board: a grid of 9 by 10 points, the two starting armies, and the player's play with the own black
/// pieces alone: pick one and every point it may move to or capture on is marked, by the piece's base type (the
/// chariot's lines, the cannon's lines and its capture over one screen, the horse's leaps unless blocked, the
/// elephant's diagonals within the own half, the advisor's and general's palace, the soldier's steps, sideways once
/// across the river); tap a marked point and the piece goes there, a captured piece to the tray. In `HIDE` mode
/// the elephants may cross the river and the advisors leave the palace. There is no opponent, no turn and no end;
/// the board sends and hears nothing. Main thread.

#include "engine/core/Component.h"
#include "games/cards1/xiangqi/XiangqiTypes.h"

#include <vector>

namespace orvex {

class ItemCheckMove;
class ItemChessBase;
template <class>
class Type;

class BroadCheckMove : public Component {
public:
    static void describe(Type<BroadCheckMove>& type);
    BroadCheckMove();

    /// The points, cloned from `templatePoint` column by column, and the two armies on them.
    void OnSetupDefault();
    /// Picks `piece` and marks its targets; picking the picked piece again lets it go.
    void SetItemChoosing(ItemChessBase* piece);
    [[nodiscard]] ItemChessBase* GetItemChoosing() const { return itemChoosing.get(); }
    void OnCheckMove();
    void OnVisibleAllCheckMove();
    /// The picked piece goes to `point`; the pick ends.
    void MoveChess(ItemCheckMove& point);
    /// A captured opponent piece goes to the tray.
    void OnEaten(ItemChessBase& piece);
    [[nodiscard]] bool IsMaBlock(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) const;
    [[nodiscard]] bool IsTinhBlock(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) const;

    /// The point at (x, y), or null off the board.
    [[nodiscard]] ItemCheckMove* point(std::int32_t x, std::int32_t y) const;
    [[nodiscard]] mGamePlay mode() const { return mGamePlay(gamePlay); }
    [[nodiscard]] const std::vector<Ref<ItemChessBase>>& captured() const { return lstEnemyChessEat; }

    std::vector<ItemChessInfo> lstPosEnemyDefault;
    std::vector<ItemChessInfo> lstPosMyDefault;
    /// The play mode as its number (`mGamePlay`).
    std::int32_t gamePlay = 0;
    Ref<ItemCheckMove> templatePoint;
    Ref<ItemChessBase> templateChess;
    Ref<Node> poolEnemyChessEat;
    Ref<Node> poolMyChessEat;
    Ref<Node> GridBroad;

private:
    void start() override;
    /// Marks the points from (x, y) one step (dx, dy) at a time, as a chariot does.
    void markLine(ChessPos from, std::int32_t dx, std::int32_t dy);
    /// Marks the points from (x, y) one step at a time up to the first piece, then a capture beyond it.
    void markCannonLine(ChessPos from, std::int32_t dx, std::int32_t dy);
    void mark(std::int32_t x, std::int32_t y);

    std::vector<std::vector<Ref<ItemCheckMove>>> lstPointCheck;
    std::vector<Ref<ItemChessBase>> lstMyChessEat;
    std::vector<Ref<ItemChessBase>> lstEnemyChessEat;
    Ref<ItemChessBase> itemChoosing;
};

} // namespace orvex
