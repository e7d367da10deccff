/*
 * Shows one jackpot per row: the game id selects a localized name, and the amount is either
 * written at once or counted from the one the row held before. `setInfo` compares the incoming
 * data with `_info` before handing it to the base class, so `_info` serves as the memory of what
 * the row last showed. Both paths format the amount through `withMoneyName`, so a count ends on
 * the same text that a direct write gives.
 */
#include "shell/tops/ItemTopHu.h"
#include "shell/lobby/IconSprite.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/WidgetActions.h"
#include "framework/util/StringUtils.h"
#include "net/session/SupportScripts.h"

#include <string_view>

namespace orvex {
namespace {

std::string withMoneyName(std::int64_t amount) {
    return StringUtils::addDotMoney(amount) + " " + std::string(SupportScripts::MoneyName);
}

} // namespace

std::string GameConfigInfo::getNameGame(std::int64_t id) {
    std::string_view key;
    switch (id) {
    case 256: key = "pell/txt_sicbo_name"; break;
    case 257: key = "pell/txt_vezizozur_name"; break;
    case 512: key = "pell/txt_poker_name"; break;
    case 768: key = "pell/txt_razedivavev_name"; break;
    case 769: key = "pell/txt_2wingbar_name"; break;
    case 770: key = "pell/txt_lkf_name"; break;
    // Leaves before the lookup, so an unlisted id gives an empty name and `localized` is not
    // called with an empty key.
    default: return {};
    }
    return localized(key);
}

void ItemTopHu::describe(Type<ItemTopHu>& type) {
    type.field("name", &ItemTopHu::name)
        .required()
        .field("moneyWin", &ItemTopHu::moneyWin)
        .required()
        .field("icon", &ItemTopHu::icon);
}
ORVEX_TYPE(ItemTopHu, RowItem);

void ItemTopHu::setInfo(TopHuStruct info) {
    // Has to be read before `BaseItem::setInfo` replaces `_info`. The update callback captures it
    // by value because it runs after this call has returned.
    const std::int64_t before = _info.moneyWin;
    // A row reused for another game, or one whose last amount was 0, gets its amount written
    // directly instead of counted.
    if (info.gameID == _info.gameID && before != 0) {
        RootMotionController::stopAllAction(&moneyWin->node());
        // The whole difference, in 64 bits: an amount that grew by more than 2^31 still lands on itself.
        RootMotionController::runAction(&moneyWin->node(),
                                        {WidgetLabelCountAction::to(info.moneyWin - before, countSeconds, true)
                                             ->from(0)
                                             ->onUpdate([before](Label& label, std::int64_t current) {
                                                 // From 1000 to 1500 the action counts 0 to 500 and
                                                 // the label shows 1000 + `current`, ending on 1500.
                                                 // A lower amount gives a negative difference and
                                                 // counts down.
                                                 label.setText(withMoneyName(before + current));
                                             })});
    } else {
        // A count still running for the row's earlier data would overwrite the new text on its
        // next update.
        RootMotionController::stopAllAction(&moneyWin->node());
        moneyWin->setText(withMoneyName(info.moneyWin));
    }
    BaseItem::setInfo(std::move(info));
    // `info` has been moved from by now, so the rest reads `_info`.
    name->setText(_info.username);
    if (icon)
        icon->setID(_info.gameID);
}

} // namespace orvex
