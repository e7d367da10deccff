/*
 * Builds small node trees, changes their widgets, activation or pointer input, and reads back
 * depths, texts and counters. The tests on `ShellWidgets` put nodes together in code, while those
 * on `SceneWidgets` go through `load`, which parses scene text held in memory and runs one frame
 * before handing back the root. Effects that belong to a frame are checked only after `frames()`,
 * and checks with no frame in between show that the effect comes within the call itself.
 */
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/draw/Fakes.h"
#include "engine/draw/GlyphCache.h"
#include "engine/input/InputSystem.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "net/connection/ConnectManager.h"
#include "shell/scenes/SceneManageState.h"
#include "shell/widgets/CountLabel.h"
#include "shell/widgets/NimoWidgetTool.h"
#include "shell/widgets/SceneHelpers.h"

#include <gmock/gmock.h>

namespace orvex {

/// Counts the scene's calls.
class WidgetCalls : public Component {
public:
    // The scene text in a later test binds to this action as "WidgetCalls.hit", so the string must
    // match what is written there.
    static void describe(Type<WidgetCalls>& type) { type.action("hit", &WidgetCalls::hit); }
    void hit() { ++hits; }
    int hits = 0;
};
ORVEX_TYPE(WidgetCalls, Component);

namespace {

class ShellWidgets : public testing::Fresh {};

TEST_F(ShellWidgets, ACountOverNoTimeLandsAtOnceAndFinishesOnTheNextFrame) {
    Node& root = world().createRoot("seat");
    Label& label = root.add<Label>();
    CountLabel& count = root.add<CountLabel>();
    int done = 0;
    count.setOnCompleTe([&] { ++done; });

    // With a time of 0 the text changes inside the call, but the callback waits for a frame. The
    // checks on both sides of `frames()` tell the two apart.
    count.count(1000, 2000, 0);
    EXPECT_EQ(label.text(), "2.000");
    EXPECT_EQ(done, 0);
    frames();
    EXPECT_EQ(label.text(), "2.000");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(count.counting());
}

TEST_F(ShellWidgets, ACountShowsItsProgressAndEndsOnTheExactAmount) {
    Node& root = world().createRoot("bet");
    Label& label = root.add<Label>();
    CountLabel& count = root.add<CountLabel>();
    count.count(0, 10000, 2);
    // Four frames of 0.25 make 1 second of the 2, so half of 10000 shows, grouped with a dot.
    frames(4, 0.25f);
    EXPECT_EQ(label.text(), "5.000");
    // An amount past what a float or 32 bits hold lands exactly.
    count.count(0, 9'007'199'254'740'993, 1);
    // Five quarters make 1.25 seconds, past the 1 second asked for, so the count must have stopped
    // at its end. The amount is 2^53 + 1, which a double cannot hold either: the last text has to
    // come from the integer itself.
    frames(5, 0.25f);
    EXPECT_EQ(label.text(), "9.007.199.254.740.993");
}

/// The depths of the widgets on the children of `parent`, in child order.
std::vector<int> depths(const Node& parent) {
    std::vector<int> found;
    for (const Node* child : parent.children())
        found.push_back(child->get<Widget>()->depth());
    return found;
}

// Names start again at "w0" on every call, so look a child up from its own parent when several
// parents were filled this way.
Node& widgets(Node& parent, std::initializer_list<int> depths) {
    int i = 0;
    for (int depth : depths)
        parent.addChild("w" + std::to_string(i++)).add<Sprite>().setDepth(depth);
    return parent;
}

TEST_F(ShellWidgets, RenumberedDepthsKeepTheirOrderAndTheirTies) {
    struct Case {
        std::vector<int> old;
        int start;
        std::vector<int> renumbered;
    };
    // Distinct depths are ranked and numbered upwards from `start`, which closes gaps. In the
    // second case -4, 9 and 50 become 0, 1 and 2, so both widgets at 50 get 2. The list itself
    // keeps its order, and an empty one is accepted.
    for (const Case& c : {Case{{3, 3, 7}, 10, {10, 10, 11}}, Case{{50, -4, 50, 9}, 0, {2, 0, 2, 1}}, Case{{}, 5, {}}}) {
        Node& root = world().createRoot("list");
        std::vector<Widget*> list;
        for (int depth : c.old) {
            list.push_back(&root.addChild("w").add<Sprite>());
            list.back()->setDepth(depth);
        }
        NimoWidgetTool::NormalizeWidgetDepths(list, c.start);
        std::vector<int> got;
        for (const Widget* widget : list)
            got.push_back(widget->depth());
        EXPECT_EQ(got, c.renumbered);
        root.destroyImmediate();
    }
}

TEST_F(ShellWidgets, ASubtreeComesForwardAndGoesBackAmongItsPanelsWidgets) {
    Node& root = world().createRoot("ui");
    root.add<Panel>();
    // Under a widget at depth 4 the renumbering starts at 5; a hidden widget counts too.
    Node& card = root.addChild("card");
    card.add<Sprite>().setDepth(4);
    widgets(card, {2, 6, 9});
    card.find("w2")->setActive(false);
    // `w0` goes from 2 past the hidden `w2` at 9. The order is then w1, w2, w0, which the
    // renumbering turns into 5, 6, 7.
    NimoWidgetTool::BringForwardInActive(*card.find("w0"));
    EXPECT_EQ(depths(card), (std::vector<int>{7, 5, 6})) << "brought past the others, then renumbered from 5";
    // Going back puts `w0` below its siblings again, but the old depths 2, 6, 9 do not return: the
    // numbers stay packed from 5.
    NimoWidgetTool::BringBackInActive(*card.find("w0"));
    EXPECT_EQ(depths(card), (std::vector<int>{5, 6, 7}));

    Node& row = root.addChild("row");
    widgets(row, {1, 2, 3});
    // Taken before the next line adds a second "w0" beneath it, while the name still has one
    // meaning under `row`.
    Node& top = *row.find("w0");
    widgets(top, {0});
    // The subtree holds depths 1 and 0 and moves as a block: its lowest lands on 7 + 1, so 0
    // becomes 8 and 1 becomes 9.
    NimoWidgetTool::BringToFront(top);
    // The deepest other widget the panel draws is the card's at 7.
    EXPECT_EQ(top.find("w0")->get<Widget>()->depth(), 8) << "with its children, above every other";
    EXPECT_EQ(top.get<Widget>()->depth(), 9);
    // Here the highest of the block lands just under the lowest other widget: 9 becomes 2 - 1 = 1,
    // and the child keeps its distance at 0.
    NimoWidgetTool::PushToBack(top);
    EXPECT_EQ(top.get<Widget>()->depth(), 1) << "below the lowest other, the row's 2";
    EXPECT_EQ(top.find("w0")->get<Widget>()->depth(), 0);

    // A subtree with a panel of its own moves among the panels.
    Node& box = world().createRoot("box");
    box.add<Panel>().setDepth(-3);
    // The other panel is at 0, so this one goes from -3 to 1 and the other is left alone.
    NimoWidgetTool::BringToFront(box);
    EXPECT_EQ(box.get<Panel>()->depth(), 1);
    EXPECT_EQ(root.get<Panel>()->depth(), 0);
}

/// Notes the links the app opens.
class NotedLinks : public LinkOpener {
public:
    bool open(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class SceneWidgets : public ShellWidgets {
protected:
    // Each call overwrites the same file entry, so a test can load several scenes in turn. A text
    // that does not load throws with the first error, and only the first root of the scene joins
    // the world.
    Node& load(std::string_view text) {
        files.files["scenes/widgets.xml"] = std::string(text);
        SceneFiles scenes(files);
        std::vector<SceneError> errors;
        auto roots = scenes.loadScene("widgets", errors);
        if (!roots)
            throw std::runtime_error(errors.front().text());
        Node& root = world().addRoot(std::move((*roots)[0]));
        frames();
        return root;
    }
    MemorySource files;
};

TEST_F(SceneWidgets, AFigureTakesItsThemesLook) {
    // Theme 7 has no `anim7` in the scene and falls back to the look of theme 0.
    for (const auto& [theme, look] :
         std::vector<std::pair<int, std::string>>{{0, "plain"}, {1, "snow"}, {2, "tet"}, {7, "plain"}}) {
        // Set before the load, so that the controller finds the theme in place when it first runs.
        ConnectManager::Instance().nThemeId = theme;
        Node& root = load(R"xml(<scene><node name="tourn">
  <EventAnimController AnimObj="anim" anim0="plain" anim1="snow" anim2="tet"/>
  <node name="anim"><node name="plain" active="false"/><node name="snow" active="false"/><node name="tet"/></node>
</node></scene>)xml");
        // "tet" starts active and the other two hidden, so the controller has to switch nodes off
        // as well as on to pass.
        for (const Node* child : root.find("anim")->children())
            EXPECT_EQ(child->activeSelf(), child->name() == look) << theme << " " << child->name();
        root.destroyImmediate();
    }
}

TEST_F(SceneWidgets, SmallHelpersDoWhatTheSceneBinds) {
    Node& root = load(R"xml(<scene><node name="ui">
  <Panel/>
  <LabelManager>
    <listSwap><item fontA="Roboto" fontB="Noto"/><item fontA="Roboto" fontB="Dejavu"/></listSwap>
  </LabelManager>
  <node name="glow" active="false"><GlowBehavior countMarkDirty="3"/></node>
  <node name="hook"><RenderBindingAlpha target="../a"/></node>
  <node name="a"><Sprite/></node>
  <node name="b"><Sprite/></node>
  <node name="back"><ButtonScript/></node>
  <node name="marker"><ReplaceString/></node>
</node></scene>)xml");
    const LabelManager& fonts = *root.get<LabelManager>();
    EXPECT_EQ(fonts.findFont("Roboto"), "Noto") << "the first pair wins";
    EXPECT_EQ(fonts.findFont("Arial"), std::nullopt);

    SceneManageState& switcher = SceneManageState::Instance();
    // `countMarkDirty` is 3, so showing the node adds 3 users and hiding it takes 3 away. A second
    // show gives 3 again, not 6.
    root.find("glow")->setActive(true);
    EXPECT_EQ(switcher.glowUsers(), 3);
    root.find("glow")->setActive(false);
    root.find("glow")->setActive(true);
    EXPECT_EQ(switcher.glowUsers(), 3) << "counted out in full before counting in again";
    root.find("glow")->setActive(false);
    EXPECT_EQ(switcher.glowUsers(), 0);

    RenderBindingAlpha& hook = *root.find("hook")->get<RenderBindingAlpha>();
    root.find("a")->get<Widget>()->setAlpha(0.5f);
    EXPECT_EQ(hook.refreshes(), 1);
    // Changing the target does not count as a refresh, nor does the later change on "a", so the
    // number stays at 1 until "b" changes.
    hook.setTarget(root.find("b")->get<Widget>());
    root.find("a")->get<Widget>()->setAlpha(0.2f);
    EXPECT_EQ(hook.refreshes(), 1) << "the hook left the first widget";
    root.find("b")->get<Widget>()->setAlpha(0.2f);
    EXPECT_EQ(hook.refreshes(), 2);
}

TEST_F(SceneWidgets, ABoxRunsItsBindingsEachTimeItShows) {
    Node& root = load(R"xml(<scene><node name="ui">
  <WidgetCalls/>
  <node name="box" active="false"><OnEnableWidget events="WidgetCalls.hit;WidgetCalls.hit"/></node>
</node></scene>)xml");
    Node& box = *root.find("box");
    box.setActive(true);
    box.setActive(false);
    box.setActive(true);
    // Two bindings times two shows make 4. The box starts hidden, so loading the scene adds
    // nothing.
    EXPECT_EQ(root.get<WidgetCalls>()->hits, 4);
}

TEST_F(SceneWidgets, APressBringsItsObjectForwardAndAFreshBoxComesForwardOnce) {
    Node& root = load(R"xml(<scene><node name="ui">
  <UIRoot/><Panel/>
  <node name="a"><Sprite size="100 100" depth="5"/></node>
  <node name="b" active="false"><Sprite size="100 100" depth="1"/><DepthWidgetController isPressBringToFrontEnable="true"/></node>
  <node name="c" at="300 0">
    <Sprite size="100 100" depth="0"/><Collider/>
    <DepthWidgetController isPressBringToFront="true" _objectBringToFront="."/>
  </node>
</node></scene>)xml");
    Node& b = *root.find("b");
    // The node starts hidden, so its first late frame comes only after this. It then rises from 1
    // to above the 5 of "a".
    b.setActive(true);
    frames();
    EXPECT_GT(b.get<Widget>()->depth(), 5);
    b.get<Widget>()->setDepth(0);
    frames();
    EXPECT_EQ(b.get<Widget>()->depth(), 0) << "only on the first late frame";

    // The point is the middle of "c", which sits at 300 0. The press alone is enough: no release
    // follows.
    inputSystem().pointerDown(0, Vec2(300, 0));
    frames();
    EXPECT_GT(root.find("c")->get<Widget>()->depth(), 5);
}

TEST_F(SceneWidgets, ATapOnALabelsLinkOpensIt) {
    // The link's place depends on glyph widths, so the fake glyphs go in before the label is
    // loaded.
    setGlyphSource(std::make_shared<testing::FakeGlyphs>());
    auto& links = services().links.install<NotedLinks>();
    Node& root = load(R"xml(<scene><node name="ui">
  <UIRoot/>
  <node name="rules">
    <Label size="400 40" align="left" verticalAlign="middle" markup="true" fontSize="20" text="[url=https://orvex.example/luat]LUẬT CHƠI[/url]"/>
    <Collider/><LabelClick/>
  </node>
</node></scene>)xml");
    (void)root;
    // The label is 400 wide around 0 and aligned left, so its text starts at -200 and this point
    // is 10 inside it. Press and release both arrive before one frame and still make a tap. The
    // later point at 190 lies past the end of the text.
    inputSystem().pointerDown(0, Vec2(-190, 0));
    inputSystem().pointerUp(0, Vec2(-190, 0));
    frames();
    EXPECT_THAT(links.opened, ::testing::ElementsAre("https://orvex.example/luat"));
    inputSystem().pointerDown(0, Vec2(190, 0));
    inputSystem().pointerUp(0, Vec2(190, 0));
    frames();
    EXPECT_EQ(links.opened.size(), 1u) << "beside the link nothing opens";
}

} // namespace
} // namespace orvex
