/*
 * Drives a page bar, a swiped carousel and a hold-to-scroll button through whole frames, and
 * checks what they report and where their nodes end up. The fixtures Paging and Pages build the
 * widgets in code, while two tests load theirs from scene text held in memory. Input goes in as
 * pointer events or direct calls, frames let it take effect, and the results are read from the
 * widgets and from a PageListener that logs calls in order.
 */
#include "support/Calls.h"
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/types/SceneFile.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/visual/CustomCenterChild.h"
#include "ui/visual/PageController.h"

#include <gmock/gmock.h>

namespace orvex {

/// Hears what the paging parts report.
class PageListener : public Component {
public:
    // Handler texts such as "PageListener.more" are matched against these names, so renaming an
    // action means changing the call() strings and the scene texts too.
    static void describe(Type<PageListener>& type) {
        type.action("page", &PageListener::page)
            .action("more", &PageListener::more)
            .action("centred", &PageListener::centred)
            .action("up", &PageListener::up)
            .action("down", &PageListener::down);
    }
    void page(int p) { pages.push_back(p); }
    void more(int p) { marked.push_back(p); }
    void centred(Ref<Node> node) { centredOn.push_back(node ? node->name() : "none"); }
    void up() { ++ups; }
    void down() { ++downs; }

    // Repeats are kept, so an exact match on pages also proves that no page was reported twice.
    std::vector<int> pages, marked;
    std::vector<std::string> centredOn;
    int ups = 0, downs = 0;
};
ORVEX_TYPE(PageListener, Component);

namespace {

using ::testing::ElementsAre;

using testing::call;

// Five slots and four turning buttons on one bar. The helpers take a slot position from 0 to 4,
// which differs from the page number as soon as the window has moved.
class Paging : public testing::Fresh {
protected:
    // The bar stays inactive until slots, buttons and _eventOnChoosePage are in place. Page 0 is
    // already reported by the end of this constructor, so a handler set after the activation would
    // miss it.
    Paging() {
        root.add<UIRoot>();
        listener = &root.add<PageListener>();
        barNode.setActive(false);
        for (int i = 0; i < 5; ++i) {
            Node& slot = barNode.addChild(fmt::format("slot{}", i));
            slot.add<Sprite>().setSize({50, 40});
            slot.add<Collider>();
            slot.add<Button>();
            auto& element = slot.add<PageElement>();
            element._listEventTurnMore = {call("PageListener.more")};
            bar.pages.emplace_back(&element);
        }
        for (const char* name : {"first", "previous", "next", "last"}) {
            Node& button = barNode.addChild(name);
            button.add<Sprite>().setSize({50, 40});
            button.add<Collider>();
            buttons.push_back(&button.add<Button>());
        }
        // Only previous and next get click handlers here. First and last are handed to the bar as
        // fields alone, and the tests expect taps on them to turn pages just the same.
        bar._btnFirst = buttons[0];
        bar._btnPrevious = buttons[1];
        bar._btnNext = buttons[2];
        bar._btnLast = buttons[3];
        buttons[1]->click = {call("PageController.previousPage")};
        buttons[2]->click = {call("PageController.nextPage")};
        bar.distance = 60;
        bar._eventOnChoosePage = call("PageListener.page");
        barNode.setActive(true);
        frames();
    }

    PageElement& slot(int i) const { return *bar.pages[std::size_t(i)]; }
    std::vector<int> shownPages() const {
        std::vector<int> shown;
        for (const auto& element : bar.pages)
            if (element->node().activeSelf())
                shown.push_back(element->Index());
        return shown;
    }
    // Gives -1 when no slot is chosen, so a test that expects a slot also fails if the choice is
    // lost.
    int chosenSlot() const {
        for (int i = 0; i < 5; ++i)
            if (slot(i).chosen())
                return i;
        return -1;
    }
    // Press and release fall on the same point, converted from the node's world position to canvas
    // units. The node must already be laid out, and the closing frames let the turn take effect
    // before it is read.
    void tap(const Node& node) {
        const Vec2 at = Canvas::worldToCanvas(node.position());
        inputSystem().pointerDown(0, at);
        inputSystem().pointerUp(0, at);
        frames();
    }

