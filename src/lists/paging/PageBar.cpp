/*
 * Keeps a page number within a range and draws it on two buttons and a label. Both the owner's
 * `show` and the player's steps end in the same redraw, but only a step raises `pageChanged`.
 */
#include "lists/paging/PageBar.h"

#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <algorithm>
#include <fmt/core.h>

namespace orvex {

void PageBar::describe(Type<PageBar>& type) {
    type.field("btnPrevious", &PageBar::btnPrevious)
        .required()
        .field("btnNext", &PageBar::btnNext)
        .required()
        .field("currentPage", &PageBar::currentPage)
        .required()
        .field("showTotal", &PageBar::showTotal)
        .action("nextPage", &PageBar::nextPage)
        .action("previousPage", &PageBar::previousPage);
}
ORVEX_TYPE(PageBar, Component);

std::int32_t PageBar::lastPageOf(std::int64_t count, std::int32_t perPage) {
    if (count <= 0 || perPage <= 0)
        return 0;
    // With 10 a page, 20 rows give 2 - 1 = 1 and 21 rows give 2, both counted from 0.
    const std::int64_t last = count / perPage - (count % perPage == 0 ? 1 : 0);
    return static_cast<std::int32_t>(std::min<std::int64_t>(last, INT32_MAX));
}

void PageBar::show(std::int32_t page, std::int32_t lastPage) {
    // Raised to 0 first, because `std::clamp` needs its upper bound not to be below the lower.
    last = std::max(lastPage, 0);
    current = std::clamp(page, 0, last);
    btnPrevious->setIsEnabled(current > 0);
    btnNext->setIsEnabled(current < last);
    currentPage->setText(showTotal ? fmt::format("{}/{}", current + 1, last + 1) : fmt::format("{}", current + 1));
}

void PageBar::nextPage() {
    step(1);
}

void PageBar::previousPage() {
    step(-1);
}

void PageBar::step(std::int32_t by) {
    const std::int32_t to = std::clamp(current + by, 0, last);
    if (to == current)
        return;
    // Redrawn before the signal, so a listener that reads `page()` gets the new page.
    show(to, last);
    pageChanged(current);
}

} // namespace orvex
