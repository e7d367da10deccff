/*
 * Registers the panel's views and its three handlers with the type system by name, so that scene
 * data can bind to them.
 */
#include "games/mini/sicbo/BoxThanhDu.h"

#include "engine/widgets/Label.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void BoxThanhDu::describe(Type<BoxThanhDu>& type) {
    // None of these views is marked required, so the type description accepts a panel that leaves
    // some unset. The handlers are empty, so calling them changes no view.
    type.field("iconChoose", &BoxThanhDu::iconChoose)
        .field("lbLienthang", &BoxThanhDu::lbLienthang)
        .field("lbMoneyTrue", &BoxThanhDu::lbMoneyTrue)
        .field("lbTotalMoney", &BoxThanhDu::lbTotalMoney)
        .field("lbMoneyReward", &BoxThanhDu::lbMoneyReward)
        .field("lbMoneyNextReward", &BoxThanhDu::lbMoneyNextReward)
        .field("lbPointPre", &BoxThanhDu::lbPointPre)
        .field("lbPointNext", &BoxThanhDu::lbPointNext)
        .field("lbTypeBet", &BoxThanhDu::lbTypeBet)
        .action("OnEndTurn", &BoxThanhDu::OnEndTurn)
        .action("OnChangType", &BoxThanhDu::OnChangType)
        .action("OnUpdateBet", &BoxThanhDu::OnUpdateBet);
}
ORVEX_TYPE(BoxThanhDu, Component);

} // namespace orvex