    Node& root = world().createRoot("ui");
    PageListener* listener = nullptr;
    Node& barNode = root.addChild("bar");
    PageController& bar = barNode.add<PageController>();
    std::vector<Button*> buttons;
};

// With five slots the window starts at the chosen page - 3, held between 0 and the page count - 5,
// so one page stays visible after the chosen one. Page 7 of 20 gives a start of 4 and sits in slot
// 3.
TEST_F(Paging, TheChosenPageStaysNearTheWindowsEnd) {
    EXPECT_THAT(listener->pages, ElementsAre(0)) << "one page, the first chosen, before the first frame";
    // Setting the page count reports nothing by itself: the list checked after the taps holds just
    // one 0.
    bar.setTotalPage(20);
    EXPECT_THAT(shownPages(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_FALSE(buttons[0]->node().activeSelf());
    EXPECT_TRUE(buttons[3]->node().activeSelf());
    for (int i = 0; i < 7; ++i)
        tap(buttons[2]->node()); // next
    EXPECT_THAT(listener->pages, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(shownPages(), ElementsAre(4, 5, 6, 7, 8));
    EXPECT_EQ(chosenSlot(), 3);
    EXPECT_EQ(bar.currentPage(), 7);
    listener->marked.clear();
    bar.resort();
    EXPECT_THAT(listener->marked, ElementsAre(4, 8)) << "both ends have more beyond them";
    EXPECT_TRUE(buttons[0]->node().activeSelf());
    EXPECT_TRUE(buttons[3]->node().activeSelf());

    // Slots and buttons are laid out around the middle.
    EXPECT_FLOAT_EQ(slot(0).node().localPosition().x, -120);
    // The five slots take up 5 x 60 = 300, half of it 150. One step of 60 further out is 210 for
    // previous, two steps are 270 for first and last.
    EXPECT_FLOAT_EQ(buttons[1]->node().localPosition().x, -210);
    EXPECT_FLOAT_EQ(buttons[0]->node().localPosition().x, -270);
    EXPECT_FLOAT_EQ(buttons[3]->node().localPosition().x, 270);

    // The window starts at 4, so slot 1 stands for page 5. Keeping 5 in slot 3 moves the start
    // back to 5 - 3 = 2.
    tap(slot(1).node()); // page 5
    EXPECT_EQ(listener->pages.back(), 5);
    EXPECT_THAT(shownPages(), ElementsAre(2, 3, 4, 5, 6));
    // 19 - 3 = 16 would leave the fifth slot without a page, so the start is held at 20 - 5 = 15
    // and the chosen page moves into slot 4.
    tap(buttons[3]->node()); // last
    EXPECT_EQ(listener->pages.back(), 19);
    EXPECT_THAT(shownPages(), ElementsAre(15, 16, 17, 18, 19));
    EXPECT_EQ(chosenSlot(), 4);
    EXPECT_FALSE(buttons[3]->node().activeSelf());
    tap(buttons[1]->node()); // previous
    EXPECT_EQ(listener->pages.back(), 18);
    tap(buttons[0]->node()); // first
    EXPECT_EQ(listener->pages.back(), 0);
    EXPECT_THAT(shownPages(), ElementsAre(0, 1, 2, 3, 4));
}

// Slots 3 and 4 have no page and are hidden, and the size counts the shown ones: 3 x 60 = 180. The
// window holds all the pages, so neither end button appears.
TEST_F(Paging, FewerPagesThanSlots) {
    bar.setTotalPage(3);
    EXPECT_THAT(shownPages(), ElementsAre(0, 1, 2));
    EXPECT_FLOAT_EQ(bar.TotalSize(), 180);
    bar.lastPage();
    EXPECT_EQ(listener->pages.back(), 2);
    EXPECT_EQ(chosenSlot(), 2);
    EXPECT_THAT(shownPages(), ElementsAre(0, 1, 2));
    EXPECT_FALSE(buttons[0]->node().activeSelf());
    EXPECT_FALSE(buttons[3]->node().activeSelf());

    bar.firstPage();
    bar.setTotalPage(0);
    EXPECT_TRUE(shownPages().empty());
    EXPECT_FALSE(buttons[0]->node().activeSelf());
    EXPECT_FALSE(buttons[3]->node().activeSelf());
}

// Slot 2 shows at least page 2, so a copy whose number had fallen back to 0 would be noticed.
TEST_F(Paging, ACopiedSlotKeepsItsNumberAndRaisesNothingWhileCopied) {
    bar.setTotalPage(9);
    bar.chooseIndexPage(3);
    PageElement& original = slot(2);
    // The listener sits on the slot itself, so the clone has one too, and both can be checked for
    // calls.
    auto& heard = original.node().add<PageListener>();
    original._listEventUpdateIndex = {call("PageListener.page")};
    // A slot template is instantiated by copying: its handlers would reach components whose fields are not
    // copied yet.
    auto copy = original.node().clone();
    EXPECT_TRUE(copy->get<PageListener>()->pages.empty());
    EXPECT_EQ(copy->get<PageElement>()->Index(), original.Index());
    EXPECT_TRUE(heard.pages.empty());
}

TEST_F(Paging, NothingBeyondTheSlotsOrThePagesIsRead) {
    bar.setTotalPage(3);
    bar.chooseIndexPage(1);
    const auto heard = listener->pages;
    for (int index : {-1, 5, 99, 3, 4}) // outside the bar, or slots that show no page
        bar.chooseIndexPage(index);
    EXPECT_EQ(listener->pages, heard);
    EXPECT_EQ(chosenSlot(), 1);

    bar.lastPage();
    bar.nextPage();
    bar.nextPage();
    EXPECT_EQ(listener->pages.back(), 2) << "no page beyond the last";
    EXPECT_EQ(bar.currentPage(), 2);
    bar.firstPage();
    bar.previousPage();
    EXPECT_EQ(listener->pages.back(), 0);
    EXPECT_EQ(bar.CurrentIndex(), 0);

    // With nothing kept after the chosen page, next still moves the window on.
    bar.offsetNext = 0;
    // The chosen page may now sit in the very last slot, so going from page 4 to 5 must shift the
    // window although no slot shows page 5 yet. After seven turns the start is 8 - 5 = 3.
    bar.setTotalPage(8);
    for (int i = 0; i < 7; ++i)
        bar.nextPage();
    EXPECT_EQ(listener->pages.back(), 7);
    EXPECT_THAT(shownPages(), ElementsAre(3, 4, 5, 6, 7));
    // With no pages left, turning does nothing: the last report is still the 7 from before.
    bar.setTotalPage(0);
    bar.lastPage();
    bar.nextPage();
    EXPECT_EQ(listener->pages.back(), 7);
}

/// Three pages 400 apart in a view 400 wide that moves across; a swipe on any page turns them.
class Pages : public testing::Fresh {
protected:
    // The view stays inactive until its pages and handlers exist, as the lower end is reported at
    // creation.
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
    // Ends when the view neither springs nor moves, or after 300 rounds, so a view that never
    // rests fails an expectation instead of hanging the run. The last frames() runs even if the
    // view was at rest from the start.
    void settle() {
        for (int i = 0; i < 300 && (view.springing() || view.velocity() != Vec2(0)); ++i)
            frames();
        frames();
    }
    // Drags in ten steps with frames between, then releases at dx. A negative dx pulls the content
    // left, which brings in the next page.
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
    // From page 1 the first call reaches page 2; the second has nowhere to go and does not report
    // the end again.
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

// Two limits are told apart here: a swipe turns the page from 0.3 x 500 = 150, while the nearest
// page changes only at half a page, 200. The 180 lies between them, so the turn must come from the
// swipe.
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
    // A frame of no time takes in the press. The next 180 frames make 3 seconds, which move the
    // value from 0.2 to 0.5, or 0.1 a second; the 60 frames after the release must add nothing.
    frames(1, 0);
    frames(180, 1.0f / 60);
    inputSystem().pointerUp(0, {0, -300});
    frames(60, 1.0f / 60);
    EXPECT_NEAR(bar.value(), 0.5f, 1e-3);
}

// The names in pages are resolved to the nodes below, in slot order. None of the four turning
// buttons is declared, and the bar must work without them.
TEST_F(Paging, ScenesDeclareAPageBar) {
    MemorySource files;
    files.files["scenes/mail.xml"] = R"xml(<scene>
  <node name="ui"><UIRoot/><PageListener/>
    <node name="pages"><PageController pages="p0;p1;p2" distance="70" offsetNext="1"
        _eventOnChoosePage="PageListener.page"/>
      <node name="p0"><Sprite size="60 40"/><Collider/><Button/><PageElement _listEventTurnMore="PageListener.more"/></node>
      <node name="p1"><Sprite size="60 40"/><Collider/><Button/><PageElement/></node>
      <node name="p2"><Sprite size="60 40"/><Collider/><Button/><PageElement/></node>
    </node>
  </node>
</scene>)xml";
    std::vector<SceneError> errors;
    auto roots = SceneFiles(files).loadScene("mail", errors);
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    root.setActive(false);
    Node& ui = world().addRoot(std::move((*roots)[0]));
    frames();
    auto& pageBar = *ui.find("pages")->get<PageController>();
    pageBar.setTotalPage(9);
    // Page 0 was reported on opening, and this adds page 2. With one page kept after it, 2 goes
    // into the middle of three slots and the window starts at 1; the first slot lies one step of
    // 70 left of the middle.
    pageBar.chooseIndexPage(2);
    EXPECT_THAT(ui.get<PageListener>()->pages, ElementsAre(0, 2));
    EXPECT_EQ(pageBar.StartPage(), 1);
    EXPECT_FLOAT_EQ(ui.find("pages/p0")->localPosition().x, -70);
}

TEST(PagesScene, ACarouselFromASceneFileTurnsAndHoldsItsEnds) {
    // No fixture is used, so the test calls endRun() itself, before it touches the world and after
    // it is done.
    endRun();
    MemorySource files;
    files.files["scenes/carousel.xml"] = R"xml(<scene>
  <node name="ui"><UIRoot/><PageListener/>
    <node name="view"><Panel clipping="true" clipSize="400 300"/><ScrollView movement="horizontal" inertia="false"/>
      <node name="content"><CenterOnChild/><CustomCenterChild intialPage="1" onLimitUp="PageListener.up"/>
        <node name="page0"><Sprite size="400 300"/><Collider/><CustomDragPage threshHoldRelativeWithPanel="0.3"/><DragScrollView/></node>
        <node name="page1" at="400 0"><Sprite size="400 300"/><Collider/><CustomDragPage/><DragScrollView/></node>
      </node>
    </node>
    <node name="track" at="0 -200"><Sprite size="300 10"/><ScrollBar vertical="false"/></node>
    <node name="hold" at="0 -300"><Sprite size="60 60"/><Collider/><ScrollWithButton scrollBar="../track"/></node>
  </node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("carousel", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& ui = world().addRoot(std::move((*roots)[0]));
    for (int i = 0; i < 300; ++i)
        world().frame(1.0f / 60);
    auto& pages = *ui.find("view/content")->get<CustomCenterChild>();
    EXPECT_EQ(pages.CurrentPage(), 1) << "it opens on its first page as set";
    EXPECT_EQ(pages.centeredObject(), ui.find("view/content/page1"));
    EXPECT_EQ(ui.get<PageListener>()->ups, 1) << "the last page is the upper end";
    pages.nextPage();
    EXPECT_EQ(pages.CurrentPage(), 1) << "no page beyond the last";

    auto& bar = *ui.find("track")->get<ScrollBar>();
    // The value is compared with its own start, so the check holds at any scrolling speed above
    // zero.
    const float before = bar.value();
    inputSystem().pointerDown(0, {0, -300});
    for (int i = 0; i < 30; ++i)
        world().frame(1.0f / 60);
    inputSystem().pointerUp(0, {0, -300});
    world().frame(1.0f / 60);
    EXPECT_GT(bar.value(), before) << "held, the button scrolls the bar";
    endRun();
}

} // namespace
} // namespace orvex
