/*
 * Keeps the room list of the current game up to date and opens the tables of the chosen room.
 * Enabling the box sends a request; the reply rebuilds `cacheInfo` and the rows, selects a tab and
 * starts the timer for the next request. Choosing a room ends in `loadRoom`, which records it in
 * `_nRoomIdNow` and `UserInfo` and passes it to the table list. Each row shows how full its room
 * is as a percentage and a bar.
 */
#include "table/arena/RoomArenaScripts.h"
#include "shell/games/GameRegistry.h"

#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/GameConfig.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "table/arena/TableArenaScripts.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"

namespace orvex {
namespace {

// Counted from the handling of a reply, not from the request, so a slow answer delays the next
// request instead of overlapping it.
constexpr float reloadSeconds = 10;

bool isRoomReply(std::uint16_t type) {
    return gameRegistry().isTableMessage(type, GameBaseMsg::LOAD_ROOM_ACK);
}

} // namespace

void BtnRoomScripts::describe(Type<BtnRoomScripts>& type) {
    type.field("LbRoomName", &BtnRoomScripts::LbRoomName)
        .field("LbPlayer", &BtnRoomScripts::LbPlayer)
        .field("itemProgress", &BtnRoomScripts::itemProgress)
        .field("itemTheme", &BtnRoomScripts::itemTheme);
}

// 45 players of 60 give 75. The product is formed in 64 bits, so it can't overflow, and the
// division cuts off the fraction. A maximum of 0 is taken as 100, which also avoids dividing by
// zero.
std::int32_t BtnRoomScripts::percent(const BtnRoomInfo& room) {
    const std::int64_t capacity = room._nPlayerMax == 0 ? 100 : room._nPlayerMax;
    return std::int32_t(std::int64_t(room._nPlaying) * 100 / capacity);
}

void BtnRoomScripts::setInfo(BtnRoomInfo pInfo) {
    BaseItem::setInfo(std::move(pInfo));
    if (LbRoomName)
        LbRoomName->setText(_info._strRoomName);
    if (itemTheme)
        itemTheme->setFrameIndex(_info._nThemeID);
    const std::int32_t full = percent(_info);
    if (LbPlayer)
        LbPlayer->setText(std::to_string(full) + "%");
    if (itemProgress) {
        // The second frame starts at a full 80%: 159 of 200 is cut to 79 and keeps frame 0, while
        // 160 of 200 gives frame 1. The bar uses the uncut ratio, 0.795 for 159.
        itemProgress->setFrameIndex(full > 79 ? 1 : 0);
        if (Sprite* bar = itemProgress->node().get<Sprite>())
            bar->setFillAmount(float(_info._nPlaying) / float(_info._nPlayerMax == 0 ? 100 : _info._nPlayerMax));
    }
}

ORVEX_TYPE(BtnRoomScripts, RowItem);

void RoomArenaScripts::describe(Type<RoomArenaScripts>& type) {
    type.field("tableList", &RoomArenaScripts::tableList)
        .action("onLoadRoom", &RoomArenaScripts::onLoadRoom)
        .action("progressLoadListRoom", &RoomArenaScripts::progressLoadListRoom);
}

void RoomArenaScripts::onEnable() {
    // -1 means that no room has been chosen since the box was enabled. The first reply then falls
    // back to the room in `UserInfo`, and `loadRoom` treats that room as a change.
    _nRoomIdNow = -1;
    // The table list beside the rooms is one game's: another game's arena opens without it, until a room is chosen.
    if (TableArenaScripts* tables = tableList.get(); tables && tables->shownGame() != UserInfo::Instance().GameId())
        tables->node().setActive(false);
    BaseBox::onEnable();
    progressLoadListRoom();
}

void RoomArenaScripts::progressLoadListRoom() {
    // A call through the bound action may come while a timed reload is waiting; stopping it keeps
    // a single chain of requests.
    timeLoadRoomCount.stop();
    // Each game has its own base number, to which the message offset is added. A game without one
    // gets no request, and the timer stays stopped.
    const auto base = GameConfig::StartDefineMsg(UserInfo::Instance().GameId());
    if (!base)
        return;
    ConnectManager::Instance().sendMess(request(std::uint16_t(*base + GameBaseMsg::LOAD_ROOM_REQ)));
}

void RoomArenaScripts::onExecuteMessage(const KxMessage& msg) {
    if (!isRoomReply(msg.msgType()))
        return;
    const auto rooms = cells::table(msg.getAt(mLoadRoomBaseACK::LIST_ROOMS));
    // The rows on display stay as they are when the reply carries no table.
    if (!rooms)
        return;
    cacheInfo.clear();
    std::int32_t place = 0;
    for (const auto& [row, cellsOfRow] : rooms->table())
        cacheInfo.emplace_back(cells::number(*rooms, row, 0), cells::text(*rooms, row, 1),
                               std::int32_t(cells::number(*rooms, row, 2)), std::int32_t(cells::number(*rooms, row, 3)),
                               place++);
    // The rows must exist before `selectRoom`, which looks for the tab group among those shown.
    executeInfos(cacheInfo);
    // After a reload the player's own choice wins over the stored room, so the refresh doesn't
    // move the selection.
    selectRoom(_nRoomIdNow == -1 ? UserInfo::Instance().RoomId() : _nRoomIdNow);
    timeLoadRoomCount = startRoutine(reloadAfter(reloadSeconds));
}

void RoomArenaScripts::selectRoom(std::int64_t roomId) {
    // A tap both marks the room's tab and opens the room.
    NimoGroupTabWidget* tabs = tabShownRows("BtnRoomScripts");
    if (!tabs)
        return;
    // The tab of the row that shows the room, wherever the server put it.
    for (std::size_t i = 0; i < cacheInfo.size(); ++i)
        if (cacheInfo[i]._nRoomId == roomId) {
            // The index in `cacheInfo` serves as the tab index because the rows were filled from
            // that list: for room ids 7, 3, 9, room 3 is tab 1. An id that is not listed leaves
            // the tabs unchanged.
            tabs->changeTab(std::int32_t(i));
            return;
        }
}

Routine RoomArenaScripts::reloadAfter(float seconds) {
    co_await orvex::seconds(seconds);
    progressLoadListRoom();
}

void RoomArenaScripts::onLoadRoom(Ref<DataItem> item) {
    // A null item or one of another type is ignored.
    if (const BtnRoomInfo* room = item ? item->as<BtnRoomInfo>() : nullptr)
        loadRoom(*room);
}

void RoomArenaScripts::loadRoom(const BtnRoomInfo& room) {
    bool reload = false;
    // Choosing the current room again, as can happen after each reload, leaves `reload` false
    // unless the table list is hidden.
    if (room._nRoomId != _nRoomIdNow) {
        _nRoomIdNow = room._nRoomId;
        // Stored outside this box, so that the next opening can select the same room after
        // `_nRoomIdNow` is reset.
        UserInfo::Instance().setRoomId(_nRoomIdNow);
        reload = true;
    }
    // The list bound in the scene comes first; the shared instance is used when none is bound.
    TableArenaScripts* tables = tableList.get();
    if (!tables)
        tables = TableArenaScripts::Instance();
    // A list that is not showing is shown afresh, even for the room that was chosen last.
    if (!tables->node().activeInScene()) {
        // Activated before `showBox`, so the list is already showing when it is given the room.
        tables->node().setActive(true);
        reload = true;
    }
    tables->showBox(_nRoomIdNow, reload);
}

ORVEX_TYPE(RoomArenaScripts, ListBox);

} // namespace orvex
