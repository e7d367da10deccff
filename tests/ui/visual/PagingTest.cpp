#include "support/Calls.h"
#include "support/Fresh.h"

#include "engine/core/World.h"
#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/visual/CustomCenterChild.h"

#include <gmock/gmock.h>

namespace orvex {

/// Hears what the paging parts report.
class PageListener : public Component {
public:
    static void describe(Type<PageListener>& type) {
        type.action("centred", &PageListener::centred)
            .action("up", &PageListener::up)
            .action("down", &PageListener::down);
    }
    void centred(Ref<Node> node) { centredOn.push_back(node ? node->name() : "none"); }
    void up() { ++ups; }
    void down() { ++downs; }

    std::vector<std::string> centredOn;
    int ups = 0, downs = 0;
};
ORVEX_TYPE(PageListener, Component);

namespace {

using ::testing::ElementsAre;

using testing::call;

/// Three pages 400 apart in a view 400 wide that moves across; a swipe on any page turns them.
class Pages : public testing::Fresh {
protected:
    Pages() {
        root.add<UIRoot>();
        listener = &root.add<PageListener>();
        viewNode.setActive(false);
        panel.clipping = true;
        panel.clipSize = {400, 300};
        view.movement = ScrollMovement::Horizontal;
        view.inertia = false;
        for (int i = 0; i < 3; ++i) {
            Node& page = content.addChild(fmt::format("page{}", i));
            page.setLocalPosition(Vec2{400.0f * float(i), 0});
            page.add<Sprite>().setSize({400, 300});
            page.add<Collider>();
            // It hears the release before the view does; its threshold is 0.3 x the diagonal of 500.
            page.add<CustomDragPage>().threshHoldRelativeWithPanel = 0.3f;
            page.add<DragScrollView>();
        }
        content.add<CenterOnChild>();
        pages = &content.add<CustomCenterChild>();
        pages->onCenterEvent = {call("PageListener.centred")};
        pages->onLimitUp = {call("PageListener.up")};
        pages->onLimitDown = {call("PageListener.down")};
        viewNode.setActive(true);
        settle();
    }

    /// The page in the middle of the window: the content's x offset in pages.
    float centredPage() const { return -(content.position().x * Canvas::unitsPerWorldUnit) / 400; }
    void settle() {
        for (int i = 0; i < 300 && (view.springing() || view.velocity() != Vec2(0)); ++i)
            frames();
        frames();
    }
    void swipe(float dx) {
        inputSystem().pointerDown(0, {0, 0});
        frames();
        for (int i = 1; i <= 10; ++i) {
            inputSystem().pointerMove(0, {dx * float(i) / 10, 0});
            frames();
        }
        inputSystem().pointerUp(0, {dx, 0});
        frames();
        settle();
    }

    Node& root = world().createRoot("ui");
    PageListener* listener = nullptr;
    Node& viewNode = root.addChild("view");
    Panel& panel = viewNode.add<Panel>();
    ScrollView& view = viewNode.add<ScrollView>();
    Node& content = viewNode.addChild("content");
    CustomCenterChild* pages = nullptr;
};

TEST_F(Pages, PagesAreSprungIntoTheMiddleAndTheEndsReported) {
    EXPECT_EQ(listener->downs, 1) << "the first page at creation";
    EXPECT_NEAR(centredPage(), 0, 1e-2);
    pages->nextPage();
    settle();
    EXPECT_NEAR(centredPage(), 1, 1e-2);
    pages->nextPage();
    pages->nextPage();
    settle();
    EXPECT_EQ(pages->CurrentPage(), 2) << "no page beyond the last";
    EXPECT_EQ(listener->ups, 1);
    EXPECT_NEAR(centredPage(), 2, 1e-2);
    EXPECT_EQ(listener->centredOn.back(), "page2");
    EXPECT_EQ(pages->centeredObject(), content.child(2));
    pages->setCurrentPage(0);
    settle();
    EXPECT_NEAR(centredPage(), 0, 1e-2);
}

TEST_F(Pages, ASwipeLongerThanTheThresholdTurnsOnePage) {
    swipe(-120); // 0.24 of the diagonal
    EXPECT_EQ(pages->CurrentPage(), 0);
    EXPECT_NEAR(centredPage(), 0, 1e-2) << "the view springs back to the page";
    swipe(-180); // short of half a page, so the page nearest the middle is still the first
    EXPECT_EQ(pages->CurrentPage(), 1);
    EXPECT_NEAR(centredPage(), 1, 1e-2);
    swipe(180);
    EXPECT_EQ(pages->CurrentPage(), 0);
    EXPECT_NEAR(centredPage(), 0, 1e-2);
}

TEST_F(Pages, HoldingAButtonScrollsTheBar) {
    Node& track = root.addChild("track");
    track.add<Sprite>().setSize({300, 10});
    auto& bar = track.add<ScrollBar>();
    bar.vertical = false;
    bar.setValue(0.2f);
    Node& hold = root.addChild("hold");
    hold.setLocalPosition(Vec2{0, -300});
    hold.add<Sprite>().setSize({60, 60});
    hold.add<Collider>();
    auto& scroll = hold.add<ScrollWithButton>();
    scroll.scrollBar = &bar;
    inputSystem().pointerDown(0, {0, -300});
    frames(1, 0);
    frames(180, 1.0f / 60);
    inputSystem().pointerUp(0, {0, -300});
    frames(60, 1.0f / 60);
    EXPECT_NEAR(bar.value(), 0.5f, 1e-3);
}

} // namespace
} // namespace orvex
