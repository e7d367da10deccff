/*
 * Runs the packing steps for art, sounds, fonts and scenes on small source trees in a temporary
 * folder, then opens the finished bundles to see what was made. Art and sounds are turned into
 * pages and WAV files, and the scene check reads templates across bundles; these steps go through
 * the packer, while fonts are copied by a direct call. Faulty sources must be reported with their
 * path, and with the line where there is one.
 */
#include "pack/AtlasStep.h"
#include "pack/FontStep.h"
#include "pack/Packer.h"
#include "pack/SoundSynth.h"
#include "platform/SdlPictureCodec.h"
#include "support/TempFolder.h"

#include "engine/assets/Bundle.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace orvex::pack {
namespace {

using namespace orvex::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

/// A red square of 40 canvas units with a nine-slice border of 12.
constexpr std::string_view square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"
  data-border="12 12 12 12"><rect x="0" y="0" width="40" height="40" rx="8" fill="#ff0000"/></svg>)";

// Each test gets its own folder, so no bundle, cache or stamp carries over from one test to
// another. Within a test they do carry over, which the cache tests rely on.
class ArtSteps : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path assets = folder / "assets";
    fs::path output = folder / "bundles";

    // Passing another tool string stands for a changed packer and makes bundles be packed again
    // although their files are the same.
    PackReport pack(std::vector<PackStep> steps, std::string tool = "1") {
        return packAll({.assets = assets, .output = output, .steps = std::move(steps), .toolStamp = tool});
    }
    std::shared_ptr<Bundle> bundle(const std::string& name) { return Bundle::open(output / (name + ".bundle")); }
};

TEST_F(ArtSteps, DrawsSvgAndEmojiIntoOneAtlasAtTwiceTheCanvasResolution) {
    writeFile(assets / "core/art/ui/square.svg", square);
    // A line holds a name and then its code points, which may be several for one picture, as the
    // flag's two are. Comments and blank lines are passed over.
    writeFile(assets / "core/art/ui/emoji.txt", "# faces\ntiger 1F42F\n\nflag 1F1FB 1F1F3\n");
    const PackReport report = pack({atlasStep()});
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.problems);

    const auto packed = bundle("core");
    EXPECT_THAT(packed->list(""), ElementsAre("atlases/ui.half.png", "atlases/ui.json", "atlases/ui.png"))
        << "the sources stay out";
    const auto index = nlohmann::json::parse(*packed->read("atlases/ui.json"));
    const auto& frame = index["frames"]["square"];
    // The 40 canvas units become 80 pixels, and the border of 12 becomes 24 with them.
    EXPECT_EQ(frame["w"], 80);
    EXPECT_EQ(frame["h"], 80);
    EXPECT_EQ(frame["border"], nlohmann::json({24, 24, 24, 24}));
    EXPECT_EQ(index["frames"]["tiger"]["h"], 128);
    EXPECT_TRUE(index["frames"].contains("flag"));

    const std::string png = *packed->read("atlases/ui.png");
    const auto page = SdlPictureCodec().decode(std::as_bytes(std::span(png.data(), png.size())));
    ASSERT_TRUE(page);
    // Samples 40 pixels into the 80 pixel frame, its middle, well away from the rounded corners
    // and from neighbours on the page.
    const std::uint8_t* red = page->at(frame["x"].get<int>() + 40, frame["y"].get<int>() + 40);
    EXPECT_THAT(std::vector<int>(red, red + 4), ElementsAre(255, 0, 0, 255));
    // The emoji is in colour: the tiger's face is orange, not black.
    const auto& tiger = index["frames"]["tiger"];
    // Looks through the tiger's 128 by 128 frame for one opaque pixel in an orange range and stops
    // at the first. A range is used because the exact shade depends on the font's drawing.
    bool orange = false;
    for (int y = 0; y < 128 && !orange; ++y)
        for (int x = 0; x < 128 && !orange; ++x) {
            const std::uint8_t* p = page->at(tiger["x"].get<int>() + x, tiger["y"].get<int>() + y);
            orange = p[3] == 255 && p[0] > 200 && p[1] > 80 && p[1] < 180 && p[2] < 80;
        }
    EXPECT_TRUE(orange);

    // The page at half size, for small outputs, has the square's red in the middle of its half-size frame.
    const std::string halfPng = *packed->read("atlases/ui.half.png");
    const auto half = SdlPictureCodec().decode(std::as_bytes(std::span(halfPng.data(), halfPng.size())));
    ASSERT_TRUE(half);
    // Exactly half both ways, so one index serves both pages: positions and sizes are simply
    // divided by two.
    EXPECT_EQ(half->width * 2, page->width);
    EXPECT_EQ(half->height * 2, page->height);
    const std::uint8_t* halfRed = half->at(frame["x"].get<int>() / 2 + 20, frame["y"].get<int>() / 2 + 20);
    EXPECT_THAT(std::vector<int>(halfRed, halfRed + 4), ElementsAre(255, 0, 0, 255));
}

