#pragma once
/// One Xiangqi piece on the board: its record, its picture (its face by colour and base type, or its back in the
/// face-down mode while its true type differs), the selection glow, and the scan limits the board reads. A piece
/// lives under the point it stands on; the board moves it. Main thread.

#include "engine/core/Component.h"
#include "games/cards1/xiangqi/XiangqiTypes.h"

namespace orvex {

class NimoFrameCache;
template <class>
class Type;

class ItemChessBase : public Component, public IChess::IChessItem {
public:
    static void describe(Type<ItemChessBase>& type);

    /// Stores the record, then its true type, base type and colour in that order.
    void SetInfoChess(const ItemChessInfo& info);
    [[nodiscard]] const ItemChessInfo& info() const { return _info; }
    void SetPos(std::int32_t x, std::int32_t y) { _info.pos = {x, y}; }
    [[nodiscard]] ChessPos GetPos() const { return _info.pos; }
    /// 0 for the player's own piece, 1 for the opponent's.
    [[nodiscard]] std::int32_t GetEnemy() const { return _info.isMyChess; }
    void OnShowEffect(bool shown);
    void OnCheckChieu() {}
    void OnMove() {}
    /// The picture shown: the face of base type t is t (+ 8 for black), the backs 0 and 8.
    [[nodiscard]] std::int32_t picture() const { return shownPicture; }

    [[nodiscard]] mColorChess sideChess() const override { return _sideChess; }
    void setSideChess(mColorChess value) override;
    [[nodiscard]] mTypeChess typeReal() const override { return _typeReal; }
    void setTypeReal(mTypeChess value) override { _typeReal = value; }
    [[nodiscard]] mTypeChess typeBase() const override { return _typeBase; }
    void setTypeBase(mTypeChess value) override;
    [[nodiscard]] mGamePlay typeGame() const override { return mGamePlay(_typeGame); }
    void setTypeGame(mGamePlay value) override { _typeGame = std::int32_t(value); }
    [[nodiscard]] bool IsChecked() const override { return _isChecked; }
    void setIsChecked(bool value) override { _isChecked = value; }
    [[nodiscard]] std::int32_t StepX() const override { return 0; }
    [[nodiscard]] std::int32_t StepY() const override { return 0; }
    [[nodiscard]] std::int32_t GridX() const override { return _gridX; }
    void setGridX(std::int32_t value) override { _gridX = value; }
    [[nodiscard]] std::int32_t GridY() const override { return _gridY; }
    void setGridY(std::int32_t value) override { _gridY = value; }
    bool MoveItem(std::int32_t x, std::int32_t y) override;
    void InitItem() override;
    void Remove() override;

    Ref<Node> itemEffectMove;
    /// The sixteen pictures by index.
    Ref<NimoFrameCache> face;
    bool isFirstMove = true;
    /// The play mode the picture follows, as its number (`mGamePlay`), set in the piece's template.
    std::int32_t _typeGame = 0;

protected:
    void start() override;

private:
    ItemChessInfo _info;
    std::int32_t _gridX = 0;
    std::int32_t _gridY = 0;
    mColorChess _sideChess = mColorChess::RED;
    mTypeChess _typeBase = mTypeChess::NONE;
    mTypeChess _typeReal = mTypeChess::NONE;
    bool _isChecked = false;
    std::int32_t shownPicture = -1;
};

/// The chariot and the soldier, which move as every piece does.
class ItemChessXe : public ItemChessBase {
public:
    static void describe(Type<ItemChessXe>&) {}
};
class ItemTot : public ItemChessBase {
public:
    static void describe(Type<ItemTot>&) {}
};

} // namespace orvex
