/*
 * Keeps one line's chosen state and repaints the toggle from it, telling the hook about real
 * changes only.
 */
#include "games/slots/reels/ItemChoosedBet3x5.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/NimoFrameCache.h"

#include <fmt/core.h>

namespace orvex {

void ItemChoosedBet3x5::describe(Type<ItemChoosedBet3x5>& type) {
    type.field("model", &ItemChoosedBet3x5::model)
        .field("numbers", &ItemChoosedBet3x5::numbers)
        .action("turn", &ItemChoosedBet3x5::turn);
}
ORVEX_TYPE(ItemChoosedBet3x5, Component);

void ItemChoosedBet3x5::start() {
    // A state set through choosed or setIndex before start has already cleared isFirst and is not
    // reset here.
    if (isFirst)
        choosed(false);
}

void ItemChoosedBet3x5::choosed(bool on) {
    isFirst = false;
    const bool was = isChoosed;
    isChoosed = on;
    if (on != was && _onChanging)
        _onChanging(_index, on);
    if (model)
        model->setFrameIndex(on ? 0 : 1, false);
    if (numbers) {
        // Index 6 reads "07".
        numbers->setText(fmt::format("{:02}", _index + 1));
        // Dark on the lit pill, light on the dark one.
        numbers->setRole(on ? "dark" : "strong");
    }
}

void ItemChoosedBet3x5::setIndex(std::int32_t index) {
    _index = index;
    // Passing the current state repaints the number without calling the hook.
    choosed(isChoosed);
}

} // namespace orvex
