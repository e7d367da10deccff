/*
 * Adds a bonus pick game to the common reel slot. readExtras takes the bonus factor and its values
 * from the play reply and raises the cover; the later startRoll then meets beforeSpin, which opens
 * the bonus layer in place of a spin. When the layer closes, backGame ends the bonus and frees the
 * controls or goes on with auto play. The flag isBonus holds from the reply to backGame, and the
 * cover blocks manual rolls in that time.
 */
#include "games/slots/reels/Box3x5Manager.h"

#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "games/slots/ItemRoll3x3.h"
#include "games/slots/SlotHistory.h"
#include "games/slots/reels/MiniGame3x5Manager.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "shell/overlay/TopLayer.h"

namespace orvex {
namespace {

struct Registered {
    Ref<Box3x5Manager> machine;
};

} // namespace

void Box3x5Manager::describe(Type<Box3x5Manager>& type) {
    type.field("boxTop", &Box3x5Manager::boxTop)
        .field("gameID", &Box3x5Manager::gameID)
        .field("blockBonus", &Box3x5Manager::blockBonus)
        .field("bonusLayer", &Box3x5Manager::bonusLayer)
        .action("backGame", &Box3x5Manager::backGame);
}
ORVEX_TYPE(Box3x5Manager, ReelSlot);

void Box3x5Manager::onBetsLoaded() {
    if (boxTop)
        boxTop->setBets(CacheBets());
}

Ref<Box3x5Manager> Box3x5Manager::InstanceRaw() {
    return runLocal<Registered>().machine;
}

void Box3x5Manager::awake() {
    runLocal<Registered>().machine = this;
    // A gameID other than GAME_250 counts as GAME_251 here, just as it selects the second message
    // set in messages.
    UserInfo::Instance().setGameId(gameID == Reels::GAME_250 ? Reels::GAME_250 : Reels::GAME_251);
    ReelSlot::awake();
    if (bonusLayer) {
        bonusLayer->onClosed = [this] { backGame(); };
        // A cover the layer brings from its scene is kept; only an empty field gets the machine's
        // own.
        if (!bonusLayer->blockBonus && blockBonus)
            bonusLayer->blockBonus = blockBonus;
        bonusLayer->node().setActive(false);
    }
}

void Box3x5Manager::onEnable() {
    ReelSlot::onEnable();
    if (blockBonus)
        blockBonus->setActive(false);
}

bool Box3x5Manager::isEnableRoll() const {
    return ReelSlot::isEnableRoll() && !(blockBonus && blockBonus->activeSelf());
}

const Reels::MessageSet& Box3x5Manager::messages() const {
    return gameID == Reels::GAME_250 ? Reels::GMini2WingsBarMsg : Reels::Slot252BarMsg;
}

std::vector<Reels::MessageSet> Box3x5Manager::heard() const {
    return {Reels::GMini2WingsBarMsg, Reels::Slot252BarMsg};
}

const LineInfo* Box3x5Manager::lineInfo(std::int32_t id) const {
    // The sign is tested before the cast; with 25 lines, ids 0 to 24 have an entry, while -1 and
    // 25 give null.
    return id >= 0 && std::size_t(id) < LineConfig::Info.size() ? &LineConfig::Info[std::size_t(id)] : nullptr;
}

KxMessagePtr Box3x5Manager::playRequest() {
    using Req = Reels::Define2WingBar::mPlayREQ;
    return request(
        messages().playReq,
        {{Req::BET_IDX, CurrentBet()}, {Req::LIST_LINES, chosenLines()}, {Req::PLAY_TEST, freeMode ? 1 : 0}});
}

} // namespace orvex

namespace orvex {

void Box3x5Manager::readExtras(const KxMessage& msg) {
    using Ack = Reels::Define2WingBar::mPlayACK;
    // Limits the factor to 0 to 1000 before narrowing: 1500 becomes 1000, and -3 becomes 0, which
    // means no bonus.
    factor = std::int32_t(std::clamp<std::int64_t>(cells::number(msg.getAt(Ack::BONUS)), 0, 1000));
    isBonus = factor != 0;
    if (!isBonus)
        return;
    bonusResult.clear();
    for (const std::int64_t value : cells::numbers(msg.getAt(Ack::LIST_BONUS)))
        bonusResult.push_back(std::int32_t(std::clamp<std::int64_t>(value, 0, INT32_MAX)));
    // Raised as the reply is read, because beforeSpin opens the bonus only while this cover is
    // active.
    if (blockBonus)
        blockBonus->setActive(true);
}

// True means that the bonus has opened and this call must not spin; it takes both the flag and the
// active cover.
bool Box3x5Manager::beforeSpin() {
    if (!isBonus || !blockBonus || !blockBonus->activeSelf())
        return false;
    openBonus();
    return true;
}

void Box3x5Manager::openBonus() {
    if (effectWin)
        effectWin->setActive(false);
    // The back key leaves this machine while the pick game runs; backGame registers it again, also
    // when there is no layer and it is called at once below.
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->removeLisnterBack(*this);
    hideLines();
    for (std::int32_t reel = 0; reel < Reels::REELS; ++reel)
        for (std::int32_t row = 0; row < Reels::ROWS; ++row)
            if (ItemRoll3x3* cell = cellAt(reel, row))
                cell->onHightLight(false);
    if (bonusLayer)
        bonusLayer->showMiniGame(bonusResult, factor);
    else
        backGame();
}

void Box3x5Manager::noLinesManual() {
    // A bonus won without a line still opens, as it does after won lines.
    if (isBonus) {
        // startRoll serves as the way into the bonus: beforeSpin catches the call before a spin
        // begins.
        after(2.1f, [this] { startRoll(); });
        return;
    }
    setBlock(false);
}

// True means that the next step is already scheduled here, as the bonus opens after 4 s; without a
// bonus nothing is done.
bool Box3x5Manager::afterLinesManual() {
    if (!isBonus)
        return false;
    after(4, [this] { startRoll(); });
    return true;
}

void Box3x5Manager::backGame() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->addListenerBack(*this);
    // Cleared before any new startRoll, or beforeSpin would open the same bonus again.
    isBonus = false;
    if (!timingAuto) {
        if (blockBonus)
            blockBonus->setActive(false);
        setBlock(false);
        return;
    }
    // In auto play the cover stays for 3 s more. Auto mode is tested again after the wait, since
    // it may have been switched off meanwhile.
    after(3, [this] {
        if (blockBonus)
            blockBonus->setActive(false);
        if (timingAuto)
            startRoll();
    });
}

} // namespace orvex
