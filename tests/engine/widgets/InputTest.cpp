/*
 * Sends text, keys, compositions and pointer presses to input fields and checks value, selection,
 * label, clipboard, saved preferences and the drawn list. The fixture swaps in fake glyphs and a
 * clipboard held in memory, so that caret positions can be computed and copies can be read. Input
 * goes through the shared input system, which passes it to the field with the focus; a test
 * therefore focuses a field, by call or by tap, before it types. The helpers run a frame after
 * each event so that the label has caught up.
 */
#include "support/Fresh.h"

#include "../draw/Fakes.h"
#include "engine/draw/GlyphCache.h"
#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Services.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

// Keeps the text in a public member, so a test can read what Copy and Cut wrote without touching
// the system's clipboard.
class FakeClipboard : public Clipboard {
public:
    std::string text() override { return held; }
    void setText(std::string_view text) override { held = text; }
    std::string held;
};

// Exactly 16 UTF-16 units with precomposed letters, which makes it just fill the limit of 16 in
// the cases below.
const std::string name = "Nguyễn Thị Hường";

class Inputs : public testing::Fresh {
protected:
    Inputs() {
        root.add<UIRoot>();
        setGlyphSource(std::make_shared<testing::FakeGlyphs>());
        // Points into the installed service, which the fixture does not own.
        clipboard = &services().clipboard.install<FakeClipboard>();
    }

    /// A field of 300 x 48 whose label starts at x - 140; inactive until `setActive`.
    Input& field(Node& parent, std::string fieldName, Vec2 at) {
        Node& node = parent.addChild(std::move(fieldName));
        node.setActive(false);
        node.setLocalPosition(at);
        node.add<Sprite>().setSize({300, 48});
        node.add<Collider>();
        auto& label = node.addChild("text").add<Label>();
        label.setSize({280, 40});
        auto& input = node.add<Input>();
        input.label = &label;
        return input;
    }

    // For fields that need no settings before activation. A field with a preferenceKey is made
    // with field() and activated by the test, since the saved text is read on activation.
    Input& ready(std::string fieldName = "field", Vec2 at = {}) {
        Input& input = field(root, std::move(fieldName), at);
        input.node().setActive(true);
        return input;
    }

    static void tap(Vec2 at) {
        inputSystem().pointerDown(0, at);
        inputSystem().pointerUp(0, at);
        frames();
    }
    // The whole text arrives as one event, so "bcd" counts as one change and not three.
    static void type(std::string_view text) {
        inputSystem().text(std::string(text));
        frames();
    }
    static void press(Key key, bool shift = false) {
        inputSystem().key(key, shift);
        frames();
    }

    Node& root = world().createRoot("ui");
    FakeClipboard* clipboard = nullptr;
};

TEST_F(Inputs, TheLimitCountsUtf16UnitsOfTheComposedText) {
    // The second case types 22 units that compose to the 16 of the name, so composing must come
    // before the count. In the last one a limit of 0 means no limit.
    const struct {
        int limit;
        std::string before, typed, after;
    } cases[] = {
        {16, "", name, name},
        {16, "", "Nguye\u0302\u0303n Thi\u0323 Hu\u031Bo\u031B\u0300ng", name}, // typed letter and marks apart
        {16, name, "a", name},
        {1, "e", "\u0302", "ê"},           // a mark joins the letter before it and takes no room
        {5, "abc", "😀😀", "abc😀"},          // an emoji takes two units
        {4, "abc", "😀", "abc"},            // and is never split
        {0, "", "a\nb\tc\x01\x7f", "abc"}, // no control characters in a one-line field
    };
    for (const auto& [limit, before, typed, after] : cases) {
        Input& input = ready();
        input.characterLimit = limit;
        input.setValue(before);
        // Focus leaves the caret behind the existing text, which is why the typed part is expected
        // at the end.
        input.focus();
        type(typed);
        EXPECT_EQ(input.value(), after) << "typed " << typed << " with the limit " << limit;
        // Removed at once, so the next round's field does not share its place with this one.
        input.node().destroyImmediate();
    }
}

