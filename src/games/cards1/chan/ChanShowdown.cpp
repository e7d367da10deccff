/*
 * Moves the card views of a decided match into two layouts around the draw pile: the winning hand
 * as a fan, the leftover cards as a centred row. Both take their views from the table's `cardFor`
 * and keep them in two lists, which the layout methods walk by index. The leftovers are laid out
 * hidden until a toggle shows them with their background. Filling only appends to the lists, so
 * `reset` has to run between matches.
 */
#include "games/cards1/chan/ChanShowdown.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/ValueActions.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvex {
namespace {

constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;

// Targets are world positions worked out from the draw pile, so the move must not read them as
// local to the card's parent.
std::shared_ptr<NimoAction> easedMove(Vec3 target, float seconds) {
    auto move = NimoMove::to(target, seconds, true);
    move->setLocal(false);
    move->setEase(EaseCustomType::easeOutExpo);
    return move;
}

} // namespace

void ChanShowdown::describe(Type<ChanShowdown>& type) {
    type.field("attachMentCardResult", &ChanShowdown::attachMentCardResult)
        .field("bgNoc", &ChanShowdown::bgNoc)
        .action("showCardNoc", &ChanShowdown::showCardNoc);
}
ORVEX_TYPE(ChanShowdown, Component);

ChanManager& ChanShowdown::table() const {
    return *node().get<ChanManager>();
}

void ChanShowdown::reset() {
    isshowNoc = false;
    cardNocs.clear();
    listCardWin.clear();
    setShown(bgNoc, false);
}

void ChanShowdown::layOutPile(const ChanGameInfo& record) {
    for (std::size_t i = 0; i < record.listCardNoc.size(); ++i)
        if (ChanCard* card = table().cardFor(record.listCardNoc[i], attachMentCardResult.get())) {
            card->node().setActive(false);
            card->node().setLocalScale(0.75f);
            // Depths from 30 up keep the leftovers over the winning hand, whose cards count from
            // 0; that holds for hands of up to 30 cards.
            card->setDepth(std::int32_t(i) + 30);
            cardNocs.emplace_back(card);
        }
}

void ChanShowdown::showWinningHand(const ChanGameInfo& record) {
    for (std::size_t i = 0; i < record.listCardWin.size(); ++i)
        if (ChanCard* card = table().cardFor(record.listCardWin[i], attachMentCardResult.get())) {
            card->node().setLocalScale(0.75f);
            if (auto* widget = card->node().get<Widget>())
                widget->setAlpha(1);
            card->setDepth(std::int32_t(i));
            listCardWin.emplace_back(card);
        }
    layOutPile(record);
    std::vector<ChanCard*> effect;
    for (const Ref<ChanCard>& card : listCardWin)
        if (card)
            effect.push_back(card.get());
    resortRotation(effect);
}

void ChanShowdown::showLeftPile(const ChanGameInfo& record) {
    // Only the number of views is compared: with the same count they are kept, otherwise all are
    // handed back and the list is emptied before `layOutPile` appends to it.
    if (record.listCardNoc.size() != cardNocs.size()) {
        for (const Ref<ChanCard>& card : cardNocs)
            if (card)
                table().freeCard(*card);
        cardNocs.clear();
        layOutPile(record);
    }
    for (const Ref<ChanCard>& card : listCardWin)
        if (card)
            if (auto* widget = card->node().get<Widget>())
                widget->setAlpha(1);
}

void ChanShowdown::resortRotation(const std::vector<ChanCard*>& effect) {
    const Vec3 pile = table().drawPilePosition(node().position());
    // Subtracting the transformed origin drops the node's position but keeps its rotation and
    // scale, so a local distance can be added to a world position.
    auto offset = [this](Vec3 local) { return node().transformPoint(local) - node().transformPoint(Vec3(0)); };
    const auto n = std::int32_t(listCardWin.size());
    for (std::int32_t i = 0; i < n; ++i) {
        ChanCard* card = listCardWin[std::size_t(i)].get();
        if (!card)
            continue;
        const float a = chan::fanAngle(i, n);
        card->node().setPosition(pile + offset(Vec3(0, 100, 0)));
        card->node().setLocalEulerAngles(Vec3(0));
        card->node().setLocalScale(0.75f);
        // The angle counts from straight up, so sine gives x and cosine y: 11.5 degrees lands
        // about 19.9 right and 98 up on the radius of 100. Leaning right needs a negative turn
        // about z, hence `-a`.
        const Vec3 target = pile + offset(Vec3(100 * std::sin(a * toRadians), 100 * std::cos(a * toRadians), 0));
        if (std::find(effect.begin(), effect.end(), card) != effect.end()) {
            RootMotionController::runAction(&card->node(),
                                            {NimoRotate::to(Vec3(0, 0, -a), 0.5f, true), easedMove(target, 0.5f)});
        } else {
            card->node().setPosition(target);
            card->node().setLocalEulerAngles(Vec3(0, 0, -a));
        }
        card->upCard();
        card->setDepth(i);
    }
}

void ChanShowdown::showCardNoc() {
    isshowNoc = !isshowNoc;
    if (bgNoc)
        bgNoc->setActive(isshowNoc);
    for (const Ref<ChanCard>& card : cardNocs)
        if (card)
            card->node().setActive(isshowNoc);
    resortCardNoc();
}

void ChanShowdown::resortCardNoc() {
    const Vec3 pile = table().drawPilePosition(node().position());
    auto offset = [this](Vec3 local) { return node().transformPoint(local) - node().transformPoint(Vec3(0)); };
    const auto n = std::int32_t(cardNocs.size());
    const Vec3 row = pile - offset(Vec3(0, -80, 0));
    for (std::int32_t i = 0; i < n; ++i) {
        ChanCard* card = cardNocs[std::size_t(i)].get();
        if (!card)
            continue;
        card->node().setPosition(row);
        // A quick second tap may find the last slide still running; it is stopped so that two
        // moves don't pull at one card.
        RootMotionController::stopAllAction(&card->node());
        // Cards stand 35 apart and the row starts 17.5 * (n - 1) to the left, which centres it:
        // three cards go to -35, 0 and 35.
        RootMotionController::runAction(
            &card->node(),
            {easedMove(row - offset(Vec3(17.5f * float(n - 1), 0, 0)) + offset(Vec3(35.0f * float(i), 0, 0)), 0.3f)});
        card->node().setLocalEulerAngles(Vec3(0));
        card->upCard();
        card->setDepth(100 + i);
    }
    if (bgNoc) {
        // The last card gives the height for the whole row; without cards it stays 0 and the
        // background shrinks to its margin of 20. Three cards make it 125 wide.
        float height = 0;
        if (n > 0)
            if (const auto* widget = cardNocs.back() ? cardNocs.back()->node().get<Widget>() : nullptr)
                height = widget->height() * cardNocs.back()->node().localScale().y;
        if (auto* widget = bgNoc->get<Widget>()) {
            widget->setSize(Vec2(std::floor(35.0f * float(n)) + 20, std::floor(height) + 20));
            widget->setDepth(396);
        }
        bgNoc->setPosition(row);
    }
}

} // namespace orvex
