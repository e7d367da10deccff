/*
 * Loads scenes, templates and data files from memory and checks the objects they turn into. Small
 * records and components defined here describe their fields by name, and those names are the
 * attributes and elements in the XML. Loading builds the nodes, expands templates, and binds
 * references only after the whole file has been read; the tests then compare the bound pointers,
 * also after cloning. Faults are gathered as errors with file, line and cause. The last tests
 * cover data files, checks that keep nothing, and template parts that are changed in place.
 */
#include "support/Fresh.h"

#include "engine/types/ActionCall.h"
#include "engine/types/DataAsset.h"
#include "engine/types/SceneFile.h"
#include "engine/types/Type.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::HasSubstr;

struct Step : Record {
    float seconds = 0;
    // Describes only the fields that this type adds. A Fade still accepts seconds, because
    // inherited fields are found through the registered base.
    static void describe(Type<Step>& type) { type.field("seconds", &Step::seconds); }
};
ORVEX_TYPE(Step, Record);

struct Fade : Step {
    float to = 0;
    static void describe(Type<Fade>& type) { type.field("to", &Fade::to); }
};
ORVEX_TYPE(Fade, Step);

struct Margins {
    int left = 0, right = 0;
    static void describe(Type<Margins>& type) { type.field("left", &Margins::left).field("right", &Margins::right); }
};
// Naming the type as its own base marks a record without a base; its TypeInfo then returns null
// from base().
ORVEX_TYPE(Margins, Margins);

class Caption : public Component {
public:
    static void describe(Type<Caption>& type) {
        // Modifiers such as with() and required() apply to the field named just before them, so
        // here only lines is read-only. Inserting a field in between would move the mark to that
        // one.
        type.field("text", &Caption::text)
            .field("size", &Caption::size)
            .field("colour", &Caption::colour)
            .field("lines", &Caption::lines)
            .with(ReadOnlyAttribute{});
    }
    std::string text;
    /// Counted by the caption as it lays its text out.
    int lines = 0;
    Vec2 size{};
    Color colour;
};
ORVEX_TYPE(Caption, Component);

class Box : public Component {
public:
    static void describe(Type<Box>& type) {
        // An input left out of the file is a fault at load time, since the field is required. The
        // action makes submit callable from a scene as Box.submit(...).
        type.field("input", &Box::input)
            .required()
            .field("steps", &Box::steps)
            .field("margins", &Box::margins)
            .field("click", &Box::click)
            .action("submit", &Box::submit);
    }
    void submit(int times, std::string why) { submitted.emplace_back(fmt::format("{}x {}", times, why)); }

    Ref<Caption> input;
    // Each item can be any registered type derived from Step; the element name in the file, Fade
    // or Step, chooses it.
    std::vector<Poly<Step>> steps;
    Margins margins;
    std::vector<ActionCall> click;
    std::vector<std::string> submitted;
};
ORVEX_TYPE(Box, Component);

// A reference inside a record inside a list, so its address is not settled while the list is still
// growing.
struct Link {
    std::string label;
    Ref<Caption> to;
    static void describe(Type<Link>& type) { type.field("label", &Link::label).field("to", &Link::to); }
};
ORVEX_TYPE(Link, Link);

class Links : public Component {
public:
    static void describe(Type<Links>& type) { type.field("links", &Links::links); }
    std::vector<Link> links;
};
ORVEX_TYPE(Links, Component);

struct Pointer {
    Ref<Node> at;
    static void describe(Type<Pointer>& type) { type.field("at", &Pointer::at); }
};
ORVEX_TYPE(Pointer, Pointer);

class Pointers : public Component {
public:
    static void describe(Type<Pointers>& type) { type.field("list", &Pointers::list).field("one", &Pointers::one); }
    // Starts with two items, so a test can tell whether a loaded list replaces the default or is
    // added to it.
    std::vector<Pointer> list{Pointer{}, Pointer{}};
    Pointer one;
};
ORVEX_TYPE(Pointers, Component);

/// A record that points into the tree, as a widget's anchors do.
struct Aim {
    Ref<Caption> to;
    static void describe(Type<Aim>& type) { type.field("to", &Aim::to); }
};
ORVEX_TYPE(Aim, Aim);

