/*
 * Shows one player's seat at a betting table: last action, stake, fold look, cards and result.
 * `setRecord` lays the seat out from a record, `setTypeAction` and `betAction` change widgets and
 * record together during the match, and `refreshNewMatch` clears both for the next. Each dealt
 * card passes `onReceiveCardBegin` and then `onReceiveCardEnd`, which share the counter
 * `effectCard` to find the end of the deal. While enabled, the seat also reacts to the table's
 * turn and state events.
 */
#include "table/betting/BetSeat.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/ValueActions.h"
#include "framework/actions/WidgetActions.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/session/UserInfo.h"
#include "shell/widgets/CountLabel.h"
#include "table/cards/CardItem.h"
#include "table/manager/TableCore.h"
#include "ui/sound/SoundEffects.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/UIElement.h"

#include <algorithm>

namespace orvex {
namespace {

void fadeCard(CardView& card, float alpha) {
    for (Widget* widget : card.widgets())
        widget->setAlpha(alpha);
}

} // namespace

void BetSeat::describe(Type<BetSeat>& type) {
    type.field("clipAva", &BetSeat::clipAva)
        .field("_boxBehaviorPoker", &BetSeat::_boxBehaviorPoker)
        .field("lableTo", &BetSeat::lableTo)
        .field("foldText", &BetSeat::foldText)
        .field("labelAction", &BetSeat::labelAction)
        .field("_betIcon", &BetSeat::_betIcon)
        .field("labelBetted", &BetSeat::labelBetted)
        .field("boxBetted", &BetSeat::boxBetted)
        .field("_resultIcon", &BetSeat::_resultIcon)
        .field("righSide", &BetSeat::righSide)
        .field("posBoxBetX", &BetSeat::posBoxBetX)
        .field("texts", &BetSeat::texts)
        .field("captionOnCall", &BetSeat::captionOnCall)
        .field("audioCheck", &BetSeat::audioCheck)
        .field("audioAllBet", &BetSeat::audioAllBet)
        .field("audioFold", &BetSeat::audioFold)
        .field("audioMyTurn", &BetSeat::audioMyTurn)
        .field("ownCardScale", &BetSeat::ownCardScale)
        .field("otherCardScale", &BetSeat::otherCardScale)
        .action("joinGameThisTable", &BetSeat::joinGameThisTable)
        .action("startTimerTest", &BetSeat::startTimerTest)
        .action("foldTest", &BetSeat::foldTest)
        .action("chatTest", &BetSeat::chatTest);
}

void BetSeat::awake() {
    CardSeat::awake();
    // Until the table's snapshot seats its players, a seat holds a blank record in the match.
    if (!_record) {
        auto placeholder = std::make_shared<BettingPlayer>();
        placeholder->isInGame = true;
        setRecord(std::move(placeholder));
    }
    // Read once, before `fold` moves the text. Taken later, it could be a place in the middle of
    // the slide, and the text would come to rest there.
    if (foldText)
        cacheFoldPos = foldText->localPosition();
    // An offset of 0 keeps the place set in the scene. Otherwise a right-hand seat gets it
    // mirrored: 80 becomes -80.
    if (boxBetted && posBoxBetX != 0) {
        const Vec3 at = boxBetted->localPosition();
        boxBetted->setLocalPosition(Vec3(righSide ? -posBoxBetX : posBoxBetX, at.y, 0));
    }
}

void BetSeat::onEnable() {
    CardSeat::onEnable();
    NmEventManager::AddListener<BetChangeStateEvent>(*this);
    NmEventManager::AddListener<BetUIBehaviorEvent>(*this);
}

void BetSeat::onDisable() {
    NmEventManager::RemoveListener<BetChangeStateEvent>(*this);
    NmEventManager::RemoveListener<BetUIBehaviorEvent>(*this);
    CardSeat::onDisable();
}

std::string BetSeat::text(std::string_view key) const {
    return uiText(texts + "/" + std::string(key));
}

void BetSeat::play(const std::string& clip) const {
    if (!clip.empty())
        if (SoundEffects* sounds = soundEffects())
            sounds->playOnce(clip);
}

void BetSeat::playRandom(const std::vector<std::string>& clips) const {
    // The index counts on `intIn` leaving out its upper bound: with 3 clips, a result of 3 would
    // be past the end.
    if (!clips.empty())
        play(clips[std::size_t(services().random.intIn(0, int(clips.size())))]);
}

bool BetSeat::ownPlayer() const {
    return _record && _record->UserName == UserInfo::Instance().Username();
}

void BetSeat::setRecord(std::shared_ptr<UserGameInfo> record) {
    // The old record must be fetched before the base call replaces it, or the change of player
    // couldn't be seen.
    const auto before = player();
    const auto next = std::dynamic_pointer_cast<BettingPlayer>(record);
    const bool changed = before && next && before->UserName != next->UserName;
    BoxAvatarGameCard::setRecord(std::move(record));
    // Null, or a record that isn't a `BettingPlayer`, still reaches the base, but the betting
    // widgets stay as they are.
    if (!next)
        return;
    setTypeAction(next->typeActioning, true, 0);
    // Counting from a value to itself in 0 s sets the number without a run.
    if (labelBetted)
        labelBetted->count(next->moneyBetted, next->moneyBetted, 0);
    setShown(boxBetted, next->moneyBetted > 0);
    // `setTypeAction` leaves out the fold look when laying out, so it is applied here, without
    // animation, when another player takes the seat.
    if (next->typeActioning == BET_FOLD && changed)
        fold(true);
}

// With `still` the caption simply stands there, as for a seat laid out from a record. Otherwise it
// goes through `UIElement`, or is just activated where the node has none.
void BetSeat::caption(std::string_view key, std::string_view style, bool still) {
    if (!lableTo)
        return;
    if (auto* label = lableTo->getInChildren<Label>(true)) {
        label->setText(text(key));
        label->setStyle(style);
    }
    if (still) {
        lableTo->setActive(true);
        return;
    }
    // Shown again, the caption plays its entrance once more.
    lableTo->setActive(false);
    if (auto* element = lableTo->get<UIElement>())
        element->show();
    else
        lableTo->setActive(true);
}

// Shows an action and stores it in the record; stake and chips aren't changed here. All in is
// recognised by what `Money()` gives now, so the chips must already be reduced by the bet when
// this is called. `amount` serves only to tell a check from a call.
void BetSeat::setTypeAction(std::int32_t type, bool isInit, std::int64_t amount) {
    const auto record = player();
    const std::int64_t left = Money();
    auto action = [&](std::string_view key, std::string_view style) {
        if (labelAction) {
            labelAction->setText(text(key));
            labelAction->setStyle(style);
        }
    };
    auto icon = [&](std::int32_t frame) {
        if (_betIcon) {
            _betIcon->node().setActive(true);
            _betIcon->setFrameIndexUnPixelPerfect(frame);
        }
    };
    switch (type) {
    case BET_FOLD:
        play(audioFold);
        action("fold", "loss/s");
        icon(3);
        // When laying out, `setRecord` decides about the fold look itself.
        if (!isInit)
            fold(false);
        break;
    case BET_CALL: {
        // A call of 0 is a check with frame 2, a call of 500 is a call with frame 1. Laying out
        // shows a check whatever the amount.
        const bool check = amount == 0 || isInit;
        if (!isInit)
            playRandom(left <= 0 ? audioAllBet : audioCheck);
        action(check ? "check" : "call", "gain/s");
        icon(check ? 2 : 1);
        // All in goes before `captionOnCall`: a call with the last chips gets the large caption
        // even at a table that shows none for calls.
        if (!isInit && left <= 0)
            caption("allin_big", "title/3xl", false);
        else if (!isInit && captionOnCall)
            caption("call_big", "accent/3xl", false);
        break;
    }
    case BET_RAISE:
        if (!isInit)
            playRandom(left <= 0 ? audioAllBet : audioCheck);
        action(record && left == 0 ? "allin" : "raise", "money/s");
        icon(0);
        // Unlike a call, a raise shows its caption when laying out too, standing still.
        if (record)
            caption(left == 0 ? "allin_big" : "raise_big", left == 0 ? "title/3xl" : "money/3xl", isInit);
        break;
    default: break;
    }
    // Stored for types without a case as well; these leave the widgets alone.
    if (record)
        record->typeActioning = type;
}

void BetSeat::fold(bool immediately) {
    if (clipAva)
        clipAva->setAlpha(0.6f);
    if (foldText) {
        // Being active is also the fold mark that `IsFold` reads; it lasts until `refreshNewMatch`
        // hides the text.
        foldText->setActive(true);
        if (immediately) {
            foldText->setLocalPosition(cacheFoldPos);
        } else {
            // Starts 50 above its place and invisible, then sinks and fades in, both within 0.25
            // s.
            foldText->setLocalPosition(cacheFoldPos + Vec3(0, 50, 0));
            if (auto* widget = foldText->get<Widget>())
                widget->setAlpha(0);
            RootMotionController::runAction(foldText.get(), {WidgetFadeAction::to(1, 0.25f, true)});
            RootMotionController::runAction(foldText.get(), {NimoMove::to(cacheFoldPos, 0.25f, true)});
        }
    }
    for (CardView* card : cards())
        card->downCard();
    setShown(_boxBehaviorPoker, false);
}

bool BetSeat::IsFold() const {
    // Read from the widget and not from `typeActioning`, so a seat without `foldText` never counts
    // as folded.
    return foldText && foldText->activeSelf();
}

void BetSeat::setCardInfo(std::vector<CardInfo> hand) {
    if (auto record = player())
        record->setListCards(hand);
    const auto views = cardItems();
    // Stops at the shorter of the two lists. When the hand is set before all its cards have
    // arrived, `onReceiveCardBegin` gives the later ones their faces from the record.
    for (std::size_t i = 0; i < views.size() && i < hand.size(); ++i) {
        views[i]->setInfo(hand[i]);
        views[i]->upCard();
    }
}

void BetSeat::newTurn() {
    const auto record = player();
    // A folded player keeps the fold label through the following turns; the others lose their last
    // action.
    if (record && record->typeActioning != BET_FOLD && labelAction)
        labelAction->setText("");
    setShown(lableTo, false);
}

// `amount` is what is added, not the new total: a stake of 300 and an amount of 200 count from 300
// to 500. The player's chips aren't touched here.
void BetSeat::betAction(std::int64_t amount, bool immediately) {
    setShown(boxBetted, true);
    const auto record = player();
    const std::int64_t from = record ? record->moneyBetted : 0;
    if (labelBetted)
        labelBetted->count(from, from + amount, immediately ? 0 : 0.5f);
    if (record)
        record->moneyBetted += amount;
}

std::int64_t BetSeat::betted() const {
    const auto record = player();
    return record ? record->moneyBetted : 0;
}

void BetSeat::startBetTimer(float seconds) {
    if (_record && _record->fullName == UserInfo::Instance().Fullname())
        play(audioMyTurn);
    startTimer(seconds);
}

// `chipsAfter` is the final holding and replaces the shown one; `change` only chooses label and
// frame: 1 for a win, 0 for a loss, 2 for neither. Frame 2 also stays when the label for that
// result is unset.
void BetSeat::showResult(std::int64_t change, std::int64_t chipsAfter) {
    setMoney(chipsAfter);
    // Both labels are hidden first, so a win can't stand beside an earlier loss.
    if (labelWinFinal)
        labelWinFinal->node().setActive(false);
    if (labelLoseFinal)
        labelLoseFinal->node().setActive(false);
    std::int32_t frame = 2;
    if (change > 0 && labelWinFinal) {
        labelWinFinal->setText("+" + StringUtils::addDotMoney(change));
        labelWinFinal->node().setActive(true);
        frame = 1;
    } else if (change < 0 && labelLoseFinal) {
        labelLoseFinal->setText(StringUtils::addDotMoney(change));
        labelLoseFinal->node().setActive(true);
        frame = 0;
    }
    if (_resultIcon) {
        _resultIcon->node().setActive(true);
        _resultIcon->setFrameIndexUnPixelPerfect(frame);
    }
}

void BetSeat::refreshNewMatch() {
    BoxAvatarGameCard::refreshNewMatch();
    _cardHightLight.clear();
    finishTimer();
    // A deal that was cut short would otherwise leave the count above 0, and the next deal would
    // never reach its end in `onReceiveCardEnd`.
    effectCard = 0;
    if (auto record = player()) {
        record->setListCards({});
        record->moneyBetted = 0;
        // The last match's action goes with it: a new match starts with none.
        record->typeActioning = BET_NONE;
    }
    if (clipAva)
        clipAva->setAlpha(1);
    setShown(boxBetted, false);
    setShown(_boxBehaviorPoker, false);
    setShown(foldText, false);
    setShown(lableTo, false);
    if (labelAction)
        labelAction->setText("");
    if (_betIcon)
        _betIcon->node().setActive(false);
    if (_resultIcon)
        _resultIcon->node().setActive(false);
    if (labelBetted)
        labelBetted->count(0, 0, 0);
}

void BetSeat::onReceiveCardBegin(CardView& card, bool immediately) {
    ++effectCard;
    // Counts on the card being in `_cardItems` already: for the second card n is 2 and it takes
    // `ListCards()[1]`. When the record holds fewer cards than that, the card keeps the face it
    // has.
    const auto n = std::int32_t(_cardItems.size());
    if (auto record = player(); record && std::size_t(n) <= record->ListCards().size() && n > 0)
        if (auto* item = dynamic_cast<CardItem*>(&card))
            item->setInfo(record->ListCards()[std::size_t(n - 1)]);
    // On the right-hand side the depths fall, 18, 16, 14, and elsewhere they rise, 2, 4, 6. Place
    // 0 rises on either side.
    card.setDepth(righSide && currentPos != 0 ? 20 - 2 * n : 2 * n);
    if (currentPos != 0) {
        card.node().setLocalScale(otherCardScale);
    } else if (immediately) {
        card.node().setLocalScale(ownCardScale);
    } else {
        // At place 0 a dealt card grows from 0.4 to its full size within 0.25 s; a card laid out
        // at once has that size from the start.
        card.node().setLocalScale(0.4f);
        RootMotionController::runAction(&card.node(), {NimoScale::to(Vec3(ownCardScale), 0.25f, true)});
    }
}

void BetSeat::onReceiveCardEnd(CardView& card, bool immediately) {
    // Kept at 0 or above, since a card still moving when `refreshNewMatch` reset the count may end
    // afterwards.
    effectCard = std::max(effectCard - 1, 0);
    // Only the own player's cards at place 0 are turned up, and only during a match; any other
    // card is just made fully visible.
    if (ownPlayer() && currentPos == 0 && IsInGame())
        card.upCard();
    else
        fadeCard(card, 1);
    // Both tests are needed: the seat may hold all its cards while some are still moving. With
    // three on their way the count goes 2, 1, 0, and the last one triggers.
    if (isFullCard() && effectCard == 0)
        trigerEnoughCard(immediately);
}

void BetSeat::joinGameThisTable() {
    if (table)
        table->proressJoinGame();
}

void BetSeat::OnNmEvent(const BetUIBehaviorEvent& event) {
    // Only a turn naming another player stops the clock; one naming this seat's player leaves it
    // running.
    if (event.Behavior == BetUIBehavior::TURN && timerRunning() && _record && event.Parameter != _record->UserName)
        finishTimer();
}

void BetSeat::OnNmEvent(const BetChangeStateEvent& event) {
    // The ready mark goes when a deal really begins, not when a snapshot taken during a deal is
    // laid out.
    if (event.StateGame == BetState::DEAL_CARD && !event.IsInit && _record)
        setIsReady(false);
    if (event.StateGame != BetState::END_GAME)
        return;
    // The result takes the caption's place.
    setShown(lableTo, false);
    const auto record = player();
    if (!record)
        return;
    // The faces come from the record, so the final hands must be stored there before this state is
    // announced.
    const auto views = cardItems();
    const auto& hand = record->ListCards();
    for (std::size_t i = 0; i < views.size() && i < hand.size(); ++i) {
        views[i]->setInfo(hand[i]);
        views[i]->upCard();
    }
    // Runs after the faces are set, because a card is matched by the number and type it shows;
    // before that, a hidden card could miss its highlight.
    if (!_cardHightLight.empty())
        for (CardItem* view : views)
            for (const CardInfo& lit : _cardHightLight)
                if (view->info().numberCard == lit.numberCard && view->info().typeCard == lit.typeCard)
                    view->hightLight();
}

ORVEX_TYPE(BetSeat, CardSeat);

} // namespace orvex
