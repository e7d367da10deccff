/*
 * Adds free spins to the common reel slot, for three games that differ in message set. The count
 * freeSpin is lowered as a spin starts, given back when the server refuses it, and raised when a
 * reply reports more than is held here. readExtras stores what was gained, and beforePresentation
 * then shows the popup and the counter. Leaving with free spins in hand asks the player first. The
 * scene route is registered while the machine is enabled.
 */
#include "games/slots/reels/LKFManager.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/ValueActions.h"
#include "framework/actions/WidgetActions.h"
#include "framework/util/Texts.h"
#include "games/slots/SlotHistory.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "shell/overlay/TopLayer.h"
#include "shell/widgets/CountLabel.h"

namespace orvex {
namespace {

struct Registered {
    Ref<LKFManager> machine;
};

} // namespace

void LKFManager::describe(Type<LKFManager>& type) {
    type.field("boxTop", &LKFManager::boxTop)
        .field("_nGame", &LKFManager::_nGame)
        .field("boxFreeTurn", &LKFManager::boxFreeTurn)
        .field("labelFreeTurn", &LKFManager::labelFreeTurn)
        .field("textFreeturn", &LKFManager::textFreeturn)
        .field("labelTextFreeturn", &LKFManager::labelTextFreeturn)
        .action("buttonBack", &LKFManager::buttonBack)
        .action("updateFreeDesign", &LKFManager::updateFreeDesign);
}
ORVEX_TYPE(LKFManager, ReelSlot);

void LKFManager::onBetsLoaded() {
    if (boxTop)
        boxTop->setBets(CacheBets());
}

Ref<LKFManager> LKFManager::InstanceRaw() {
    return runLocal<Registered>().machine;
}

std::int64_t LKFManager::GameNumber() const {
    // The scene's _nGame picks the game: 305 gives GAME_202, 306 gives GAME_203, and other values
    // give GAME_200.
    return _nGame == 305 ? Reels::GAME_202 : _nGame == 306 ? Reels::GAME_203 : Reels::GAME_200;
}

void LKFManager::awake() {
    runLocal<Registered>().machine = this;
    sceneRoute.owner = this;
    UserInfo::Instance().setGameId(GameNumber());
    ReelSlot::awake();
    if (boxFreeTurn)
        boxFreeTurn->setActive(false);
    if (textFreeturn) {
        // The popup's place is noted before showFreePopup first moves it, as that is where each
        // slide ends.
        popupRest = textFreeturn->localPosition();
        textFreeturn->setActive(false);
    }
    if (_labelWin)
        _labelWin->count(0, 0, 0);
}

void LKFManager::onEnable() {
    ReelSlot::onEnable();
    // Paired with the removal in onDisable, so a hidden machine holds no layer state.
    SceneManageState::Instance().addLayerState(sceneRoute);
}

void LKFManager::onDisable() {
    ReelSlot::onDisable();
    SceneManageState::Instance().removeLayerState(sceneRoute);
}

const Reels::MessageSet& LKFManager::messages() const {
    switch (GameNumber()) {
    case Reels::GAME_202: return Reels::GMiniDong202Msg;
    case Reels::GAME_203: return Reels::GMiniDong203Msg;
    default: return Reels::GMiniDozAroZezaMsg;
    }
}

std::vector<Reels::MessageSet> LKFManager::heard() const {
    return {Reels::GMiniDozAroZezaMsg, Reels::GMiniDong202Msg, Reels::GMiniDong203Msg};
}

const LineInfo* LKFManager::lineInfo(std::int32_t id) const {
    return id >= 0 && std::size_t(id) < LineConfigLKF::Info.size() ? &LineConfigLKF::Info[std::size_t(id)] : nullptr;
}

void LKFManager::updateFreeDesign() {
    showFreeDesign();
}

void LKFManager::onSpinStarted() {
    // Remembered apart from the count, which drops at once: with one free spin left, freeSpin
    // becomes 0 while playRequest must still mark the spin as free.
    spinUsesFree = freeSpin > 0;
    if (spinUsesFree) {
        --freeSpin;
        showCounter();
    }
}

KxMessagePtr LKFManager::playRequest() {
    using Req = Reels::MSGDefineLKF::mPlayREQ;
    return request(messages().playReq, {{Req::BET_IDX, CurrentBet()},
                                        {Req::LIST_LINES, chosenLines()},
                                        {Req::IS_FREESPIN, spinUsesFree ? 1 : 0},
                                        {Req::PLAY_TEST, freeMode ? 1 : 0}});
}

void LKFManager::readExtras(const KxMessage& msg) {
    const std::int64_t held = cells::number(msg.getAt(Reels::MSGDefineLKF::mPlayACK::FREE_SPIN));
    isShowFree = false;
    // With 2 held here and 12 in the reply, freeWon is 10 and freeSpin becomes 12; with 5 held and
    // 3 in the reply, freeWon is 0.
    freeWon = std::max<std::int64_t>(held - freeSpin, 0);
    // A lower count than the one held is ignored: the spins already counted down here stay.
    if (held > freeSpin && held <= 1000) {
        // Reached only for a count of at most 1000, so the narrowing to 32 bits loses nothing; a
        // higher one neither changes the count nor opens the popup.
        freeSpin = std::int32_t(held);
        isShowFree = true;
    }
}

void LKFManager::onRefused() {
    if (spinUsesFree) {
        // Cleared as the spin is given back, so that a second refusal cannot add it again.
        spinUsesFree = false;
        ++freeSpin;
        showCounter();
    }
}

// The counter is refreshed here and not in readExtras, so newly won spins appear together with
// their popup.
void LKFManager::beforePresentation() {
    if (isShowFree && textFreeturn)
        (void)startRoutine(showFreePopup());
    showCounter();
}

void LKFManager::showCounter() {
    if (boxFreeTurn)
        boxFreeTurn->setActive(freeSpin >= 1);
    if (labelFreeTurn)
        labelFreeTurn->setText(std::to_string(freeSpin));
}

// Runs as a routine over several frames. The caller has to check textFreeturn first, because the
// first step dereferences it.
Routine LKFManager::showFreePopup() {
    Node& popup = *textFreeturn;
    // Written as it shows, so that the next spin's reply, which may come while it shows, leaves it be.
    if (labelTextFreeturn)
        labelTextFreeturn->setText(std::to_string(freeWon));
    // A popup still on its way from an earlier win is stopped, so that its slide and fade do not
    // work against the new ones.
    RootMotionController::stopAllAction(&popup);
    popup.setActive(true);
    popup.setLocalPosition(Vec3(-200, popupRest.y, 0));
    if (Panel* panel = popup.get<Panel>())
        panel->setAlpha(0);
    // It slides in from the left as it fades in, rests, and is put back in place as it goes.
    auto slide = NimoMove::to(popupRest, 0.75f, true);
    slide->setEase(EaseCustomType::easeOutExpo);
    // The fade ends after 0.5 s, a quarter of a second before the slide does.
    auto fade = WidgetFadeAction::to(1, 0.5f, true)->from(0);
    fade->setEase(EaseCustomType::easeOutExpo);
    fade->panel = popup.get<Panel>(); // its texts fade with it
    RootMotionController::runAction(&popup, {slide, fade});
    // The slide's 0.75 s and a rest of 1.5 s make 2.25 s before the popup goes.
    co_await seconds(0.75f + 1.5f);
    // Tested again after the wait, since the node may have gone in the meantime.
    if (textFreeturn) {
        textFreeturn->setLocalPosition(popupRest);
        textFreeturn->setActive(false);
    }
}

// Only the scene with _nGame 305 has its roll button's figure follow the state: "Idle" when a roll
// is possible, "Rig" when not.
void LKFManager::onRollEnabled(bool enabled) {
    if (_nGame != 305 || !btnRoll)
        return;
    if (SkeletonAnimation* figure = btnRoll->node().getInChildren<SkeletonAnimation>(true))
        figure->play(enabled ? "Idle" : "Rig", enabled);
}

// Leaves at once when no free spin is held. Otherwise the player has to confirm in a dialog, and
// without a top layer to show it the machine leaves unasked.
void LKFManager::buttonBack() {
    if (freeSpin < 1) {
        leave();
        return;
    }
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    if (!top) {
        leave();
        return;
    }
    top->ShowDialogFromClient(ERR_LOCAL_BACK_LQP, uiText("pell/ask_leave_free_spins"),
                              TopLayer::whileAlive(this, [](LKFManager& machine) {
                                  // The dialog is closed first, so that it does not stay open over
                                  // whatever follows the machine.
                                  TopLayer::closeDialog();
                                  machine.leave();
                              }));
}

void LKFManager::leave() {
    // Names the base class, so this always runs the base's own way out, even if btnBack is
    // overridden.
    ReelSlot::btnBack();
}

} // namespace orvex
