// The slot games' boxes of past spins, one class for each game: apart from the rows and the top boxes, so
// that each file compiles in a few seconds.
#include "games/slots/SlotHistory.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/TimeExtension.h"
#include "games/slots/ItemCard.h"
#include "net/history/HistoryService.h"
#include "net/ids/MainMessages.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace orvex {
namespace {

template <class Box>
void describeHistory(Type<Box>& type) {
    type.field("pages", &Box::pages).action("nextPage", &Box::nextPage).action("previousPage", &Box::previousPage);
}

} // namespace

void BoxHistory3x3::describe(Type<BoxHistory3x3>& type) {
    describeHistory(type);
}
ORVEX_TYPE(BoxHistory3x3, ListBox);

void BoxHistory3x5::describe(Type<BoxHistory3x5>& type) {
    describeHistory(type);
}
ORVEX_TYPE(BoxHistory3x5, ListBox);

void BoxHistorylkp::describe(Type<BoxHistorylkp>& type) {
    describeHistory(type);
}
ORVEX_TYPE(BoxHistorylkp, ListBox);

void BoxHistoryPoker::describe(Type<BoxHistoryPoker>& type) {
    describeHistory(type);
}
ORVEX_TYPE(BoxHistoryPoker, ListBox);

} // namespace orvex
