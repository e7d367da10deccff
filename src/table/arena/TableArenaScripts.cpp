/*
 * Requests the tables of one room, keeps them sorted and turns a tap on a row into a join.
 * `showBox` stores the room and activates the box, `progressLoadListTable` sends the request, and
 * the reply arrives in `onExecuteMessage`, which rebuilds `cacheInfo`, sorts it and passes it to
 * `executeInfos`. The game is read from `UserInfo` at each of these steps, so the request, the
 * columns read from the reply and the marks on a row follow the session's game at that moment.
 */
#include "table/arena/TableArenaScripts.h"
#include "shell/games/GameRegistry.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/GameConfig.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/EventOnDataItem.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvex {
namespace {

// Table message ids are a per-game base plus an offset, so the type can't be compared with one
// constant; the registry decides.
bool isTableReply(std::uint16_t type) {
    return gameRegistry().isTableMessage(type, GameBaseMsg::LOAD_TABLE_ACK);
}

} // namespace

void BtnTableScripts::describe(Type<BtnTableScripts>& type) {
    type.field("ItemLock", &BtnTableScripts::ItemLock)
        .field("ItemPlaying", &BtnTableScripts::ItemPlaying)
        .field("ItemChicken", &BtnTableScripts::ItemChicken)
        .field("progress", &BtnTableScripts::progress)
        .field("quantityPlayer", &BtnTableScripts::quantityPlayer)
        .field("LbBet", &BtnTableScripts::LbBet)
        .field("LbTypeBet", &BtnTableScripts::LbTypeBet)
        .field("lblID", &BtnTableScripts::lblID);
}

float BtnTableScripts::fill(const BtnTableInfo& table) {
    return table._nPlayerMax > 0 ? float(table._nPlaying) / float(table._nPlayerMax) : 0.0f;
}

// Each test is reached only when the one before it failed. With 9 seats, 4 players give 9 >= 8 and
// green; 6 players fail that, but 4 * (6 / 3) = 8 gives yellow; 9 players give 12 and red. The
// division is a whole-number one, so the middle limit moves in steps of three players.
Color BtnTableScripts::fillColor(const BtnTableInfo& table) {
    // In 64 bits: counts from the wire may be anything a 32-bit field holds.
    const std::int64_t seats = table._nPlayerMax, playing = table._nPlaying;
    if (seats >= 2 * playing)
        return Color(0, 1, 0, 1);
    if (seats >= 4 * (playing / 3))
        return Color(1, 235.0f / 255, 4.0f / 255, 1);
    return Color(1, 0, 0, 1);
}

void BtnTableScripts::setInfo(BtnTableInfo pInfo) {
    // The lines below read `_info` and not the argument, so the base call has to come first.
    BaseItem::setInfo(pInfo);
    if (LbBet)
        LbBet->setText(StringUtils::convertMoneyAndAddText(_info._nBet));
    setShown(ItemLock, _info._nLock == 1);
    setShown(ItemPlaying, _info._nStatus == 1);
    // Both branches set the chicken mark and the rule label, so a row filled again after a change
    // of game doesn't keep what the other game showed.
    if (UserInfo::Instance().GameId() != GameConfig::GAME_CHAN) {
        if (LbTypeBet)
            LbTypeBet->node().setActive(false);
        setShown(ItemChicken, false);
    } else {
        setShown(ItemChicken, _info._nChicken == 1);
        if (LbTypeBet) {
            LbTypeBet->node().setActive(true);
            // A rule outside 0 to 2 leaves the label's previous text in place.
            if (_info._nTypeBet >= 0 && _info._nTypeBet <= 2)
                LbTypeBet->setText(uiText(fmt::format("arena/win_mode_{}", _info._nTypeBet)));
        }
    }
    if (lblID)
        lblID->setText(std::to_string(_info._nTableId));
    if (progress) {
        progress->setFillAmount(fill(_info));
        progress->setColor(fillColor(_info));
    }
    if (quantityPlayer) {
        quantityPlayer->setText(std::to_string(_info._nPlaying) + "/" + std::to_string(_info._nPlayerMax));
        const bool full = _info._nPlaying == _info._nPlayerMax;
        quantityPlayer->setRole(full ? "loss" : "body");
    }
}

ORVEX_TYPE(BtnTableScripts, RowItem);

void TableArenaScripts::describe(Type<TableArenaScripts>& type) {
    type.field("_scroll", &TableArenaScripts::_scroll)
        .field("titleGame", &TableArenaScripts::titleGame)
        .action("onJoinTable", &TableArenaScripts::onJoinTable)
        .action("onLoadListTable", &TableArenaScripts::onLoadListTable);
}

