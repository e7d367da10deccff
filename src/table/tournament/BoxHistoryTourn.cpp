/*
 * Fills two list boxes from service replies: the player's past tournaments and the rewarded
 * players of the current one. Each box sends its request when enabled and picks its own reply out
 * of the messages in `onExecuteMessage`. The history box sorts the rows and, on a tap, hands the
 * chosen tournament to the tournament screen before it closes. The rewards box stores its page in
 * the shared `container` when one is bound, whose listener redraws the list, and otherwise in
 * `own`, which it redraws itself.
 */
#include "table/tournament/BoxHistoryTourn.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "table/events/TableVariables.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "framework/util/TimeExtension.h"
#include "net/connection/ConnectManager.h"
#include "net/message/Cells.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "table/tournament/TournamentAssets.h"
#include "table/tournament/TournamentsSceneScripts.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/UIElement.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvex {
namespace {
/// The rewarded players of a tournament, on one page.
constexpr std::int32_t historyLimit = 100;
} // namespace

void ItemHistoryTourn::describe(Type<ItemHistoryTourn>& type) {
    type.field("LbTournName", &ItemHistoryTourn::LbTournName)
        .field("LbTime", &ItemHistoryTourn::LbTime)
        .field("LbCountPlayer", &ItemHistoryTourn::LbCountPlayer)
        .field("LbPlayer1", &ItemHistoryTourn::LbPlayer1)
        .field("LbPlayer2", &ItemHistoryTourn::LbPlayer2)
        .field("LbPlayer3", &ItemHistoryTourn::LbPlayer3)
        .field("Image", &ItemHistoryTourn::Image);
}

// The argument is moved into the base call, so everything after it has to read `_info`, not
// `info`.
void ItemHistoryTourn::setInfo(ItemHistoryTournInfo info) {
    BaseItem::setInfo(std::move(info));
    setTextOf(LbTournName, _info._strTournName);
    const LocalDateTime day = TimeExtension::UnixTimeStampToDateTime(double(_info._nTime));
    // Day first and zero-padded: 5 March 2024 reads "05/03/2024".
    setTextOf(LbTime, fmt::format("{:02}/{:02}/{:04}", day.day, day.month, day.year));
    setTextOf(LbCountPlayer, StringUtils::addDotMoney(_info._nCountPlayer));
    setTextOf(LbPlayer1, _info._strPlayer1);
    setTextOf(LbPlayer2, _info._strPlayer2);
    setTextOf(LbPlayer3, _info._strPlayer3);
    if (Image)
        Image->setFrameIndexUnPixelPerfect(_info._nGameId);
}

ORVEX_TYPE(ItemHistoryTourn, RowItem);

void BoxHistoryTourn::describe(Type<BoxHistoryTourn>& type) {
    type.field("ScrollListTourn", &BoxHistoryTourn::ScrollListTourn)
        .field("TitleTourn", &BoxHistoryTourn::TitleTourn)
        .action("ProgressLoadHistory", &BoxHistoryTourn::ProgressLoadHistory)
        .action("onShowDetail", &BoxHistoryTourn::onShowDetail);
}

void BoxHistoryTourn::onEnable() {
    BaseBox::onEnable();
    // The rows of the last opening are emptied and the "no history" caption is set before the
    // request goes out. A reply without rows therefore needs no handling of its own: the caption
    // just stays.
    executeInfos({});
    setTextOf(TitleTourn, uiText("tournament/no_history"));
    ProgressLoadHistory();
}

void BoxHistoryTourn::ProgressLoadHistory() {
    ConnectManager::Instance().sendMess(tournamentHistoryRequest());
}

void BoxHistoryTourn::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == TournamentsMessage::TournamentMsg::MSG_GET_TOURNAMENT_HISTORY_ACK)
        OnExecuteLoadHistoryTourn(msg);
}

// A failed status shows the service's own code and text, if the top layer exists, and closes the
// box. A good reply replaces `cacheInfo` and blanks the caption only when there is at least one
// row.
void BoxHistoryTourn::OnExecuteLoadHistoryTourn(const KxMessage& msg) {
    TournamentHistory history = readTournamentHistory(msg);
    if (!history.status.ok()) {
        if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
            top->ShowDialogFromSever(history.status.code, history.status.text);
        closeBox();
        return;
    }
    // Cleared ahead of the table check, so that a reply without a table doesn't leave the rows of
    // an earlier one in the cache.
    cacheInfo.clear();
    if (!history.hasTable)
        return;
    cacheInfo = std::move(history.rows);
    if (!cacheInfo.empty())
        setTextOf(TitleTourn, "");
    // Newest first: times 100, 300, 200 become 300, 200, 100. The sort is stable, so tournaments
    // with the same time keep the order in which the service sent them.
    std::ranges::stable_sort(cacheInfo, [](const auto& a, const auto& b) { return a._nTime > b._nTime; });
    executeInfos(cacheInfo);
}

