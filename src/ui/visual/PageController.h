#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/ActionCall.h"

#include <vector>

namespace orvex {

class Button;
template <class>
class Type;

/// One slot of a page-number bar: it shows a page number and tells its handlers when it is chosen, un-chosen,
/// renumbered, or marked as having more pages beyond it. A handler whose action takes one argument gets the
/// slot's page number.
class PageElement : public Component {
public:
    static void describe(Type<PageElement>& type);

    [[nodiscard]] int Index() const { return index; }
    void setIndex(int value);
    [[nodiscard]] bool chosen() const { return isChoose; }
    /// The first button on this node or below.
    [[nodiscard]] Button* GetButton();

    void choosed();
    void unChoosed();
    void turnMore();

    std::vector<ActionCall> _listEventChoose;
    std::vector<ActionCall> _listEventUnChoosed;
    std::vector<ActionCall> _listEventUpdateIndex;
    std::vector<ActionCall> _listEventTurnMore;

protected:
    virtual void onChoosed() {}
    virtual void onUnChoosed() {}
    virtual void onTurnBtnMore() {}

private:
    void raise(std::vector<ActionCall>& list);

    int index = 0;
    bool isChoose = false;
    Ref<Button> button;
};

/// A bar of page-number buttons under a list: a window of consecutive pages, one a slot, that keeps the chosen
/// page `offsetNext` slots before the window's end until the window reaches the last page. The chosen page
/// (0-based) goes to `_eventOnChoosePage`, whose owner loads it.
///
/// Slot numbers given to the operations are checked: a slot outside the bar, or one showing no page, is refused.
class PageController : public Component {
public:
    static void describe(Type<PageController>& type);

    void setTotalPage(int page);
    void chooseIndexPage(int index);
    void nextPage();
    void previousPage();
    void firstPage();
    void lastPage();
    /// Numbers, shows and places the slots and the buttons for the present window.
    void resort();
    /// Marks slot `index` as chosen and every other as not; -1 leaves none chosen.
    void chooseIndexSkin(int index);
    /// The slot showing page `pPages`, or -1.
    [[nodiscard]] int findRealIndex(int pPages) const;

    [[nodiscard]] int TotalPage() const { return totalPage; }
    [[nodiscard]] int StartPage() const { return startPage; }
    [[nodiscard]] int CurrentIndex() const { return currentIndex; }
    /// The page of the chosen slot, or -1.
    [[nodiscard]] int currentPage() const;
    [[nodiscard]] float TotalSize() const { return totalSize; }

    float distance = 60;
    Ref<Button> _btnNext, _btnPrevious, _btnFirst, _btnLast;
    std::vector<Ref<PageElement>> pages;
    int offsetNext = 1;
    /// Gets the chosen page as its argument.
    ActionCall _eventOnChoosePage;

protected:
    void start() override;

private:
    [[nodiscard]] int slotCount() const { return int(pages.size()); }
    [[nodiscard]] PageElement* slot(int index) const;
    /// Chooses page `page`, first moving the window to it when no slot shows it.
    void choosePage(int page);
    void showEndButtons();

    float totalSize = 0;
    int currentIndex = 0;
    int totalPage = 0;
    int startPage = 0;
};

} // namespace orvex