TEST_F(Inputs, EditingKeysMoveByLettersAndCopyCutAndPasteGoThroughTheClipboard) {
    Input& input = ready();
    int changes = 0;
    auto listening = input.changed.connect([&](const std::string&) { ++changes; });
    input.focus();
    type("a😀ệ");
    press(Key::Backspace);
    EXPECT_EQ(input.value(), "a😀");
    press(Key::Backspace);
    EXPECT_EQ(input.value(), "a") << "the whole emoji goes";
    type("bcd");
    press(Key::Left);
    // From 4, the end of "a" and "bcd", the plain Left moves to 3. The two with shift then move
    // the caret to 1 while the other end stays at 3, which selects "bc".
    press(Key::Left, true);
    press(Key::Left, true);
    EXPECT_EQ(input.selectionStart(), 1u);
    EXPECT_EQ(input.selectionEnd(), 3u);
    press(Key::Cut);
    EXPECT_EQ(clipboard->held, "bc");
    EXPECT_EQ(input.value(), "ad");
    // The cut leaves the caret between "a" and "d"; without End the paste would give "abcd".
    press(Key::End);
    press(Key::Paste);
    EXPECT_EQ(input.value(), "adbc");
    // Two typed texts, two Backspaces, one cut and one paste. Moving the caret and selecting are
    // not changes.
    EXPECT_EQ(changes, 6);
}

TEST_F(Inputs, AnInputMethodComposesInPlaceAndTheCommitIsTheChange) {
    Input& input = ready();
    input.characterLimit = 8;
    std::vector<std::string> changes;
    auto listening = input.changed.connect([&](const std::string& text) { changes.push_back(text); });
    tap({0, 0});
    ASSERT_TRUE(input.hasFocus());

    inputSystem().composition("Nguy", 4);
    // Replaces the composition before it instead of adding to it: the label shows "Nguyê", not
    // "NguyNguyê".
    inputSystem().composition("Nguyê", 5);
    frames();
    press(Key::Backspace); // the input method's, not the field's
    EXPECT_EQ(input.value(), "");
    // The label shows the unfinished text while value() and the changed signal know nothing of it
    // until the commit.
    EXPECT_EQ(input.label->text(), "Nguyê");
    EXPECT_TRUE(changes.empty());

    inputSystem().composition("", 0);
    type("Nguyễn");
    EXPECT_EQ(input.value(), "Nguyễn");
    EXPECT_EQ(input.composition(), "");
    // This time no empty composition comes before the commit; the text alone is enough to finish
    // it.
    inputSystem().composition("Thị", 3);
    type(" Thị");
    // "Nguyễn" takes 6 of the 8 units, which leaves room for the space and the "T".
    EXPECT_EQ(input.value(), "Nguyễn T") << "the commit is cut to the limit";
    EXPECT_THAT(changes, ::testing::ElementsAre("Nguyễn", "Nguyễn T"));
}

TEST_F(Inputs, TabGoesRoundTheFieldsOfItsPanelAndOtherKeysReachTheApp) {
    Node& form = root.addChild("form");
    // The panel bounds the ring: "outside" is active and has a place below "c", but Tab never
    // reaches it.
    form.add<Panel>();
    Input& a = field(form, "a", {0, 100});
    Input& b = field(form, "b", {0, 0});
    Input& c = field(form, "c", {0, -100});
    Input& outside = ready("outside", {0, -250});
    form.setActive(true);
    for (Input* input : {&a, &b, &c})
        input->node().setActive(true);
    b.setEnabled(false);

    int back = 0, submits = 0;
    std::vector<std::string> submitted;
    auto listening = inputSystem().backKey.connect([&] { ++back; });
    listening += inputSystem().submitKey.connect([&] { ++submits; });
    listening += c.submitted.connect([&](const std::string& text) { submitted.push_back(text); });

    tap({0, 100});
    EXPECT_TRUE(a.hasFocus());
    press(Key::Tab);
    EXPECT_TRUE(c.hasFocus()) << "a disabled field is passed over";
    press(Key::Tab);
    EXPECT_TRUE(a.hasFocus()) << "and round again";
    // Shift goes the other way round, from the first field straight to the last.
    press(Key::Tab, true);
    EXPECT_TRUE(c.hasFocus());
    EXPECT_FALSE(outside.hasFocus());

    type("abc");
    press(Key::Submit);
    press(Key::Back);
    EXPECT_THAT(submitted, ::testing::ElementsAre("abc"));
    EXPECT_EQ(submits, 1) << "the app hears the submit key too";
    EXPECT_EQ(back, 1);

    // The fields reach only to x = 150, so this press hits none of them.
    tap({500, 300});
    EXPECT_FALSE(c.hasFocus()) << "a press elsewhere takes the focus away";
    EXPECT_EQ(inputSystem().focused(), nullptr);
}

