#include "engine/draw/Markup.h"

#include <gtest/gtest.h>

#include <chrono>

namespace orvex {
namespace {

/// A run written as "text|flags", flags being a colour as RRGGBBAA, then b, i, u, and L<n> for a link.
std::string describe(const TextRun& run) {
    std::string out = run.text + "|" +
                      fmt::format("{:02X}{:02X}{:02X}{:02X}", int(std::lround(run.color.r * 255)),
                                  int(std::lround(run.color.g * 255)), int(std::lround(run.color.b * 255)),
                                  int(std::lround(run.color.a * 255)));
    if (run.bold)
        out += " b";
    if (run.italic)
        out += " i";
    if (run.underline)
        out += " u";
    if (run.link >= 0)
        out += fmt::format(" L{}", run.link);
    if (run.picture >= 0)
        out += fmt::format(" P{}", run.picture);
    return out;
}

TEST(Markup, ReadsTagsAndShowsBadMarkupAsText) {
    struct Case {
        const char* text;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"plain", {"plain|FFFFFFFF"}},
        {"[ff0000]red[-] back", {"red|FF0000FF", " back|FFFFFFFF"}},
        {"[FF000080]half", {"half|FF000080"}},
        {"[00ff00]a[0000ff]b[-]c[-]d", {"a|00FF00FF", "b|0000FFFF", "c|00FF00FF", "d|FFFFFFFF"}},
        {"[-][-]x", {"x|FFFFFFFF"}}, // popping past the label's colour does nothing
        {"[b]B[/b][i]I[/i][u]U[/u]", {"B|FFFFFFFF b", "I|FFFFFFFF i", "U|FFFFFFFF u"}},
        {"[b][i]both[/b] i", {"both|FFFFFFFF b i", " i|FFFFFFFF i"}},
        {"go [url=lobby/1]here[/url]!", {"go |FFFFFFFF", "here|FFFFFFFF L0", "!|FFFFFFFF"}},
        // Not tags: wrong lengths, not hexadecimal, unknown names, an empty link, an unclosed bracket.
        {"[ff00]x", {"[ff00]x|FFFFFFFF"}},
        {"[gg0000]x", {"[gg0000]x|FFFFFFFF"}},
        {"[B]x[sub]", {"[B]x[sub]|FFFFFFFF"}},
        {"[url=]x", {"[url=]x|FFFFFFFF"}},
        {"a [ff0000 b", {"a [ff0000 b|FFFFFFFF"}},
        {"[]", {"[]|FFFFFFFF"}},
        {"[[ff0000]x", {"[|FFFFFFFF", "x|FF0000FF"}},
        {"Nguyễn [ffd75e]1.234.567[-] Xu", {"Nguyễn |FFFFFFFF", "1.234.567|FFD75EFF", " Xu|FFFFFFFF"}},
    };
    for (const Case& c : cases) {
        const MarkupText parsed = parseMarkup(c.text);
        std::vector<std::string> runs;
        for (const TextRun& run : parsed.runs)
            runs.push_back(describe(run));
        EXPECT_EQ(runs, c.runs) << c.text;
    }
}

TEST(Markup, SourceOffsetsPointIntoTheMarkedUpText) {
    const std::string text = "[b]ab[/b]cd";
    const MarkupText parsed = parseMarkup(text);
    ASSERT_EQ(parsed.runs.size(), 2u);
    EXPECT_EQ(text.substr(parsed.runs[0].source, 2), "ab");
    EXPECT_EQ(text.substr(parsed.runs[1].source, 2), "cd");
}

TEST(Markup, TagsWithoutAlphaKeepTheLabelAlpha) {
    const MarkupText parsed = parseMarkup("[ff0000]x", Color{1, 1, 1, 0.5f});
    EXPECT_EQ(parsed.runs.at(0).color, (Color{1, 0, 0, 0.5f}));
}

TEST(Markup, PicturesTakeTheLongestKnownCode) {
    const auto known = [](int id) { return id == 3 || id == 12 || id == 120; };
    struct Case {
        const char* text;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"hi#03#12", {"hi|FFFFFFFF", "#03|FFFFFFFF P3", "#12|FFFFFFFF P12"}},
        {"#120", {"#120|FFFFFFFF P120"}},
        {"#125", {"#12|FFFFFFFF P12", "5|FFFFFFFF"}},
        {"#3 #99 #", {"#3 #99 #|FFFFFFFF"}}, // one digit, an unknown number, no digits
        {"#03#03", {"#03|FFFFFFFF P3", "#03|FFFFFFFF P3"}},
    };
    for (const Case& c : cases) {
        const MarkupText parsed = parseMarkup(c.text, {}, known);
        std::vector<std::string> runs;
        for (const TextRun& run : parsed.runs)
            runs.push_back(describe(run));
        EXPECT_EQ(runs, c.runs) << c.text;
    }
    EXPECT_EQ(parseMarkup("hi#03", {}, known).plain(), "hi#03");
}

TEST(Markup, StripsToWhatIsShown) {
    EXPECT_EQ(stripMarkup("[b]Bàn[/b] [ffd75e]22[-] [url=x]#901[/url] [zz]"), "Bàn 22 #901 [zz]");
}

// A chat line of a million unclosed brackets took minutes: every '[' looked for its ']' to the end of the text.
TEST(Markup, ALongRunOfBracketsParsesInTimeLinearInItsLength) {
    std::string text(1'000'000, '[');
    text += "[b]x";
    const auto start = std::chrono::steady_clock::now();
    const MarkupText parsed = parseMarkup(text);
    // Linear takes milliseconds (a second or two under the sanitizers on a busy machine); quadratic, hours.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    ASSERT_EQ(parsed.runs.size(), 2u);
    EXPECT_EQ(parsed.runs[0].text.size(), 1'000'000u);
    EXPECT_TRUE(parsed.runs[1].bold);
    EXPECT_EQ(parsed.runs[1].text, "x");
}

} // namespace
} // namespace orvex
