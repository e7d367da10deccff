/*
 * Checks the frame switcher and the formatted text by what they leave on their neighbours: the
 * sprite's and button's pictures, the sounds played and the label's text. The frame tests hang a
 * chip under a root that also carries the sound recorder, so one change of index can be followed
 * to both picture and sound. The text tests fill a format with parameters, extra texts and
 * coloured ranges, then compare the exact markup. Colour positions count visible characters, which
 * is why the samples carry accented letters.
 */
#include "support/Fresh.h"

#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/sound/SoundEffects.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/UINimoText.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

/// Keeps the sounds it is asked to play.
class HeardSounds : public Component, public SoundEffects {
public:
    void playOnce(std::string_view sound) override { played.emplace_back(sound); }
    std::vector<std::string> played;
};

class Frames : public testing::Fresh {
protected:
    // The recorder is installed before a test can change an index, so the sounds of each change
    // land in played().
    Frames() { setSoundEffects(&root.add<HeardSounds>()); }

    NimoFrameCache& frames3() {
        Node& node = root.addChild("chip");
        sprite = &node.add<Sprite>();
        auto& cache = node.add<NimoFrameCache>();
        cache._frameCache = {"chips/a", "chips/b", "chips/c"};
        // There are fewer sounds than frames: index 0 has an empty entry, index 1 has "coin" and
        // index 2 has none. Both 0 and 2 must stay silent.
        cache.audios = {"", "coin"};
        return cache;
    }
    [[nodiscard]] const std::vector<std::string>& played() const { return root.get<HeardSounds>()->played; }

    Node& root = world().createRoot("ui");
    Sprite* sprite = nullptr;
};

TEST_F(Frames, AnIndexShowsItsFrameOrTheNamedOneAndPlaysItsSound) {
    NimoFrameCache& cache = frames3();
    cache.node().add<Button>();
    cache.frameNamePrefix = "chips/c{0}";
    struct Case {
        std::int32_t index;
        std::string picture;
    };
    // Index 7 has no frame, so the prefix is formatted into chips/c7. Going back to 0 shows that
    // the list wins when the index lies inside it, as the prefix would have given chips/c0.
    for (const Case& each : {Case{1, "chips/b"}, Case{7, "chips/c7"}, Case{0, "chips/a"}}) {
        cache.setFrameIndex(each.index);
        EXPECT_EQ(sprite->pictureName(), each.picture);
        EXPECT_EQ(cache.getFrameIndex(), each.index);
    }
    EXPECT_EQ(cache.node().get<Button>()->normalPicture, "chips/a") << "the button follows";
    cache.setFrameIndex(1);
    // Index 1 was set twice, once in the loop and once just above; 7 is past the sounds and 0 has
    // an empty one.
    EXPECT_THAT(played(), ElementsAre("coin", "coin"));
}

TEST_F(Frames, NumbersFromTheServerOutsideTheFramesChangeNothing) {
    NimoFrameCache& cache = frames3();
    cache.setFrameIndex(2);
    for (const std::int32_t wrong : {-1, -7, 3, 1000}) {
        SCOPED_TRACE(wrong);
        cache.setFrameIndex(wrong);
        EXPECT_EQ(sprite->pictureName(), "chips/c") << "no format: nothing changes";
        // The number is stored even when it names no frame, so getFrameIndex() does not prove
        // which picture is on show.
        EXPECT_EQ(cache.getFrameIndex(), wrong);
    }
    EXPECT_TRUE(played().empty());
    cache.frameNamePrefix = "chips/{0}_{1}";
    cache.setFrameIndex2(std::vector<std::int32_t>{3}); // a format the numbers do not fit is logged
    EXPECT_EQ(sprite->pictureName(), "chips/c");
    cache.setFrameIndex2(std::vector<std::int32_t>{3, 5});
    EXPECT_EQ(sprite->pictureName(), "chips/3_5");
}

TEST_F(Frames, CountersAndNamesStepThroughTheFrames) {
    NimoFrameCache& cache = frames3();
    cache.setFrameIndex(2);
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        // The counter starts from 0 whatever setFrameIndex chose, so three steps give 1, 2 and,
        // after the wrap, 0.
        cache.nextIndex();
        seen.push_back(sprite->pictureName());
    }
    EXPECT_THAT(seen, ElementsAre("chips/b", "chips/c", "chips/a")) << "the counter ignores setFrameIndex";
    EXPECT_EQ(cache.setFrameIndexByname("chips/x"), -1);
    // The result tells whether the name was found and is not the index: chips/c sits at index 2,
    // yet the call returns 1.
    EXPECT_EQ(cache.setFrameIndexByname("chips/c"), 1);
    EXPECT_EQ(cache.getFrameIndex(), 2);
}

