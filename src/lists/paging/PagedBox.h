#pragma once
/// A list screen that keeps every row of its last reply and shows them `T::perPage` at a time under its page bar.

#include "engine/widgets/ScrollView.h"
#include "lists/BaseBox.h"
#include "lists/paging/PageBar.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvex {

/// Rows `page` × `perPage` up to the next page, or fewer at the end; none past it.
template <class Record>
[[nodiscard]] std::vector<Record> pageOf(const std::vector<Record>& rows, std::int32_t page, std::int32_t perPage) {
    const auto from = std::min(rows.size(), std::size_t(std::max(page, 0)) * std::size_t(std::max(perPage, 0)));
    const auto to = std::min(rows.size(), from + std::size_t(std::max(perPage, 0)));
    return std::vector<Record>(rows.begin() + std::ptrdiff_t(from), rows.begin() + std::ptrdiff_t(to));
}

/// Holds `page` within the pages of `rows`, shows it on `bar` when there is one and gives that page's rows.
template <class Record>
[[nodiscard]] std::vector<Record> turnToPage(PageBar* bar, const std::vector<Record>& rows, std::int32_t& page,
                                             std::int32_t perPage) {
    const std::int32_t last = PageBar::lastPageOf(std::int64_t(rows.size()), perPage);
    page = std::clamp(page, 0, last);
    if (bar)
        bar->show(page, last);
    return pageOf(rows, page, perPage);
}

/// The list screen `T` (which declares `static constexpr std::int32_t perPage`) over rows `Row` and records
/// `Record`; the scene binds `pages`.
template <class T, class Row, class Record>
class PagedBox : public BaseBox<T, Row, Record> {
public:
    Ref<PageBar> pages;

protected:
    void awake() override {
        BaseBox<T, Row, Record>::awake();
        paging = pages->pageChanged.connect([this](std::int32_t page) { showPage(page); });
    }
    /// Shows page `page` of `cacheInfos` (the bar holds it in range) from the top of the list.
    void showPage(std::int32_t page) {
        if (this->_scrollView)
            this->_scrollView->resetPosition();
        this->executeInfos(turnToPage(pages.get(), cacheInfos, page, T::perPage));
        onPageShown();
    }
    /// After a page is shown.
    virtual void onPageShown() {}

    std::vector<Record> cacheInfos;

private:
    Subscription paging;
};

} // namespace orvex
