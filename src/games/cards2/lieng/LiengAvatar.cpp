/*
 * Adds a hand-level caption to the betting seat. `setLevelCard` shows or hides it for a level, and
 * `refreshNewMatch` hides it again for the next match.
 */
#include "games/cards2/lieng/LiengAvatar.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "games/cards2/lieng/LiengRecords.h"

namespace orvex {

void LiengAvatar::describe(Type<LiengAvatar>& type) {
    type.field("TitleCuoc", &LiengAvatar::TitleCuoc).field("levelBox", &LiengAvatar::levelBox);
}

void LiengAvatar::setLevelCard(std::int32_t level) {
    if (!TitleCuoc)
        return;
    const auto record = player();
    const std::string caption = liengLevelCaption(level);
    // A level that names no hand hides the caption rather than keep the last match's.
    const bool shown = record && !record->ListCards().empty() && !cards().empty() &&
                       record->typeActioning != BET_FOLD && !caption.empty();
    setShown(levelBox, shown);
    if (shown)
        TitleCuoc->setText(caption);
}

void LiengAvatar::refreshNewMatch() {
    BetSeat::refreshNewMatch();
    setShown(levelBox, false);
}

ORVEX_TYPE(LiengAvatar, BetSeat);

} // namespace orvex
