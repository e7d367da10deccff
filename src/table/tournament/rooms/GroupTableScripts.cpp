/*
 * Draws a round table and its players, and joins a table on request. GroupTableScripts::setInfo
 * fills the table's name, button and icons and hands the player list to `boxplayer`, whose rows
 * are drawn by ItemPlayerInGroup::setInfo. The button's action goes through joinRoundTable, which
 * takes the table's data alone, so a caller without a row on screen can join the same way.
 */
#include "table/tournament/rooms/GroupTableScripts.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/ids/TournamentMessages.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "table/tournament/TournamentsSceneScripts.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

ORVEX_TYPE(ItemPlayerInGroup, RowItem);
ORVEX_TYPE(BoxPlayerInMatchTour, ListBox);
ORVEX_TYPE(GroupTableScripts, RowItem);

void ItemPlayerInGroup::describe(Type<ItemPlayerInGroup>& type) {
    type.field("LbName", &ItemPlayerInGroup::LbName)
        .field("LbPoint", &ItemPlayerInGroup::LbPoint)
        .field("iconTop", &ItemPlayerInGroup::iconTop)
        .field("targetColors", &ItemPlayerInGroup::targetColors)
        .field("ColorSelf", &ItemPlayerInGroup::ColorSelf)
        .field("ColorOther", &ItemPlayerInGroup::ColorOther)
        .field("bg", &ItemPlayerInGroup::bg);
}

void ItemPlayerInGroup::setInfo(PlayerInfoInGroup info) {
    // `info` is moved from here, so everything below reads the stored copy in `_info`.
    BaseItem::setInfo(std::move(info));
    const PlayerInfoInGroup& row = _info;
    setTextOf(LbName, row.name);
    setTextOf(LbPoint, StringUtils::addDotMoney(row.point));
    // The own row is found by name, as the row data carries no player id.
    const bool own = row.name == UserInfo::Instance().Fullname();
    for (const Ref<Widget>& widget : targetColors)
        if (widget) {
            Color colour = own ? ColorSelf : ColorOther;
            // Status 0 or 1 draws the row opaque; from 2 on it is drawn at half opacity.
            colour.a = row.status < 2 ? 1.0f : 0.5f;
            widget->setColor(colour);
            widget->node().setActive(!row.name.empty());
        }
    if (iconTop) {
        // The row's position picks the medal: rows 0, 1 and 2 take frames 0, 1 and 2, and row 3
        // hides the icon. A negative position is kept from becoming a frame number.
        const bool medal = row.state > TournamentState::STARTING_THE_FINALS && _indexItem >= 0 && _indexItem < medals;
        iconTop->node().setActive(medal);
        if (medal)
            iconTop->setFrameIndex(_indexItem, false);
    }
    setShown(bg, _indexItem % 2 == 0);
}

void BoxPlayerInMatchTour::describe(Type<BoxPlayerInMatchTour>&) {}

void GroupTableScripts::describe(Type<GroupTableScripts>& type) {
    type.field("boxplayer", &GroupTableScripts::boxplayer)
        .field("LbTableName", &GroupTableScripts::LbTableName)
        .field("iconPlaying", &GroupTableScripts::iconPlaying)
        .field("iconEnd", &GroupTableScripts::iconEnd)
        .action("onJoinTable", &GroupTableScripts::onJoinTable);
}

void GroupTableScripts::setInfo(GroupTableInfo info) {
    BaseItem::setInfo(std::move(info));
    const GroupTableInfo& table = _info;
    // Table 0 is shown as 1. The number is widened before the addition, so the largest 32-bit
    // value does not overflow.
    setTextOf(LbTableName, uiText("rooms/table_name", {std::to_string(std::int64_t(table._nTableName) + 1)}));
    // The button and the icons split the status at different values: 0 is playing and can be
    // joined, 1 shows the end icon but can still be joined, 2 shows the end icon with the button
    // disabled.
    if (Button* button = node().getInChildren<Button>(true))
        button->setIsEnabled(table._nStatus < 2);
    if (boxplayer) {
        boxplayer->executeInfos(table._playerTable);
        if (table._nStatus != 0)
            boxplayer->SetResultTourn(table._nState);
    }
    setShown(iconPlaying, table._nStatus == 0);
    setShown(iconEnd, table._nStatus != 0);
}

void GroupTableScripts::emptyItem() {
    if (boxplayer)
        boxplayer->executeInfos({});
}

void GroupTableScripts::onJoinTable() {
    joinRoundTable(_info);
}

void joinRoundTable(const GroupTableInfo& info) {
    if (info._nTableId == 0) {
        TopLayer::toast(uiText("rooms/table_ended"), 4);
        return;
    }
    // The session is told the table, a bet of 0 and the tournament flag before JoinGame is called,
    // so they are in place when joining starts.
    UserInfo& session = UserInfo::Instance();
    session.setTableId(info._nTableId);
    session.setTableBet(0);
    session.setIsTourn(1);
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->JoinGame(info._nTableId, TournamentsSceneScripts::Instance().GameID());
}

} // namespace orvex