TEST_F(Inputs, HintMaskAndSavedText) {
    // Has to be stored before the field is activated below, which is when it is loaded.
    services().preferences->setString("username", "nguoichoi1");
    Input& user = field(root, "user", {0, 100});
    user.preferenceKey = "username";
    user.node().setActive(true);
    EXPECT_EQ(user.value(), "nguoichoi1");

    Input& pass = field(root, "pass", {0, 0});
    pass.password = true;
    // A key is set on purpose, to show that the password flag wins over it when the field loses
    // the focus.
    pass.preferenceKey = "password";
    pass.setHint("Mật khẩu");
    pass.node().setActive(true);
    EXPECT_EQ(pass.label->text(), "Mật khẩu");
    EXPECT_EQ(pass.label->color(), pass.hintColor);

    tap({0, 0});
    EXPECT_EQ(pass.label->text(), "") << "the hint goes with the focus";
    type("Mk9ữ");
    // One bullet for each letter and not for each byte: "ữ" takes several bytes.
    EXPECT_EQ(pass.label->text(), "••••");
    press(Key::SelectAll);
    press(Key::Copy);
    EXPECT_EQ(clipboard->held, "") << "a password is never copied";

    tap({0, 100});
    // The tap put the caret where it pressed, so End is needed for the "x" to be appended.
    press(Key::End);
    type("x");
    tap({500, 300});
    EXPECT_EQ(services().preferences->getString("username"), "nguoichoi1x") << "saved when it lost the focus";
    EXPECT_FALSE(services().preferences->hasKey("password")) << "a password is never saved";
}

TEST_F(Inputs, APressPutsTheCaretAndTheCaretAndSelectionAreDrawn) {
    Input& input = ready();
    input.setValue("abcd");
    DisplayList list;
    canvas().build(list);
    // The baseline for the counts below: the caret and the selection each add one entry. The same
    // list is reused, so build() must start it afresh.
    const int unfocused = list.size();

    tap({0, 0});
    // The point is 27 from the label's start. "c" covers 24 to 36 with its middle at 30, so the
    // caret goes before it, at 2.
    tap({-140 + 12 * 2 + 3, 0}); // the glyphs are 12 units wide: left of the middle of "c"
    EXPECT_EQ(input.caret(), 2u);
    canvas().build(list);
    EXPECT_EQ(list.size(), unfocused + 1) << "the caret";

    // The drag runs from 1 to 37 within the text; the nearest letter edges are 0 and 36, which are
    // the positions 0 and 3.
    inputSystem().pointerDown(0, {-140 + 1, 0});
    inputSystem().pointerMove(0, {-140 + 12 * 3 + 1, 0});
    inputSystem().pointerUp(0, {-140 + 12 * 3 + 1, 0});
    frames();
    EXPECT_EQ(input.selectionStart(), 0u);
    EXPECT_EQ(input.selectionEnd(), 3u) << "a drag selects";
    canvas().build(list);
    EXPECT_EQ(list.size(), unfocused + 2) << "the selection and the caret";
}

} // namespace
} // namespace orvex
