/*
 * Checks the text forms that describe a bundle: its hash, the manifest that carries the hash, and
 * the XML check that names a bad line. The manifest is read in two ways, by a full parse that
 * reports the line of an error, and by a lenient lookup that takes just the hash from the sixth
 * line. Both must agree on what write() produces, so a change to the layout affects them together.
 */
#include "engine/assets/BundleManifest.h"

#include "engine/assets/SceneCheck.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Lower case in the first half and upper case in the second, so the text form shows that letters
// are made lower case.
constexpr std::string_view digits = "0123456789abcdef0123456789ABCDEF";

TEST(BundleHash, ParsesThirtyTwoHexDigitsOnly) {
    const BundleHash hash = BundleHash::parse(digits);
    EXPECT_TRUE(hash.valid());
    EXPECT_EQ(hash.text(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(BundleHash::parse(hash.text()), hash);

    // Among these are 31 and 33 digits, a letter beyond f and a leading blank, which must not be
    // trimmed.
    for (std::string_view bad :
         {"", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0",
          "0123456789abcdef0123456789abcdeg", " 123456789abcdef0123456789abcdef", "00000000000000000000000000000000"})
        EXPECT_FALSE(BundleHash::parse(bad).valid()) << bad;
    EXPECT_FALSE(BundleHash().valid());
}

TEST(BundleHash, IsTheMd5OfTheBytes) {
    EXPECT_EQ(BundleHash::of("").text(), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(BundleHash::of("abc").text(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(BundleManifest, WritesTheHashOnTheSixthLineAndReadsItselfBack) {
    const BundleManifest manifest{.name = "common_scene",
                                  .bytes = 48213,
                                  .hash = BundleHash::parse(digits),
                                  .scenes = {"login", "splash"},
                                  .files = {"scenes/login.xml", "scenes/splash.xml"}};
    const std::string text = manifest.write();
    EXPECT_THAT(text, HasSubstr("ManifestFileVersion"));
    EXPECT_EQ(manifestHashText(text), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(manifestHash(text), manifest.hash);

    std::string why;
    const auto back = BundleManifest::parse(text, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->name, "common_scene");
    EXPECT_EQ(back->bytes, 48213u);
    EXPECT_EQ(back->hash, manifest.hash);
    EXPECT_THAT(back->scenes, ElementsAre("login", "splash"));
    EXPECT_THAT(back->files, ElementsAre("scenes/login.xml", "scenes/splash.xml"));

    std::string broken = text;
    // Four letters replace four digits, so the length stays right and only the characters make the
    // hash invalid.
    broken.replace(broken.find("0123"), 4, "xyzw");
    EXPECT_FALSE(BundleManifest::parse(broken, &why));
    EXPECT_THAT(why, HasSubstr("line 6"));
}

TEST(BundleManifest, HashReadsAsADownloaderReadsIt) {
    struct Case {
        std::string text;
        std::string hash;
    };
    // The blanks before the key, the blank and tab after the colon and the carriage return must
    // all be dropped.
    const std::string sixth = "  Hash: \t0123456789abcdef0123456789abcdef\r";
    // The marker may stand on a later line, as in the second case. A value ends at the next colon,
    // so "0123:4567" gives "0123".
    const std::vector<Case> cases = {
        {"ManifestFileVersion: 1\r\nA\r\nB\r\nC\r\nD\r\n" + sixth + "\nrest", "0123456789abcdef0123456789abcdef"},
        {"one\ntwo\nManifestFileVersion somewhere\nfour\nfive\n" + sixth, "0123456789abcdef0123456789abcdef"},
        {"one\ntwo\nthree\nfour\nfive\n" + sixth, ""},                         // no marker: an error page
        {"ManifestFileVersion: 1\nA\nB\nC\nD\n", ""},                          // the sixth line is empty
        {"ManifestFileVersion: 1\nA\nB\nC\n", ""},                             // no sixth line
        {"ManifestFileVersion: 1\nA\nB\nC\nD\n  Hash 0123456789abcdef\n", ""}, // no colon
        {"ManifestFileVersion: 1\nA\nB\nC\nD\n  Hash: 0123:4567\n", "0123"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(manifestHashText(test.text), test.hash) << test.text;
    // Index 6 is the last case, so keep it there: its four digits are found as text but are too
    // few for a hash.
    EXPECT_FALSE(manifestHash(cases[6].text).valid());
}

TEST(SceneCheck, FindsTheLineOfBadXml) {
    const MemorySource none;
    EXPECT_TRUE(checkXml(none, "scenes/login.xml", "<scene>\n  <node name='a'/>\n</scene>\n").empty());
    const auto problems = checkXml(none, "scenes/login.xml", "<scene>\n  <node name='a'>\n  </nod>\n</scene>\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "scenes/login.xml");
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_FALSE(problems[0].cause.empty());
    // Text that ends inside a tag is reported on the line where it breaks off.
    EXPECT_EQ(checkXml(none, "scenes/a.xml", "<scene>\n<node").at(0).line, 2);
}

} // namespace
} // namespace orvex