// Holds one record directly and others in a list, because a template copy must remap the
// references in both.
class Linked : public Component {
public:
    static void describe(Type<Linked>& type) { type.field("link", &Linked::link).field("more", &Linked::more); }
    Aim link;
    std::vector<Aim> more;
};
ORVEX_TYPE(Linked, Component);

/// Notes what it saw once loaded: its own label, its reference, and the labels of the records inside it.
struct Told {
    std::string label;
    Ref<Caption> to;
    std::vector<Told> inner;
    std::vector<std::string> seen;
    static void describe(Type<Told>& type) {
        type.field("label", &Told::label).field("to", &Told::to).field("inner", &Told::inner);
    }
    // Runs after loading. It notes whether the reference is already bound, and how many notes each
    // inner record has: 1 if the inner one was told first, 0 if it was not.
    void OnAfterDeserialize() {
        seen.push_back(label + ":" + (to ? to->text : "-"));
        for (const Told& item : inner)
            seen.push_back("inner " + item.label + " " + std::to_string(item.seen.size()));
    }
};
ORVEX_TYPE(Told, Told);

class Telling : public Component {
public:
    static void describe(Type<Telling>& type) { type.field("heard", &Telling::heard); }
    Told heard;
};
ORVEX_TYPE(Telling, Component);

/// A record left out of the registry, as one forgotten would be.
struct Unlisted {
    int count = 0;
    static void describe(auto& type) { type.field("count", &Unlisted::count); }
};

class Holder : public Component {
public:
    static void describe(Type<Holder>& type) { type.field("inner", &Holder::inner); }
    // Holder itself is registered, so the fault only shows when the file reaches this element.
    Unlisted inner;
};
ORVEX_TYPE(Holder, Component);

class SceneFiles : public testing::Fresh {
protected:
    MemorySource files;
    // Needs the qualified name because the fixture is itself called SceneFiles. It reads from
    // files, so files must be declared, and thereby constructed, before it; texts added there
    // later are seen as well.
    orvex::SceneFiles scenes{files};
    std::vector<SceneError> errors;

    // Stores the text under the path that the scene name "test" stands for and loads it. A failed
    // load gives an empty list, and the reasons are added to errors.
    std::vector<std::unique_ptr<Node>> load(std::string text) {
        files.files["scenes/test.xml"] = std::move(text);
        auto roots = scenes.loadScene("test", errors);
        return roots ? std::move(*roots) : std::vector<std::unique_ptr<Node>>();
    }
};

TEST_F(SceneFiles, BuildsNodesComponentsTemplatesAndNestedRecords) {
    // The parameter hint is passed on to the text field of the node called label, one level below
    // the template's root.
    files.files["templates/field.xml"] = R"(<template>
  <param name="hint" node="label" field="text"/>
  <node name="field"><Caption size="300 48"/><node name="label"><Caption colour="#c3a9bd"/></node></node>
</template>)";
    // Box refers to code/label before that node appears in the file, which works only because
    // binding waits for the end. Attributes on the node that uses the template, such as size,
    // override the template's own 300 by 48.
    auto roots = load(R"xml(<scene>
  <node name="voucher" at="0 20" scale="2">
    <Box input="code/label" click="Box.submit(2, &quot;ok&quot;)">
      <steps><Fade seconds="0.2" to="1"/><Step seconds="0.5"/></steps>
      <margins left="8" right="16"/>
    </Box>
    <node name="code" use="field" at="0 -90" hint="Nhập mã" size="320 56"/>
  </node>
</scene>)xml");
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    ASSERT_EQ(roots.size(), 1u);
    Node& voucher = *roots[0];
    auto* box = voucher.get<Box>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->input.get(), voucher.find("code/label")->get<Caption>());
    EXPECT_EQ(box->input->text, "Nhập mã");
    EXPECT_EQ(box->input->colour, Color::rgb(0xc3a9bd));
    EXPECT_EQ(voucher.find("code")->get<Caption>()->size, Vec2(320, 56));
    // A single number for scale applies to all three axes.
    EXPECT_EQ(voucher.localScale(), Vec3(2));
    ASSERT_EQ(box->steps.size(), 2u);
    EXPECT_FLOAT_EQ(dynamic_cast<Fade&>(*box->steps[0]).to, 1);
    EXPECT_FLOAT_EQ(box->steps[1]->seconds, 0.5f);
    EXPECT_EQ(box->margins.right, 16);

    // Copies are deep for records and remapped for references.
    auto copy = voucher.clone();
    // The copy's reference leads to its own caption; pointing at the original's would tie the two
    // trees together.
    EXPECT_EQ(copy->get<Box>()->input.get(), copy->find("code/label")->get<Caption>());
    EXPECT_NE(copy->get<Box>()->steps[0].get(), box->steps[0].get());
    EXPECT_FLOAT_EQ(dynamic_cast<Fade&>(*copy->get<Box>()->steps[0]).to, 1);

    // Only the owning pointer is moved. The node stays at its address, so box remains valid
    // afterwards.
    Node& live = world().addRoot(std::move(roots[0]));
    ASSERT_EQ(box->click.size(), 1u);
    box->click[0].arguments[0] = 3; // stored arguments can be rewritten
    // The call starts at the node code, which carries no Box, and still reaches the Box on its
    // parent.
    EXPECT_TRUE(box->click[0].invoke(*live.find("code")));
    EXPECT_THAT(box->submitted, ::testing::ElementsAre("3x ok"));
}

