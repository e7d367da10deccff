/*
 * Pages through the level table of a tournament and formats one row per level. Turning a page
 * changes `_nPage`, and `updatePage` refreshes the page label and buttons and sends the request.
 * The reply goes into `container`, or into `own` when none is bound, and `reloadData` then takes
 * over the page count and the rows. `_nTotalPage` thus comes only from replies, while `_nPage`
 * changes only through the two page buttons.
 */
#include "table/tournament/BoxTouramentMatch.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "table/events/TableVariables.h"
#include "ui/widgets/NimoFrameCache.h"

#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "table/tournament/TournamentAssets.h"
#include "table/tournament/TournamentsSceneScripts.h"

#include <fmt/format.h>

#include <cmath>

namespace orvex {
namespace {
constexpr std::int32_t levelsPerPage = 10;
} // namespace

void ItemMatchTourInfo::describe(Type<ItemMatchTourInfo>& type) {
    type.field("Lblevel", &ItemMatchTourInfo::Lblevel)
        .field("LbAnte", &ItemMatchTourInfo::LbAnte)
        .field("LbBet", &ItemMatchTourInfo::LbBet)
        .field("LbTime", &ItemMatchTourInfo::LbTime)
        .field("stroke", &ItemMatchTourInfo::stroke);
}

std::string ItemMatchTourInfo::lengthText(double seconds) {
    // Negative lengths count as 0 and fractions are dropped. 125 gives 2 minutes and "05" seconds;
    // 120 gives the minutes alone.
    const auto whole = std::int64_t(std::max(seconds, 0.0));
    std::string text = uiText("tournament/minutes", {std::to_string(whole / 60)});
    if (whole % 60 > 0)
        text += uiText("tournament/and_seconds", {fmt::format("{:02}", whole % 60)});
    return text;
}

void ItemMatchTourInfo::setInfo(MatchTourInfo level) {
    BaseItem::setInfo(level);
    setTextOf(Lblevel, std::to_string(_info.level));
    setTextOf(LbAnte, StringUtils::convertMoneyAndAddText(_info.ante));
    setTextOf(LbBet, StringUtils::convertMoneyAndAddText(_info.betMin) + "/" +
                         StringUtils::convertMoneyAndAddText(_info.betMax));
    // Only a level with status 1 gets the stroke; the explicit false clears it for the others.
    if (stroke)
        stroke->setActive(_info.status == 1);
    setTextOf(LbTime, lengthText(_info.time));
}

ORVEX_TYPE(ItemMatchTourInfo, RowItem);

void BoxTouramentMatch::describe(Type<BoxTouramentMatch>& type) {
    type.field("lblPage", &BoxTouramentMatch::lblPage)
        .field("btnNext", &BoxTouramentMatch::btnNext)
        .field("btnPrevious", &BoxTouramentMatch::btnPrevious)
        .field("container", &BoxTouramentMatch::container)
        .action("OnNextPage", &BoxTouramentMatch::OnNextPage)
        .action("OnPreviousPage", &BoxTouramentMatch::OnPreviousPage);
}

// `_nPage` is not reset, so a box that is opened again asks for the page it was left on.
void BoxTouramentMatch::onEnable() {
    BaseBox::onEnable();
    if (container)
        listening = container->listen([this](const MatchTourInfoContainer&) { reloadData(); });
    updatePage();
}

void BoxTouramentMatch::onDisable() {
    BaseBox::onDisable();
    listening.reset();
}

void BoxTouramentMatch::OnNextPage() {
    // Before the first reply `_nTotalPage` is 0, so the test is 0 < -1 and the button does
    // nothing. With 3 pages the last step is from 1 to 2.
    if (_nPage < _nTotalPage - 1) {
        ++_nPage;
        updatePage();
    }
}

void BoxTouramentMatch::OnPreviousPage() {
    if (_nPage > 0) {
        --_nPage;
        updatePage();
    }
}

// `_nPage` counts from 0, but the label and the request count from 1: index 2 is shown and asked
// for as page 3.
void BoxTouramentMatch::updatePage() {
    setTextOf(lblPage, std::to_string(_nPage + 1));
    if (btnPrevious)
        btnPrevious->setIsEnabled(_nPage != 0);
    if (btnNext)
        btnNext->setIsEnabled(_nTotalPage != _nPage + 1);
    ConnectManager::Instance().sendMess(tournamentInfoRequest(
        TournInfo::Levels, TournamentsSceneScripts::Instance().TournID(), _nPage + 1, levelsPerPage));
}

// Rewards arrive under the same message type, so the index is checked too. The page is moved
// either into the shared value, whose listener reloads the list, or into `own`, which needs the
// direct call.
void BoxTouramentMatch::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() != TournamentsMessage::TournamentMsg::MSG_GET_TOURNAMENT_INFO_ACK ||
        tournamentInfoIndex(msg) != TournInfo::Levels)
        return;
    std::optional<MatchTourInfoContainer> page = readLevels(msg);
    if (!page)
        return;
    if (container) {
        container->setValue(std::move(*page));
    } else {
        own = std::move(*page);
        reloadData();
    }
}

void BoxTouramentMatch::reloadData() {
    // A reference to whichever store is in use, so the page itself is not copied here.
    const MatchTourInfoContainer& page = container ? container->value() : own;
    _nTotalPage = page.totalPage;
    executeInfos(page.datas);
}

ORVEX_TYPE(BoxTouramentMatch, ListBox);

} // namespace orvex
