/*
 * Runs one player's seat at a Sam Loc table: its cards, marks, turn timer, money labels and
 * result. State changes, turn notices and answers come in as events; handlers note them in the
 * player's info and then redraw from it, mostly through `updateUI`, so the info is the source and
 * the nodes just mirror it. Three pieces of shared state need care: `effectCard` counts cards
 * still flying in, `turnSerial` against `ringTurn` tells whether the timer belongs to the current
 * turn, and `reveal` holds the delayed showing of the cards at the end. Many steps depend on
 * whether the seat is the main player's.
 */
#include "games/cards1/samloc/SamlocAvatar.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/ValueActions.h"
#include "framework/util/StringUtils.h"
#include "games/cards1/samloc/SamlocManager.h"
#include "games/cards1/samloc/SamlocRules.h"
#include "ui/widgets/NimoFrameCache.h"

#include <algorithm>

namespace orvex {
namespace {

template <class T>
void showPart(const Ref<T>& part, bool active) {
    if (part)
        part->node().setActive(active);
}

// True when the two lists share at least one value: codes {3, 5} and folds {5, 9} match on 5. If
// either list is empty the answer is false, which is how `showReasons({})` hides its layers.
bool listed(const std::vector<std::int32_t>& codes, const std::vector<std::int32_t>& folds) {
    return std::any_of(folds.begin(), folds.end(),
                       [&](std::int32_t fold) { return std::find(codes.begin(), codes.end(), fold) != codes.end(); });
}

void setAlpha(CardView& view, float alpha) {
    if (auto* widget = view.node().get<Widget>())
        widget->setAlpha(alpha);
}

} // namespace

void LayerStateMatrix::describe(Type<LayerStateMatrix>& type) {
    type.field("state", &LayerStateMatrix::state)
        .field("layerEnable", &LayerStateMatrix::layerEnable)
        .field("layerDisable", &LayerStateMatrix::layerDisable);
}
ORVEX_TYPE(LayerStateMatrix, LayerStateMatrix);

void LayerMatricSamLocAva::describe(Type<LayerMatricSamLocAva>& type) {
    type.field("_layerShow", &LayerMatricSamLocAva::_layerShow).field("equal", &LayerMatricSamLocAva::equal);
}
ORVEX_TYPE(LayerMatricSamLocAva, LayerMatricSamLocAva);

void SamlocAvatar::describe(Type<SamlocAvatar>& type) {
    type.field("sortReserve", &SamlocAvatar::sortReserve)
        .field("layerPlayingGame", &SamlocAvatar::layerPlayingGame)
        .field("layer1la", &SamlocAvatar::layer1la)
        .field("_skipturn", &SamlocAvatar::_skipturn)
        .field("baoSamsate", &SamlocAvatar::baoSamsate)
        .field("labelAddIngame", &SamlocAvatar::labelAddIngame)
        .field("labelDownIngame", &SamlocAvatar::labelDownIngame)
        .field("_resultIcon", &SamlocAvatar::_resultIcon)
        .field("labelCount", &SamlocAvatar::labelCount)
        .field("countBadge", &SamlocAvatar::countBadge)
        .field("matrixLayer", &SamlocAvatar::matrixLayer)
        .field("matrixLayerStatus", &SamlocAvatar::matrixLayerStatus)
        .field("matrixLayerStatusDisable", &SamlocAvatar::matrixLayerStatusDisable)
        .field("resultDistance", &SamlocAvatar::resultDistance)
        .field("resultAnchor", &SamlocAvatar::resultAnchor)
        .field("otherCardScale", &SamlocAvatar::otherCardScale)
        .field("joinGameSam", &SamlocAvatar::joinGameSam)
        .field("someOneBaoSam", &SamlocAvatar::someOneBaoSam)
        .required()
        .field("someOneSkipSam", &SamlocAvatar::someOneSkipSam)
        .required()
        .field("someOne1La", &SamlocAvatar::someOne1La)
        .required()
        .field("purchaseInGameEvent", &SamlocAvatar::purchaseInGameEvent)
        .required()
        .field("currentTurn", &SamlocAvatar::currentTurn)
        .required()
        .field("currentTimeTurn", &SamlocAvatar::currentTimeTurn)
        .required()
        .field("currentState", &SamlocAvatar::currentState)
        .required()
        .field("isDebug", &SamlocAvatar::isDebug)
        .field("mainFullName", &SamlocAvatar::mainFullName)
        .action("tryPickThisCard", &SamlocAvatar::tryPickThisCard)
        .action("joinGameThisTable", &SamlocAvatar::joinGameThisTable);
}

void SamlocAvatar::onEnable() {
    NmEventManager::AddListener<SamlocChangeState>(*this);
    NmEventManager::AddListener<UserInfoEvent>(*this);
    // Emptied before subscribing, so enabling the seat again does not leave it with two handlers
    // for the same event.
    listening.clear();
    if (someOneBaoSam)
        listening.push_back(someOneBaoSam->listen([this](const std::string& name) { baoSam(name); }));
    if (someOneSkipSam)
        listening.push_back(someOneSkipSam->listen([this](const std::string& name) { skipSam(name); }));
    if (someOne1La)
        listening.push_back(someOne1La->listen([this](const std::string& name) { someOnleft1La(name); }));
    if (purchaseInGameEvent)
        listening.push_back(
            purchaseInGameEvent->listen([this](const std::vector<ResultInfo>& rows) { purchaseIngame(rows); }));
    if (currentTurn)
        listening.push_back(currentTurn->listen([this](const std::string&) {
            // Counts turn notices, not players. If the same player gets the turn twice in a row
            // the name does not change, but the serial does, and `updateTurn` then starts the
            // timer afresh.
            ++turnSerial;
            updateTurn();
        }));
}

void SamlocAvatar::onDisable() {
    NmEventManager::RemoveListener<SamlocChangeState>(*this);
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    listening.clear();
}

// The debug name replaces the session's name when the flag is on and a name variable is set. It
// reaches everything that asks `isMainPlayer`; the checks in `resortCardArray` and the money event
// compare user names with the session and are not affected.
const std::string& SamlocAvatar::MainFullName() const {
    if (isDebug && isDebug->value() && mainFullName)
        return mainFullName->value();
    return UserInfo::Instance().Fullname();
}

bool SamlocAvatar::isMainPlayer() const {
    return _record && _record->fullName == MainFullName();
}

SamlocState SamlocAvatar::CurrentState() const {
    const std::int32_t state = currentState ? currentState->value() : 0;
    // The stored value is a plain integer, so it is cast just when it lies between WAIT_START and
    // DEAL_CARD. An unset variable or a number outside that range counts as WAIT_START.
    return state >= SamlocState::WAIT_START && state <= SamlocState::DEAL_CARD ? SamlocState(state)
                                                                               : SamlocState::WAIT_START;
}

void SamlocAvatar::setRecord(std::shared_ptr<UserGameInfo> record) {
    // The base class goes first; the code below then looks at the new `_record`.
    BoxAvatarGameCard::setRecord(std::move(record));
    if (!_record) {
        // The cards of a player who left go back to the pool, even in the middle of a deal.
        for (CardView* view : cards())
            view->node().setActive(false);
        clearHand();
        // Cards in flight for a player who left no longer count; a leftover number would keep the
        // next deal from being seen as complete.
        effectCard = 0;
        setShown(layer1la, false);
        setShown(_skipturn, false);
        for (const Ref<Node>& mark : baoSamsate)
            setShown(mark, false);
    }
    showCount();
}

void SamlocAvatar::setIsInGame(bool value) {
    BoxAvatarGameCard::setIsInGame(value);
    if (!_record)
        return;
    const SamlocState state = CurrentState();
    // A seated player who is not in the game is dimmed to 0.6 while a match runs. In WAIT_START
    // and END_GAME all players look the same.
    if (auto* own = node().get<Widget>())
        own->setAlpha(value || state == SamlocState::WAIT_START || state == SamlocState::END_GAME ? 1.0f : 0.6f);
    setShown(layerPlayingGame, value);
}

bool SamlocAvatar::SkipTurn() const {
    const auto player = info();
    return player && player->skipTurn;
}

void SamlocAvatar::setSkipTurn(bool value) {
    const auto player = info();
    if (!player)
        return;
    // The flag is stored in any state, but the mark shows in START_GAME alone; `updateUI` applies
    // the same condition when the state changes.
    player->skipTurn = value;
    setShown(_skipturn, CurrentState() == SamlocState::START_GAME && value);
}

bool SamlocAvatar::isFullCard() const {
    const auto player = info();
    // A known hand sets the target, so a player with 7 listed cards is full at 7 views. With no
    // listed cards the `CardSeat` rule applies.
    if (player && !player->ListCards().empty())
        return _cardItems.size() >= player->ListCards().size();
    return CardSeat::isFullCard();
}

// Gives the offsets around the anchor. The main player's hand is spread by `DistanceCard`, other
// hands lie on one point during play, and at END_GAME they open by `resultDistance`.
std::vector<Vec3> SamlocAvatar::getSortPoint() const {
    const bool pile = !isMainPlayer() && CurrentState() != SamlocState::END_GAME;
    const Vec2 step = isMainPlayer() ? DistanceCard : pile ? Vec2(0, 0) : resultDistance;
    const auto n = float(_cardItems.size());
    // There may be more points than cards, so that cards still to come have a place. The row is
    // centred on the cards present: 3 cards sit at -1, 0 and 1 steps, and with a full quantity of
    // 5 the extra points follow at 2 and 3.
    const std::size_t count = std::max(_cardItems.size(), std::size_t(std::max(fullQuantityCard, 0)));
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < count; ++i) {
        const float offset = float(i) - (n - 1) / 2;
        points.emplace_back(step.x * offset, step.y * offset, 0);
    }
    return points;
}