// A null item, or one that yields no history row, is ignored.
void BoxHistoryTourn::onShowDetail(Ref<DataItem> item) {
    if (const ItemHistoryTournInfo* row = item ? item->as<ItemHistoryTournInfo>() : nullptr)
        showDetail(*row);
}

// The tournament id goes to both the screen and the user session, and the game id to the screen,
// before the layer is opened. The box closes last.
void BoxHistoryTourn::showDetail(const ItemHistoryTournInfo& tournament) {
    TournamentsSceneScripts& screen = TournamentsSceneScripts::Instance();
    screen.setTournID(tournament._nTournId);
    screen.setGameID(tournament._nGameId);
    UserInfo::Instance().setTournId(tournament._nTournId);
    screen.OnJoinGroubTableLayer();
    closeBox();
}

// A box whose node has a `UIElement` is closed through it; without one the node is simply switched
// off.
void BoxHistoryTourn::closeBox() {
    if (UIElement* box = node().get<UIElement>())
        box->close();
    else
        node().setActive(false);
}

ORVEX_TYPE(BoxHistoryTourn, ListBox);

void BoxHistoryUnlimitTournament::describe(Type<BoxHistoryUnlimitTournament>& type) {
    type.field("tops", &BoxHistoryUnlimitTournament::tops)
        .field("container", &BoxHistoryUnlimitTournament::container)
        .action("ProgressLoadListPlayer", &BoxHistoryUnlimitTournament::ProgressLoadListPlayer);
}

void BoxHistoryUnlimitTournament::onEnable() {
    BaseBox::onEnable();
    ProgressLoadListPlayer();
    // The lambda captures `this`, so the subscription is kept in `listening` and given up in
    // `onDisable`; a later opening makes a new one.
    if (container)
        listening = container->listen([this](const PlayerTournDatas&) { updateContainer(); });
}

void BoxHistoryUnlimitTournament::onDisable() {
    BaseBox::onDisable();
    listening.reset();
}

void BoxHistoryUnlimitTournament::ProgressLoadListPlayer() {
    ConnectManager::Instance().sendMess(
        tournamentInfoRequest(TournInfo::Rewards, TournamentsSceneScripts::Instance().TournID(), 0, historyLimit));
}

// The message type alone is not enough: the same reply type also carries other parts of the
// tournament info, such as the levels, so the index must match as well. A page that cannot be read
// leaves the list as it is.
void BoxHistoryUnlimitTournament::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() != TournamentsMessage::TournamentMsg::MSG_GET_TOURNAMENT_INFO_ACK ||
        tournamentInfoIndex(msg) != TournInfo::Rewards)
        return;
    std::optional<PlayerTournDatas> page = readRewards(msg);
    if (!page)
        return;
    // The page count comes from its own cell of the message and has to be written into the page
    // before the page is moved away below.
    page->totalPage =
        std::int32_t(cells::number(msg.getAt(TournamentsMessage::mGetTournamentInfo_List_Reward_ACK::TAG_TOTAL_PAGE)));
    if (container) {
        // No direct redraw here: the listener set in `onEnable` calls `updateContainer`. Without a
        // container nobody listens, hence the explicit call in the other branch.
        container->setValue(std::move(*page));
    } else {
        own = std::move(*page);
        updateContainer();
    }
}

void BoxHistoryUnlimitTournament::updateContainer() {
    executeInfos(container ? container->value().datas : own.datas);
}

// `rows` is handed to the base without a move because the podium loop still reads it. The loop
// ends at the shorter of the two: 3 places and 2 rows fill places 0 and 1. Unbound places are
// skipped.
void BoxHistoryUnlimitTournament::executeInfos(std::vector<PlayerTournInfo> rows) {
    BaseNormalBox::executeInfos(rows);
    for (std::size_t i = 0; i < tops.size() && i < rows.size(); ++i)
        if (tops[i])
            tops[i]->setInfo(rows[i]);
}

ORVEX_TYPE(BoxHistoryUnlimitTournament, ListBox);

} // namespace orvex
