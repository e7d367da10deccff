/*
 * Reads the server's messages into the table record and deals the shared cards from there. A join
 * snapshot or a deal message puts cards into `_listCardMis`; `startDealCardMid` schedules those
 * not yet handed out, `dealCardMid` brings in a card item, and `addCardMid` turns it up in the
 * row. The row `_cardMid` thus trails the list, and its length picks the next card to show.
 * `restartGame` resets the row and its counters between matches.
 */
#include "games/cards2/poker/PokerBigManager.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/ValueActions.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/message/Cells.h"

namespace orvex {

void PokerBigManager::describe(Type<PokerBigManager>& type) {
    type.field("anchorMidCard", &PokerBigManager::anchorMidCard)
        .field("midSpacing", &PokerBigManager::midSpacing)
        .field("midScale", &PokerBigManager::midScale)
        .action("showBingoExample", &PokerBigManager::showBingoExample)
        .action("showBoxBuyPokerCoin", &PokerBigManager::showBoxBuyPokerCoin);
}

std::shared_ptr<BettingTableInfo> PokerBigManager::newTable() const {
    auto record = std::make_shared<PokerBigGameInfo>();
    record->nameGame = uiText("poker/name");
    return record;
}

BetTable::SnapshotTags PokerBigManager::snapshotTags() const {
    using F = PokerBigMsg::mJoinTableACK;
    return {.buyMin = F::BUY_POKER_MIN,
            .buyMax = F::BUY_POKER_MAX,
            .currentPlayer = F::CURRENT_PLAYER,
            .followRequire = F::FOLLOW_REQUIRE_MONEY};
}

void PokerBigManager::showBigBlind() {
    const auto table = betInfo();
    // Falls back to an amount of 0 while there is no table.
    setTextOf(bb, StringUtils::addDotMoney(table ? table->betMoney * 2 : 0));
}

// Names the shared cards without dealing them; `dealCardStart` or the next `readDeal` brings them
// to the table.
void PokerBigManager::readSnapshot(const KxMessage& message, BettingTableInfo& record) {
    using F = PokerBigMsg::mJoinTableACK;
    const std::string dealer = cells::text(message.getAt(F::PLAYER_D));
    const std::string small = cells::text(message.getAt(F::PLAYER_SB));
    const std::string big = cells::text(message.getAt(F::PLAYER_BB));
    for (const auto& each : record._infoUsers) {
        // A later role wins: a dealer who is also the small blind shows as the small blind.
        if (each->UserName == dealer)
            each->positionPoker = PositionPoker::D;
        if (each->UserName == small)
            each->positionPoker = PositionPoker::SB;
        if (each->UserName == big)
            each->positionPoker = PositionPoker::BB;
    }
    if (cells::vector(message.getAt(F::LIST_CARD_GENERAL)))
        record._listCardMis = CardInfo::fromCodes(message.getAt(F::LIST_CARD_GENERAL));
    if (record.isTournament) {
        TouramentInfo info;
        info.currentTouramentMatch = std::int32_t(cells::number(message.getAt(F::TAG_MATCH_ID)));
        info.bet = cells::number(message.getAt(F::TAG_TOURNAMENT_CURRENT_BET));
        info.timeLeft = float(cells::number(message.getAt(F::TAG_TOURNAMENT_NEXT_TIME)));
        // `sendInfoGiaiDau` reports `timeDelay`, not `timeLeft`, so both have to be filled.
        info.timeDelay = info.timeLeft;
        info.nextBet = cells::number(message.getAt(F::TAG_TOURNAMENT_NEXT_BET));
        record._infoTourament = info;
        UserInfo::Instance().setTournId(std::int32_t(cells::number(message.getAt(F::TAG_TOURNAMENT_ID))));
    }
    setTextOf(bb, StringUtils::addDotMoney(record.betMoney * 2));
}

void PokerBigManager::readStart(const KxMessage& message) {
    using F = PokerBigMsg::mStartGameNTF;
    const auto table = betInfo();
    if (!table)
        return;
    if (table->isTournament && table->_infoTourament) {
        TouramentInfo& info = *table->_infoTourament;
        info.currentTouramentMatch = std::int32_t(cells::number(message.getAt(F::TAG_TOURNAMENT_CURRENT_ROUND)));
        // A bet of 0 or less leaves the table bet as it was, and the big blind below keeps its
        // amount.
        if (const std::int64_t bet = cells::number(message.getAt(F::TAG_TOURNAMENT_CURRENT_BET)); bet > 0)
            table->betMoney = bet;
        InfoGiaiDau report(float(cells::number(message.getAt(F::TAG_TOURNAMENT_NEXT_TIME))), info.currentTouramentMatch,
                           info.maxTouramentMatch);
        report.nextBet = cells::number(message.getAt(F::TAG_TOURNAMENT_NEXT_BET));
        NmEventManager::TriggerEvent(report.playing(true));
    }
    // The big blind follows the table bet, which a tournament raises as it goes.
    showBigBlind();
    table->matchID = cells::text(message.getAt(F::TAG_MATCH_ID));
    showCaption();
    showOwnHand(message, F::LIST_CARD);
    // Marks the named player's seat and passes over a name without one. With the calls in the
    // order dealer, small blind, big blind, a dealer who is also the small blind ends up with the
    // small blind's marker, as in `readSnapshot`, while `_posStartDeal` still holds that seat.
    auto mark = [&](FieldTag tag, PositionPoker role) {
        if (auto* seat = dynamic_cast<PokerAvatar*>(findTable(cells::text(message.getAt(tag))))) {
            seat->setPositionPoker(role);
            if (role == PositionPoker::D)
                _posStartDeal = seat->CurrentPos();
        }
    };
    mark(F::PLAYER_D, PositionPoker::D);
    mark(F::PLAYER_SB, PositionPoker::SB);
    mark(F::PLAYER_BB, PositionPoker::BB);
}

void PokerBigManager::readEndRow(BetSeat& seat, const KxTable& rows, std::uint32_t row) {
    using C = PokerBigMsg::mEndGameNTF;
    // The `POINT` column serves as both the level's source and the points, with `pokerLevel`
    // passed along to turn points into a level.
    if (!showEndHand(seat, rows, row, {.cards = C::CARDS, .levelPoint = C::POINT, .point = C::POINT}, pokerLevel))
        return;
    if (cells::vector(rows.getAt(row, C::BEST_CARDS))) {
        // Kept for `onState`, which lights the same cards in the middle; the rows therefore have
        // to be read before the table enters `END_GAME`.
        cardHightLightSelf = CardInfo::fromCodes(rows.getAt(row, C::BEST_CARDS));
        seat.setHighlight(cardHightLightSelf);
    }
}

void PokerBigManager::readDeal(const KxMessage& message) {
    const auto table = betInfo();
    if (!table || !cells::vector(message.getAt(mDealCardNTF::LIST_CARD)))
        return;
    // New cards go behind the old ones: after three, a message with one more makes four, and just
    // the fourth is still to be dealt.
    for (const CardInfo& card : CardInfo::fromCodes(message.getAt(mDealCardNTF::LIST_CARD)))
        table->_listCardMis.push_back(card);
    startDealCardMid(false);
}

std::int64_t PokerBigManager::potAmount(betmath::PotShare share) const {
    return betmath::potOverCall(stakes(), share);
}

void PokerBigManager::dealCardStart(bool immediately) {
    // Shared cards already named, as after a join, follow the base's deal in the same manner, at
    // once or timed.
    BetTable::dealCardStart(immediately);
    startDealCardMid(immediately);
}

// `indexDealMid` counts the cards handed out so far, `indexDealEffect` the deals still waiting,
// which sets the delay. Three cards on an empty table wait 0, 0.1 and 0.2 s; a fourth that comes
// while two still wait gets 0.2 s. In other states than the two tested here no count moves, so a
// later call picks the cards up.
void PokerBigManager::startDealCardMid(bool immediately) {
    const auto table = betInfo();
    if (!table || (state() != BetState::DEAL_CARD && state() != BetState::GAMING))
        return;
    const auto named = std::int32_t(table->_listCardMis.size());
    for (; indexDealMid < named; ++indexDealMid) {
        if (immediately) {
            // Raised first because `dealCardMid` lowers it again, so an immediate deal leaves the
            // count unchanged.
            ++indexDealEffect;
            dealCardMid(true);
            continue;
        }
        // Captured by value, to be compared with the number at the time the deal is due. A stale
        // deal must not run at all, since it would also lower the counter that `restartGame` has
        // reset.
        const std::uint64_t match = matchNumber;
        delayAction(float(indexDealEffect) * 0.1f, [this, match] {
            if (match == matchNumber)
                dealCardMid(false);
        });
        ++indexDealEffect;
    }
}

void PokerBigManager::dealCardMid(bool immediately) {
    // Lowered before the early returns, so that a deal that brings no card still stops counting as
    // waiting.
    indexDealEffect = std::max(indexDealEffect - 1, 0);
    const auto table = betInfo();
    if (!table || _cardMid.size() >= table->_listCardMis.size())
        return;
    auto* card = dynamic_cast<CardItem*>(obtainCardItem());
    if (!card)
        return;
    card->downCard();
    card->node().setActive(true);
    if (_anchorStartDealCard)
        card->node().setPosition(_anchorStartDealCard->position());
    if (immediately) {
        card->node().setLocalScale(midScale);
    } else {
        card->node().setLocalScale(0.0f);
        // Depth grows along the row: the third card gets 3, one more than the second.
        card->setDepth(std::int32_t(_cardMid.size()) + 1);
        RootMotionController::runAction(&card->node(), {NimoScale::to(Vec3(midScale), 0.3f, true)});
    }
    addCardMid(*card, immediately);
}

void PokerBigManager::addCardMid(CardItem& card, bool immediately) {
    const auto table = betInfo();
    if (!table || _cardMid.size() >= table->_listCardMis.size())
        return;
    // The row's length before the append is this card's index in the list, so `setInfo` has to
    // come before `emplace_back`.
    card.setInfo(table->_listCardMis[_cardMid.size()]);
    card.upCard();
    _cardMid.emplace_back(&card);
    resortCardMid(immediately);
}

void PokerBigManager::resortCardMid(bool immediately) {
    // The whole row is placed again because its length enters each card's place. An item that is
    // gone is skipped but still takes up its place.
    for (std::size_t i = 0; i < _cardMid.size(); ++i)
        if (CardItem* card = _cardMid[i].get())
            placeInRow(*card, i, _cardMid.size(), midSpacing, anchorMidCard.get(), immediately);
}

void PokerBigManager::onState(BetState next, bool /*immediately*/) {
    if (next != BetState::END_GAME)
        return;
    // A middle card is lit only when both its number and its type match one of the best cards.
    for (const Ref<CardItem>& card : _cardMid)
        if (card)
            for (const CardInfo& lit : cardHightLightSelf)
                if (card->info().numberCard == lit.numberCard && card->info().typeCard == lit.typeCard)
                    card->hightLight();
}

void PokerBigManager::restartGame() {
    BetTable::restartGame();
    ++matchNumber;
    // The counters go back to 0 together with the row; otherwise the next match's first cards
    // would count as handed out and be passed over.
    _cardMid.clear();
    indexDealMid = 0;
    indexDealEffect = 0;
}

ORVEX_TYPE(PokerBigManager, BetTable);

} // namespace orvex
