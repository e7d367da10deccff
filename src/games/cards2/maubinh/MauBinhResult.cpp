// The end of a Mậu binh match: the hands laid out chi by chi, the payments played step by step with the own
// balance moving on screen, and the challenge rewards shown with the totals. Kept apart from the rest of the
// manager.
#include "games/cards2/maubinh/MauBinhGameManager.h"

#include "engine/core/Node.h"
#include "games/cards2/maubinh/MauBinhAglothrim.h"
#include "net/message/Cells.h"
#include "net/session/UserInfo.h"
#include "table/social/throw/ThrowItemScripts.h"
#include "ui/sound/SoundEffects.h"

#include <algorithm>

namespace orvex {
namespace {

using namespace MauBinhDefineMessage;
namespace rules = MauBinhAglothrim;

/// A chi laid out for the eye: its combination first, by rank with the ace low, except that a straight that is
/// not 10-J-Q-K-A puts its ace last.
std::vector<CardInfo> laidOut(std::vector<CardInfo> chi) {
    // Old marks go first, since only the cards that `checkSmallCard` names now may count as the
    // combination.
    for (CardInfo& card : chi)
        card.inGroup = false;
    for (const std::int32_t at : rules::checkSmallCard(chi))
        chi[std::size_t(at)].inGroup = true;
    // Turns a three-way comparison into the less-than test that `std::stable_sort` takes; cards
    // that compare equal keep their order.
    auto by = [](int (*compare)(const CardInfo&, const CardInfo&)) {
        return [compare](const CardInfo& a, const CardInfo& b) { return compare(a, b) < 0; };
    };
    std::stable_sort(chi.begin(), chi.end(), by(rules::SortInGroupNomal));
    // A straight whose first and last numbers differ by 4, as in 5-6-7-8-9, keeps this order;
    // another difference sends it through a second sort with `SortCardQKA`.
    const std::int32_t level = rules::getLevelByPoint(rules::getPointCard(chi));
    if ((level == rules::STRAIGHT || level == rules::STRAIGHT_FLUSH) &&
        chi.back().numberCard - chi.front().numberCard != 4)
        std::stable_sort(chi.begin(), chi.end(), by(rules::SortCardQKA));
    return chi;
}

} // namespace

// Lets go of the holds that `startResult` took on the shown balance. `playStep` calls it at the
// totals; with no hold taken it changes nothing.
void MauBinhGameManager::releaseBalanceHold() {
    balanceHolds.clear();
}

// Stores what the result playback reads (the steps, the bingo count, the arranged hands) before
// the state event goes out, since a listener may start the playback from that event.
void MauBinhGameManager::executeEndGame(const KxMessage& message) {
    auto record = info();
    if (!record)
        return;
    setPlayingCard(false);
    if (record->isTournament && record->_infoTourament) {
        const TouramentInfo& tour = *record->_infoTourament;
        NmEventManager::TriggerEvent(
            InfoGiaiDau(tour.timeLeft, tour.currentTouramentMatch, tour.maxTouramentMatch).playing(false));
    }
    EndGameRead end = readEndGame(message);
    _timerCounter = end.seconds;
    listResult = std::move(end.steps);
    countBingo = end.countBingo;
    for (auto& [user, hand] : end.hands) {
        MauBinhAvatar* place = seatOf(user);
        const auto player = place ? place->info() : nullptr;
        if (!player)
            continue;
        // The three chis are laid out one at a time and joined in order, so sorting never moves a
        // card from one chi to another.
        std::vector<CardInfo> arranged;
        for (std::size_t chi = 0; chi < 3; ++chi)
            for (const CardInfo& card : laidOut(rules::chiOf(hand, chi)))
                arranged.push_back(card);
        player->setListCards(std::move(arranged));
    }
    NmEventManager::TriggerEvent(MauBinhChangeState(STATE_GAME_MB::END_GAME, false));
}

// Gives the first row with that name, or -1 when the step is out of range, has no rows or lacks
// the name. An index of 0 or more thus also proves that the step holds rows, and callers rely on
// this before they dereference it.
std::int32_t MauBinhGameManager::indexFindPlayerResult(std::int32_t pStep, const std::string& pUserName) const {
    if (pStep < 0 || std::size_t(pStep) >= listResult.size() || !listResult[std::size_t(pStep)])
        return -1;
    const std::vector<PlayerResult>& rows = *listResult[std::size_t(pStep)];
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].username == pUserName)
            return std::int32_t(i);
    return -1;
}