TEST_F(SceneFiles, ListsReplaceTheirDefaultsAndNestedReferencesFollowCopies) {
    auto roots = load(R"(<scene><node name="a"><Pointers><list><item at="b"/></list><one at="."/></Pointers>
  <node name="b"/></node></scene>)");
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    const auto* original = roots[0]->get<Pointers>();
    // One item, not three: the two defaults are gone.
    ASSERT_EQ(original->list.size(), 1u);
    // Paths are relative to the node that carries the component; "b" is its child and "." is the
    // node itself.
    EXPECT_EQ(original->list[0].at.get(), roots[0]->find("b"));
    auto copy = roots[0]->clone();
    EXPECT_EQ(copy->get<Pointers>()->list[0].at.get(), copy->find("b"));
    EXPECT_EQ(copy->get<Pointers>()->one.at.get(), copy.get());
}

TEST(TypeRegistry, APlainRecordHasNoBase) {
    const TypeInfo* margins = TypeRegistry::find(typeid(Margins));
    ASSERT_NE(margins, nullptr);
    EXPECT_EQ(margins->base(), nullptr);
    EXPECT_EQ(margins->fields().size(), 2u);
    // An unknown field name gives null and not an error; the loader's own message is tested
    // further down.
    EXPECT_EQ(margins->field("top"), nullptr);
}

TEST_F(SceneFiles, ReferencesInAListOfRecordsBindEachItem) {
    // Binding waits for the end of the file, by which time a growing list would have moved its items.
    auto roots = load(R"(<scene><node name="n"><Links><links>
  <item label="a" to="a"/><item label="b" to="b"/><item label="c" to="c"/><item label="d" to="a"/><item label="e"/>
</links></Links>
  <node name="a"><Caption text="A"/></node><node name="b"><Caption text="B"/></node><node name="c"><Caption text="C"/></node>
</node></scene>)");
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    const auto& links = roots[0]->get<Links>()->links;
    ASSERT_EQ(links.size(), 5u);
    std::string seen;
    for (const Link& link : links)
        seen += link.label + "=" + (link.to ? link.to->text : "-") + " ";
    // The last item names no target. Its reference stays null without a fault, because the field
    // is not required.
    EXPECT_EQ(seen, "a=A b=B c=C d=A e=- ");
}

TEST_F(SceneFiles, LoadedRecordsHearOfItOnceReferencesAreBoundInnerOnesFirst) {
    auto roots = load(R"(<scene><node name="n"><Telling><heard label="outer" to="c">
  <inner><item label="x" to="c"/><item label="y"/></inner>
</heard></Telling><node name="c"><Caption text="C"/></node></node></scene>)");
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    const Told& heard = roots[0]->get<Telling>()->heard;
    // The 1 after x and y shows that the inner records had been told before the outer one, and
    // "outer:C" that references were bound by then.
    EXPECT_THAT(heard.seen, ::testing::ElementsAre("outer:C", "inner x 1", "inner y 1"));
    EXPECT_THAT(heard.inner[0].seen, ::testing::ElementsAre("x:C"));
}

