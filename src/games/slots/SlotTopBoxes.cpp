// The slot games' boxes of the best wins, one class for each game: apart from the rows and the history boxes,
// so that each file compiles in a few seconds.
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
void describeTop(Type<Box>& type) {
    type.field("bets", &Box::bets).action("setIndexLoad", &Box::setIndexLoad);
}

} // namespace

void BoxTop3x3::describe(Type<BoxTop3x3>& type) {
    describeTop(type);
}
ORVEX_TYPE(BoxTop3x3, ListBox);

void BoxTop3x5::describe(Type<BoxTop3x5>& type) {
    describeTop(type);
}
ORVEX_TYPE(BoxTop3x5, ListBox);

void BoxTopLKF::describe(Type<BoxTopLKF>& type) {
    describeTop(type);
}
ORVEX_TYPE(BoxTopLKF, ListBox);

void BoxTopPoker::describe(Type<BoxTopPoker>& type) {
    describeTop(type);
}
ORVEX_TYPE(BoxTopPoker, ListBox);

} // namespace orvex