void SamlocAvatar::resortCard(bool immediately) {
    if (isMainPlayer() || CurrentState() != SamlocState::END_GAME || !resultAnchor) {
        BoxAvatarGameCard::resortCard(immediately);
        return;
    }
    // The base class sorts around `_anchorSortObject`, so for another player's result the anchor
    // is swapped for the length of the call and then put back. Later deals and `showCardResult`
    // still need the pile's own place.
    const Ref<Node> pile = _anchorSortObject;
    _anchorSortObject = resultAnchor;
    BoxAvatarGameCard::resortCard(immediately);
    _anchorSortObject = pile;
}

void SamlocAvatar::resortCardArray(bool /*immediately*/) {
    if (!_record || _record->UserName != UserInfo::Instance().Username())
        return;
    // Views that are not a `SamlocCard` compare as equal, and the stable sort keeps equal cards in
    // the order they had.
    std::stable_sort(_cardItems.begin(), _cardItems.end(), [](const Ref<CardView>& a, const Ref<CardView>& b) {
        const auto* left = dynamic_cast<const SamlocCard*>(a.get());
        const auto* right = dynamic_cast<const SamlocCard*>(b.get());
        return left && right && samloc::sortBTZC_KA2(left->info(), right->info()) < 0;
    });
    const std::int32_t n = std::int32_t(_cardItems.size());
    for (std::int32_t i = 0; i < n; ++i)
        if (CardView* view = _cardItems[std::size_t(i)].get())
            view->setDepth(DistanceCard.x > 0 ? 5 * i + 3 : 5 * (n - i) + 3);
}