// Either plays the result as a timed routine or, with `imediately`, skips the steps: each seated
// player gets the finished result at once, and those in the match also get their totals row.
void MauBinhGameManager::startResult(bool imediately) {
    setShown(boxTime, false);
    auto record = info();
    const std::string& me = UserInfo::Instance().Username();
    if (!imediately) {
        if (record && !record->isTournament)
            if (const std::int32_t row = indexFindPlayerResult(STEP_TOTAL, me); row >= 0) {
                // The hold comes before the server's final balance is queued, so that the amount
                // on screen can still move with the steps in `playStep` until the hold is
                // released. A tournament, or a result without an own totals row, takes no hold.
                balanceHolds.push_back(UserInfo::Instance().holdShownMoney());
                UserInfo::Instance().setMoneyQueue((*listResult[STEP_TOTAL])[std::size_t(row)].currentBlance);
            }
        // A result still playing is stopped first, or two routines would play their steps over
        // each other.
        resultRoutine.stop();
        resultRoutine = startRoutine(resultNext(STEP_BINGO, 1.0f));
        return;
    }
    if (MauBinhAvatar* mine = own())
        mine->resortCardItem(true);
    for (MauBinhAvatar* place : seats()) {
        if (!place->info())
            continue;
        place->resultImediately();
        if (!place->IsInGame())
            continue;
        if (const std::int32_t row = indexFindPlayerResult(STEP_TOTAL, place->info()->UserName); row >= 0)
            place->resultNext(STEP_TOTAL, (*listResult[STEP_TOTAL])[std::size_t(row)].changeMoney, false);
    }
}

// `playStep` writes the pause before the next step into `pDelay`. Started with 1.0 s, a bingo step
// with rows plays at 1 s and the next step at 4 s; without rows the next one follows after 0.01 s.
Routine MauBinhGameManager::resultNext(std::int32_t pStep, float pDelay) {
    for (std::int32_t step = pStep; step < STEP_COUNT; ++step) {
        co_await seconds(pDelay);
        playStep(step, pDelay);
    }
}

