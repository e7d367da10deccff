#pragma once
/// One point of the Xiangqi board: where a piece stands or may go. It tells the picked piece what it offers (a move,
/// a capture, a cannon's screen, an own piece a cannon cannot take), shows its marker, and takes the player's tap:
/// a marked point receives the picked piece, an own piece is picked or let go. Main thread.

#include "engine/core/Component.h"
#include "games/cards1/xiangqi/XiangqiTypes.h"

namespace orvex {

class BroadCheckMove;
class ItemChessBase;
class NimoFrameCache;
template <class>
class Type;

class ItemCheckMove : public Component {
public:
    static void describe(Type<ItemCheckMove>& type);

    /// Puts a piece of `piece`'s template here, at the point's middle, with `info`.
    ItemChessBase* OnCreateChess(const ItemChessBase& piece, const ItemChessInfo& info);
    /// What this point offers the picked piece; the marker shows a move or a capture.
    mTypeCheck OnCheckMove();
    /// What a point beyond a cannon's screen offers: a capture of an opponent's piece, else nothing.
    mTypeCheck OnCheckEatPhao();
    /// The marker shown or hidden, the point back to offering nothing.
    void OnVisibleCheckMove(bool shown);
    void OnClickNow();

    [[nodiscard]] ItemChessBase* GetItemChess() const;
    [[nodiscard]] bool isHaveChess() const { return GetItemChess() != nullptr; }
    /// The piece's owner (0 own, 1 opponent), -1 for an empty point.
    [[nodiscard]] std::int32_t getEnemyChillChess() const;
    [[nodiscard]] ChessPos OnGetPos() const { return pos; }
    void OnSetPos(ChessPos value) { pos = value; }
    [[nodiscard]] mTypeCheck check() const { return nTypeCheck; }

    Ref<NimoFrameCache> itemCheckMove;

private:
    void start() override;
    void showMarker(mTypeCheck kind);
    [[nodiscard]] BroadCheckMove* board() const;

    Ref<BroadCheckMove> broadCheck;
    mTypeCheck nTypeCheck = mTypeCheck::NOTHING;
    ChessPos pos;
};

} // namespace orvex