void SamlocAvatar::onReceiveCardBegin(CardView& card, bool immediately) {
    auto* view = dynamic_cast<SamlocCard*>(&card);
    if (!view)
        return;
    view->unChoose();
    // One more card on its way; `onReceiveCardEnd` takes it off again, and the hand counts as
    // dealt when this is back at 0.
    ++effectCard;
    // The arriving card is expected to be the last in `_cardItems` already, so its place there
    // picks its value from the player's list. If the list is shorter, the view keeps the value it
    // has.
    const std::size_t index = _cardItems.size() - 1;
    if (const auto player = info(); player && index < player->ListCards().size())
        view->setInfo(player->ListCards()[index]);
    setAlpha(card, 1);
    const auto count = std::int32_t(_cardItems.size());
    if (currentPos == 0 && isMainPlayer()) {
        view->setDepth(5 * count + 3);
        // A card set at once gets its full size; a dealt one starts at a fifth of it and grows as
        // it flies.
        if (immediately) {
            card.node().setLocalScale(1.0f);
        } else {
            card.node().setLocalScale(0.2f);
            RootMotionController::runAction(&card.node(), {NimoScale::to(Vec3(1), 0.5f, true)});
        }
    } else {
        // Another player's cards lie face down in a small pile by the seat.
        view->setDepth(count + 1);
        card.node().setLocalScale(otherCardScale);
    }
    showCount();
}