void TableArenaScripts::onEnable() {
    // Makes the next filled reply count as the first one since the box was enabled;
    // `onExecuteMessage` passes the flag on and then lowers it.
    first = true;
    BaseBox::onEnable();
}

// `roomId` is used only with `isReload`; without it the stored room is asked for again and the
// list stays visible meanwhile.
void TableArenaScripts::showBox(std::int64_t roomId, bool isReload) {
    if (isReload) {
        node().setActive(true);
        if (_scroll)
            _scroll->node().setActive(false);
        _nRoomId = roomId;
        _nGameId = UserInfo::Instance().GameId();
        if (titleGame)
            titleGame->setText(SupportScripts::OnGetGameName(UserInfo::Instance().GameId()));
    }
    progressLoadListTable(_nRoomId);
}

void TableArenaScripts::onLoadListTable() {
    progressLoadListTable(_nRoomId);
}

void TableArenaScripts::progressLoadListTable(std::int64_t roomId) {
    // The request id is the game's own base plus the common offset. A game without a base sends
    // nothing.
    const auto base = GameConfig::StartDefineMsg(UserInfo::Instance().GameId());
    if (!base)
        return;
    ConnectManager::Instance().sendMess(
        request(std::uint16_t(*base + GameBaseMsg::LOAD_TABLE_REQ), {{mLoadTableBaseREQ::ROOM_ID, roomId}}));
}

void TableArenaScripts::sortTables(std::vector<BtnTableInfo>& tables) {
    auto key = [](const BtnTableInfo& table) {
        // Half a player places a full table between one player and none: 3/4, 1/4, 4/4 and 0/4 get
        // 3, 1, 0.5 and 0. A table with no seats isn't full but empty. A double holds each 32-bit
        // count exactly, so comparing keys with != is exact.
        return table._nPlaying == table._nPlayerMax && table._nPlayerMax > 0 ? 0.5 : double(table._nPlaying);
    };
    std::stable_sort(tables.begin(), tables.end(), [&](const BtnTableInfo& a, const BtnTableInfo& b) {
        if (key(a) != key(b))
            return key(a) > key(b);
        // The id decides between equal keys, so the order doesn't depend on the order of the reply
        // and rows don't swap places on a reload.
        return a._nTableId < b._nTableId;
    });
}

void TableArenaScripts::onExecuteMessage(const KxMessage& msg) {
    if (!isTableReply(msg.msgType()))
        return;
    // Emptied before the reply is unpacked: a reply without a table list leaves the cache empty
    // and `first` as it was, and `executeInfos` isn't called.
    cacheInfo.clear();
    if (_scroll) {
        // Ends the hiding that `showBox` began for a new room.
        _scroll->node().setActive(true);
        _scroll->resetPosition();
    }
    const auto tables = cells::table(msg.getAt(mLoadTableBaseACK::LIST_TABLES));
    if (!tables)
        return;
    // Columns 6 and 7, the chicken mark and the winning rule, are read for Chắn only; other games
    // get 0. The arguments follow the constructor's order, which differs from the order of the
    // fields.
    const bool chan = UserInfo::Instance().GameId() == GameConfig::GAME_CHAN;
    for (const auto& [row, cellsOfRow] : tables->table())
        cacheInfo.emplace_back(
            cells::number(*tables, row, 0), cells::number(*tables, row, 1),
            std::int32_t(cells::number(*tables, row, 2)), std::int32_t(cells::number(*tables, row, 3)),
            std::int32_t(cells::number(*tables, row, 4)), std::int32_t(cells::number(*tables, row, 5)),
            chan ? std::int32_t(cells::number(*tables, row, 6)) : 0,
            chan ? std::int32_t(cells::number(*tables, row, 7)) : 0);
    sortTables(cacheInfo);
    executeInfos(cacheInfo, first);
    first = false;
}

void TableArenaScripts::onJoinTable(Ref<DataItem> item) {
    if (const BtnTableInfo* table = item ? item->as<BtnTableInfo>() : nullptr)
        joinTable(*table);
}

void TableArenaScripts::joinTable(const BtnTableInfo& table) {
    UserInfo& session = UserInfo::Instance();
    // Id and bet are in the session before `JoinGame` runs. Without a top layer they are still
    // stored, but no join is started.
    session.setTableId(table._nTableId);
    session.setTableBet(table._nBet);
    // The whole 64-bit id: a table numbered from 2^31 up is still that table.
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->JoinGame(table._nTableId, session.GameId());
}

ORVEX_TYPE(TableArenaScripts, ListBox);

} // namespace orvex
