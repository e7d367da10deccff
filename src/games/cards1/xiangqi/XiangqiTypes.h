#pragma once
/// The values of the Xiangqi board: the kinds and colours of pieces, the two play modes (`HIDE` moves every piece as
/// its base type and frees the elephants and advisors from their half and palace), what a point offers the picked
/// piece, a piece's record, the piece interface, and the two starting armies. Columns x are 0 to 8, rows y 0 to 9;
/// row 0 is the opponent's back rank, row 9 the player's, and the river lies between rows 4 and 5.

#include <cstdint>
#include <vector>

namespace orvex {

enum class mTypeChess : std::int32_t { NONE = 0, XE = 1, PHAO = 2, MA = 3, TINH = 4, SI = 5, TOT = 6, TUONG = 7 };
enum class mColorChess : std::int32_t { RED = 0, BLACK = 1 };
enum class mGamePlay : std::int32_t { NORMAL = 0, HIDE = 1 };
enum class mTypeCheck : std::int32_t { NOTHING = 0, MOVE = 1, EAT = 2, NONG = 3, CANT_EAT = 4 };

/// A point of the board.
struct ChessPos {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const ChessPos&) const = default;
};

struct ItemChessInfo {
    ItemChessInfo() = default;
    ItemChessInfo(std::int32_t x, std::int32_t y, std::int32_t real, std::int32_t base, std::int32_t side,
                  std::int32_t mine)
        : typeReal(real), typeBase(base), typeSide(side), isMyChess(mine), pos{x, y} {}
    std::int32_t typeReal = 0;
    std::int32_t typeBase = 0;
    std::int32_t typeSide = 0;
    /// 0 for the player's own pieces, 1 for the opponent's.
    std::int32_t isMyChess = 0;
    ChessPos pos;
};

namespace IChess {

/// What the board asks of a piece.
class IChessItem {
public:
    virtual ~IChessItem() = default;
    [[nodiscard]] virtual mColorChess sideChess() const = 0;
    virtual void setSideChess(mColorChess value) = 0;
    [[nodiscard]] virtual mTypeChess typeReal() const = 0;
    virtual void setTypeReal(mTypeChess value) = 0;
    [[nodiscard]] virtual mTypeChess typeBase() const = 0;
    virtual void setTypeBase(mTypeChess value) = 0;
    [[nodiscard]] virtual mGamePlay typeGame() const = 0;
    virtual void setTypeGame(mGamePlay value) = 0;
    [[nodiscard]] virtual bool IsChecked() const = 0;
    virtual void setIsChecked(bool value) = 0;
    [[nodiscard]] virtual std::int32_t StepX() const = 0;
    [[nodiscard]] virtual std::int32_t StepY() const = 0;
    [[nodiscard]] virtual std::int32_t GridX() const = 0;
    virtual void setGridX(std::int32_t value) = 0;
    [[nodiscard]] virtual std::int32_t GridY() const = 0;
    virtual void setGridY(std::int32_t value) = 0;
    virtual bool MoveItem(std::int32_t x, std::int32_t y) = 0;
    virtual void InitItem() = 0;
    virtual void Remove() = 0;
};

} // namespace IChess

/// The sixteen pieces of one army on its back rank, cannons and soldiers: the opponent's red ones on rows 0 to 3,
/// the player's black ones on rows 6 to 9.
[[nodiscard]] std::vector<ItemChessInfo> defaultArmy(bool mine);

} // namespace orvex
