/*
 * Reports a tournament's standing as an event and turns a hand's points into a level and its
 * caption.
 */
#include "games/cards2/poker/PokerRecords.h"

#include "framework/core/NmEventManager.h"
#include "framework/util/Texts.h"
#include "table/model/InfoGiaiDau.h"

#include <array>

namespace orvex {

// Sends nothing for a table without tournament data.
void PokerBigGameInfo::sendInfoGiaiDau(bool isPlaying) {
    if (!_infoTourament)
        return;
    const TouramentInfo& info = *_infoTourament;
    InfoGiaiDau report(info.timeDelay, info.currentTouramentMatch, info.maxTouramentMatch);
    report.nextBet = info.nextBet;
    report.currentBet = info.bet;
    NmEventManager::TriggerEvent(report.playing(isPlaying));
}

std::int32_t pokerLevel(std::int64_t point) {
    // The lowest point of each level from 9 down.
    constexpr std::array<std::int64_t, 9> floors{13'000'000, 12'000'000, 11'000'000, 9'000'000, 8'000'000,
                                                 7'000'000,  5'000'000,  3'000'000,  1'000'000};
    // The first floor met decides: 9,500,000 misses three floors, meets 9,000,000 at i = 3 and
    // gives 9 - 3 = 6. Below 1,000,000 the level is 0, which has no caption.
    for (std::size_t i = 0; i < floors.size(); ++i)
        if (point >= floors[i])
            return std::int32_t(9 - i);
    return 0;
}

std::string pokerLevelCaption(std::int32_t level) {
    if (level < 1 || level > 9)
        return {};
    return uiText("poker/level_" + std::to_string(level));
}

} // namespace orvex
