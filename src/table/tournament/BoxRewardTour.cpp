/*
 * Requests the tournament's prizes on opening and shows them as a list, and defines a separate row
 * that displays a bare amount with its place. A reply is stored in `rewardContainer`, whose
 * listener calls `updateInfo`, or in `own` with a direct call when no container is bound. The
 * subscription lasts from `onEnable` to `onDisable`.
 */
#include "table/tournament/BoxRewardTour.h"
#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "table/events/TableVariables.h"
#include "ui/widgets/NimoFrameCache.h"

#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "net/connection/ConnectManager.h"
#include "table/tournament/TournamentAssets.h"
#include "table/tournament/TournamentsSceneScripts.h"

#include <algorithm>

namespace orvex {
namespace {
/// Every prize on one page.
constexpr std::int32_t rewardLimit = 1000;
} // namespace

void BoxRewardTour::describe(Type<BoxRewardTour>& type) {
    type.field("rewardContainer", &BoxRewardTour::rewardContainer);
}

void BoxRewardTour::onEnable() {
    BaseBox::onEnable();
    // The listener is in place before the request is sent, so the reply's page finds it ready.
    if (rewardContainer)
        listening = rewardContainer->listen([this](const PlayerTournDatas&) { updateInfo(); });
    ConnectManager::Instance().sendMess(
        tournamentInfoRequest(TournInfo::Rewards, TournamentsSceneScripts::Instance().TournID(), 0, rewardLimit));
}

void BoxRewardTour::onDisable() {
    BaseBox::onDisable();
    listening.reset();
}

// Replies of this type also serve other info kinds; only the rewards index is taken, and an
// unreadable page changes nothing.
void BoxRewardTour::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() != TournamentsMessage::TournamentMsg::MSG_GET_TOURNAMENT_INFO_ACK ||
        tournamentInfoIndex(msg) != TournInfo::Rewards)
        return;
    std::optional<PlayerTournDatas> page = readRewards(msg);
    if (!page)
        return;
    if (rewardContainer) {
        rewardContainer->setValue(std::move(*page));
    } else {
        own = std::move(*page);
        updateInfo();
    }
}

void BoxRewardTour::updateInfo() {
    executeInfos(rewardContainer ? rewardContainer->value().datas : own.datas);
}

ORVEX_TYPE(BoxRewardTour, ListBox);

void ItemRewardTourament::describe(Type<ItemRewardTourament>& type) {
    type.field("lbindex", &ItemRewardTourament::lbindex)
        .field("lbreward", &ItemRewardTourament::lbreward)
        .field("topColor", &ItemRewardTourament::topColor);
}

void ItemRewardTourament::setInfo(std::int64_t amount) {
    BaseItem::setInfo(amount);
    setTextOf(lbreward, StringUtils::addDotMoney(amount));
    setTextOf(lbindex, std::to_string(_indexItem + 1));
    if (topColor.empty())
        return;
    // With 3 colours, row 1 takes colour 1 and row 7 the last one, colour 2; a negative index
    // counts as 0. The empty check above is needed because `size() - 1` would wrap round on an
    // empty list.
    const Color colour = topColor[std::min<std::size_t>(std::size_t(std::max(_indexItem, 0)), topColor.size() - 1)];
    for (const Ref<Label>& label : {lbindex, lbreward})
        if (label)
            label->setColor(colour);
}

ORVEX_TYPE(ItemRewardTourament, RowItem);

} // namespace orvex
