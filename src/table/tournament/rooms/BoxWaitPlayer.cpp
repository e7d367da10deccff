/*
 * Keeps one page of the ranking current. updatePage sends the request for `_nPage` and starts a 5
 * s timer, at whose end the page shown by then is asked for again, so the cycle runs until
 * onDisable stops it. Replies come in through onExecuteMessage and go through setPlayersWait into
 * `container`, from which reloadData takes the page count and the rows. That page count limits how
 * far OnNextPage can go.
 */
#include "table/tournament/rooms/BoxWaitPlayer.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/TournamentMessages.h"
#include "table/tournament/TournamentsSceneScripts.h"

#include <algorithm>

namespace orvex {

ORVEX_TYPE(BoxWaitPlayer, ListBox);

using namespace TournamentsMessage;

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
    ConnectManager::Instance().sendMess(tournamentInfoRequest(
        TournInfo::Players, TournamentsSceneScripts::Instance().TournID(), page + 1, rowsPerPage));
    // The pending timer is replaced, not joined by a second one: turning the page two seconds into
    // the wait starts a new full 5 s.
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
    // With 3 pages the last index is 2, so page 1 passes this test and page 2 does not. Before the
    // first reply the count is 0 and the limit -1, so the page stays.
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
    if (msg.msgType() != TournamentMsg::MSG_GET_TOURNAMENT_INFO_ACK || tournamentInfoIndex(msg) != TournInfo::Players)
        return;
    // A reply that yields no page leaves the shown rows and the page count as they were. A
    // negative count is raised to 0.
    if (std::optional<PlayerTournDatas> page = readPlayerPoints(msg)) {
        page->totalPage = std::max(page->totalPage, 0);
        setPlayersWait(std::move(*page));
    }
}

} // namespace orvex