void SamlocAvatar::onReceiveCardEnd(CardView& card, bool immediately) {
    // Held at zero, since `setRecord` and `refreshNewMatch` may have reset the count while cards
    // were still flying.
    effectCard = std::max(effectCard - 1, 0);
    if (isMainPlayer()) {
        card.upCard();
        const auto player = info();
        // A hand set at once is complete at the size of the player's list. An animated deal waits
        // for `fullQuantityCard` instead, even if the list is already known.
        const std::size_t wanted = immediately && player && !player->ListCards().empty()
                                       ? player->ListCards().size()
                                       : std::size_t(std::max(fullQuantityCard, 0));
        // Both tests are needed: the last card joins `_cardItems` when its flight begins, so the
        // size is reached while cards are still in the air. The sort must wait until they have
        // landed.
        if (_cardItems.size() >= wanted && effectCard == 0) {
            trigerEnoughCard(immediately);
            resortCard(immediately);
        }
    } else if (isFullCard() && effectCard == 0) {
        trigerEnoughCard(immediately);
    }
}

void SamlocAvatar::showCount() {
    const SamlocState state = CurrentState();
    // The badge is for other players' hands during a match; the main player's own cards are not
    // counted out.
    const bool counting = _record && !isMainPlayer() && !_cardItems.empty() && state != SamlocState::WAIT_START &&
                          state != SamlocState::END_GAME;
    setShown(countBadge, counting);
    if (counting && labelCount)
        labelCount->setText(std::to_string(cards().size()));
}

void SamlocAvatar::OnNmEvent(const SamlocChangeState& event) {
    setState(event.StateGame, event.IsInit);
}

void SamlocAvatar::OnNmEvent(const UserInfoEvent& event) {
    // Follows the session's balance for the local user's seat alone; other properties and other
    // seats are ignored.
    if (!_record || _record->UserName != UserInfo::Instance().Username() ||
        event.propertyChanged != UserProperties::Money)
        return;
    if (const auto* money = std::get_if<std::int64_t>(&event.value))
        setMoney(*money);
}