class Texts : public testing::Fresh {
protected:
    UINimoText& text(std::string format) {
        Node& node = world().createRoot("text");
        label = &node.add<Label>();
        auto& made = node.add<UINimoText>();
        made._string._stringDefault = std::move(format);
        return made;
    }
    Label* label = nullptr;
};

TEST_F(Texts, ParametersFillTheFormatAndExtraTextsFollowIt) {
    UINimoText& free = text("Còn {0} lượt/nquay");
    // With this flag the two characters "/n" in the format become a real line break on the label.
    free.isBreakLineReplace = true;
    free.setParrameter(5);
    EXPECT_EQ(label->text(), "Còn 5 lượt\nquay");
    free.setExtraText("...");
    free.setExtraText("!");
    EXPECT_EQ(label->text(), "Còn 5 lượt/nquay!") << "only the last extra text, and no line break";
    free.addExtraText("?");
    free.refresh();
    // The refresh rebuilds the label from format and parameters without the extra texts. Those
    // stay stored, as RealString() still ends in "!?".
    EXPECT_EQ(label->text(), "Còn 5 lượt\nquay");
    EXPECT_EQ(free.RealString(), "Còn 5 lượt/nquay!?");
}

TEST_F(Texts, AFormatTheParametersDoNotFitIsShownAsItStands) {
    UINimoText& broken = text("{0} và {1}");
    broken.setParrameter("a");
    EXPECT_EQ(label->text(), "{0} và {1}");
}

TEST_F(Texts, RangesColourCharactersNotBytes) {
    const Color red = Color::rgb(0xff0000), blue = Color::rgb(0x0000ff), white{1, 1, 1, 1};
    struct Case {
        const char* what;
        std::vector<CharacterColor> ranges;
        std::string shown;
    };
    // A range is start, length and colour, counted over the 11 characters of the sample: {5, 2}
    // covers "th", and start 11 is already past the last letter.
    const std::vector<Case> cases = {
        {"none", {}, "[FFFFFF]Tiền thưởng[-]"},
        {"two ranges and the rest",
         {{0, 4, red}, {5, 2, blue}},
         "[FF0000]Tiền[-][FFFFFF] [-][0000FF]th[-][FFFFFF]ưởng[-]"},
        {"length 0 is no range", {{0, 0, red}}, "[FFFFFF]Tiền thưởng[-]"},
        {"past the end stops there", {{5, 40, blue}}, "[FFFFFF]Tiền [-][0000FF]thưởng[-]"},
        {"starting past the end", {{11, 3, red}, {30, 1, blue}}, "[FFFFFF]Tiền thưởng[-]"},
        {"a gap before a range", {{2, 2, red}}, "[FFFFFF]Ti[-][FF0000]ền[-][FFFFFF] thưởng[-]"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(UINimoText::colourText("Tiền thưởng", each.ranges, white), each.shown);
    }
    // Decomposed input counts as the letters a reader sees.
    EXPECT_EQ(UINimoText::colourText("Tie\xcc\x82\xcc\x80n", {{2, 1, red}}, white),
              "[FFFFFF]Ti[-][FF0000]ề[-][FFFFFF]n[-]");
    EXPECT_EQ(UINimoText::colourText("", {{0, 3, red}}, white), "");
}

TEST_F(Texts, TheLabelShowsTheColouredTextAndBadCacheIndexesAreIgnored) {
    UINimoText& prize = text("Thắng {0}");
    prize._cacheString = {"Thua {0}"};
    prize.setParrameter(7);
    // Positions count in the filled text, not in the format: character 6 of "Thắng 7" is the
    // digit.
    prize.addColorCharacter(6, 1, Color::rgb(0xffd75e));
    EXPECT_EQ(label->text(), "[FFFFFF]Thắng [-][FFD75E]7[-]");
    EXPECT_EQ(label->shownText(), "Thắng 7");
    EXPECT_EQ(prize.getNearStartCharacter(6), (Pos{6, 0}));
    // Position 3 lies before the only range; the answer is then 7, equal to the length of the
    // shown text, with -1.
    EXPECT_EQ(prize.getNearStartCharacter(3), (Pos{7, -1}));
    prize.setStringCacheIndex(4);
    EXPECT_EQ(label->text(), "[FFFFFF]Thắng [-][FFD75E]7[-]");
    prize.setStringCacheIndex(0);
    // A cached string is shown raw: neither the parameter 7 nor the colour tags are applied to it.
    EXPECT_EQ(label->text(), "Thua {0}");
}

} // namespace
} // namespace orvex
