/*
 * Shows a player's role at the table and the name of the hand, on top of what the betting seat
 * does. The role is kept in the player's record, so `setRecord` can draw it again when a player is
 * seated, and a new match resets it through `setPositionPoker`.
 */
#include "games/cards2/poker/PokerAvatar.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "framework/util/Texts.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void PokerAvatar::describe(Type<PokerAvatar>& type) {
    type.field("iconPositionPoker", &PokerAvatar::iconPositionPoker).field("frameCuoc", &PokerAvatar::frameCuoc);
}

void PokerAvatar::setRecord(std::shared_ptr<UserGameInfo> record) {
    // The base takes the record first, as `player()` is asked for it next; an empty seat hides the
    // marker.
    BetSeat::setRecord(std::move(record));
    if (const auto seated = player())
        setPositionPoker(seated->positionPoker);
    else if (iconPositionPoker)
        iconPositionPoker->node().setActive(false);
}

void PokerAvatar::setPositionPoker(PositionPoker position) {
    const auto record = player();
    if (!record || !iconPositionPoker)
        return;
    record->positionPoker = position;
    iconPositionPoker->node().setActive(position != PositionPoker::NORMAL);
    if (position == PositionPoker::NORMAL)
        return;
    // `NORMAL` has no picture, so the frames run one behind the enum: role 1 shows frame 0.
    iconPositionPoker->setFrameIndexUnPixelPerfect(std::int32_t(position) - 1);
    if (auto* label = iconPositionPoker->node().getInChildren<Label>(true))
        label->setText(uiText("poker/role_" + std::to_string(std::int32_t(position))));
}

void PokerAvatar::setLevelCard(std::int32_t level) {
    if (!frameCuoc)
        return;
    const auto record = player();
    const std::string caption = pokerLevelCaption(level);
    // A level outside 1 to 9 has an empty caption, which hides the frame too.
    const bool shown = record && !record->ListCards().empty() && !cards().empty() &&
                       record->typeActioning != BET_FOLD && !caption.empty();
    frameCuoc->setActive(shown);
    if (shown)
        if (auto* label = frameCuoc->getInChildren<Label>(true))
            label->setText(caption);
}

void PokerAvatar::refreshNewMatch() {
    BetSeat::refreshNewMatch();
    setShown(frameCuoc, false);
    setPositionPoker(PositionPoker::NORMAL);
}

ORVEX_TYPE(PokerAvatar, BetSeat);

} // namespace orvex