// `immediately` means the state is set up without its effects. The END_GAME branches return early
// because none of the timer and answer steps below apply to a finished match.
void SamlocAvatar::setState(SamlocState state, bool immediately) {
    // The gain and loss labels stay up when a live match ends, so that a payment made just before
    // can still be read.
    if (immediately || state != SamlocState::END_GAME) {
        showPart(labelAddIngame, false);
        showPart(labelDownIngame, false);
    }
    if (!immediately) {
        // A live change of state clears the pass. A state set up at once keeps what the player's
        // info says.
        setSkipTurn(false);
        if (state == SamlocState::END_GAME) {
            finishTimer();
            // An earlier pending reveal is dropped before the new one starts, so the cards are
            // turned up once.
            reveal.stop();
            reveal = startRoutine(revealLater());
            updateUI();
            return;
        }
    } else if (state == SamlocState::END_GAME) {
        finishTimer();
        showCardResult(true);
        updateUI();
        return;
    }
    if (state == SamlocState::BAO_SAM && _record && _record->isInGame) {
        // All players in the game answer at the same time, so each of their seats runs a timer
        // here. Marking it with the current serial lets `updateTurn` leave it running until a new
        // turn notice comes or it runs out.
        ringTurn = turnSerial;
        startTimer(turnSeconds());
    }
    if (state == SamlocState::WAIT_START)
        finishTimer();
    if (state == SamlocState::START_GAME && !immediately)
        if (const auto player = info()) {
            // Answers to the question end when play starts. The one kept is that of the player who
            // declared and also holds the first turn; another seat that had declared goes back to
            // NORMAL, and its mark goes with it.
            const bool keeps = player->stateSam == StateSam::BAOSAM && turnOf() == player->UserName;
            if (!keeps)
                player->stateSam = StateSam::NORMAL;
        }
    updateUI();
}

Routine SamlocAvatar::revealLater() {
    // `refreshNewMatch` stops this wait through `reveal`, so a new match can't have its cards
    // turned up by the old one.
    co_await seconds(0.25f);
    showCardResult(false);
}

void SamlocAvatar::updateUI() {
    // Comes before the check for a player, so the badge is also brought up to date on an empty
    // seat.
    showCount();
    const auto player = info();
    if (!player)
        return;
    // The layers set up per state go first; the marks below depend on the player and have the last
    // word where both touch the same node.
    updateState();
    for (SamlocCard* view : cardItems())
        view->unChoose();
    setShown(layer1la, player->left1Card && CurrentState() != SamlocState::WAIT_START);
    setShown(_readyIcon, player->isReady && CurrentState() == SamlocState::WAIT_START);
    setShown(_skipturn, CurrentState() == SamlocState::START_GAME && player->skipTurn);
    updateUIbaoSam();
    updateTurn();
}

void SamlocAvatar::updateState() {
    const bool touchable = CurrentState() == SamlocState::START_GAME && isMainPlayer();
    for (SamlocCard* view : cardItems())
        if (Button* button = view->button())
            button->setIsEnabled(touchable);
    // The first entry for the current state is used and later ones are skipped. Its disable list
    // is applied before its enable list, so a node named in both ends up shown.
    for (const LayerStateMatrix& entry : matrixLayer)
        if (entry.state == std::int32_t(CurrentState())) {
            for (const Ref<Node>& each : entry.layerDisable)
                setShown(each, false);
            for (const Ref<Node>& each : entry.layerEnable)
                setShown(each, true);
            break;
        }
}

void SamlocAvatar::updateUIbaoSam() {
    for (const Ref<Node>& mark : baoSamsate)
        setShown(mark, false);
    const auto player = info();
    if (!player)
        return;
    const bool asking = CurrentState() == SamlocState::BAO_SAM && player->isInGame;
    // While the question is open, each player in the game shows a mark for the present answer,
    // including none yet. Afterwards just a declared BAOSAM stays visible.
    if (asking || player->stateSam == StateSam::BAOSAM) {
        // The value of `stateSam` is the index, so the marks must be listed in the order of
        // `StateSam`. A value past the end shows nothing.
        const auto index = std::size_t(player->stateSam);
        if (index < baoSamsate.size())
            setShown(baoSamsate[index], true);
    }
}

void SamlocAvatar::updateTurn() {
    const auto player = info();
    if (!player || CurrentState() != SamlocState::START_GAME)
        return;
    if (turnOf() != player->UserName) {
        finishTimer();
        return;
    }
    // The timer restarts for a new turn, or when none is running. Other redraws during the same
    // turn pass through here too and must not give the player the full time again.
    if (ringTurn != turnSerial || !timerRunning()) {
        ringTurn = turnSerial;
        startTimer(turnSeconds());
    }
}

