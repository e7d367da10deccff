/*
 * Runs a pick game in which the player chooses the box but not the value, since the values are
 * dealt from the front of one shared list. Showing the game enables the layer, which resets the
 * countdown and the boxes. Taps and the countdown both end in chooseIndex, which shortens the
 * list. When the list is empty, finish locks the boxes and starts the closing routine, which shows
 * the claim, animates the layer away, restores its look for the next opening and calls onClosed
 * last.
 */
#include "games/slots/reels/MiniGame3x5Manager.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "framework/actions/ValueActions.h"
#include "framework/actions/WidgetActions.h"
#include "framework/util/StringUtils.h"
#include "ui/widgets/NimoFrameCache.h"

#include <fmt/core.h>

#include <cmath>

namespace orvex {
namespace {

// In seconds; onEnable loads it at each opening.
constexpr float countdownSeconds = 15;

} // namespace

void ItemOpenMini3x5::describe(Type<ItemOpenMini3x5>& type) {
    type.field("labelIndex", &ItemOpenMini3x5::labelIndex)
        .field("deco", &ItemOpenMini3x5::deco)
        .field("model", &ItemOpenMini3x5::model)
        .field("effectOnChoose", &ItemOpenMini3x5::effectOnChoose)
        .action("onChoose", &ItemOpenMini3x5::onChoose);
}
ORVEX_TYPE(ItemOpenMini3x5, Component);

// isOpen is set to true first because open(false) returns early on a box that is already closed.
// This way the label, deco and model are put into the closed state whatever they showed before.
void ItemOpenMini3x5::onEnable() {
    if (effectOnChoose)
        effectOnChoose->setActive(false);
    isOpen = true;
    open(false);
}

void ItemOpenMini3x5::setIndex(std::int32_t index) {
    _index = index;
    if (labelIndex)
        labelIndex->setText(fmt::format("{:02}", index));
}

// Writes into the same label that setIndex uses, so the amount replaces the box number until the
// next setIndex.
void ItemOpenMini3x5::setResult(std::int64_t value) {
    if (labelIndex)
        labelIndex->setText(StringUtils::addDotMoney(value));
}

void ItemOpenMini3x5::open(bool opened) {
    if (opened == isOpen)
        return;
    isOpen = opened;
    if (labelIndex)
        labelIndex->node().setActive(opened);
    if (deco)
        deco->setActive(!opened);
    if (model)
        model->setFrameIndex(opened ? 1 : 0, false);
    if (effectOnChoose) {
        // Switching the effect off before on makes it start afresh even if it was still active.
        effectOnChoose->setActive(false);
        effectOnChoose->setActive(opened);
    }
}

// An open or disabled box swallows the tap, as does one whose listener hasn't been set yet.
void ItemOpenMini3x5::onChoose() {
    if (_enable && !isOpen && _onChoose)
        _onChoose(_index);
}

void MiniGame3x5Manager::describe(Type<MiniGame3x5Manager>& type) {
    type.field("items", &MiniGame3x5Manager::items)
        .field("boxClaim", &MiniGame3x5Manager::boxClaim)
        .field("labelMoneyClaim", &MiniGame3x5Manager::labelMoneyClaim)
        .field("labelfactor", &MiniGame3x5Manager::labelfactor)
        .field("textCountTime", &MiniGame3x5Manager::textCountTime)
        .field("blockBonus", &MiniGame3x5Manager::blockBonus)
        .action("quickPlay", &MiniGame3x5Manager::quickPlay);
}
ORVEX_TYPE(MiniGame3x5Manager, Component);

// The sum is taken here because the reveals empty the list later: values 100, 50 and 250 with
// multiplier 3 claim 1,200. The values beyond the number of boxes are cut off before summing, so
// the claim matches what can be shown.
void MiniGame3x5Manager::showMiniGame(std::vector<std::int32_t> values, std::int32_t multiple) {
    if (values.size() > items.size())
        values.resize(items.size());
    totalScore = 0;
    for (const std::int32_t value : values)
        totalScore += value;
    results = std::move(values);
    factor = multiple;
    // Off and on again, so that onEnable runs even if the layer was already showing. finish must
    // come after this, because onEnable clears the flag that finish sets.
    node().setActive(false);
    node().setActive(true);
    if (labelfactor)
        labelfactor->setText("x" + std::to_string(factor));
    // A game with nothing to pick ends at once.
    if (results.empty())
        finish();
}

void MiniGame3x5Manager::onEnable() {
    timeCount = countdownSeconds;
    isQuickPlay = false;
    ending = false;
    openAnimated();
    // The last game's claim is put away, so that the countdown runs.
    if (boxClaim)
        boxClaim->setActive(false);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) {
            // setIndex also puts the number back on the label, which still holds the amount from
            // the last game.
            items[i]->setIndex(std::int32_t(i));
            items[i]->setEnable(true);
            items[i]->setOnChoose([this](std::int32_t box) { chooseIndex(box); });
        }
    if (textCountTime)
        textCountTime->setText(std::to_string(std::int32_t(timeCount)));
    // Set after openAnimated, which reads it to tell the first opening from later ones.
    isStarted = true;
}