TEST_F(ArtSteps, FaultyArtNamesItsFile) {
    // Each cause holds the path below the bundle's folder and, for the emoji list, the line. In
    // the wide case the two borders of 6 add up to 12, more than the picture's 10.
    const struct {
        std::string file, text, cause;
    } cases[] = {
        {"art/ui/nosize.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="4" height="4"/></svg>)",
         "art/ui/nosize.svg: the <svg> needs a width and a height"},
        {"art/ui/wide.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" data-border="6 0 6 0"></svg>)",
         "art/ui/wide.svg: the border is wider than the picture"},
        {"art/ui/border.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" data-border="1 2"></svg>)",
         "art/ui/border.svg: data-border=\"1 2\" is not four sizes"},
        {"art/ui/emoji.txt", "tiger 1F42F\nlion\n", "art/ui/emoji.txt:2: a line names an emoji"},
        {"art/ui/emoji.txt", "tiger 1F42F\nlion lion\n", "art/ui/emoji.txt:2: lion is not a code point"},
        {"art/loose.svg", std::string(square), "art/loose.svg: art goes into a folder named after its atlas"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.file);
        // Two cases write the same emoji file and the others do not, so without clearing the tree
        // the faults of earlier cases would be reported again.
        fs::remove_all(assets);
        writeFile(assets / "core" / one.file, one.text);
        const PackReport report = pack({atlasStep()});
        // Exactly one problem: a fault must neither be repeated nor bring others after it.
        ASSERT_EQ(report.problems.size(), 1u) << ::testing::PrintToString(report.problems);
        EXPECT_THAT(report.problems[0], HasSubstr((assets / "core").string() + "/" + one.cause));
    }
}

TEST_F(ArtSteps, AnAtlasWhoseSourcesAreUnchangedComesFromTheCache) {
    writeFile(assets / "core/art/ui/square.svg", square);
    writeFile(assets / "core/art/ui/emoji.txt", "tiger 1F42F\n");
    // The first run draws with the standard font and fills the cache that the later runs draw on.
    ASSERT_TRUE(pack({atlasStep()}).ok());
    const std::string before = *bundle("core")->read("atlases/ui.png");

    // A new packer repacks the bundle; without its font it could not draw the emoji again.
    const PackStep fontless = atlasStep({.emojiFont = folder / "missing.ttf"});
    // The new tool string forces the bundle to be packed again. That it succeeds without a font
    // shows the page was taken from the cache and not drawn.
    PackReport report = pack({fontless}, "2");
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.problems);
    EXPECT_THAT(report.packed, ElementsAre("core"));
    EXPECT_EQ(*bundle("core")->read("atlases/ui.png"), before);

    // One more emoji changes the sources, so the cached page no longer fits and drawing starts
    // again, which now fails for want of the font.
    writeFile(assets / "core/art/ui/emoji.txt", "tiger 1F42F\nfox 1F98A\n");
    report = pack({fontless}, "2");
    EXPECT_THAT(report.problems, ::testing::AllOf(::testing::Not(::testing::IsEmpty()),
                                                  ::testing::Each(HasSubstr("cannot open the emoji font"))));
}

TEST_F(ArtSteps, SoundsAreSynthesizedFromTheirDescriptions) {
    // The second voice starts where the first one's length ends: 0.05 s and 0.05 s make 0.1 s, or
    // 4410 samples. Its volume of 3 is still 1.5 after the overall 0.5, beyond full scale.
    writeFile(assets / "core/sounds/click.sound", "# a blip\nvolume 0.5\n"
                                                  "voice square pitch 1500 to 800 length 0.05 release 0.04\n"
                                                  "voice noise pitch 4000 start 0.05 length 0.05 volume 3\n");
    ASSERT_TRUE(pack({soundsStep()}).ok());
    const auto packed = bundle("core");
    EXPECT_THAT(packed->list(""), ElementsAre("sounds/click.wav"));
    const std::string wav = *packed->read("sounds/click.wav");
    // The header takes 44 bytes and each sample two, which makes 8864 in all.
    ASSERT_EQ(wav.size(), 44u + 4410 * 2) << "0.1 s of 16-bit mono at 44100 Hz";
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.substr(36, 4), "data");
    int peak = 0;
    // Starts after the header and joins two bytes to a sample, low byte first. The cast to 16 bits
    // brings back the sign, so bytes 00 80 read as -32768, and the absolute value is taken in int,
    // where 32768 fits.
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2)
        peak = std::max(peak, std::abs(int(std::int16_t(std::uint8_t(wav[i]) | std::uint8_t(wav[i + 1]) << 8))));
    // Even at half the volume the loud noise would clip, so the whole is scaled down to just below it.
    EXPECT_NEAR(peak, 0.98 * 32767, 200);

    std::vector<SceneError> errors;
    const auto sound = SoundDescription::parse("voice sine pitch 440 length 0.2\n", errors);
    ASSERT_TRUE(sound);
    // Two runs must give equal samples; otherwise an unchanged source could yield a different
    // bundle.
    EXPECT_EQ(sound->synthesize(), sound->synthesize());
}