void SamlocAvatar::baoSam(const std::string& name) {
    answerSam(name, StateSam::BAOSAM);
}

void SamlocAvatar::skipSam(const std::string& name) {
    answerSam(name, StateSam::SKIPSAM);
}

void SamlocAvatar::answerSam(const std::string& name, StateSam answer) {
    const auto player = info();
    if (name.empty() || !player)
        return;
    // The notice reaches this seat whoever answered, so the name decides whether the answer is its
    // own. The marks are redrawn in either case.
    if (name == player->UserName)
        player->stateSam = answer;
    updateUIbaoSam();
}

void SamlocAvatar::someOnleft1La(const std::string& name) {
    const auto player = info();
    if (!player || name != player->UserName)
        return;
    player->left1Card = true;
    setShown(layer1la, true);
}

void SamlocAvatar::purchaseIngame(const std::vector<ResultInfo>& results) {
    const auto player = info();
    if (!player)
        return;
    const auto row = std::find_if(results.begin(), results.end(),
                                  [&](const ResultInfo& each) { return each.username == player->UserName; });
    if (row == results.end())
        return;
    // `currentMoney` is the balance after the payment and `money` the change. The session is
    // updated for the main player's row alone.
    if (isMainPlayer())
        UserInfo::Instance().setMoneyQueue(row->currentMoney);
    setMoney(row->currentMoney);
    // Both labels are hidden first: `flashLabel` cancels the pending hide of the last one, which
    // would otherwise stay up. A change of 0 then shows neither label.
    showPart(labelAddIngame, false);
    showPart(labelDownIngame, false);
    if (row->money > 0)
        flashLabel(labelAddIngame, row->money);
    else if (row->money < 0)
        flashLabel(labelDownIngame, row->money);
}

void SamlocAvatar::flashLabel(const Ref<Label>& label, std::int64_t amount) {
    if (!label)
        return;
    label->setText((amount > 0 ? "+" : "") + StringUtils::addDotMoney(amount));
    label->node().setActive(true);
    // Stops the earlier wait, so a second payment after one second gets its full two seconds on
    // screen.
    flashing.stop();
    flashing = startRoutine(hideLater(label));
}

// The label is taken by value because the coroutine goes on after the caller has returned; a
// reference parameter could be left dangling.
Routine SamlocAvatar::hideLater(Ref<Label> label) {
    co_await seconds(2.0f);
    if (label)
        label->node().setActive(false);
}