TEST_F(SceneFiles, FaultsNameTheFileTheLineAndTheCause) {
    struct Case {
        std::string body;
        int line;
        std::string cause;
    };
    const std::vector<Case> cases = {
        {"<node>\n<Nothing/></node>", 3, "unknown component Nothing"},
        {"<node>\n<Caption width=\"3\"/></node>", 3, "Caption has no field width"},
        {"<node>\n<Caption size=\"wide\"/></node>", 3, "size=\"wide\" does not fit"},
        {"<node>\n<Caption lines=\"2\"/></node>", 3, "lines is kept by the code"},
        {"<node>\n\n<Box/></node>", 4, "Box.input is required"},
        {"<node>\n<Box input=\"nowhere\"/></node>", 3, "no node at nowhere"},
        {"<node use=\"missing\"/>", 2, "unknown template missing"},
        {"<node colour=\"#fff\"/>", 2, "unknown attribute colour"},
        {"<node>\n<Box click=\"Box.nothing\"/></node>", 3, "click="},
        {"<node>\n<node", 3, ""},
        {"<node>\n<node find=\"gone\"/></node>", 3, "find=\"gone\" names no node here"},
        {"<node>\n<Widget size=\"9 9\"/>\n<Label text=\"hidden\"/></node>", 4, "already has the widget Widget"},
        {"<node>\n<Holder>\n<inner count=\"2\"/></Holder></node>", 4, "inner is a record of no registered type"},
    };
    for (const auto& [body, line, cause] : cases) {
        // load appends to the shared list, so without this the first entry would belong to an
        // earlier case.
        errors.clear();
        load("<scene>\n" + body + "</scene>");
        ASSERT_FALSE(errors.empty()) << body;
        EXPECT_EQ(errors[0].file, "scenes/test.xml");
        EXPECT_EQ(errors[0].line, line) << body;
        EXPECT_THAT(errors[0].cause, HasSubstr(cause)) << body;
    }
}

/// A shared number that data files define.
class Tally : public VariableAsset<int> {
public:
    // The member is inherited, so its pointer has the base class's type. The cast turns it into a
    // member pointer of Tally, as a field of this type needs.
    static void describe(Type<Tally>& type) { type.field("value", static_cast<int Tally::*>(&Tally::current)); }
};
ORVEX_TYPE(Tally, DataAsset);

class TallyReader : public Component {
public:
    static void describe(Type<TallyReader>& type) { type.field("tally", &TallyReader::tally); }
    // Filled by "@name", which looks among the assets of the data files and not along the node
    // tree.
    Ref<Tally> tally;
};
ORVEX_TYPE(TallyReader, Component);

TEST_F(SceneFiles, AScenesDataFilesAreReadOnceAndTheirAssetsOutliveIt) {
    files.files["data/shared.xml"] = R"(<data><Tally name="score" value="3"/></data>)";
    const std::string scene =
        R"(<scene><data src="data/shared.xml"/><node><TallyReader tally="@score"/></node></scene>)";
    auto first = load(scene);
    ASSERT_EQ(first.size(), 1u) << (errors.empty() ? "" : errors[0].text());
    // Changes the shared asset itself, not a copy that belongs to this scene.
    first[0]->get<TallyReader>()->tally->setValue(7);
    // Destroys the first scene. The asset survives, since the next load finds 7 and not the 3 from
    // the file.
    first.clear();
    auto again = load(scene);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->get<TallyReader>()->tally->value(), 7) << "the file was read again";
    // The check sees every data file, so a template may name its assets too.
    files.files["templates/counter.xml"] = R"(<template><node><TallyReader tally="@score"/></node></template>)";
    // This template names no data file of its own, yet the check still finds the asset.
    EXPECT_TRUE(scenes.validate("templates/counter.xml", files.files["templates/counter.xml"]).empty());
}

