#include "games/slots/reels/Box3x5Manager.h"

#include "engine/base/RunLocal.h"
#include "net/message/Request.h"

namespace orvex {
namespace {

struct Registered {
    Ref<Box3x5Manager> machine;
};

} // namespace

void Box3x5Manager::describe(Type<Box3x5Manager>& type) {
    type.field("gameID", &Box3x5Manager::gameID);
}
ORVEX_TYPE(Box3x5Manager, ReelSlot);

Ref<Box3x5Manager> Box3x5Manager::InstanceRaw() {
    return runLocal<Registered>().machine;
}

void Box3x5Manager::awake() {
    runLocal<Registered>().machine = this;
    UserInfo::Instance().setGameId(gameID == Reels::GAME_250 ? Reels::GAME_250 : Reels::GAME_251);
    ReelSlot::awake();
}

const Reels::MessageSet& Box3x5Manager::messages() const {
    return gameID == Reels::GAME_250 ? Reels::GMini2WingsBarMsg : Reels::Slot252BarMsg;
}

std::vector<Reels::MessageSet> Box3x5Manager::heard() const {
    return {Reels::GMini2WingsBarMsg, Reels::Slot252BarMsg};
}

const LineInfo* Box3x5Manager::lineInfo(std::int32_t id) const {
    return id >= 0 && std::size_t(id) < LineConfig::Info.size() ? &LineConfig::Info[std::size_t(id)] : nullptr;
}

KxMessagePtr Box3x5Manager::playRequest() {
    using Req = Reels::Define2WingBar::mPlayREQ;
    return request(
        messages().playReq,
        {{Req::BET_IDX, CurrentBet()}, {Req::LIST_LINES, chosenLines()}, {Req::PLAY_TEST, freeMode ? 1 : 0}});
}

} // namespace orvex