void SamlocAvatar::updateStateResult(const ResultInfo& result) {
    const auto player = info();
    if (!player)
        return;
    // Money is written when the row is marked as paid; otherwise just the amount is shown.
    if (result.paid) {
        if (isMainPlayer())
            UserInfo::Instance().setMoneyQueue(result.currentMoney);
        setMoney(result.currentMoney);
    }
    const std::string amount = (result.money > 0 ? "+" : "") + StringUtils::addDotMoney(result.money);
    if (labelWinFinal) {
        labelWinFinal->setText(amount);
        // Zero goes to the winning label, without a plus. The icon does tell it apart: frame 2 for
        // a gain, 1 for zero, 0 for a loss.
        labelWinFinal->node().setActive(result.money >= 0);
    }
    if (labelLoseFinal) {
        labelLoseFinal->setText(amount);
        labelLoseFinal->node().setActive(result.money < 0);
    }
    if (_resultIcon) {
        _resultIcon->node().setActive(true);
        _resultIcon->setFrameIndex(result.money > 0 ? 2 : result.money == 0 ? 1 : 0);
    }
    player->setListCards(result.listCard);
    showReasons(result.folds);
    // The main player's views are left alone. Other hands have to be given their values below.
    if (isMainPlayer())
        return;

    // The cards the player still held, rebuilt on this seat's views.
    std::vector<CardInfo> held = result.listCard;
    std::stable_sort(held.begin(), held.end(), [this](const CardInfo& a, const CardInfo& b) {
        // Swapping the sign of the comparison turns the order round for seats with `sortReserve`.
        return sortReserve ? samloc::sortKA2(a, b) > 0 : samloc::sortKA2(a, b) < 0;
    });
    std::vector<Ref<CardView>> views = _cardItems;
    std::vector<Ref<CardView>> kept;
    // Runs over the longer list, so that views are both reused and removed. With 10 views and 4
    // cards held, the first 4 take values and 6 are switched off; with 2 views and 4 cards, 2 more
    // are fetched from the pool.
    for (std::size_t i = 0; i < std::max(views.size(), held.size()); ++i) {
        SamlocCard* view = i < views.size() ? dynamic_cast<SamlocCard*>(views[i].get()) : nullptr;
        if (!view && i >= views.size() && _getCardMethod) {
            view = _getCardMethod();
            if (!view)
                break; // the pool is dry: the rest stays unshown
            view->node().setActive(true);
            // A fetched view starts at the pile, where this seat's other cards lie.
            view->node().setPosition(_anchorSortObject ? _anchorSortObject->position() : node().position());
        }
        if (!view)
            continue;
        if (i < held.size()) {
            view->setInfo(held[i]);
            // Still face down here; `showCardResult` turns the hand up.
            view->downCard();
            view->setDepth(3 + 5 * std::int32_t(i));
            view->node().setLocalScale(otherCardScale);
            kept.emplace_back(view);
        } else {
            view->node().setActive(false);
        }
    }
    // From here on the views match the sorted cards one to one, unless the pool ran out or a view
    // was of another kind.
    _cardItems = std::move(kept);
}

void SamlocAvatar::showReasons(const std::vector<std::int32_t>& folds) {
    std::vector<Node*> stacks;
    for (const LayerMatricSamLocAva& entry : matrixLayerStatus) {
        // Each layer is set on or off by its own codes, so reasons from an earlier result
        // disappear without a separate reset.
        setShown(entry._layerShow, listed(entry.equal, folds));
        if (entry._layerShow && entry._layerShow->parent())
            if (Node* stack = entry._layerShow->parent();
                std::find(stacks.begin(), stacks.end(), stack) == stacks.end())
                stacks.push_back(stack);
    }
    // Runs after the first table, so where both name the same layer, hiding wins.
    for (const LayerMatricSamLocAva& entry : matrixLayerStatusDisable)
        if (listed(entry.equal, folds))
            setShown(entry._layerShow, false);
    // The shown reasons close up in whatever lays them out (no receiver required).
    for (Node* stack : stacks)
        stack->sendMessage("Reposition");
}

void SamlocAvatar::showCardResult(bool immediately) {
    showCount();
    // The cards are gathered at the pile and sorted from there. For another player in END_GAME
    // `resortCard` uses `resultAnchor`, if set, so the hand opens out from the pile to the
    // result's place.
    const Vec3 from = _anchorSortObject ? _anchorSortObject->position() : node().position();
    for (CardView* view : cards()) {
        view->node().setPosition(from);
        view->upCard();
        setAlpha(*view, 1);
    }
    resortCard(immediately);
}

// Takes a played card out of both the views and the player's list, and hands the first matching
// view to the caller, still active. Null means that no view had this value, as can happen with
// another player's face-down cards, but the list is cleaned all the same.
SamlocCard* SamlocAvatar::detachCard(const CardInfo& card) {
    SamlocCard* first = nullptr;
    std::erase_if(_cardItems, [&](const Ref<CardView>& each) {
        auto* view = dynamic_cast<SamlocCard*>(each.get());
        const bool same = view && view->info().numberCard == card.numberCard && view->info().typeCard == card.typeCard;
        if (same && !first)
            first = view;
        return same;
    });
    if (const auto player = info()) {
        std::vector<CardInfo> hand = player->ListCards();
        std::erase_if(hand, [&](const CardInfo& each) {
            return each.numberCard == card.numberCard && each.typeCard == card.typeCard;
        });
        player->setListCards(std::move(hand));
    }
    showCount();
    return first;
}