// Plays one step in a fixed order: balances, the gathered rewards if these are the totals, then
// the seats' own display, with the pause for `resultNext` left in `next`. Rows are paired with
// seats by user name.
void MauBinhGameManager::playStep(std::int32_t step, float& next) {
    auto record = info();
    const bool tournament = record && record->isTournament;
    const std::string& me = UserInfo::Instance().Username();
    const std::vector<PlayerResult>* rows = std::size_t(step) < listResult.size() && listResult[std::size_t(step)]
                                                ? &*listResult[std::size_t(step)]
                                                : nullptr;
    const bool hasRows = rows && !rows->empty();
    // Balances: the own one moves with each step and settles on the server's at the totals.
    for (MauBinhAvatar* place : seats()) {
        const auto player = place->info();
        const std::int32_t row = player ? indexFindPlayerResult(step, player->UserName) : -1;
        if (row < 0)
            continue;
        const PlayerResult& line = (*rows)[std::size_t(row)];
        // Outside a tournament the own balance takes each step's change, so 10,000 with a change
        // of 2,000 becomes 12,000; at the totals the hold is released and the total is not added
        // on top. Other seats, and the own one in a tournament, change only at the totals, to the
        // server's figure.
        if (player->UserName == me && !tournament) {
            if (step == STEP_TOTAL)
                releaseBalanceHold();
            else
                UserInfo::Instance().setMoney(UserInfo::Instance().Money() + line.changeMoney);
        } else if (step == STEP_TOTAL) {
            place->setMoney(line.currentBlance);
        }
    }
    if (step == STEP_TOTAL)
        OnResultEvent();
    // Runs `play` for the seats in the match that have a row in this step; the balance loop above
    // also takes seats outside the match. A null `rows` never gets dereferenced, because no row
    // index is found for it.
    auto eachInMatch = [&](auto&& play) {
        for (MauBinhAvatar* place : seats()) {
            const auto player = place->info();
            if (!player || !place->IsInGame())
                continue;
            const std::int32_t row = indexFindPlayerResult(step, player->UserName);
            if (row >= 0)
                play(*place, (*rows)[std::size_t(row)]);
        }
    };
    if (step == STEP_BINGO) {
        // The own cards are sorted again even when the step has no rows.
        if (MauBinhAvatar* mine = own())
            mine->resortCardItem(false);
        if (hasRows)
            eachInMatch([&](MauBinhAvatar& place, const PlayerResult& line) {
                // With 4 players in the match, a count of 3 is enough for the seats whose row has
                // status 1 to call `upAllCardTable`, ahead of their own step.
                if (countBingo >= CounterPlayerInGame() - 1 && line.status == 1)
                    place.upAllCardTable();
                place.resultNext(STEP_BINGO, line.changeMoney, line.status == 2);
            });
        next = hasRows ? 3.0f : 0.01f;
        return;
    }
    if (hasRows) {
        eachInMatch(
            [&](MauBinhAvatar& place, const PlayerResult& line) { place.resultNext(step, line.changeMoney, false); });
        next = 3.0f;
        return;
    }
    next = 0.01f;
    // Without rows for the first chi, this step still gives each seat in the match the chance to
    // show a fouled hand, and the 3 s pause is kept only if one did.
    if (step == STEP_CHI_1) {
        bool fouled = false;
        // The call stands to the left of `||` so that it runs for each seat in the match; the
        // other way round, it would be skipped after the first fouled hand.
        for (MauBinhAvatar* place : seats())
            if (place->info() && place->IsInGame())
                fouled = place->upCardBinhLung() || fouled;
        next = fouled ? 3.0f : 0.01f;
    }
}

// Collects a reward for the end of the match. Rewards at one place share an entry: ids 4 and 7
// with amounts 500 and 800 become `index` {4, 7} and `money` {500, 800}. The two lists are paired
// by position, so they must grow together.
void MauBinhGameManager::executeChallengeReward(const KxMessage& message) {
    const std::string user = cells::text(message.getAt(mChallengeRewardNTF::TAG_USERNAME));
    const auto id = std::int32_t(cells::number(message.getAt(mChallengeRewardNTF::TAG_CHALLENGE_ID)));
    const std::int64_t amount = cells::number(message.getAt(mChallengeRewardNTF::TAG_REWARD_AMOUNT));
    MauBinhAvatar* place = seatOf(user);
    if (!place) {
        if (_boxThrowItem)
            _boxThrowItem->OnHideAllLayer();
        return;
    }
    const bool isMe = user == SelfUsername();
    const Vec3 at = isMe || !_boxThrowItem ? Vec3(0) : _boxThrowItem->localOf(place->node());
    // Only x and y decide whether a place is the same one; z plays no part.
    for (auto entry = _lstEffMBInfo.rbegin(); entry != _lstEffMBInfo.rend(); ++entry)
        if (entry->posTo.x == at.x && entry->posTo.y == at.y) {
            entry->index.push_back(id);
            entry->money.push_back(amount);
            return;
        }
    _lstEffMBInfo.emplace_back(std::vector<std::int32_t>{id}, at, std::vector<std::int64_t>{amount}, isMe);
}

// Shows the gathered rewards newest first, with one sound for all of them, and empties the list so
// that they are not shown again with the next result. Without rewards there is no sound either.
void MauBinhGameManager::OnResultEvent() {
    if (_lstEffMBInfo.empty())
        return;
    for (auto entry = _lstEffMBInfo.rbegin(); entry != _lstEffMBInfo.rend(); ++entry)
        if (_boxThrowItem)
            _boxThrowItem->OnShowEffectMauBinhEvent(entry->index, entry->posTo, entry->money, entry->isMe);
    if (!audioEvent.empty())
        if (SoundEffects* sounds = soundEffects())
            sounds->playOnce(audioEvent);
    _lstEffMBInfo.clear();
}

} // namespace orvex
