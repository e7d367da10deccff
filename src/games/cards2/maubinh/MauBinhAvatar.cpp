/*
 * Runs one seat of the table through a match: it receives the dealt cards, lets the player swap
 * them in an enlarged layout, and then plays the result step by step. The order of the hand lives
 * twice, as views in _cardItems and as cards in the player's list, and a swap changes both so that
 * they agree by index. checkLevelCard reads the player's list and refreshes captions, marks,
 * colours and iSortComplete, which the result steps rely on. State and interface events choose
 * between the small and big layouts through sortBig, and resortCard follows when the cards should
 * move.
 */
#include "games/cards2/maubinh/MauBinhAvatar.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "games/cards2/maubinh/BoxResult.h"
#include "games/cards2/maubinh/MauBinhAglothrim.h"
#include "games/cards2/maubinh/MauBinhMessages.h"
#include "games/cards2/maubinh/MauBinhMotion.h"
#include "table/manager/TableCore.h"
#include "ui/sound/SoundEffects.h"
#include "ui/widgets/NimoFrameCache.h"

#include <algorithm>

namespace orvex {
namespace {

namespace rules = MauBinhAglothrim;
using namespace MauBinhDefineMessage;

/// The caption index of a chi's level: a full house in the middle chi and three of a kind in the last one have
/// captions of their own.
std::int32_t captionIndex(std::int32_t level, std::size_t chi) {
    // The special captions 10 and 11 fall between the chi levels, which end at 9, and the special
    // hands, which start at 12, so one caption table can serve all three.
    if (chi == 1 && level == rules::FULL_HOUSE)
        return 10;
    if (chi == 2 && level == rules::THREE_OF_A_KIND)
        return 11;
    return level;
}

void setAlpha(CardView& view, float alpha) {
    if (auto* widget = view.node().get<Widget>())
        widget->setAlpha(alpha);
}

bool inChi(std::size_t index, std::size_t chi) {
    return index >= rules::chiStart[chi] && index < rules::chiStart[chi] + rules::chiSize[chi];
}

} // namespace

void MauBinhAvatar::describe(Type<MauBinhAvatar>& type) {
    type.field("_swapDoneIcon", &MauBinhAvatar::_swapDoneIcon)
        .field("DistanceBig", &MauBinhAvatar::DistanceBig)
        .field("_anchorOverride", &MauBinhAvatar::_anchorOverride)
        .field("levelCardTexts", &MauBinhAvatar::levelCardTexts)
        .field("captionGroups", &MauBinhAvatar::captionGroups)
        .field("orderMarks", &MauBinhAvatar::orderMarks)
        .field("posNormal", &MauBinhAvatar::posNormal)
        .field("posBig", &MauBinhAvatar::posBig)
        .field("boxResultOtherPlayer", &MauBinhAvatar::boxResultOtherPlayer)
        .required()
        .field("framCuocMauBinhExtra", &MauBinhAvatar::framCuocMauBinhExtra)
        .field("finalResultFrame", &MauBinhAvatar::finalResultFrame)
        .field("finalResultText", &MauBinhAvatar::finalResultText)
        .field("specialSelf", &MauBinhAvatar::specialSelf)
        .field("soundSwap", &MauBinhAvatar::soundSwap)
        .field("audioWin", &MauBinhAvatar::audioWin)
        .field("audioLose", &MauBinhAvatar::audioLose)
        .field("audioBingo", &MauBinhAvatar::audioBingo)
        .field("otherScale", &MauBinhAvatar::otherScale)
        .field("comparedScale", &MauBinhAvatar::comparedScale)
        .action("joinGameThisTable", &MauBinhAvatar::joinGameThisTable);
}
ORVEX_TYPE(MauBinhAvatar, CardSeat);

// --- Life ---

void MauBinhAvatar::onEnable() {
    // The base is enabled before the listeners are added, and onDisable undoes this in reverse.
    // Each listener added here needs its removal there.
    CardSeat::onEnable();
    NmEventManager::AddListener<MauBinhUIBehavior>(*this);
    NmEventManager::AddListener<MauBinhChangeState>(*this);
    NmEventManager::AddListener<UserInfoEvent>(*this);
    if (boxResultOtherPlayer)
        boxResultOtherPlayer->node().setActive(false);
}

void MauBinhAvatar::onDisable() {
    NmEventManager::RemoveListener<MauBinhUIBehavior>(*this);
    NmEventManager::RemoveListener<MauBinhChangeState>(*this);
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    CardSeat::onDisable();
}

bool MauBinhAvatar::isOwnByUserName() const {
    // A seat without a record belongs to nobody, so both ownership tests are false for it. The
    // layout and dealing code asks by user name; the interface events and the result sounds ask by
    // full name.
    return _record && _record->UserName == UserInfo::Instance().Username();
}

bool MauBinhAvatar::isOwnByFullName() const {
    return _record && _record->fullName == UserInfo::Instance().Fullname();
}

void MauBinhAvatar::setRecord(std::shared_ptr<UserGameInfo> record) {
    // The record is moved into the base first, so from here on it must be read through info(), not
    // through the parameter. The flags then go through their setters to bring the display in line
    // with the new player.
    BoxAvatarGameCard::setRecord(std::move(record));
    if (const auto player = info()) {
        setIsReady(player->isReady);
        setIsInGame(player->isInGame);
        setIsSwapDone(player->isSwapDone);
        return;
    }
    // The cards of a player who left go back to the pool.
    for (CardView* view : cards())
        view->node().setActive(false);
    clearHand();
    // Cards still on their way when the player left would otherwise stay in the count and keep the
    // next deal from completing.
    effectCard = 0;
    setShown(_swapDoneIcon, false);
    showCaptions(false);
}

bool MauBinhAvatar::IsSwapDone() const {
    const auto player = info();
    return player && player->isSwapDone;
}

void MauBinhAvatar::setIsSwapDone(bool value) {
    if (const auto player = info())
        player->isSwapDone = value;
    // The icon follows the value even when the seat has no player to store it on.
    setShown(_swapDoneIcon, value);
}

void MauBinhAvatar::setIsInGame(bool value) {
    if (!_record)
        return;
    BoxAvatarGameCard::setIsInGame(value);
    // A player who sits out is dimmed to 0.6 during the deal and the play; between matches every
    // seat is shown in full. The result depends on _currentState as it stands at the time of the
    // call.
    const bool full = value || _currentState == STATE_GAME_MB::WAIT_START || _currentState == STATE_GAME_MB::END_GAME;
    if (auto* own = node().get<Widget>())
        own->setAlpha(full ? 1.0f : 0.6f);
}

void MauBinhAvatar::refreshNewMatch() {
    BoxAvatarGameCard::refreshNewMatch();
    paymentBingo = false;
    upAllCard = false;
    setIsReady(false);
    setIsSwapDone(false);
    iSortComplete = false;
    setIsInGame(false);
    effectCard = 0;
    choosing.clear();
    currentChoosed = nullptr;
    // Not forced, so it does nothing when the layout is already small. The touch state, the held
    // card and the point override are reset only when leaving the big layout.
    sortBig(false, false);
    if (framCuocMauBinhExtra)
        framCuocMauBinhExtra->node().setActive(false);
    if (finalResultFrame)
        finalResultFrame->node().setActive(false);
    if (boxResultOtherPlayer)
        boxResultOtherPlayer->node().setActive(false);
    showCaptions(false);
    setShown(_swapDoneIcon, false);
    if (const auto player = info()) {
        // The hand is emptied so that checkLevelCard returns at once until new cards are known.
        player->setListCards({});
        player->isBingo = false;
    }
}

// --- Layout ---

std::vector<Vec3> MauBinhAvatar::getSortPoint() const {
    // The big layout stored by sortBig takes the place of the seat's own layout for as long as it
    // is set.
    if (_overridePos)
        return *_overridePos;
    const float dx = DistanceCard.x;
    const float dy = DistanceCard.y;
    std::vector<Vec3> points;
    for (std::int32_t i = 0; i < std::int32_t(rules::handSize); ++i) {
        // Row and column come from the card's index: card 7 is row 1, column 2. Rows of five
        // centre on column 2 and the last row of three on column 1, so in the default seat the
        // last chi spans -dx to dx while the others span -2dx to 2dx.
        const auto r = float(i / 5);
        const auto c = float(i % 5);
        const bool last = i >= 10;
        // Seats 1 and 3 lay each chi along y and stack them along x, in opposite directions. Seat
        // 2 and the default lay them along x and stack them down and up.
        switch (currentPos) {
        case 1: points.emplace_back(last ? -2 * dx : -dx * r, last ? dy * (c - 1) : dy * (c - 2), 0); break;
        case 2: points.emplace_back(last ? dx * (c - 1) : dx * (c - 2), last ? -2 * dy : -dy * r, 0); break;
        case 3: points.emplace_back(last ? 2 * dx : dx * r, last ? dy * (c - 1) : dy * (c - 2), 0); break;
        default: points.emplace_back(last ? dx * (c - 1) : dx * (c - 2), last ? 2 * dy : dy * r, 0); break;
        }
    }
    return points;
}

std::int32_t MauBinhAvatar::depthOf(std::int32_t i) const {
    // Each seat gives 13 different depths between 3 and 18. In the default seat the rows take 13
    // to 17, 8 to 12 and 3 to 5, so the first chi has the highest depths; in seat 3 it has the
    // middle of the range and the last chi the top. Depths raised by 100 or 500 elsewhere clear
    // this whole range.
    switch (currentPos) {
    case 1: return 18 - i;
    case 2: return i + 3;
    case 3: return 8 - i + 10 * (i / 5);
    default: return i - 10 * (i / 5) + 13;
    }
}

Node* MauBinhAvatar::captionGroup(std::size_t chi) const {
    // A group node is preferred because it can hold more than the text; without one the text's own
    // node is shown, hidden and moved instead.
    if (chi < captionGroups.size() && captionGroups[chi])
        return captionGroups[chi].get();
    return chi < levelCardTexts.size() && levelCardTexts[chi] ? &levelCardTexts[chi]->node() : nullptr;
}

void MauBinhAvatar::showCaptions(bool shown) {
    for (std::size_t k = 0; k < levelCardTexts.size(); ++k) {
        if (Node* group = captionGroup(k))
            group->setActive(shown);
        // Hiding also forgets the stored captions, so checkLevelCard must run again after showing
        // to bring them back.
        if (!shown && k < captionNow.size())
            captionNow[k].clear();
    }
}

std::string MauBinhAvatar::chiCaption(std::size_t chi) const {
    const Node* group = captionGroup(chi);
    // checkLevelCard stores captions even while they are hidden, so visibility is tested here
    // rather than judged from the stored text.
    if (!group || !group->activeInScene())
        return {};
    return chi < captionNow.size() ? captionNow[chi] : std::string();
}

// Refreshes the whole picture of the hand and returns its special level, or 0 when the chi are out
// of order. Without a hand it returns early and iSortComplete keeps its last value, so callers
// that read the flag need a hand first.
std::int32_t MauBinhAvatar::checkLevelCard() {
    const auto player = info();
    if (!player || player->ListCards().empty())
        return 0;
    const std::vector<CardInfo>& hand = player->ListCards();
    iSortComplete = true;
    std::vector<CardInfo> previous;
    const std::vector<MauBinhCard*> views = cardItems();
    for (std::size_t k = 0; k < 3; ++k) {
        const std::vector<CardInfo> chi = rules::chiOf(hand, k);
        const std::int32_t level = rules::getLevelByPoint(rules::getPointCard(chi));
        // Each chi is compared with the one just before it; equal strength is accepted. One
        // failure marks the hand as incomplete, and later chi in order do not restore it.
        const bool ordered = k == 0 || rules::compareChi(chi, previous) <= 0;
        if (!ordered)
            iSortComplete = false;
        if (k < levelCardTexts.size() && levelCardTexts[k]) {
            captionNow[k] = BoxResult::caption(captionIndex(level, k));
            levelCardTexts[k]->setText(captionNow[k]);
        }
        if (k < orderMarks.size() && orderMarks[k])
            orderMarks[k]->setFrameIndexUnPixelPerfect(ordered ? 1 : 0);
        if (views.size() >= rules::handSize) {
            // The chi is set back to normal before its combination is coloured, or cards that left
            // a pair through a swap would keep the group colour. This waits until all 13 views
            // exist, since they are indexed directly.
            for (std::size_t i = rules::chiStart[k]; i < rules::chiStart[k] + rules::chiSize[k]; ++i)
                views[i]->setColor(ColorCard::Normal);
            // checkSmallCard counts from the start of the chi, so position 1 in the last chi is
            // view 11.
            for (const std::int32_t at : rules::checkSmallCard(chi))
                views[rules::chiStart[k] + std::size_t(at)]->setColor(ColorCard::Group);
        }
        previous = chi;
    }
    const std::int32_t special = rules::getSpecialGroupCard(hand);
    return iSortComplete ? special : 0;
}

void MauBinhAvatar::showSpecialSelf(std::int32_t level) {
    if (!specialSelf)
        return;
    // Special hands start at 12, so 0 and the ordinary levels all hide the text.
    const bool shown = level > 11;
    specialSelf->node().setActive(shown);
    if (shown)
        specialSelf->setText(BoxResult::caption(level));
}

// Switches between the small layout and the big one for swapping. It sets the points, touch and
// captions but moves no card itself; a caller that wants the cards to move calls resortCard
// afterwards. pFroce repeats the work even when the layout is already the one asked for.
void MauBinhAvatar::sortBig(bool pBool, bool pFroce) {
    if (pBool == sortBigOn && !pFroce)
        return;
    const std::vector<MauBinhCard*> views = cardItems();
    if (pBool) {
        const std::int32_t level = checkLevelCard();
        if (level > 11)
            NmEventManager::TriggerEvent(MauBinhUIBehavior(MAUBINH_UI::SWAP_BINGO, level));
        showSpecialSelf(level);
        Vec3 shift{0};
        Node* parent = views.empty() ? nullptr : views.front()->node().parent();
        if (_anchorOverride && _anchorSortObject) {
            // Both anchors are brought into the parent's space before subtracting, so the shift is
            // in the same units as the card points even when the parent is scaled.
            shift = parent ? parent->inverseTransformPoint(_anchorOverride->position()) -
                                 parent->inverseTransformPoint(_anchorSortObject->position())
                           : _anchorOverride->position() - _anchorSortObject->position();
        }
        std::vector<Vec3> points;
        for (std::int32_t i = 0; i < std::int32_t(rules::handSize); ++i) {
            const auto r = float(i / 5);
            const auto c = float(i % 5);
            // The same grid as the default seat with the wider DistanceBig: with 100 across, the
            // first two rows run from -200 to 200 and the last from -100 to 100, all before the
            // shift.
            points.push_back(i >= 10 ? Vec3(DistanceBig.x * (c - 1), 2 * DistanceBig.y, 0) + shift
                                     : Vec3(DistanceBig.x * (c - 2), DistanceBig.y * r, 0) + shift);
        }
        _overridePos = std::move(points);
        for (MauBinhCard* view : views)
            view->setTouchable(true);
    } else {
        if (specialSelf)
            specialSelf->node().setActive(false);
        for (MauBinhCard* view : views) {
            // Leaving the big layout ends any choice in progress. Without this a card picked
            // earlier would still be held, and the next pick would swap with it.
            view->setTouchable(false);
            view->setIsPressed(false);
        }
        currentChoosed = nullptr;
        _overridePos.reset();
    }
    const std::vector<Ref<Node>>& places = pBool ? posBig : posNormal;
    // Stops at the shorter of the two lists, and a caption without a place stays where it is.
    for (std::size_t k = 0; k < levelCardTexts.size() && k < places.size(); ++k)
        if (Node* group = captionGroup(k); group && places[k])
            group->setPosition(places[k]->position());
    sortBigOn = pBool;
}

// --- Swapping ---

void MauBinhAvatar::chooseCard(CardItem& pCard, bool iChoosed) {
    auto* card = dynamic_cast<MauBinhCard*>(&pCard);
    if (!card)
        return;
    if (!iChoosed) {
        checkLevelCard();
        currentChoosed = nullptr;
        return;
    }
    if (!currentChoosed) {
        currentChoosed = card;
        return;
    }
    if (currentChoosed.get() == card)
        return;
    const auto first = std::find_if(_cardItems.begin(), _cardItems.end(),
                                    [&](const Ref<CardView>& view) { return view.get() == currentChoosed.get(); });
    const auto second = std::find_if(_cardItems.begin(), _cardItems.end(),
                                     [&](const Ref<CardView>& view) { return view.get() == card; });
    // The held card is kept in a local pointer because currentChoosed is cleared before the swap,
    // so every path below leaves no card chosen.
    MauBinhCard* held = currentChoosed.get();
    currentChoosed = nullptr;
    // A view that is no longer part of the hand cannot be swapped; both cards are released and the
    // order is left alone.
    if (first == _cardItems.end() || second == _cardItems.end()) {
        held->setIsPressed(false);
        card->setIsPressed(false);
        return;
    }
    // The indices are taken before the swap and name places, not cards. They are also what OnSwap
    // reports.
    const auto i1 = std::int32_t(first - _cardItems.begin());
    const auto i2 = std::int32_t(second - _cardItems.begin());
    std::iter_swap(first, second);
    // Depth belongs to the place in the layout, so the two cards trade depths along with their
    // positions.
    const std::int32_t depth1 = held->Depth();
    held->setDepth(card->Depth());
    card->setDepth(depth1);
    if (const auto player = info()) {
        std::vector<CardInfo> hand = player->ListCards();
        if (std::size_t(std::max(i1, i2)) < hand.size()) {
            // After the swap the place i1 holds the newly picked card and i2 the held one. If the
            // held card was at 2 and the other at 11, hand[2] takes the other's value and hand[11]
            // the held card's.
            hand[std::size_t(i1)] = card->info();
            hand[std::size_t(i2)] = held->info();
            player->setListCards(std::move(hand));
        }
    }
    held->setIsPressed(false);
    card->setIsPressed(false);
    // This must follow the update of the player's list, since levels are computed from that list
    // and not from the views.
    const std::int32_t level = checkLevelCard();
    if (!soundSwap.empty())
        if (SoundEffects* sounds = soundEffects())
            sounds->playOnce(soundSwap);
    showSpecialSelf(level);
    if (OnSwap)
        OnSwap(i1, i2, level);
    resortCard(false);
}

// Handles a dragged card let go at a point: the nearest other card within reach becomes the second
// pick of a swap.
void MauBinhAvatar::dropOnCard(MauBinhCard& card, Vec3 at) {
    const Vec2 drop = Canvas::worldToCanvas(at);
    MauBinhCard* target = nullptr;
    // The reach is 0.6 of the card spacing, with the spacing taken as at least 40: a spacing of
    // 100 gives 60, one of 30 gives 24. Each closer card then lowers the limit, so the nearest
    // wins.
    float nearest = std::max(std::abs(DistanceBig.x), 40.0f) * 0.6f;
    for (MauBinhCard* view : cardItems()) {
        if (view == &card)
            continue;
        const float distance = glm::length(Canvas::worldToCanvas(view->node().position()) - drop);
        if (distance < nearest) {
            nearest = distance;
            target = view;
        }
    }
    // No swap is done here. The target is pressed while currentChoosed still holds the dragged
    // card, which is the state in which chooseCard treats a pick as the second one.
    if (target && currentChoosed.get() == &card) {
        target->OnPress(true);
        return;
    }
    // Let go away from every other card: the swap is called off and the card goes back.
    if (card.IsPressed())
        card.OnPress(true);
    resortCard(false);
}

// --- The deal ---

void MauBinhAvatar::onReceiveCardBegin(CardView& view, bool immediately) {
    auto* card = dynamic_cast<MauBinhCard*>(&view);
    if (!card)
        return;
    ++effectCard;
    // The arriving view is taken to be the last in _cardItems, so its index also tells which card
    // of the player's list it shows. If that list is shorter, the view keeps the value it has.
    const auto index = std::int32_t(_cardItems.size()) - 1;
    if (const auto player = info(); player && index >= 0 && std::size_t(index) < player->ListCards().size()) {
        const CardInfo& shown = player->ListCards()[std::size_t(index)];
        card->setInfo(shown);
        // A name of its own, so that a card of the hand can be found by what it is.
        if (currentPos == 0)
            card->node().setName("card_" + std::to_string(shown.numberCard) + "_" + std::to_string(shown.typeCard));
    }
    // Dealt cards cannot be touched until sortBig opens the big layout.
    card->setTouchable(false);
    card->node().setLocalScale(0.2f);
    // Card views are reused between hands, so earlier listeners are cleared first; otherwise one
    // touch could reach chooseCard more than once.
    card->EventOnChoosed().listeners.clear();
    Ref<MauBinhAvatar> self = this;
    choosing.push_back(card->EventOnChoosed().listen([self](CardItem& touched, bool chosen) {
        if (self)
            self->chooseCard(touched, chosen);
    }));
    card->onDropped = [self](MauBinhCard& dropped, Vec3 at) {
        if (self)
            self->dropOnCard(dropped, at);
    };
    // The depth follows the place in the hand, and the bottom seat's cards are then lifted by 500,
    // from the range 3 to 17 to 503 to 517, above the other seats.
    card->setDepth(depthOf(std::max(index, 0)));
    if (currentPos == 0) {
        if (immediately)
            card->node().setLocalScale(1.0f);
        else
            motions.push_back(startRoutine(scaleTo(&card->node(), 0.2f, 1.0f, 0.5f, false)));
        if (card->Depth() <= 499)
            card->setDepth(card->Depth() + 500);
    } else {
        // Cards of the other seats start invisible at their final scale; onReceiveCardEnd makes
        // them appear.
        card->setColor(ColorCard::Normal);
        card->node().setLocalScale(otherScale);
        setAlpha(*card, 0);
    }
}

void MauBinhAvatar::onReceiveCardEnd(CardView& view, bool immediately) {
    auto* card = dynamic_cast<MauBinhCard*>(&view);
    --effectCard;
    if (!card)
        return;
    // The player's own cards turn face up on arrival. Others become visible without being turned,
    // at once when the deal is skipped and with a fade of a quarter second otherwise.
    if (isOwnByUserName()) {
        card->upCard();
    } else if (immediately) {
        setAlpha(*card, 1);
    } else {
        motions.push_back(startRoutine(fadeTo(&card->node(), 1, 0.25f)));
    }
    // Cards can be in flight together, so a full hand is not enough: effectCard must also have
    // fallen back to zero, which leaves the last card to land to report the completed hand.
    if (std::int32_t(_cardItems.size()) >= fullQuantityCard && effectCard <= 0)
        trigerEnoughCard(immediately);
}

void MauBinhAvatar::trigerEnoughCard(bool immediately) {
    CardSeat::trigerEnoughCard(immediately);
    checkLevelCard();
}

// Puts the views in the order of the player's list, for when that list was changed from elsewhere
// and the views have to follow.
void MauBinhAvatar::resortCardItem(bool imediately) {
    const auto player = info();
    if (!player || _cardItems.empty())
        return;
    std::vector<Ref<CardView>> ordered;
    std::vector<Ref<CardView>> left = _cardItems;
    for (const CardInfo& card : player->ListCards()) {
        // Views are matched by rank and suit. A matched view is taken out of the pool, so no view
        // is placed twice even if two show the same value.
        const auto found = std::find_if(left.begin(), left.end(), [&](const Ref<CardView>& view) {
            const auto* typed = dynamic_cast<const MauBinhCard*>(view.get());
            return typed && typed->info().numberCard == card.numberCard && typed->info().typeCard == card.typeCard;
        });
        if (found == left.end())
            continue;
        ordered.push_back(*found);
        left.erase(found);
    }
    // Views that match no card of the list are kept at the end, so none is lost from the hand.
    for (const Ref<CardView>& rest : left)
        ordered.push_back(rest);
    _cardItems = std::move(ordered);
    resortCard(imediately);
    // Depths are set again because the places changed; the bottom seat keeps its lift of 500.
    for (std::size_t i = 0; i < _cardItems.size(); ++i)
        if (_cardItems[i])
            _cardItems[i]->setDepth(depthOf(std::int32_t(i)) + (currentPos == 0 ? 500 : 0));
}

// --- Events ---

void MauBinhAvatar::OnNmEvent(const MauBinhChangeState& event) {
    if (!_record)
        return;
    const STATE_GAME_MB state = event.StateGame;
    // A live end of game takes away the done mark here; a seat joining an ended game loses it in
    // the switch below.
    if (state == STATE_GAME_MB::END_GAME && !event.IsInit)
        setIsSwapDone(false);
    _currentState = state;
    // Every seat starts with its captions hidden, and only the player's own seat in a running game
    // shows them again further down.
    showCaptions(false);
    bool arrange = false;
    if (event.IsInit) {
        switch (state) {
        case STATE_GAME_MB::WAIT_START: setIsSwapDone(false); break;
        case STATE_GAME_MB::END_GAME:
            setIsReady(false);
            setIsSwapDone(false);
            break;
        case STATE_GAME_MB::START_GAME:
            setIsReady(false);
            arrange = true;
            break;
        // During the deal the cards are still arriving, so both branches return before any layout
        // is touched. Only a live deal marks the seat as in the game.
        case STATE_GAME_MB::DEAL_CARD: setIsReady(false); return;
        }
    } else {
        switch (state) {
        case STATE_GAME_MB::START_GAME:
            setIsReady(false);
            arrange = true;
            break;
        case STATE_GAME_MB::DEAL_CARD:
            setIsReady(false);
            setIsInGame(true);
            return;
        case STATE_GAME_MB::WAIT_START:
        case STATE_GAME_MB::END_GAME: setIsReady(false); break;
        }
    }
    if (!arrange) {
        // Outside the arranging state the player's own hand returns to the small layout; other
        // seats need no change.
        if (isOwnByUserName()) {
            sortBig(false, false);
            resortCard(event.IsInit);
        }
        return;
    }
    if (!isOwnByUserName() || !IsInGame())
        return;
    showCaptions(true);
    checkLevelCard();
    // A player who already finished gets the small layout by force, so touch and captions are
    // reset even if the layout was small already. Otherwise the bottom seat opens for swapping.
    if (IsSwapDone())
        sortBig(false, true);
    else if (currentPos == 0)
        sortBig(true, false);
    resortCard(event.IsInit);
}

void MauBinhAvatar::OnNmEvent(const MauBinhUIBehavior& event) {
    if (!isOwnByFullName())
        return;
    const auto player = info();
    switch (event.UiBehavior) {
    case MAUBINH_UI::SORT_COMPLETE:
        // Just the icon changes; the player's isSwapDone flag is not written here.
        setShown(_swapDoneIcon, true);
        sortBig(false, false);
        resortCard(false);
        break;
    case MAUBINH_UI::RESORT:
        if (player)
            player->isBingo = false;
        showCaptions(true);
        checkLevelCard();
        if (framCuocMauBinhExtra)
            framCuocMauBinhExtra->node().setActive(false);
        // The big layout reopens only while the game runs. In other states the captions and levels
        // are refreshed and the cards stay where they are.
        if (_currentState == STATE_GAME_MB::START_GAME) {
            if (isOwnByUserName() && currentPos == 0)
                sortBig(true, false);
            resortCard(false);
        }
        break;
    case MAUBINH_UI::SORT_BINGO: {
        // Declaring a special hand counts only after the player finished arranging. A Parameter of
        // 0 also marks the player as bingo; other values only refresh the display.
        if (!player || !player->isSwapDone)
            break;
        if (event.Parameter == 0)
            player->isBingo = true;
        // The chi captions give way to the caption of the whole hand, which appears only if the
        // hand is in order and special.
        showCaptions(false);
        const std::int32_t level = checkLevelCard();
        if (level > 11 && framCuocMauBinhExtra) {
            framCuocMauBinhExtra->node().setActive(true);
            framCuocMauBinhExtra->setText(BoxResult::caption(level));
        }
        break;
    }
    default: break;
    }
}

void MauBinhAvatar::OnNmEvent(const UserInfoEvent& event) {
    // Inside a tournament the account balance must not overwrite the amount at the seat.
    // isTournament is an optional callback, so it is tested before it is called.
    if (!isOwnByUserName() || event.propertyChanged != UserProperties::Money || (isTournament && isTournament()))
        return;
    if (const auto* money = std::get_if<std::int64_t>(&event.value))
        setMoney(*money);
}

void MauBinhAvatar::joinGameThisTable() {
    if (table)
        table->proressJoinGame();
}

// --- The result ---

void MauBinhAvatar::showAmount(const Ref<Label>& label, std::int64_t amount) {
    if (!label)
        return;
    label->setText((amount > 0 ? "+" : "") + StringUtils::addDotMoney(amount));
    // A label faded out by an earlier step is still transparent, so its alpha is restored before
    // it is shown.
    label->setAlpha(1);
    label->node().setActive(true);
}

void MauBinhAvatar::fadeAmount(const Ref<Label>& label) {
    if (!label)
        return;
    // One routine serves both amount labels. The running fade is stopped first, or it would hide
    // the amount of a later step too soon.
    amountFade.stop();
    amountFade = startRoutine(fadeOutLater(&label->node(), 2.0f, 0.5f));
}

void MauBinhAvatar::playRandom(const std::vector<std::string>& sounds) const {
    if (sounds.empty())
        return;
    const std::size_t pick = std::size_t(services().random.intIn(0, std::int32_t(sounds.size())));
    // The index is capped at the last sound, which covers a draw equal to the size of the list.
    if (SoundEffects* effects = soundEffects())
        effects->playOnce(sounds[std::min(pick, sounds.size() - 1)]);
}

void MauBinhAvatar::revealHand() {
    const auto player = info();
    const std::vector<MauBinhCard*> views = cardItems();
    for (std::size_t i = 0; i < views.size(); ++i) {
        // The value is set before the card is turned, so the face that appears is the right one.
        if (player && i < player->ListCards().size())
            views[i]->setInfo(player->ListCards()[i]);
        views[i]->upCard();
    }
}

void MauBinhAvatar::resultImediately() {
    for (MauBinhCard* view : cardItems()) {
        setAlpha(*view, 1);
        view->upCard();
    }
}

// Plays one step of the settlement for this seat. Steps fall into three groups: the special hand,
// the comparison of a single chi, and the sweeps, aces and total. Each group ends on its own, and
// a seat without a player does nothing.
void MauBinhAvatar::resultNext(std::int32_t pStep, std::int64_t pChangeMoney, bool isBingo) {
    const auto player = info();
    if (!player)
        return;
    const bool own = isOwnByFullName();
    const bool won = pChangeMoney > 0;
    const bool lost = pChangeMoney < 0;
    if (framCuocMauBinhExtra)
        framCuocMauBinhExtra->node().setActive(false);
    // Refreshes iSortComplete, which the chi steps below use to decide between a real level and a
    // hand out of order.
    checkLevelCard();
    if (own) {
        // A loss sounds at every step, a win only at STEP_BINGO or from STEP_SWEEP on, and only
        // for the player's own seat.
        if (lost)
            playRandom(audioLose);
        else if (won && pStep == STEP_BINGO)
            playRandom(audioBingo);
        else if (won && pStep >= STEP_SWEEP)
            playRandom(audioWin);
    }
    const std::vector<MauBinhCard*> views = cardItems();
    const std::vector<CardInfo>& hand = player->ListCards();
    if (pStep == STEP_BINGO) {
        const std::int32_t level = rules::getSpecialGroupCard(hand);
        if (isBingo) {
            if (boxResultOtherPlayer)
                boxResultOtherPlayer->setResult(level, pChangeMoney);
            // Remembered until the next match so that upCardBinhLung passes over a seat already
            // settled this way.
            paymentBingo = true;
            revealHand();
            if (framCuocMauBinhExtra && level > 11) {
                framCuocMauBinhExtra->node().setActive(true);
                framCuocMauBinhExtra->setText(BoxResult::caption(level));
                extraHide.stop();
                extraHide = startRoutine(fadeOutLater(&framCuocMauBinhExtra->node(), 2.0f, 0.3f));
            }
        } else if (pChangeMoney != 0) {
            showAmount(lost ? labelLoseFinal : labelWinFinal, pChangeMoney);
        }
        // The amount fades by itself only for a hand that is not special; after a special hand, or
        // with nothing to pay, no fade is started.
        if (level > 11 || pChangeMoney == 0)
            return;
        fadeAmount(lost ? labelLoseFinal : labelWinFinal);
        return;
    }
    if (pStep >= STEP_CHI_1 && pStep <= STEP_CHI_3) {
        // Steps count the chi from 1 and the arrays from 0, so step 3 is chi 2, cards 10 to 12.
        const std::size_t chi = std::size_t(pStep - 1);
        // A hand out of order is turned up whole at the first chi step and gets caption 0 in place
        // of a level.
        if (!iSortComplete)
            revealHand();
        const std::int32_t level =
            captionIndex(rules::getLevelByPoint(rules::getPointCard(rules::chiOf(hand, chi))), chi);
        if (boxResultOtherPlayer)
            boxResultOtherPlayer->setResult(iSortComplete ? level : 0, pChangeMoney);
        if (framCuocMauBinhExtra) {
            Node& big = framCuocMauBinhExtra->node();
            big.setActive(true);
            framCuocMauBinhExtra->setText(BoxResult::caption(iSortComplete ? level : 0));
            // The frame may still be transparent or fading from the step before, so its alpha is
            // restored here and the old fade is stopped below before a new one starts.
            framCuocMauBinhExtra->setAlpha(1);
            showAmount(lost ? labelLoseFinal : labelWinFinal, pChangeMoney);
            motions.push_back(startRoutine(scaleTo(&big, 0, 1, 0.75f, true)));
            extraHide.stop();
            extraHide = startRoutine(fadeOutLater(&big, 2.0f, 0.3f));
            fadeAmount(lost ? labelLoseFinal : labelWinFinal);
        }
        for (std::size_t i = 0; i < views.size(); ++i) {
            MauBinhCard& view = *views[i];
            if (!inChi(i, chi)) {
                view.setColor(ColorCard::Disable);
                // A card enlarged by the previous chi step is brought back to its normal scale and
                // depth. Seats other than the bottom one are the only ones that enlarge cards.
                if (currentPos != 0 && view.node().localScale().x > otherScale) {
                    view.node().setLocalScale(otherScale);
                    view.setDepth(depthOf(std::int32_t(i)));
                }
                continue;
            }
            view.setColor(ColorCard::Normal);
            if (!isOwnByUserName() && i < hand.size())
                view.setInfo(hand[i]);
            view.upCard();
            if (currentPos != 0) {
                motions.push_back(startRoutine(scaleTo(&view.node(), otherScale, comparedScale, 0.4f, false)));
                // The raise of 100 puts the compared chi above the rest of the hand, whose depths
                // end at 18, while it is enlarged.
                view.setDepth(depthOf(std::int32_t(i)) + 100);
            }
        }
        return;
    }
    if (pStep < STEP_SWEEP || pStep > STEP_TOTAL)
        return;
    // The later steps concern the whole hand, so colours, scales and depths left by the chi steps
    // are undone and closed cards are turned up.
    for (std::size_t i = 0; i < views.size(); ++i) {
        MauBinhCard& view = *views[i];
        view.setColor(ColorCard::Normal);
        if (!view.isOpen && i < hand.size())
            view.setInfo(hand[i]);
        view.upCard();
        if (currentPos != 0 && view.node().localScale().x > otherScale) {
            view.node().setLocalScale(otherScale);
            view.setDepth(depthOf(std::int32_t(i)));
        }
    }
    // The box is hidden first and brought back only for a non-zero amount, so a seat that neither
    // wins nor loses shows nothing. The caption for a win is passed first, then the one for a
    // loss.
    auto outcome = [&](std::int32_t win, std::int32_t lose) {
        if (boxResultOtherPlayer)
            boxResultOtherPlayer->node().setActive(false);
        if (pChangeMoney != 0 && boxResultOtherPlayer)
            boxResultOtherPlayer->setResult(won ? win : lose, pChangeMoney);
    };
    switch (pStep) {
    case STEP_SWEEP: outcome(20, 19); break;
    case STEP_SWEEP_ALL: outcome(21, 22); break;
    case STEP_ACES: outcome(24, 23); break;
    case STEP_TOTAL: {
        if (!finalResultFrame)
            break;
        Node& frame = finalResultFrame->node();
        frame.setActive(true);
        const float scale = own ? 1.0f : 0.85f;
        // The index picks both the picture and the text: 0 for a loss, 1 for a draw, 2 for a win,
        // so a win reads "maubinh/final_2".
        const std::int32_t index = lost ? 0 : won ? 2 : 1;
        finalResultFrame->setFrameIndexUnPixelPerfect(index);
        if (finalResultText)
            finalResultText->setText(uiText("maubinh/final_" + std::to_string(index)));
        if (won) {
            motions.push_back(startRoutine(scaleTo(&frame, 0, scale, own ? 0.75f : 0.5f, true)));
            showAmount(labelWinFinal, pChangeMoney);
        } else {
            // A loss or draw fades in at its final scale instead of growing. A draw shows no
            // amount.
            frame.setLocalScale(scale);
            if (auto* widget = frame.get<Widget>())
                widget->setAlpha(0);
            motions.push_back(startRoutine(fadeTo(&frame, 1, 0.75f)));
            if (lost)
                showAmount(labelLoseFinal, pChangeMoney);
        }
        if (boxResultOtherPlayer)
            boxResultOtherPlayer->node().setActive(false);
        break;
    }
    default: break;
    }
}

void MauBinhAvatar::upAllCardTable() {
    const auto player = info();
    if (!player || player->ListCards().size() != rules::handSize)
        return;
    const std::vector<MauBinhCard*> views = cardItems();
    // Cards already open are skipped. The flag set afterwards tells upCardBinhLung that the hand
    // has been shown, until refreshNewMatch clears it.
    for (std::size_t i = 0; i < views.size() && i < rules::handSize; ++i)
        if (!views[i]->isOpen) {
            views[i]->setInfo(player->ListCards()[i]);
            views[i]->upCard();
        }
    upAllCard = true;
}

void MauBinhAvatar::upAllcardLeaveGame() {
    const auto player = info();
    if (!player || player->ListCards().size() != rules::handSize)
        return;
    const std::vector<MauBinhCard*> views = cardItems();
    for (std::size_t i = 0; i < views.size() && i < rules::handSize; ++i)
        if (!views[i]->isOpen) {
            views[i]->setColor(ColorCard::Normal);
            views[i]->setInfo(player->ListCards()[i]);
            views[i]->upCard();
            // The cards turned up here are also raised by 100 and set to the normal colour; unlike
            // upAllCardTable, this leaves upAllCard alone.
            views[i]->setDepth(views[i]->Depth() + 100);
        }
}

// Turns up a hand whose chi are out of order and returns true only then. Seats not in the game,
// already paid for a special hand or already shown give false, so a second call after a full hand
// was revealed does nothing.
bool MauBinhAvatar::upCardBinhLung() {
    const auto player = info();
    if (!player || player->ListCards().empty() || !player->isInGame || paymentBingo)
        return false;
    // iSortComplete is brought up to date before it is tested; the check above guarantees the hand
    // this needs.
    checkLevelCard();
    if (iSortComplete || upAllCard)
        return false;
    upAllCardTable();
    if (boxResultOtherPlayer)
        boxResultOtherPlayer->setResult(0, 0);
    return true;
}

} // namespace orvex