// Removes cards from the end of the hand without looking at their values, and leaves the player's
// list as it is. A count larger than the hand simply empties it.
void SamlocAvatar::dropHidden(std::size_t count) {
    for (; count > 0 && !_cardItems.empty(); --count) {
        if (CardView* view = _cardItems.back().get())
            view->node().setActive(false);
        _cardItems.pop_back();
    }
    showCount();
}

void SamlocAvatar::quickChoose(const std::vector<CardInfo>& chosen) {
    for (const CardInfo& card : chosen)
        for (SamlocCard* view : cardItems())
            if (view->info().numberCard == card.numberCard && view->info().typeCard == card.typeCard) {
                // Adds to the choice and takes nothing away: a card already chosen is passed over,
                // and cards outside the list keep their state. Call `unchooseAll` first to start
                // from an empty choice.
                if (!view->IsChoosed())
                    view->chooseCard();
                break;
            }
}

void SamlocAvatar::tryPickThisCard(const std::vector<CardInfo>& cards) {
    for (const CardInfo& card : cards)
        for (SamlocCard* view : cardItems())
            if (view->info().numberCard == card.numberCard && view->info().typeCard == card.typeCard) {
                // Sets the flag directly, where `quickChoose` goes through `chooseCard`.
                view->setIsChoosed(true);
                break;
            }
}

void SamlocAvatar::joinGameThisTable() {
    if (joinGameSam)
        joinGameSam->raise();
    if (SamlocManager* table = SamlocManager::Instance().get())
        table->progressJoinGame();
}

void SamlocAvatar::unchooseAll() {
    for (SamlocCard* view : cardItems())
        view->unChoose();
}

bool SamlocAvatar::isFilled() const {
    if (!_record || !_record->isInGame)
        return false;
    // Place 0 counts as filled during play just for the main player; with someone else there it
    // does so from END_GAME. Any other place needs no more than a player in the game.
    return currentPos != 0 || isMainPlayer() || CurrentState() == SamlocState::END_GAME;
}

void SamlocAvatar::moveAvaToObject(const Node& place, bool immediately) {
    // An older slide is stopped in both cases; otherwise it would go on pulling the seat towards
    // its former target, even after a direct placement.
    RootMotionController::stopAction(&node(), std::string("MoveSeat"));
    if (immediately) {
        node().setPosition(place.position());
        return;
    }
    auto move = NimoMove::to(place.position(), 0.25f, true);
    // The target is a world position, so the move must not be read as relative to the parent.
    move->setLocal(false);
    // The name must match the one passed to `stopAction` above.
    move->setName("MoveSeat");
    RootMotionController::runAction(&node(), {move});
}

void SamlocAvatar::refreshNewMatch() {
    for (CardView* view : cards())
        setAlpha(*view, 1);
    BoxAvatarGameCard::refreshNewMatch();
    setShown(layer1la, false);
    showPart(_resultIcon, false);
    // With no folds the reason layers of `matrixLayerStatus` are all hidden.
    showReasons({});
    // Clears what an interrupted deal may have left, so the next one starts counting from zero.
    effectCard = 0;
    reveal.stop();
    if (const auto player = info()) {
        // The flags are reset before `updateUI`, which draws the marks from them.
        setIsInGame(false);
        player->left1Card = false;
        player->skipTurn = false;
        player->stateSam = StateSam::NORMAL;
        // Ready stays as the server last said: the match's start clears it, and the waiting table's notices set it.
        updateUI();
    }
    // Needed for a seat without a player, which skips the block above.
    showCount();
}

ORVEX_TYPE(SamlocAvatar, CardSeat);

} // namespace orvex
