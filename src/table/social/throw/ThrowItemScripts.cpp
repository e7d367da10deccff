/*
 * Runs the item buttons' cooldowns, the seat menu, and the animations of thrown items and
 * special-hand results. The menu remembers the target's name, which both the throw request and the
 * details pop-up use; sending a throw flies nothing by itself, the flight starts when onThrowItem
 * is called. Flights and pop-ups are clones of templates, placed under this layer and driven by
 * action sequences that end by destroying the clone. The delayed steps hold Refs and test them,
 * since the clone or the layer may be gone by then. The player's own pop-ups are also kept in
 * lstEffect for early removal.
 */
#include "table/social/throw/ThrowItemScripts.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "framework/actions/ValueActions.h"
#include "framework/util/StringUtils.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/TableMessages.h"
#include "net/message/Request.h"
#include "table/effects/ItemEffectMb.h"
#include "table/social/player/BoxPlayerInfo.h"
#include "ui/widgets/KeepOnCanvas.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/UIElement.h"

#include <algorithm>
#include <numeric>

namespace orvex {
namespace {

// Adds the controller on first use, so a template needs none of its own.
RootMotionController& runnerOf(Node& node) {
    if (auto* runner = node.get<RootMotionController>())
        return *runner;
    return node.add<RootMotionController>();
}

} // namespace

// --- The cooldown of an item button ---

void BtnThrowScripts::describe(Type<BtnThrowScripts>& type) {
    type.field("_maxTime", &BtnThrowScripts::_maxTime).field("_timerCircle", &BtnThrowScripts::_timerCircle);
}
ORVEX_TYPE(BtnThrowScripts, Component);

void BtnThrowScripts::setButton(bool enabled) {
    if (Button* button = node().get<Button>())
        button->setIsEnabled(enabled);
}

void BtnThrowScripts::ResetTime() {
    _currentTimer = 0;
    _timing = false;
    restUpdates(true);
    setButton(true);
    if (_timerCircle)
        _timerCircle->node().setActive(false);
}

void BtnThrowScripts::startTimer() {
    _currentTimer = 0;
    _timing = true;
    // Wakes update, which ResetTime and finishTimer put to rest; without this the time would not
    // advance and the button would stay off.
    restUpdates(false);
    if (_timerCircle) {
        _timerCircle->node().setActive(true);
        _timerCircle->setFillAmount(1);
    }
    setButton(false);
}

void BtnThrowScripts::finishTimer() {
    _timing = false;
    restUpdates(true);
    if (_timerCircle)
        _timerCircle->node().setActive(false);
    setButton(true);
}

void BtnThrowScripts::update() {
    if (!_timing) {
        restUpdates(true);
        return;
    }
    _currentTimer += frameClock().deltaTime;
    // At 1.5 s the ratio is 0.5 and half the ring is left. From 3 s on the cooldown ends here, so
    // a long last frame never produces a negative fill.
    if (_currentTimer / cooldown >= 1) {
        finishTimer();
        return;
    }
    if (_timerCircle)
        _timerCircle->setFillAmount(1 - _currentTimer / cooldown);
}

// --- The flying copy ---

void ItemThrowControlScripts::describe(Type<ItemThrowControlScripts>& type) {
    type.field("picture", &ItemThrowControlScripts::picture)
        .field("lstRigThrow", &ItemThrowControlScripts::lstRigThrow)
        .field("lbMoney", &ItemThrowControlScripts::lbMoney);
}

// Falls back to the sprite on the item's own node and returns null when there is neither, so
// callers have to test the result.
Sprite* ItemThrowControlScripts::face() const {
    return picture ? picture.get() : node().get<Sprite>();
}
ORVEX_TYPE(ItemThrowControlScripts, Component);

void ItemThrowControlScripts::OnSetupItem(std::int32_t item) {
    node().setActive(true);
    if (Sprite* shown = face()) {
        shown->setColor(Color(1, 1, 1, 1));
        if (NimoFrameCache* frames = shown->node().get<NimoFrameCache>())
            frames->setFrameIndex(item - 1, false);
    }
    // The clone may inherit visible impacts from its template; hiding them here keeps them from
    // showing during the flight.
    OnHideRig();
}

void ItemThrowControlScripts::OnShowRig(std::int32_t k, std::int64_t amount) {
    // One pass shows the chosen impact and hides the others: k = 3 shows lstRigThrow[2], and a k
    // beyond the list leaves them all hidden.
    for (std::size_t j = 0; j < lstRigThrow.size(); ++j)
        if (Node* rig = lstRigThrow[j].get()) {
            const bool shown = std::int32_t(j + 1) == k;
            rig->setActive(shown);
            if (shown) {
                // The impact pops out of the spot where the item landed.
                rig->setLocalScale(0.3f);
                // From 0.3 the impact overshoots to 1.15 in 0.25 s and settles at 1 in another
                // 0.15 s, well inside the 2 s the flying copy stays.
                runnerOf(*rig).runAction({Sequences::create(
                    {NimoScale::to(Vec3(1.15f), 0.25f, true), NimoScale::to(Vec3(1), 0.15f, true)})});
            }
        }
    if (!lbMoney)
        return;
    // Below 6 the label is both hidden and emptied, so no amount from an earlier call remains in
    // it.
    lbMoney->node().setActive(k >= 6);
    lbMoney->setText(k >= 6 ? StringUtils::addDotMoney(amount) : "");
}

void ItemThrowControlScripts::OnHideRig() {
    for (const Ref<Node>& rig : lstRigThrow)
        if (rig)
            rig->setActive(false);
}

// --- The seat menu and the throws ---

void ThrowItemScripts::describe(Type<ThrowItemScripts>& type) {
    type.field("StartDefineMsg", &ThrowItemScripts::StartDefineMsg)
        .field("lstBtnThrow", &ThrowItemScripts::lstBtnThrow)
        .field("BtnShowInfo", &ThrowItemScripts::BtnShowInfo)
        .field("menuShown", &ThrowItemScripts::menuShown)
        .field("itemTemplate", &ThrowItemScripts::itemTemplate)
        .field("effectTemplate", &ThrowItemScripts::effectTemplate)
        .field("_boxPlayerInfo", &ThrowItemScripts::_boxPlayerInfo)
        .field("btnClose", &ThrowItemScripts::btnClose)
        .action("OnHideAllLayer", &ThrowItemScripts::OnHideAllLayer)
        .action("onSendRqThrowItem", &ThrowItemScripts::onSendRqThrowItem)
        .action("OnShowPlayerInfo", &ThrowItemScripts::OnShowPlayerInfo)
        .action("OnHideEffMb", &ThrowItemScripts::OnHideEffMb);
}
ORVEX_TYPE(ThrowItemScripts, Component);

void ThrowItemScripts::onDisable() {
    if (btnClose)
        btnClose->setActive(false);
}

bool ThrowItemScripts::menuOpen() const {
    // OnHideAllLayer moves the menu away but leaves it active, so being active does not mean open;
    // the position has to be tested too.
    return BtnShowInfo && BtnShowInfo->activeInScene() && BtnShowInfo->localPosition() != parked;
}

Vec3 ThrowItemScripts::localOf(const Node& seat) const {
    return node().inverseTransformPoint(seat.position());
}

void ThrowItemScripts::OnShowThrowItem(std::string user, bool isHost, Vec3 position) {
    if (!BtnShowInfo)
        return;
    BtnShowInfo->setActive(true);
    _userShow = std::move(user);
    _isHost = isHost;
    // The menu is placed before its bounds are measured, because the correction below depends on
    // where it now stands.
    BtnShowInfo->setLocalPosition(position);
    // The menu stands above the seat; at a seat by the canvas's edge it moves in as far as it must.
    std::optional<Rect> shown;
    // Parts that are unset or have no bounds are skipped; if none is left, the menu stays exactly
    // at the given position.
    for (const Ref<Node>& part : menuShown)
        if (const auto bounds = part ? shownBounds(*part) : std::nullopt)
            shown = shown ? shown->united(*bounds) : *bounds;
    if (shown)
        keepWithin(*BtnShowInfo, *shown, canvasArea(menuMargin));
}

void ThrowItemScripts::OnHideAllLayer() {
    if (BtnShowInfo)
        BtnShowInfo->setLocalPosition(parked);
}

void ThrowItemScripts::onSendRqThrowItem(std::int32_t item) {
    ConnectManager::Instance().sendMess(
        request(std::uint16_t(StartDefineMsg + GameBaseMsg::SEND_ICON_REQ),
                {{mSendIconREQ::TAG_USERNAME_TO, _userShow}, {mSendIconREQ::TAG_ICON_IDX, item}}));
    OnHideAllLayer();
    // The buttons lock at once, without waiting for the server to accept the throw.
    for (const Ref<BtnThrowScripts>& button : lstBtnThrow)
        if (button)
            button->startTimer();
}

void ThrowItemScripts::OnShowPlayerInfo() {
    if (_boxPlayerInfo) {
        // The pop-up is shown before onLoadInfo is called, since BoxPlayerInfo does not show a
        // reply unless its node is active in the scene.
        if (auto* element = _boxPlayerInfo->node().get<UIElement>())
            element->show();
        else
            _boxPlayerInfo->node().setActive(true);
        _boxPlayerInfo->onLoadInfo(_userShow, _isHost);
    }
    OnHideAllLayer();
}

void ThrowItemScripts::onThrowItem(std::int32_t item, Vec3 from, Vec3 to) {
    if (!itemTemplate)
        return;
    // The item number comes from the server: one without a picture flies nothing.
    const Sprite* face = itemTemplate->face();
    const NimoFrameCache* pictures = face ? face->node().get<NimoFrameCache>() : nullptr;
    // The lower bound is tested first, so a negative number never reaches the unsigned cast. With
    // 8 pictures item 8 passes and item 9 is refused; without a frame cache only the lower bound
    // applies.
    if (item < 1 || (pictures && std::size_t(item) > pictures->_frameCache.size())) {
        logInfo("No thrown item {}", item);
        return;
    }
    // A clone per throw lets several fly at once, and with this layer as parent the two positions
    // can be used directly as local ones.
    Node& flying = itemTemplate->node().cloneUnder(&node());
    flying.setActive(true);
    flying.setLocalPosition(from);
    flying.setLocalEulerAngles(Vec3(0));
    auto* copy = flying.get<ItemThrowControlScripts>();
    copy->OnSetupItem(item);
    RootMotionController& runner = runnerOf(flying);
    runner.runAction({NimoRotate::to(Vec3(0, 0, -1080), flightSeconds, true)->from(Vec3(0))});
    Ref<Node> self = &flying;
    // This runs beside the spin: the copy moves for 1 s, then its picture drops to alpha 0.01 and
    // the impact starts, and 2 s later, at 3 s, the copy is destroyed.
    runner.runAction({Sequences::create({NimoMove::to(to, flightSeconds, true), CallFunc::create([self, item] {
                                             if (!self)
                                                 return;
                                             auto* copy = self->get<ItemThrowControlScripts>();
                                             if (Sprite* shown = copy->face())
                                                 shown->setColor(Color(1, 1, 1, 0.01f));
                                             copy->OnShowRig(item, 0);
                                         }),
                                         DelayTime::create(impactSeconds), CallFunc::create([self] {
                                             if (!self)
                                                 return;
                                             self->setActive(false);
                                             self->get<ItemThrowControlScripts>()->OnHideRig();
                                             self->destroy();
                                         })})});
}

void ThrowItemScripts::OnShowEffectMauBinhEvent(std::vector<std::int32_t> lstIndex, Vec3 position,
                                                std::vector<std::int64_t> lstMoney, bool isMe) {
    if (btnClose)
        btnClose->setActive(isMe);
    if (!effectTemplate)
        return;
    // The 64-bit zero makes the whole addition 64-bit; a plain int start value would cut large
    // sums. An empty list gives 0.
    const std::int64_t sum = std::accumulate(lstMoney.begin(), lstMoney.end(), std::int64_t{0});
    Node& shown = effectTemplate->node().cloneUnder(&node());
    Ref<Node> self = &shown;
    // Other players' pop-ups stay out of the list, so the close button leaves them to their own 4
    // s timer.
    if (isMe)
        lstEffect.push_back(self);
    shown.setActive(true);
    shown.setLocalPosition(position);
    auto* effect = shown.get<ItemEffectMb>();
    effect->OnSetupItem();
    RootMotionController& runner = runnerOf(shown);
    runner.runAction({NimoScale::to(Vec3(1), 0.3f, true)->from(Vec3(0))});
    effect->OnShowRig(lstIndex, sum, isMe);
    Ref<ThrowItemScripts> owner = this;
    // The delay runs beside the 0.3 s scale-up, not after it, so the pop-up goes 4 s after it
    // appears.
    runner.runAction({Sequences::create({DelayTime::create(4), CallFunc::create([owner, self, isMe] {
                                             if (!self)
                                                 return;
                                             self->setActive(false);
                                             self->get<ItemEffectMb>()->OnHideRig();
                                             if (owner) {
                                                 // Leaves the list before the node is destroyed, so
                                                 // no dead entry stays behind; for another player's
                                                 // pop-up there is nothing to erase.
                                                 std::erase(owner->lstEffect, self);
                                                 if (isMe && owner->btnClose)
                                                     owner->btnClose->setActive(false);
                                             }
                                             self->destroy();
                                         })})});
}

void ThrowItemScripts::OnHideEffMb() {
    for (auto it = lstEffect.rbegin(); it != lstEffect.rend(); ++it)
        if (Node* shown = it->get()) {
            // Stopping the actions cancels the pending 4 s step, whose work is done here instead.
            if (auto* runner = shown->get<RootMotionController>())
                runner->stopAllAction();
            shown->setActive(false);
            shown->get<ItemEffectMb>()->OnHideRig();
            shown->destroy();
        }
    lstEffect.clear();
    if (btnClose)
        btnClose->setActive(false);
}

} // namespace orvex
