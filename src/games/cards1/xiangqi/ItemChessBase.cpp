/*
 * Turns a piece's record into its types, scan limits and picture, and switches its node and glow
 * on and off. `SetInfoChess` is the way in; the picture is worked out in `setSideChess` alone,
 * from the types stored before it.
 */
#include "games/cards1/xiangqi/ItemChessBase.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void ItemChessBase::describe(Type<ItemChessBase>& type) {
    type.field("itemEffectMove", &ItemChessBase::itemEffectMove)
        .field("face", &ItemChessBase::face)
        .field("_typeGame", &ItemChessBase::_typeGame);
}
ORVEX_TYPE(ItemChessBase, Component);
ORVEX_TYPE(ItemChessXe, ItemChessBase);
ORVEX_TYPE(ItemTot, ItemChessBase);

void ItemChessBase::start() {
    setShown(itemEffectMove, false);
}

void ItemChessBase::SetInfoChess(const ItemChessInfo& info) {
    _info = info;
    // The colour goes last because `setSideChess` reads both types; called earlier it would draw
    // the types of the previous record.
    setTypeReal(mTypeChess(info.typeReal));
    setTypeBase(mTypeChess(info.typeBase));
    setSideChess(mColorChess(info.typeSide));
}

void ItemChessBase::setTypeBase(mTypeChess value) {
    _typeBase = value;
    switch (value) {
    case mTypeChess::XE:
    case mTypeChess::PHAO:
        _gridX = 9;
        _gridY = 10;
        break;
    case mTypeChess::MA:
    case mTypeChess::TINH:
        _gridX = 3;
        _gridY = 3;
        break;
    case mTypeChess::SI:
    case mTypeChess::TOT:
    case mTypeChess::TUONG:
        _gridX = 1;
        _gridY = 1;
        break;
    // `NONE` leaves the limits of the previous type in place.
    default: break;
    }
}

void ItemChessBase::setSideChess(mColorChess value) {
    _sideChess = value;
    const std::int32_t colour = value == mColorChess::BLACK ? 8 : 0;
    // A piece is face down only in `HIDE` and only while its two types differ. A black horse (type
    // 3) face up shows 3 + 8 = 11, a red one 3; face down they show 8 and 0.
    const bool faceDown = typeGame() == mGamePlay::HIDE && _typeReal != _typeBase;
    shownPicture = faceDown ? colour : std::int32_t(_typeBase) + colour;
    if (face)
        face->setFrameIndexUnPixelPerfect(shownPicture);
}

void ItemChessBase::OnShowEffect(bool shown) {
    setShown(itemEffectMove, shown);
}

bool ItemChessBase::MoveItem(std::int32_t x, std::int32_t y) {
    if (x - _gridX != StepX() || y - _gridY != StepY())
        return false;
    node().setPosition(Vec3(float(x), float(y), 0));
    _gridX = x;
    _gridY = y;
    return true;
}

void ItemChessBase::InitItem() {
    node().setPosition(Vec3(float(_gridX), float(_gridY), 0));
}

void ItemChessBase::Remove() {
    node().setActive(false);
}

} // namespace orvex
