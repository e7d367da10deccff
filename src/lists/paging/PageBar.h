#pragma once
/// The page buttons of a paged list: Previous, Next and the page label ("1/3" style number). The list sets the
/// number of pages; the bar keeps the page within them, greys the button that would step off an end, and tells
/// `pageChanged` of every step the player takes. Pages count from 0; the label shows page + 1.

#include "engine/base/Signal.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace orvex {

class Button;
class Label;
template <class>
class Type;

class PageBar : public Component {
public:
    static void describe(Type<PageBar>& type);

    /// The last page of `count` rows shown `perPage` a page: count / perPage, less one for an exact multiple;
    /// 0 for no rows.
    [[nodiscard]] static std::int32_t lastPageOf(std::int64_t count, std::int32_t perPage);

    /// Sets the page and the last page and redraws the buttons and the label; tells nobody.
    void show(std::int32_t page, std::int32_t lastPage);
    [[nodiscard]] std::int32_t page() const { return current; }
    [[nodiscard]] std::int32_t lastPage() const { return last; }

    /// The buttons' actions: a step within the pages, then `pageChanged`.
    void nextPage();
    void previousPage();

    Ref<Button> btnPrevious;
    Ref<Button> btnNext;
    Ref<Label> currentPage;
    /// Shows "page/last" rather than the page alone.
    bool showTotal = true;
    Signal<std::int32_t> pageChanged;

private:
    void step(std::int32_t by);

    std::int32_t current = 0, last = 0;
};

} // namespace orvex
