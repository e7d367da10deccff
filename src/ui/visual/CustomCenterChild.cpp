/*
 * Implements paged scrolling: a pager that springs one child into the middle of its scroll view, a
 * swipe detector that turns its pages, and a button that scrolls while held. A page turn passes
 * through pageChanged(), which runs the limit handlers, to updatePage() and CenterOn(), which
 * start the spring and report the page. Centring done by CenterOnChild comes in through its
 * signal, subscribed while the pager is enabled. CustomDragPage finds the pager under its view in
 * awake() and then uses the same page steps as any other caller.
 */
#include "ui/visual/CustomCenterChild.h"

#include "engine/core/Time.h"
#include "engine/types/Type.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Handlers.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"

namespace orvex {

namespace {

// The spring that brings a page to the middle.
constexpr float pageSpring = 8;

} // namespace

void CustomCenterChild::describe(Type<CustomCenterChild>& type) {
    type.field("intialPage", &CustomCenterChild::intialPage)
        .field("onCenterEvent", &CustomCenterChild::onCenterEvent)
        .field("onLimitDown", &CustomCenterChild::onLimitDown)
        .field("onLimitUp", &CustomCenterChild::onLimitUp)
        .field("onNormal", &CustomCenterChild::onNormal)
        .action("nextPage", &CustomCenterChild::nextPage)
        .action("previousPage", &CustomCenterChild::previousPage)
        .action("setCurrentPage", &CustomCenterChild::setCurrentPage)
        .action("updatePage", &CustomCenterChild::updatePage);
}
ORVEX_TYPE(CustomCenterChild, Component);

CenterOnChild* CustomCenterChild::GetCenterOnChild() {
    if (!_center)
        _center = node().get<CenterOnChild>();
    return _center.get();
}

void CustomCenterChild::awake() {
    _center = node().get<CenterOnChild>();
    // The view must be known before pageChanged(), which works out the middle from it. The
    // handlers for the first page therefore run already during awake.
    mScrollView = node().getInParents<ScrollView>();
    currentPage = intialPage;
    pageChanged();
}

void CustomCenterChild::onEnable() {
    if (CenterOnChild* center = GetCenterOnChild())
        centring = center->centered.connect([this](Node* centered) { onCenterMethod(centered); });
}

void CustomCenterChild::onDisable() {
    centring.reset();
}

void CustomCenterChild::pageChanged() {
    // onNormal runs first so that a limit handler can override what it did, such as hiding one of
    // two arrows it has just shown. With five children, page 4 is the upper limit; with a single
    // child both limits run.
    runHandlers(onNormal, node());
    if (currentPage + 1 == int(node().childCount()))
        runHandlers(onLimitUp, node());
    if (currentPage == 0)
        runHandlers(onLimitDown, node());
    updatePage();
}

void CustomCenterChild::nextPage() {
    // At either end a further step returns before pageChanged(), so no handler runs. With three
    // children, page 2 is the last.
    if (currentPage + 1 >= int(node().childCount()))
        return;
    ++currentPage;
    pageChanged();
}

void CustomCenterChild::previousPage() {
    if (currentPage <= 0)
        return;
    --currentPage;
    pageChanged();
}

void CustomCenterChild::setCurrentPage(int page) {
    // The number is kept as given. Setting the page that is already current still runs the
    // handlers and centres it again.
    currentPage = page;
    pageChanged();
}

void CustomCenterChild::updatePage() {
    // Without pages both ends are reported, which lets handlers switch off both directions, and
    // nothing is sprung.
    if (node().childCount() == 0) {
        runHandlers(onLimitDown, node());
        runHandlers(onLimitUp, node());
        return;
    }
    // A page outside the children centres nothing.
    Node* page = currentPage >= 0 ? node().child(std::size_t(currentPage)) : nullptr;
    const ScrollView* view = mScrollView.get();
    // The centre is local to the view, while CenterOn() expects a world point.
    const Vec3 middle = view ? view->node().transformPoint(Vec3(view->viewBounds().centre(), 0)) : Vec3(0);
    CenterOn(page, middle);
}

void CustomCenterChild::CenterOn(Node* target, Vec3 panelCenter) {
    ScrollView* view = mScrollView.get();
    if (target && view) {
        mCenteredObject = target;
        const Node& panel = view->node();
        // Both points are brought into the view's own space. A page at x 300 with the middle at
        // 100 is off by 200, so the view is sprung by -200; an axis it does not scroll along is
        // zeroed below.
        Vec2 offset = Vec2(panel.inverseTransformPoint(target->position()) - panel.inverseTransformPoint(panelCenter));
        if (!view->horizontal())
            offset.x = 0;
        if (!view->vertical())
            offset.y = 0;
        view->springBy(-offset, pageSpring);
    } else {
        mCenteredObject = nullptr;
    }
    // The reference is empty when there was no target or no view, so handlers must accept null.
    runHandlers(onCenterEvent, node(), Value(mCenteredObject));
    onCenterMethod(mCenteredObject.get());
}

void CustomCenterChild::onCenterMethod(Node* centered) {
    // Reports only if the node has a CenterOnChild; CenterOn() calls this as well as the signal.
    if (GetCenterOnChild())
        runHandlers(onCenterEvent, node(), Value(Ref<Node>(centered)));
}

void CustomDragPage::describe(Type<CustomDragPage>& type) {
    type.field("threshHoldRelativeWithPanel", &CustomDragPage::threshHoldRelativeWithPanel)
        .field("scrollView", &CustomDragPage::scrollView);
}
ORVEX_TYPE(CustomDragPage, Component);

void CustomDragPage::awake() {
    if (!scrollView)
        scrollView = node().getInParents<ScrollView>();
    if (ScrollView* view = scrollView.get()) {
        centerChild = view->node().getInChildren<CustomCenterChild>(true);
        // Measured once, so a later resize of the view does not count. A view of 300 by 400 has a
        // diagonal of 500, and a factor of 0.5 then asks for a swipe longer than 250.
        threshHold = glm::length(view->viewBounds().size()) * threshHoldRelativeWithPanel;
    }
}

void CustomDragPage::onDrag(const PointerEvent& event) {
    // Sums the drag steps of one press: 200 to the right and 150 back leave 50.
    if (mPressed)
        lastDelta += event.delta;
}

void CustomDragPage::onPress(bool down, const PointerEvent& event) {
    if (down) {
        mPressed = true;
        return;
    }
    mPressed = false;
    if (std::abs(lastDelta.x) > std::abs(threshHold)) {
        // The view lets go first, so that its own centring on the nearest page does not undo the turn.
        if (ScrollView* view = scrollView.get(); view && view->pressed())
            view->onPress(false, event);
        if (CustomCenterChild* pages = centerChild.get()) {
            if (lastDelta.x > 0)
                pages->previousPage();
            else
                pages->nextPage();
        }
    }
    // Cleared after short swipes too, or their remainder would add to the next one.
    lastDelta = Vec2(0);
}

void ScrollWithButton::describe(Type<ScrollWithButton>& type) {
    type.field("scrollBar", &ScrollWithButton::scrollBar).field("scrollPerSecond", &ScrollWithButton::scrollPerSecond);
}
ORVEX_TYPE(ScrollWithButton, Component);

void ScrollWithButton::onPress(bool down, const PointerEvent&) {
    // Stopping on a press as well as on a release keeps a repeated press from leaving two loops
    // that both move the bar.
    stopRoutine(scrolling);
    if (down)
        scrolling = startRoutine(scroll());
}

Routine ScrollWithButton::scroll() {
    // Has no end of its own; onPress() stops it. The first step comes a frame after the press.
    while (true) {
        co_await nextFrame();
        // Scaled by the frame time, so the speed does not depend on the frame rate: at 0.1 a
        // second, a frame of 0.02 seconds moves the bar by 0.002. The clamp holds it between 0 and
        // 1.
        if (ScrollBar* bar = scrollBar.get())
            bar->setValue(clamp01(bar->value() + scrollPerSecond * frameClock().deltaTime));
    }
}

} // namespace orvex
