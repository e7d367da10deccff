#include "table/tournament/rooms/BoxWaitPlayer.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TournamentMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "table/tournament/rooms/ShownTournament.h"

#include <algorithm>
#include <limits>

namespace orvex {

ORVEX_TYPE(BoxWaitPlayer, ListBox);

using namespace TournamentsMessage;

namespace {

/// A page count from the server, held to what an int holds.
std::int32_t pageCount(std::int64_t value) {
    return std::int32_t(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void BoxWaitPlayer::describe(Type<BoxWaitPlayer>& type) {
    type.field("lblPage", &BoxWaitPlayer::lblPage)
        .field("btnNext", &BoxWaitPlayer::btnNext)
        .field("btnPrevious", &BoxWaitPlayer::btnPrevious)
        .action("OnNextPage", &BoxWaitPlayer::OnNextPage)
        .action("OnPreviousPage", &BoxWaitPlayer::OnPreviousPage);
}

void BoxWaitPlayer::awake() {
    BaseBox::awake();
    // The page buttons turn the pages; bound once, whatever else the scene gives them.
    if (btnNext)
        pageButtons += btnNext->clicked.connect([this] { OnNextPage(); });
    if (btnPrevious)
        pageButtons += btnPrevious->clicked.connect([this] { OnPreviousPage(); });
}

void BoxWaitPlayer::onEnable() {
    BaseBox::onEnable();
    _nPage = 0;
    updatePage();
}

void BoxWaitPlayer::onDisable() {
    BaseBox::onDisable();
    stopRoutine(currentSchedule);
    currentSchedule = {};
}

void BoxWaitPlayer::ProgressLoadListPlayer(std::int32_t page) {
    ConnectManager::Instance().sendMess(request(TournamentMsg::MSG_GET_TOURNAMENT_INFO_REQ,
                                                {{mGetTournamentInfoREQ::TAG_TOURNAMENT_ID, shownTournament().TournID},
                                                 {mGetTournamentInfoREQ::TAG_PAGE, page + 1},
                                                 {mGetTournamentInfoREQ::TAG_LIMIT, rowsPerPage},
                                                 {mGetTournamentInfoREQ::TAG_INFO_IDX, infoIndex}}));
    stopRoutine(currentSchedule);
    currentSchedule = startRoutine(reloadLater());
}

Routine BoxWaitPlayer::reloadLater() {
    co_await seconds(5);
    ProgressLoadListPlayer(_nPage);
}

void BoxWaitPlayer::updatePage() {
    ProgressLoadListPlayer(_nPage);
    setTextOf(lblPage, std::to_string(_nPage + 1));
    if (btnPrevious)
        btnPrevious->setIsEnabled(_nPage != 0);
    if (btnNext)
        btnNext->setIsEnabled(_nTotalPage != _nPage + 1);
}

void BoxWaitPlayer::OnNextPage() {
    if (_nPage < _nTotalPage - 1) {
        ++_nPage;
        updatePage();
    }
}

void BoxWaitPlayer::OnPreviousPage() {
    if (_nPage > 0) {
        --_nPage;
        updatePage();
    }
}

void BoxWaitPlayer::reloadData() {
    _nTotalPage = container.totalPage;
    executeInfos(container.datas);
}

void BoxWaitPlayer::setPlayersWait(PlayerTournDatas datas) {
    container = std::move(datas);
    reloadData();
}

void BoxWaitPlayer::onExecuteMessage(const KxMessage& msg) {
    using F = mGetTournamentInfo_ListPlayers_ACK;
    if (msg.msgType() != TournamentMsg::MSG_GET_TOURNAMENT_INFO_ACK ||
        cells::number(msg.getAt(mACKBaseParam::ERRCODE)) != 0)
        return;
    const KxValue index = msg.getAt(F::TAG_INFO_IDX);
    if (!index || index->getType() != KX_NUMBER || cells::number(index) != infoIndex)
        return;
    const auto rows = cells::table(msg.getAt(F::TAG_LIST_PLAYERS));
    if (!rows)
        return;
    PlayerTournDatas page;
    for (const auto& [row, cellsOfRow] : rows->table())
        page.datas.emplace_back(std::int32_t(cells::number(*rows, row, 0)), cells::text(*rows, row, 1),
                                std::int32_t(cells::number(*rows, row, 3)), cells::number(*rows, row, 2), "");
    page.totalPage = pageCount(cells::number(msg.getAt(F::TAG_TOTAL_PAGE)));
    setPlayersWait(std::move(page));
}

} // namespace orvex
