/*
 * Requests the recent results from the server and turns the reply into six totals on labels. A
 * request only sends; the answer comes back through the subscription held between enabling and
 * disabling, so a reply that arrives while the box is disabled changes nothing. An accepted reply
 * is recounted from zero and then drawn, while a refused one leaves the previous totals standing.
 */
#include "games/mini/xocdia/BoxSoiCauFantan.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "net/connection/ConnectManager.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/UIElement.h"

#include <fmt/core.h>

namespace orvex {

using namespace FantanDefine;

void BoxSoiCauFantan::describe(Type<BoxSoiCauFantan>& type) {
    type.field("LbTotalChan", &BoxSoiCauFantan::LbTotalChan)
        .required()
        .field("LbTotalLe", &BoxSoiCauFantan::LbTotalLe)
        .required()
        .field("LbTotal04", &BoxSoiCauFantan::LbTotal04)
        .required()
        .field("LbTotal40", &BoxSoiCauFantan::LbTotal40)
        .required()
        .field("LbTotal13", &BoxSoiCauFantan::LbTotal13)
        .required()
        .field("LbTotal31", &BoxSoiCauFantan::LbTotal31)
        .required()
        .action("progressLoadInfo", &BoxSoiCauFantan::progressLoadInfo)
        .action("close", &BoxSoiCauFantan::close);
}
ORVEX_TYPE(BoxSoiCauFantan, Component);

void BoxSoiCauFantan::onEnable() {
    messages = ConnectManager::onServerMessage(*this, &BoxSoiCauFantan::onMessage);
}

// Assigning an empty subscription drops the one taken in onEnable, so the two must stay paired.
void BoxSoiCauFantan::onDisable() {
    messages = {};
}

void BoxSoiCauFantan::progressLoadInfo() {
    ConnectManager::Instance().sendMess(request(MSG_GET_ANALYZE_REQ));
}

void BoxSoiCauFantan::close() {
    // Without a UIElement on the node there is no close of its own to run, so the node is just
    // deactivated.
    if (UIElement* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

void BoxSoiCauFantan::onMessage(const KxMessagePtr& message) {
    // The handler is given other server messages too, so the type is checked before any cell is
    // read.
    if (message->msgType() != MSG_GET_ANALYZE_ACK)
        return;
    if (const std::int64_t code = cells::number(message->getAt(mACKBaseParam::ERRCODE)); code != 0) {
        logInfo("The coin-bowl trends were refused: {}", code);
        TopLayer::Instance().ShowDialogFromSever(code, cells::text(message->getAt(mACKBaseParam::ERRDES)));
        return;
    }
    // A reply without a table returns before the reset, keeping the old totals and labels.
    const auto rows = cells::table(message->getAt(mGetAnalyzeACK::DATA_SICBO));
    if (!rows)
        return;
    // Each reply replaces the totals; without this reset a second request would add the same
    // matches again.
    counted = {};
    for (const auto& [row, cellsOfRow] : rows->table()) {
        // The row's first four cells are added up, so 1, 0, 1, 1 gives 3, and that sum alone goes
        // to countRow.
        std::int64_t sum = 0;
        for (std::uint32_t column = 0; column < 4; ++column)
            sum = saturatingAdd(sum, cells::number(*rows, row, column));
        xocdia::countRow(counted, sum);
    }
    show();
}

void BoxSoiCauFantan::show() {
    LbTotalChan->setText(fmt::format("{}", counted.chan));
    LbTotalLe->setText(fmt::format("{}", counted.le));
    LbTotal04->setText(fmt::format("{}", counted.zero));
    LbTotal40->setText(fmt::format("{}", counted.four));
    LbTotal13->setText(fmt::format("{}", counted.one));
    LbTotal31->setText(fmt::format("{}", counted.three));
}

} // namespace orvex
