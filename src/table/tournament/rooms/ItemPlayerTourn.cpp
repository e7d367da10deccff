/*
 * Fills one ranking row from its data in a single pass of setInfo. A row can be filled again with
 * another player, so each pass sets anew what an earlier one may have changed: the texts, the
 * points' visibility, the colours and the markers. The rank picks one set of colours, the player's
 * name the other.
 */
#include "table/tournament/rooms/ItemPlayerTourn.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "net/session/UserInfo.h"

#include <algorithm>

namespace orvex {

ORVEX_TYPE(ItemPlayerTourn, RowItem);

void ItemPlayerTourn::describe(Type<ItemPlayerTourn>& type) {
    type.field("LbName", &ItemPlayerTourn::LbName)
        .field("LbPoint", &ItemPlayerTourn::LbPoint)
        .field("lbIndex", &ItemPlayerTourn::lbIndex)
        .field("BoxBg", &ItemPlayerTourn::BoxBg)
        .field("stroke", &ItemPlayerTourn::stroke)
        .field("targetTopColors", &ItemPlayerTourn::targetTopColors)
        .field("topColor", &ItemPlayerTourn::topColor)
        .field("loseInfo", &ItemPlayerTourn::loseInfo)
        .field("targetColors", &ItemPlayerTourn::targetColors)
        .field("ColorSelf", &ItemPlayerTourn::ColorSelf)
        .field("ColorOther", &ItemPlayerTourn::ColorOther)
        .field("statusObjects", &ItemPlayerTourn::statusObjects);
}

void ItemPlayerTourn::setInfo(PlayerTournInfo info) {
    BaseItem::setInfo(std::move(info));
    const PlayerTournInfo& row = _info;
    setTextOf(lbIndex, std::to_string(row._index));
    setTextOf(loseInfo, row._loseInfo);
    setTextOf(LbName, row._strName);
    setTextOf(LbPoint, StringUtils::addDotMoney(row._nPoint));
    // An earlier fill with the status that hides the points may have switched this label off, so
    // it is switched on before the status is looked at.
    if (LbPoint)
        LbPoint->node().setActive(true);

    // A rank of 0 or below, which no server should send, takes the first colour rather than reading before it.
    if (!topColor.empty()) {
        // With 3 colours, ranks 1, 2 and 3 take indexes 0, 1 and 2, and rank 7 is held at 3 and
        // takes index 2. The check for an empty list has to come first, because a clamp between 1
        // and 0 is undefined.
        const std::size_t colour = std::clamp<std::int64_t>(row._index, 1, std::int64_t(topColor.size())) - 1;
        for (const Ref<Widget>& widget : targetTopColors)
            if (widget)
                widget->setColor(topColor[colour]);
    }

    // All markers are hidden first, so that the one of an earlier status does not stay beside the
    // new one. With no markers bound the whole step is skipped, the hiding of the points included.
    if (!statusObjects.empty()) {
        for (const Ref<Node>& marker : statusObjects)
            setShown(marker, false);
        if (row._nStatus >= 0 && std::size_t(row._nStatus) < statusObjects.size())
            setShown(statusObjects[std::size_t(row._nStatus)], true);
        else
            logInfo("A ranking row of status {} has no marker; it shows none", row._nStatus);
        if (row._nStatus == statusWithoutPoints && LbPoint)
            LbPoint->node().setActive(false);
    }

    const bool own = row._strName == UserInfo::Instance().Fullname();
    for (const Ref<Widget>& widget : targetColors)
        if (widget)
            widget->setColor(own ? ColorSelf : ColorOther);
    if (stroke)
        stroke->node().setActive(own);
}

} // namespace orvex
