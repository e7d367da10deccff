/*
 * Tests how a label takes its font size, weight, colour and shadow from a named style, made of a
 * role and, after a slash, an optional step of a size scale. The style sheet sits in an in-memory
 * file source; `built` writes a small scene around a label's markup, loads it and hands back the
 * label. The tests then read the look, switch styles or roles in code, clone the label, or have
 * the validator refuse the markup.
 */
#include "support/Fresh.h"

#include "engine/types/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextStyles.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::HasSubstr;

// `title` is the one role with a shadow and `5xl` the one step with a different shadow, which lets
// the tests tell which side a shadow came from.
constexpr std::string_view sheet = R"(<data>
  <TextStyles name="textStyles">
    <roles>
      <item name="body" size="18" color="#fff4e0"/>
      <item name="money" size="20" bold="true" color="#ffd75e"/>
      <item name="title" size="26" bold="true" color="#ffe9a8" shadow="0 -2"/>
    </roles>
    <sizes>
      <item name="s" size="16"/>
      <item name="5xl" size="44" shadow="0 -3"/>
    </sizes>
  </TextStyles>
</data>)";

class TextStylesTest : public testing::Fresh {
protected:
    // Put in place before a scene is loaded. No test loads the sheet itself; it is found under
    // this path.
    TextStylesTest() { files.files[std::string(TextStyles::file)] = sheet; }

    // The label belongs to `kept`, which the next call replaces, so a reference from an earlier
    // call must not be used after another one.
    Label& built(std::string_view label) {
        files.files["scenes/s.xml"] = fmt::format(R"(<scene><node name="a">{}</node></scene>)", label);
        auto roots = scenes.loadScene("s", errors);
        EXPECT_TRUE(roots) << (errors.empty() ? "" : errors[0].text());
        kept = std::move(*roots);
        return *kept[0]->get<Label>();
    }

    // Declared before `scenes`, which is constructed from it.
    MemorySource files;
    SceneFiles scenes{files};
    std::vector<SceneError> errors;
    std::vector<std::unique_ptr<Node>> kept;
};

TEST_F(TextStylesTest, ALabelTakesItsRoleAndAStepOfTheScale) {
    struct Case {
        std::string_view style;
        float size;
        bool bold;
        Color color;
        Vec2 shadow;
    };
    // The step replaces the role's size, while weight and colour stay the role's. A shadow comes
    // from the role if it has one and otherwise from the step: money/5xl gets (0, -3), but
    // title/5xl stays at (0, -2).
    for (const Case& c :
         {Case{"body", 18, false, Color::rgb(0xfff4e0), {}}, Case{"money/s", 16, true, Color::rgb(0xffd75e), {}},
          Case{"money/5xl", 44, true, Color::rgb(0xffd75e), {0, -3}},
          Case{"title/5xl", 44, true, Color::rgb(0xffe9a8), {0, -2}}}) {
        // The alignment is written on the label itself, as the sheet gives none, and has to
        // survive the styling.
        const Label& label = built(fmt::format(R"(<Label style="{}" align="centre"/>)", c.style));
        EXPECT_EQ(label.styleName(), c.style);
        EXPECT_EQ(label.fontSize(), c.size) << c.style;
        EXPECT_EQ(label.style().font.bold, c.bold) << c.style;
        EXPECT_EQ(label.color(), c.color) << c.style;
        EXPECT_EQ(label.style().shadowOffset, c.shadow) << c.style;
        EXPECT_EQ(label.style().align, HAlign::Centre);
    }
}

TEST_F(TextStylesTest, CodeSwitchesStylesByNameAndAnUnknownOneChangesNothing) {
    Label& label = built(R"(<Label style="money"/>)");
    EXPECT_TRUE(label.setStyle("body/s"));
    EXPECT_EQ(label.fontSize(), 16);
    EXPECT_EQ(label.color(), Color::rgb(0xfff4e0));
    // The first name has no known role, the second a known role with an unknown step. Both fail as
    // a whole, so the name and colour set before stay.
    EXPECT_FALSE(label.setStyle("gain"));
    EXPECT_FALSE(label.setStyle("body/9xl"));
    EXPECT_EQ(label.styleName(), "body/s");
    EXPECT_EQ(label.color(), Color::rgb(0xfff4e0));
}

TEST_F(TextStylesTest, ANewRoleKeepsTheSize) {
    Label& label = built(R"(<Label style="money/s"/>)");
    // A new role replaces the part before the slash and leaves the step, so the size stays at 16.
    EXPECT_TRUE(label.setRole("body"));
    EXPECT_EQ(label.styleName(), "body/s");
    EXPECT_EQ(label.color(), Color::rgb(0xfff4e0));
    EXPECT_TRUE(label.setStyle("body")); // 18, which the scale has no step of
    // With no step in the name there is no size to carry over, and money's own 20 applies.
    EXPECT_TRUE(label.setRole("money"));
    EXPECT_EQ(label.styleName(), "money");
    EXPECT_EQ(label.fontSize(), 20);
    EXPECT_TRUE(label.setStyle("title/5xl"));
    EXPECT_TRUE(label.setRole("body"));
    EXPECT_EQ(label.styleName(), "body/5xl");
    EXPECT_FALSE(label.setRole("gain"));
}

TEST_F(TextStylesTest, ACopyKeepsAColourSetAfterItsStyle) {
    Label& label = built(R"(<Label style="money"/>)");
    label.setColor(Color::rgb(0x123456));
    label.setFontSize(30);
    // A clone that applied its style afresh would fall back to size 20 and the role's colour.
    // `copy` owns the label that is read below.
    const auto copy = label.node().clone();
    const Label& copied = *copy->get<Label>();
    EXPECT_EQ(copied.styleName(), "money");
    EXPECT_EQ(copied.color(), Color::rgb(0x123456));
    EXPECT_EQ(copied.fontSize(), 30);
}

TEST_F(TextStylesTest, TheCheckRefusesAnUnknownStyleAndALabelThatSetsItsOwnLook) {
    for (const auto& [label, cause] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {R"(<Label style="shiny"/>)", "style=\"shiny\""},
             {R"(<Label style="money/huge"/>)", "style=\"money/huge\""},
             {R"(<Label style="body" fontSize="30"/>)", "fontSize is given by a text style"},
             {R"(<Label style="body" color="#ff0000"/>)", "color is given by a text style"}}) {
        const std::string text = fmt::format("<scene>\n<node name=\"a\">\n{}\n</node>\n</scene>", label);
        const auto faults = SceneFiles(files).validate("scenes/s.xml", text);
        ASSERT_EQ(faults.size(), 1u) << label;
        // 15 is the length of `scenes/s.xml:3:`, so whatever follows the line number is left open.
        EXPECT_EQ(faults[0].text().substr(0, 15), "scenes/s.xml:3:") << label;
        EXPECT_THAT(faults[0].cause, HasSubstr(cause));
    }
    // A sprite's colour is its own.
    EXPECT_TRUE(
        SceneFiles(files).validate("scenes/s.xml", R"(<scene><node><Sprite color="#ff0000"/></node></scene>)").empty());
}

} // namespace
} // namespace orvex