// The layer's scale is read at the first opening only; a later reading could catch it in
// mid-animation. Later openings instead switch the back sprite on again, which endRoutine switched
// off.
void MiniGame3x5Manager::openAnimated() {
    if (!isStarted)
        cacheScale = node().localScale();
    else if (Sprite* back = node().getInChildren<Sprite>(true))
        back->setEnabled(true);
    RootMotionController::stopAllAction(&node());
    // Its first frame already shows it large and clear: the actions begin on the next.
    node().setLocalScale(cacheScale * 2.0f);
    if (Panel* panel = node().get<Panel>())
        panel->setAlpha(0);
    auto grow = NimoScale::to(cacheScale, 0.75f, true)->from(cacheScale * 2.0f);
    grow->setEase(EaseCustomType::easeOutExpo);
    auto fade = WidgetFadeAction::to(1, 0.5f, true)->from(0);
    fade->setEase(EaseCustomType::easeOutExpo);
    RootMotionController::runAction(&node(), {Sequences::create({grow, CallFunc::create([this] {
                                                                     // The curve ends a hair short of its end: the
                                                                     // layer lands on its own scale.
                                                                     node().setLocalScale(cacheScale);
                                                                     setCoverAlpha(0);
                                                                 })}),
                                              fade});
}

// A Panel is preferred over a plain Widget when the cover has both; with neither, nothing changes.
void MiniGame3x5Manager::setCoverAlpha(float alpha) {
    if (!blockBonus)
        return;
    if (Panel* panel = blockBonus->get<Panel>())
        panel->setAlpha(alpha);
    else if (Widget* widget = blockBonus->get<Widget>())
        widget->setAlpha(alpha);
}

// The clock stops once it has run out or while the claim panel shows. The label drops the
// fraction, so 14.9 seconds left reads 14. Reaching zero calls quickPlay once, since the first
// test then returns early; if the values are all out by then, quickPlay reveals nothing.
void MiniGame3x5Manager::update() {
    if (timeCount <= 0 || (boxClaim && boxClaim->activeSelf()))
        return;
    timeCount -= frameClock().deltaTime;
    if (textCountTime)
        textCountTime->setText(std::to_string(std::max(0, std::int32_t(timeCount))));
    if (timeCount <= 0)
        quickPlay();
}

// The value doesn't depend on the box: with 50 and 200 left, tapping box 7 shows 50 and the next
// box shows 200. A box already open takes no value, so a tap and a delayed reveal on the same box
// use up just one.
void MiniGame3x5Manager::chooseIndex(std::int32_t box) {
    if (results.empty() || box < 0 || std::size_t(box) >= items.size() || !items[std::size_t(box)])
        return;
    ItemOpenMini3x5& item = *items[std::size_t(box)];
    if (item.IsOpen())
        return;
    item.setResult(results.front());
    item.open(true);
    results.erase(results.begin());
    if (results.empty())
        finish();
}

// Reached from an empty game or from the last reveal; the ending flag keeps the closing routine
// from starting twice. Disabling the boxes stops taps on those that stay closed.
void MiniGame3x5Manager::finish() {
    if (ending)
        return;
    ending = true;
    for (const Ref<ItemOpenMini3x5>& item : items)
        if (item)
            item->setEnable(false);
    (void)startRoutine(endRoutine());
}

// Runs once per opening. Three values left open three boxes after 0, 0.1 and 0.2 seconds. The
// player can still tap meanwhile: a tap on a box that is due takes a value itself, and the reveal
// meant for that box then does nothing.
void MiniGame3x5Manager::quickPlay() {
    if (isQuickPlay)
        return;
    isQuickPlay = true;
    std::vector<std::int32_t> closed;
    for (const Ref<ItemOpenMini3x5>& item : items)
        if (item && !item->IsOpen())
            closed.push_back(item->Index());
    // Each value goes to a distinct closed box; the draw is over the closed boxes alone, so it always ends.
    const std::size_t left = results.size(); // a reveal without delay shortens the list as the loop runs
    for (std::size_t i = 0; i < left && !closed.empty(); ++i) {
        const std::size_t pick = std::size_t(services().random.intIn(0, std::int32_t(closed.size())));
        (void)startRoutine(revealLater(closed[pick], float(i) * 0.1f));
        closed.erase(closed.begin() + std::ptrdiff_t(pick));
    }
}

Routine MiniGame3x5Manager::revealLater(std::int32_t box, float delay) {
    if (delay > 0)
        co_await seconds(delay);
    chooseIndex(box);
}

// Takes 5.25 seconds in all: 1.5 to see the last box, 3 for the claim and 0.75 to grow away.
Routine MiniGame3x5Manager::endRoutine() {
    co_await seconds(1.5f);
    if (boxClaim)
        boxClaim->setActive(true);
    if (labelMoneyClaim)
        labelMoneyClaim->setText(StringUtils::addDotMoney(totalScore * factor));
    co_await seconds(3.0f);
    // It grows away as it fades out, and hands back once gone.
    RootMotionController::stopAllAction(&node());
    auto grow = NimoScale::to(cacheScale * 2.0f, 0.75f, true);
    grow->setEase(EaseCustomType::easeOutExpo);
    RootMotionController::runAction(&node(), {grow, WidgetFadeAction::to(0, 0.25f, true)->from(1)});
    if (Sprite* back = node().getInChildren<Sprite>())
        back->setEnabled(false);
    co_await seconds(0.75f);
    RootMotionController::stopAllAction(&node());
    // Scale and alpha go back to their resting values in the same step that deactivates the node,
    // with no wait in between, so the restored layer isn't drawn at full size.
    node().setLocalScale(cacheScale);
    if (Panel* panel = node().get<Panel>())
        panel->setAlpha(1);
    setCoverAlpha(1);
    // Works on a copy, so a listener that replaces onClosed doesn't destroy the function it is
    // running in. It is called with the layer already inactive, so it may start another game.
    std::function<void()> closed = onClosed;
    node().setActive(false);
    if (closed)
        closed();
}

} // namespace orvex