TEST_F(SceneFiles, TheCheckOfADataFileBuildsItWholeAlsoWhenAnotherCheckReadItFirst) {
    files.files["data/shared.xml"] = "<data>\n<Tally name=\"score\" value=\"many\"/></data>";
    files.files["templates/counter.xml"] = R"(<template><node><TallyReader tally="@score"/></node></template>)";
    // An assertion inside a lambda leaves only the lambda, so the test goes on after a failed
    // first check.
    const auto expectFault = [&] {
        const auto faults = scenes.validate("data/shared.xml", files.files["data/shared.xml"]);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].text(), "data/shared.xml:2: value=\"many\" does not fit the field");
    };
    expectFault();
    // A template's check reads every data file; the data file's own check still tells its fault.
    (void)scenes.validate("templates/counter.xml", files.files["templates/counter.xml"]);
    // By now the data file has been read for the template. The second result must still hold the
    // fault, and only once, so the check may not rely on what was kept from before.
    expectFault();
}

TEST_F(SceneFiles, ValidationChecksWithoutKeepingAnything) {
    // The result is a local list that hides the fixture's member; validate returns its faults and
    // does not append them.
    const auto errors = scenes.validate("scenes/bad.xml", "<scene><node><Caption size=\"1\"/></node></scene>");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text(), "scenes/bad.xml:1: size=\"1\" does not fit the field");
    // The checked nodes never enter the world.
    EXPECT_TRUE(world().roots().empty());
}

} // namespace
} // namespace orvex

namespace orvex {
namespace {

TEST_F(SceneFiles, CopiesOfATemplatePointIntoThemselvesAndAParameterMaySetSeveralFields) {
    // Two parameters share the name text, so one attribute sets both captions. The paths starting
    // with ".." are relative to the node look and stay inside the template.
    files.files["templates/tab.xml"] = R"(<template>
  <param name="text" node="off" field="text"/>
  <param name="text" node="on" field="text"/>
  <node name="tab">
    <node name="off"><Caption/></node>
    <node name="on"><Caption/></node>
    <node name="look"><Linked><link to="../on"/><more><item to="../off"/></more></Linked></node>
  </node>
</template>)";
    auto roots = load(R"(<scene><node name="tabs">
  <node name="a" use="tab" text="TẤT CẢ"/>
  <node name="b" use="tab" text="BẠN BÈ"/>
</node></scene>)");
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    // With two copies, a reference that led into the template or into the other copy would show up
    // as a different pointer.
    for (const char* name : {"a", "b"}) {
        const Node& tab = *roots[0]->find(name);
        const auto* linked = tab.find("look")->get<Linked>();
        EXPECT_EQ(linked->link.to.get(), tab.find("on")->get<Caption>()) << name;
        ASSERT_EQ(linked->more.size(), 1u);
        EXPECT_EQ(linked->more[0].to.get(), tab.find("off")->get<Caption>()) << name;
        EXPECT_EQ(linked->link.to->text, tab.find("off")->get<Caption>()->text);
    }
    // The second copy has its own text, so the parameters did not write into shared nodes.
    EXPECT_EQ(roots[0]->find("b/on")->get<Caption>()->text, "BẠN BÈ");
}

TEST_F(SceneFiles, AFoundNodeOfATemplateTakesChangesAndNewChildrenInPlace) {
    files.files["templates/box.xml"] = R"(<template>
  <node name="box">
    <node name="body"><Caption size="300 200"/><node name="ok"><Caption text="OK"/></node></node>
  </node>
</template>)";
    // find picks an existing node of the template instead of adding one; attributes, components
    // and child nodes written there are applied to it.
    auto roots = load(R"(<scene><node name="settings" use="box">
  <node find="body" size="300 400">
    <node find="ok" at="0 -150"/>
    <node name="rule"><Caption text="Gà"/></node>
    <Linked><link to="rule"/></Linked>
  </node>
</node></scene>)");
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    Node& body = *roots[0]->find("body");
    EXPECT_EQ(body.get<Caption>()->size, Vec2(300, 400));
    EXPECT_EQ(body.find("ok")->localPosition(), Vec3(0, -150, 0));
    // Only the position was given for this node, so the template's text remains.
    EXPECT_EQ(body.find("ok")->get<Caption>()->text, "OK");
    ASSERT_NE(body.find("rule"), nullptr);
    // References written in a found node are relative to it.
    EXPECT_EQ(body.get<Linked>()->link.to.get(), body.find("rule")->get<Caption>());
    // Still only body: the found node was changed in place, and rule was added below it, not
    // beside it.
    EXPECT_EQ(roots[0]->children().size(), 1u);
}

} // namespace
} // namespace orvex
