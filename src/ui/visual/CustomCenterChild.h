#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/ActionCall.h"

#include <vector>

namespace orvex {

class CenterOnChild;
class Node;
class ScrollBar;
class ScrollView;
template <class>
class Type;

/// An event list whose handlers take one scene node (a `Ref<Node>` argument).
using EventSceneNode = std::vector<ActionCall>;

/// Pages are the children of this node, inside a scroll view: the current page is sprung into the middle of the
/// view, and the ends are reported (`onLimitDown` on the first page, `onLimitUp` on the last, `onNormal` at every
/// change). Works with the `CenterOnChild` on the same node, whose centring after a free drag it reports too.
class CustomCenterChild : public Component {
public:
    static void describe(Type<CustomCenterChild>& type);

    void nextPage();
    void previousPage();
    /// Expects a page between 0 and the child count minus 1.
    void setCurrentPage(int page);
    /// Centres the current page.
    void updatePage();
    /// Springs the view so that `target` comes to `panelCenter` (a world point), on the axes it moves along.
    void CenterOn(Node* target, Vec3 panelCenter);

    [[nodiscard]] int CurrentPage() const { return currentPage; }
    [[nodiscard]] CenterOnChild* GetCenterOnChild();
    [[nodiscard]] Node* centeredObject() const { return mCenteredObject.get(); }

    int intialPage = 0;
    EventSceneNode onCenterEvent;
    std::vector<ActionCall> onLimitDown, onLimitUp, onNormal;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    virtual void onCenterMethod(Node* centered);

private:
    void pageChanged();

    Ref<CenterOnChild> _center;
    Ref<ScrollView> mScrollView;
    Ref<Node> mCenteredObject;
    int currentPage = 0;
    Subscription centring;
};

/// Turns the pages of the `CustomCenterChild` under a scroll view by swipes: one longer across than
/// `threshHoldRelativeWithPanel` times the view's diagonal turns one page, back for a swipe to the right.
class CustomDragPage : public Component, public PointerTarget {
public:
    static void describe(Type<CustomDragPage>& type);

    float threshHoldRelativeWithPanel = 0.5f;
    /// The nearest above when unset.
    Ref<ScrollView> scrollView;

    void onPress(bool down, const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

protected:
    void awake() override;

private:
    float threshHold = 0;
    Ref<CustomCenterChild> centerChild;
    bool mPressed = false;
    Vec2 lastDelta{0};
};

/// While its node is held, moves a scroll bar by `scrollPerSecond` of its range a second; negative scrolls back.
class ScrollWithButton : public Component, public PointerTarget {
public:
    static void describe(Type<ScrollWithButton>& type);

    Ref<ScrollBar> scrollBar;
    float scrollPerSecond = 0.1f;

    void onPress(bool down, const PointerEvent& event) override;

private:
    Routine scroll();

    RoutineHandle scrolling;
};

} // namespace orvex
