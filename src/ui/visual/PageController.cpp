/*
 * Shows a window of consecutive page numbers in a row of slots and moves that window as pages are
 * chosen. Slot clicks, steps and jumps all end in chooseIndexPage, which marks the slot, reports
 * the page, shifts startPage, renumbers through resort and marks the page's new slot. currentIndex
 * is a slot number and not a page, so it has to be set again whenever the window moves.
 */
#include "ui/visual/PageController.h"

#include "engine/base/Log.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Handlers.h"
#include "framework/util/extensions/TranformExtension.h"

namespace orvex {

void PageElement::describe(Type<PageElement>& type) {
    type.field("_listEventChoose", &PageElement::_listEventChoose)
        .field("_listEventUnChoosed", &PageElement::_listEventUnChoosed)
        .field("_listEventUpdateIndex", &PageElement::_listEventUpdateIndex)
        .field("_listEventTurnMore", &PageElement::_listEventTurnMore)
        // A plain field, so that copying a slot (as a template instance is made) raises no handlers.
        .field("Index", &PageElement::index)
        .action("choosed", &PageElement::choosed)
        .action("unChoosed", &PageElement::unChoosed)
        .action("turnMore", &PageElement::turnMore);
}
ORVEX_TYPE(PageElement, Component);

// Replaces the arguments of each call whose action takes exactly one with the present page number.
// Other calls, and those whose type or action is not found, keep the arguments they have.
void PageElement::raise(std::vector<ActionCall>& list) {
    for (ActionCall& call : list) {
        const TypeInfo* type = TypeRegistry::find(call.typeName);
        if (const ActionInfo* action = type ? type->action(call.actionName) : nullptr; action && action->arity() == 1)
            call.arguments = {Value(index)};
    }
    runHandlers(list, node());
}

void PageElement::setIndex(int value) {
    // Stored first, because raise() passes the stored number to the handlers.
    index = value;
    raise(_listEventUpdateIndex);
}

Button* PageElement::GetButton() {
    if (!button)
        button = node().getInChildren<Button>(true);
    return button.get();
}

void PageElement::choosed() {
    // The flag changes before the hook and the handlers run, so both see the new state through
    // chosen().
    isChoose = true;
    onChoosed();
    raise(_listEventChoose);
}

void PageElement::unChoosed() {
    isChoose = false;
    onUnChoosed();
    raise(_listEventUnChoosed);
}

void PageElement::turnMore() {
    onTurnBtnMore();
    raise(_listEventTurnMore);
}

void PageController::describe(Type<PageController>& type) {
    type.field("distance", &PageController::distance)
        .field("_btnNext", &PageController::_btnNext)
        .field("_btnPrevious", &PageController::_btnPrevious)
        .field("_btnFirst", &PageController::_btnFirst)
        .field("_btnLast", &PageController::_btnLast)
        .field("pages", &PageController::pages)
        .field("offsetNext", &PageController::offsetNext)
        .field("_eventOnChoosePage", &PageController::_eventOnChoosePage)
        .action("setTotalPage", &PageController::setTotalPage)
        .action("chooseIndexPage", &PageController::chooseIndexPage)
        .action("nextPage", &PageController::nextPage)
        .action("previousPage", &PageController::previousPage)
        .action("firstPage", &PageController::firstPage)
        .action("lastPage", &PageController::lastPage)
        .action("resort", &PageController::resort)
        .action("chooseIndexSkin", &PageController::chooseIndexSkin);
}
ORVEX_TYPE(PageController, Component);

// Gives null for a number out of range as well as for an empty entry in pages, so callers need one
// check.
PageElement* PageController::slot(int index) const {
    return index >= 0 && index < slotCount() ? pages[std::size_t(index)].get() : nullptr;
}

// Hidden slots keep a number too, so a match does not prove that the page exists; callers compare
// the page with totalPage themselves.
int PageController::findRealIndex(int pPages) const {
    for (int i = 0; i < slotCount(); ++i)
        if (const PageElement* element = slot(i); element && element->Index() == pPages)
            return i;
    return -1;
}

int PageController::currentPage() const {
    const PageElement* element = slot(currentIndex);
    return element ? element->Index() : -1;
}

void PageController::start() {
    // The total comes first: with 0 pages, chooseIndexPage(0) would refuse slot 0. A real total
    // has to be set after this call, which puts it at 1.
    setTotalPage(1);
    chooseIndexPage(0);
    const auto wire = [this](const Ref<Button>& button, const char* action) {
        if (button)
            button->click.push_back(ActionCall{"PageController", action, {}, Ref<Component>(this)});
    };
    wire(_btnLast, "lastPage");
    wire(_btnFirst, "firstPage");
}

void PageController::resort() {
    const int n = slotCount();
    // With 7 pages, 5 slots and startPage 5, 2 slots are shown. At a distance of 60 the row is 120
    // wide, x0 is -60 and the slot centres fall at -30 and 30. The clamp gives 0 when the total
    // has dropped below startPage.
    const int shown = std::clamp(totalPage - startPage, 0, n);
    totalSize = distance * float(shown);
    const float x0 = -totalSize / 2;
    for (int i = 0; i < n; ++i) {
        PageElement* element = slot(i);
        if (!element)
            continue;
        const int page = startPage + i;
        element->setIndex(page);
        const bool active = page >= 0 && page < totalPage;
        element->node().setActive(active);
        if (!active)
            continue;
        // Only the end slots can be marked, and only when pages lie beyond them: with 10 pages and
        // 5 slots starting at page 3, the slots show 3 to 7 and both ends are marked. This follows
        // setIndex, so these handlers run after those for the new number.
        if (i == 0 && startPage > 0)
            element->turnMore();
        if (i == n - 1 && page < totalPage - 1)
            element->turnMore();
        // The handler carries the slot number, which stays right when the window moves and the
        // page changes. The hasHandlers() test stops repeated calls from stacking handlers, and
        // leaves a button that already has its own as it is.
        if (Button* button = element->GetButton(); button && !button->hasHandlers())
            button->click.push_back(ActionCall{"PageController", "chooseIndexPage", {Value(i)}, Ref<Component>(this)});
        TranformExtension::setLocaPosX(element->node(), x0 + (float(i) + 0.5f) * distance);
    }
    if (_btnPrevious)
        TranformExtension::setLocaPosX(_btnPrevious->node(), x0 - distance);
    // First and last stand one step further out when a previous or next button takes the nearer
    // place: with x0 at -60 and a distance of 60, previous is at -120 and first at -180.
    if (_btnFirst)
        TranformExtension::setLocaPosX(_btnFirst->node(), x0 - (_btnPrevious ? 2 : 1) * distance);
    if (_btnNext)
        TranformExtension::setLocaPosX(_btnNext->node(), totalSize / 2 + distance);
    if (_btnLast)
        TranformExtension::setLocaPosX(_btnLast->node(), totalSize / 2 + (_btnNext ? 2 : 1) * distance);
}

void PageController::chooseIndexSkin(int index) {
    currentIndex = index;
    for (int i = 0; i < slotCount(); ++i)
        if (PageElement* element = slot(i)) {
            // Every slot is un-chosen, even the one chosen right after, so its handlers run in
            // that order on each call.
            element->unChoosed();
            if (i == index)
                element->choosed();
        }
}

void PageController::showEndButtons() {
    // With 10 pages and 5 slots, the button shows at startPage 3 (8 < 10) and hides at 5, where
    // the window already reaches the last page.
    if (_btnLast)
        _btnLast->node().setActive(startPage + slotCount() < totalPage);
    if (_btnFirst)
        _btnFirst->node().setActive(startPage != 0);
}

void PageController::chooseIndexPage(int index) {
    const PageElement* element = slot(index);
    if (!element) {
        logError("{}: no page slot {} of {}", node().path(), index, slotCount());
        return;
    }
    // Kept in a local, because resort() below gives this slot another number when the window
    // moves.
    const int page = element->Index();
    if (page < 0 || page >= totalPage)
        return; // a slot that shows no page
    // Marked before the event, so a handler that asks for currentPage() gets the new page.
    chooseIndexSkin(index);
    if (!_eventOnChoosePage.typeName.empty()) {
        _eventOnChoosePage.arguments = {Value(page)};
        if (!_eventOnChoosePage.invoke(node()))
            logError("{}: nobody took the chosen page", node().path());
    }
    // With 5 slots, 10 pages and offsetNext 1, page 4 gives min(6, 10) - 5 = 1, so the window is 1
    // to 5 and the page sits in slot 3. Page 9 gives 5, the last full window; page 1 gives -2,
    // raised to 0. Computed after the event, so a total that a handler sets there counts.
    startPage = std::max(0, std::min(page + offsetNext + 1, totalPage) - slotCount());
    resort();
    chooseIndexSkin(findRealIndex(page));
    showEndButtons();
}

void PageController::choosePage(int page) {
    if (page < 0 || page >= totalPage)
        return;
    if (findRealIndex(page) < 0) {
        // Page 7 of 10 with 5 slots starts the window at 5, not 7, so that it stays full. The page
        // then has a slot, which chooseIndexPage needs.
        startPage = std::max(0, std::min(page, totalPage - slotCount()));
        resort();
    }
    chooseIndexPage(findRealIndex(page));
}

void PageController::nextPage() {
    // On the last page this asks for a page past the end, which choosePage ignores. With no slot
    // chosen, currentPage() is -1 and this goes to page 0.
    choosePage(currentPage() + 1);
}

void PageController::previousPage() {
    choosePage(currentPage() - 1);
}

void PageController::firstPage() {
    startPage = 0;
    resort();
    chooseIndexPage(0);
}

void PageController::lastPage() {
    if (totalPage <= 0)
        return;
    // With fewer pages than slots the difference is negative, and the window starts at 0.
    startPage = std::max(0, totalPage - slotCount());
    resort();
    chooseIndexPage(findRealIndex(totalPage - 1));
}

// Renumbers the present window without choosing or reporting a page; startPage and currentIndex
// stay as they were.
void PageController::setTotalPage(int page) {
    totalPage = std::max(0, page);
    resort();
    showEndButtons();
}

} // namespace orvex
