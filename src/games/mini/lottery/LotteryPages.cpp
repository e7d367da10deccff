/*
 * Switches between pages by index, showing the page and the mark at that index and hiding the
 * rest.
 */
#include "games/mini/lottery/LotteryPages.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"

namespace orvex {

void LotteryPages::describe(Type<LotteryPages>& type) {
    type.field("pages", &LotteryPages::pages).field("marks", &LotteryPages::marks).action("show", &LotteryPages::show);
}
ORVEX_TYPE(LotteryPages, Component);

void LotteryPages::show(std::int32_t index) {
    // Checked before anything is hidden, so a bad index cannot leave every page hidden.
    if (index < 0 || std::size_t(index) >= pages.size())
        return;
    for (std::size_t i = 0; i < pages.size(); ++i)
        setShown(pages[i], std::int32_t(i) == index);
    for (std::size_t i = 0; i < marks.size(); ++i)
        setShown(marks[i], std::int32_t(i) == index);
}

} // namespace orvex