TEST_F(ArtSteps, FaultySoundsNameTheLine) {
    const struct {
        std::string text, cause;
    } cases[] = {
        {"voice sine pitch 440\n", ":1: a voice needs a length above zero"},
        {"\nvoice hum length 1\n", ":2: hum is not a wave"},
        {"voice sine length 1 echo 2\n", ":1: a voice has no echo"},
        {"voice sine length 1 attack\n", ":1: attack wants a number"},
        {"voice sine length 1 pitch -3\n", ":1: pitch -3 is not a number of zero or more"},
        {"voice sine length 11\n", ":1: a sound lasts 10 seconds at the most"},
        {"loud\n", ":1: \"loud\" is not a voice"},
        {"# nothing\n", ": a sound has at least one voice"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        // Every case overwrites the same file, so only the fault at hand can show up in the
        // report.
        writeFile(assets / "core/sounds/bad.sound", one.text);
        const PackReport report = pack({soundsStep()});
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_THAT(report.problems[0], HasSubstr("sounds/bad.sound" + one.cause));
    }
}

TEST_F(ArtSteps, FontsAreCopiedBesideTheProgramOnlyWhenTheyChange) {
    writeFile(folder / "fonts/Face.ttf", "font bytes");
    const fs::path shipped = folder / "shipped/fonts";
    // Pairs the font's source path with the name it gets in the shipped folder.
    const std::vector<FontFile> fonts = {{folder / "fonts/Face.ttf", "Face.ttf"}};
    ASSERT_THAT(shipFonts(shipped, fonts), ::testing::IsEmpty());
    EXPECT_EQ(readFile(shipped / "Face.ttf"), "font bytes");
    // A copy of the same size and time counts as the same font and is left alone.
    const auto copied = fs::last_write_time(shipped / "Face.ttf");
    // The altered text has the same ten bytes in length, and the next line puts the old time back.
    // If the font were copied again, the capitals would be gone.
    writeFile(shipped / "Face.ttf", "FONT BYTES");
    fs::last_write_time(shipped / "Face.ttf", copied);
    ASSERT_THAT(shipFonts(shipped, fonts), ::testing::IsEmpty());
    EXPECT_EQ(readFile(shipped / "Face.ttf"), "FONT BYTES");
    // Sixteen bytes instead of ten: the size differs, so the font is copied over the altered one.
    writeFile(folder / "fonts/Face.ttf", "other font bytes");
    ASSERT_THAT(shipFonts(shipped, fonts), ::testing::IsEmpty());
    EXPECT_EQ(readFile(shipped / "Face.ttf"), "other font bytes");

    // A missing font fails with its path.
    fs::remove(folder / "fonts/Face.ttf");
    EXPECT_THAT(shipFonts(shipped, fonts),
                ElementsAre(HasSubstr((folder / "fonts/Face.ttf").string() + ": the font is missing")));
}

TEST_F(ArtSteps, ScenesUseTemplatesOfOtherBundlesAndFaultsNameTheirFile) {
    // The template hands its text attribute on to the label inside it, and sits in another bundle
    // than the scene using it.
    writeFile(assets / "core/templates/button.xml",
              "<template>\n  <param name=\"text\" node=\"label\" field=\"text\"/>\n"
              "  <node name=\"button\"><Widget/><node name=\"label\"><Label/></node></node>\n</template>\n");
    writeFile(assets / "lobby/scenes/lobby.xml",
              "<scene>\n  <node name=\"top\">\n    <node use=\"button\" text=\"NẠP XU\"/>\n  </node>\n</scene>\n");
    // Only the check runs here, so the problems below come from reading scenes and not from
    // drawing art.
    const std::vector<PackStep> check = {checkScenesStep(checkScene)};
    PackReport report = pack(check);
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.problems);

    writeFile(assets / "lobby/scenes/lobby.xml",
              "<scene>\n  <node name=\"top\">\n    <node use=\"button\" text=\"NẠP XU\" colour=\"red\"/>\n"
              "    <Gadget/>\n  </node>\n</scene>\n");
    report = pack(check);
    EXPECT_THAT(report.problems, ::testing::UnorderedElementsAre(
                                     (assets / "lobby/scenes/lobby.xml").string() + ":4: unknown component Gadget",
                                     (assets / "lobby/scenes/lobby.xml").string() + ":3: unknown attribute colour"));

    // A fault in the template of another bundle fails the scene that uses it too, naming the template's file; the
    // lobby is checked again although its own files did not change.
    writeFile(assets / "lobby/scenes/lobby.xml",
              "<scene>\n  <node name=\"top\">\n    <node use=\"button\" text=\"NẠP XU\"/>\n  </node>\n</scene>\n");
    // A good run first, so that the lobby has a valid result which the template's change must then
    // overrule.
    ASSERT_TRUE(pack(check).ok());
    writeFile(assets / "core/templates/button.xml",
              "<template>\n  <node name=\"button\">\n    <Widget sise=\"1 2\"/>\n  </node>\n</template>\n");
    report = pack(check);
    EXPECT_THAT(report.problems,
                ElementsAre((assets / "core/templates/button.xml").string() + ":3: Widget has no field sise",
                            (assets / "lobby/scenes/lobby.xml").string() + ":3: unknown attribute text"));
}

} // namespace
} // namespace orvex::pack
