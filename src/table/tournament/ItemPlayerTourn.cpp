/*
 * Turns one player record into the texts, colours and markers of a row. `setInfo` does all of it
 * and sets each state explicitly, on or off, because the same row can be filled again with another
 * player. Rank picks the colour of `targetTopColors`, status picks one marker, and a name match
 * with the session decides the own-row colour and frame.
 */
#include "table/tournament/ItemPlayerTourn.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "table/events/TableVariables.h"
#include "table/tournament/TournamentAssets.h"
#include "ui/widgets/NimoFrameCache.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "net/session/UserInfo.h"

#include <algorithm>

namespace orvex {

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
    setTextOf(lbIndex, std::to_string(_info._index));
    setTextOf(loseInfo, _info._loseInfo);
    setTextOf(LbName, _info._strName);
    setTextOf(LbPoint, StringUtils::addDotMoney(_info._nPoint));
    // Switched back on first, since a status 2 in an earlier fill may have hidden the points.
    if (LbPoint)
        LbPoint->node().setActive(true);
    if (!topColor.empty()) {
        const auto last = std::int32_t(topColor.size());
        // With 3 colours, rank 5 takes the third and rank 0 the first; only a rank below 1 is
        // logged. The non-empty check above keeps the bounds valid, as `std::clamp` needs a lower
        // bound no greater than the upper.
        const std::int32_t rank = std::clamp(_info._index, 1, last);
        if (rank != _info._index && _info._index < 1)
            logInfo("tournament row: rank {} has no colour, the first is taken", _info._index);
        for (const Ref<Widget>& target : targetTopColors)
            if (target)
                target->setColor(topColor[std::size_t(rank - 1)]);
    }
    if (!statusObjects.empty()) {
        // All markers go off before one goes on, so a status outside the list leaves none showing.
        for (const Ref<Node>& marker : statusObjects)
            if (marker)
                marker->setActive(false);
        if (_info._nStatus >= 0 && std::size_t(_info._nStatus) < statusObjects.size()) {
            if (const Ref<Node>& marker = statusObjects[std::size_t(_info._nStatus)])
                marker->setActive(true);
        } else {
            logInfo("tournament row: status {} has no marker", _info._nStatus);
        }
        if (_info._nStatus == 2 && LbPoint)
            LbPoint->node().setActive(false);
    }
    // The own row is recognised by full name alone. An empty name never counts, or nameless rows
    // would be marked whenever the session's name is empty too.
    const bool own = !_info._strName.empty() && _info._strName == UserInfo::Instance().Fullname();
    for (const Ref<Widget>& target : targetColors)
        if (target)
            target->setColor(own ? ColorSelf : ColorOther);
    if (stroke)
        stroke->setActive(own);
}

ORVEX_TYPE(ItemPlayerTourn, RowItem);

} // namespace orvex
