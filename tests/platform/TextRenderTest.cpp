/*
 * Draws labels in software and checks them by their pixels and by their measured layout. A label
 * is laid out at the viewport's scale through one shared glyph cache and queued in a display list;
 * draw() renders the list and reads the image back. scene() queues a whole page and keeps the
 * layouts that tests ask about later, so it must run before draw() and before those layouts are
 * read. The remaining tests cover a second resolution, the growth of the glyph atlas, and writing
 * and reading PNG pictures.
 */
#include "engine/draw/DisplayList.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/draw/TextLayout.h"
#include "engine/draw/Texture.h"
#include "engine/draw/Viewport.h"
#include "platform/SdlGlyphSource.h"
#include "platform/SdlPictureCodec.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <filesystem>

namespace orvex {
namespace {

/// build/shots/ of the checkout that the tests run in.
std::filesystem::path shotPath(const std::string& name) {
    std::filesystem::path folder = std::filesystem::current_path();
    // Climbs from the working folder to the nearest one called "build". At the top a folder is its
    // own parent, which ends the loop; if none was found, the working folder is used.
    while (folder.has_parent_path() && folder.filename() != "build" && folder != folder.parent_path())
        folder = folder.parent_path();
    if (folder.filename() != "build")
        folder = std::filesystem::current_path();
    return folder / "shots" / (name + ".png");
}

// Sums the distances in red, green and blue, from 0 for the same colour to 765 for black against
// white. Alpha is left out.
int difference(const std::uint8_t* pixel, std::uint32_t rgb) {
    return std::abs(pixel[0] - int(rgb >> 16 & 0xff)) + std::abs(pixel[1] - int(rgb >> 8 & 0xff)) +
           std::abs(pixel[2] - int(rgb & 0xff));
}

/// A page of labels drawn headless, as the look asks for them.
class TextRender : public ::testing::Test {
protected:
    static constexpr std::uint32_t ground = 0x1d0d20;

    void SetUp() override { start(Viewport::letterbox({1280, 720})); }

    // SetUp calls this for 1280x720; a test may call it again for another size before it queues
    // anything, since labels are laid out at the scale of the current viewport.
    void start(const Viewport& view) {
        viewport = view;
        device = std::make_unique<SoftwareDevice>(int(viewport.output.x), int(viewport.output.y));
        ASSERT_TRUE(device);
        device->clear(ground >> 16, ground >> 8 & 0xff, ground & 0xff, 255);
    }

    /// Lays out and queues a label whose box has its top-left corner at `at` (canvas units).
    TextLayout label(std::string_view text, TextStyle style, Vec2 at, std::optional<Rect> clip = std::nullopt) {
        TextLayout laid(text, style, viewport.scale, cache, pictures);
        const Vec2 origin = viewport.snapped(at);
        laid.emit(list, DrawKey{0, depth++}, glm::translate(Matrix(1), Vec3(origin, 0)), Color{}, clip);
        return laid;
    }

    /// Pixels of a local rectangle of a label placed at `at`.
    PixelRect pixels(const Rect& local, Vec2 at) const {
        const Vec2 origin = viewport.snapped(at);
        // Canvas y grows upwards and pixel y downwards, so the top-left pixel comes from the
        // smallest x and the largest y. At 1280x720 the canvas point (-560, 230) is pixel (80,
        // 130).
        const Vec2 a = viewport.toPixels(origin + Vec2{local.min.x, local.max.y});
        const Vec2 b = viewport.toPixels(origin + Vec2{local.max.x, local.min.y});
        return {int(a.x), int(a.y), int(b.x - a.x), int(b.y - a.y)};
    }

    Image draw() {
        (void)list.render(*device, viewport);
        device->present();
        return device->readPixels();
    }

    /// Labels of every kind over the look's ground and panel.
    void scene() {
        // The ground and a panel, in plain colour.
        const Vertex ground[4] = {{{-640, 360}, {}, Color::rgb(0x4a1530)},
                                  {{640, 360}, {}, Color::rgb(0x4a1530)},
                                  {{640, -360}, {}, Color::rgb(0x0f0714)},
                                  {{-640, -360}, {}, Color::rgb(0x0f0714)}};
        // Two triangles over the corners, which run clockwise from the top left. The corner
        // colours differ between top and bottom, so the ground shades from one to the other.
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        list.add(DrawKey{0, depth++}, nullptr, ground, quad);
        const Rect panel{{-600, -330}, {600, 330}};
        list.addQuad(DrawKey{0, depth++}, nullptr, panel, {}, {}, Color::rgb(0x3a1a38));

        {
            // Paints a disc into an empty picture: the centre is (7.5, 7.5) and the radius just
            // under 7.5, so the corners stay as the image started.
            Image dot(16, 16);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if ((x - 7.5f) * (x - 7.5f) + (y - 7.5f) * (y - 7.5f) < 56) {
                        std::uint8_t* p = dot.at(x, y);
                        p[0] = 0x5e, p[1] = 0xe0, p[2] = 0x8a, p[3] = 255;
                    }
            emoticon.write(dot, 0, 0);
        }
        // Has to be set before the line with "#01" is laid out, because label() passes it to the
        // layout. Other numbers give no picture.
        pictures = [&](int id) -> std::optional<InlinePicture> {
            return id == 1 ? std::optional(InlinePicture{&emoticon}) : std::nullopt;
        };

        TextStyle title;
        title.font = {"Roboto Black"};
        title.size = 56;
        title.color = Color::rgb(0xf0bf4c);
        title.overflow = Overflow::ResizeFreely;
        title.outline = 2;
        title.outlineColor = Color::rgb(0x5a2a10);
        title.shadowOffset = {0, -3};
        (void)label("ORVEX", title, {-560, 310});

        TextStyle body;
        body.size = 32;
        body.color = Color::rgb(0xfff4e0);
        body.overflow = Overflow::ResizeFreely;
        (void)label("Nguyễn Thị Hường", body, {-560, 230});
        (void)label("Nguye\u0302\u0303n Thi\u0323 Hu\u031Bo\u031B\u0300ng", body, {-560, 185}); // the same, decomposed
        TextStyle capitals = body;
        capitals.font = {"Roboto Medium"};
        (void)label("SÂM LỐC · TÀI XỈU · MẬU BINH · ỄỖỮ", capitals, {-560, 140});

        TextStyle small = body;
        small.size = 16;
        small.color = Color::rgb(0xc3a9bd);
        (void)label("Chào mừng bạn đến với Orvex — chữ nhỏ 16 px vẫn rõ: ạ ặ ậ ẹ ệ ị ọ ộ ợ ụ ự ỵ", small, {-560, 95});

        TextStyle money = body;
        money.size = 28;
        // A colour in brackets holds until the next [-], and "#01" asks the resolver above for
        // picture 1.
        balance = label("Số dư: [ffd75e]1.234.567[-] Xu  [5ee08a]+50.000[-]  [ff6b6b]-20.000[-] #01", money, moneyAt);

        TextStyle styles = body;
        styles.size = 26;
        // Mixes real tags with two that lead nowhere. [xx] is no tag and stays as text, while the
        // last [-] has nothing to close and still disappears, so the shown text ends in "[xx] ".
        marked = label("[b]Đậm[/b] [i]nghiêng[/i] [u]gạch chân[/u] [url=rules][4fc3f7]luật chơi[-][/url] [xx] [-]",
                       styles, {-560, 10});

        TextStyle wrapped = body;
        wrapped.size = 22;
        // The width is fixed at 520 and lines break there; the height of 0 is no limit, as the
        // label grows downwards.
        wrapped.overflow = Overflow::ResizeHeight;
        wrapped.box = {520, 0};
        wrapped.align = HAlign::Centre;
        wrapped.lineSpacing = 4;
        (void)label("Mỗi ván chơi kéo dài khoảng hai phút. Người thắng nhận toàn bộ số Xu trong bàn, trừ phí 5%.",
                    wrapped, {-560, -40});

        TextStyle cut = body;
        cut.size = 24;
        cut.box = {260, 32};
        cut.maxLines = 1;
        cut.overflow = Overflow::Cut;
        name = label("Tên người chơi rất dài không vừa khung", cut, {60, 230});
        // Starts from the cut style, so it is also held to one line, but it meets a narrow box by
        // using smaller letters instead of dropping some.
        TextStyle shrink = cut;
        shrink.overflow = Overflow::Shrink;
        shrink.color = Color::rgb(0xffd75e);
        shrink.box = {160, 32};
        amount = label("1.234.567.890.123", shrink, {60, 185});

        TextStyle emoji = body;
        emoji.size = 36;
        animals = label("🐯 🦊 🐼 🐉 💎 🔔", emoji, emojiAt);
        (void)label("中文 测试 — 漢字", body, {60, 80});

        // Clipped to a box narrower than its text, over the plain panel.
        TextStyle clipped = body;
        clipped.color = Color::rgb(0xffffff);
        (void)label("Chữ bị cắt bởi khung cắt ở đây thì không tràn ra ngoài", clipped, clippedAt, clip);
    }

    static constexpr Vec2 moneyAt{-560, 60}, emojiAt{60, 140}, clippedAt{60, -160};
    // Begins at the same x as the clipped label and is 300 - 60 = 240 units wide.
    static constexpr Rect clip{{60, -200}, {300, -150}};
    Texture emoticon{16, 16};
    TextLayout balance, marked, name, amount, animals;

    Viewport viewport = Viewport::letterbox({1280, 720});
    std::unique_ptr<SoftwareDevice> device;
    // One cache serves all labels of a test, so a glyph made for one can be used again by the
    // next.
    GlyphCache cache{SdlGlyphSource::withSystemFonts()};
    PictureResolver pictures;
    DisplayList list;
    int depth = 0;
};

TEST_F(TextRender, DrawsVietnameseColouredRunsEmojiAndClipsIntoAScreenshot) {
    scene();
    const Image shot = draw();
    ASSERT_EQ(shot.width, 1280);
    EXPECT_TRUE(savePng(shot, shotPath("text-labels")));

    // The gold run is gold where its strokes are solid, and nowhere another colour.
    const TextLayout::Place* first = nullptr;
    const TextLayout::Place* last = nullptr;
    // Finds the first "1" of the amount and the "Xu" after it. The places point back into the
    // source text, so the search works on that text and not on what is shown.
    for (const auto& place : balance.places())
        if (balance.text().substr(place.source, 1) == "1" && !first)
            first = &place;
        else if (first && !last && balance.text().substr(place.source, 2) == "Xu")
            last = &place;
    ASSERT_TRUE(first && last);
    // The run ends 8 units before "Xu", so that the pale letters of the next word are not counted.
    const PixelRect run =
        pixels(Rect{{first->left, balance.lines()[0].bottom}, {last->left - 8, balance.lines()[0].top}}, moneyAt);
    int gold = 0, other = 0;
    for (int y = run.y; y < run.y + run.height; ++y)
        for (int x = run.x; x < run.x + run.width; ++x) {
            const std::uint8_t* p = shot.at(x, y);
            if (difference(p, 0xffd75e) < 30)
                ++gold;
            else if (difference(p, 0x3a1a38) > 30 && difference(p, 0xfff4e0) < 60)
                ++other;
        }
    EXPECT_GT(gold, 40);
    EXPECT_EQ(other, 0);

    // The decomposed name draws exactly as the composed one.
    const PixelRect composedBlock = pixels(Rect{{0, -40}, {300, 0}}, {-560, 230});
    const PixelRect decomposedBlock = pixels(Rect{{0, -40}, {300, 0}}, {-560, 185});
    int differing = 0;
    for (int y = 0; y < composedBlock.height; ++y)
        for (int x = 0; x < composedBlock.width; ++x)
            differing += std::memcmp(shot.at(composedBlock.x + x, composedBlock.y + y),
                                     shot.at(decomposedBlock.x + x, decomposedBlock.y + y), 4) != 0;
    EXPECT_EQ(differing, 0);

    // Nothing of the clipped label shows right of its clip, and some of it shows inside.
    const PixelRect inside = pixels(Rect{{0, -45}, {240, 0}}, clippedAt);
    int ink = 0;
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        for (int x = inside.x; x < inside.x + inside.width; ++x)
            ink += difference(shot.at(x, y), 0x3a1a38) > 60;
        // The clip spans pixels 700 to 940. The strip checked here runs from 941 to 1239, just
        // inside the panel's right edge at 1240, so every pixel must have the plain panel colour
        // exactly.
        for (int x = inside.x + inside.width + 1; x < inside.x + inside.width + 300; ++x)
            EXPECT_EQ(difference(shot.at(x, y), 0x3a1a38), 0) << x << "," << y;
    }
    EXPECT_GT(ink, 100);

    // Emoji keep their colours; the cut name ends in an ellipsis, the long amount is shrunk to fit.
    const PixelRect tiger = pixels(Rect{{0, animals.lines()[0].bottom}, {animals.places()[0].right, 0}}, emojiAt);
    int orange = 0;
    for (int y = tiger.y; y < tiger.y + tiger.height; ++y)
        for (int x = tiger.x; x < tiger.x + tiger.width; ++x) {
            const std::uint8_t* p = shot.at(x, y);
            orange += p[0] > 200 && p[1] > 100 && p[1] < 190 && p[2] < 80;
        }
    EXPECT_GT(orange, 20);
    EXPECT_TRUE(name.cut());
    EXPECT_TRUE(name.shownText().ends_with("…"));
    EXPECT_LE(name.contentSize().x, 260);
    // At this scale a unit is a pixel, so the unshrunk text would be 24 high. The full amount must
    // still be readable, with no character dropped.
    EXPECT_LT(amount.pixelSize(), 24);
    EXPECT_LE(amount.contentSize().x, 160);
    EXPECT_EQ(amount.shownText(), "1.234.567.890.123");
    // Pressing the middle of the first link box must lead to the name given in the url tag, not to
    // the text shown for it.
    EXPECT_EQ(marked.linkAt({marked.linkBoxes().at(0).rect.centre()}), "rules");
    EXPECT_TRUE(marked.shownText().ends_with("[xx] "));
}

TEST_F(TextRender, DrawsAtTheWindowsRealResolution) {
    // Replaces the device and viewport that SetUp made. The page is laid out only after this, so
    // its glyphs are made for the larger size.
    start(Viewport::letterbox({1920, 1080}));
    scene();
    const Image shot = draw();
    ASSERT_EQ(shot.width, 1920);
    EXPECT_TRUE(savePng(shot, shotPath("text-labels-1080")));
    EXPECT_EQ(balance.pixelSize(), 42); // 28 units at 1.5 pixels a unit
    // Measured in canvas units, the text is about as large as at 1280x720.
    const TextLayout small("Nguyễn Thị Hường", TextStyle{.size = 28, .overflow = Overflow::ResizeFreely}, 1, cache);
    const TextLayout large("Nguyễn Thị Hường", TextStyle{.size = 28, .overflow = Overflow::ResizeFreely}, 1.5f, cache);
    // Sizes come back in canvas units, so 28 and 42 pixel letters should measure nearly the same.
    // A width off by half, as with sizes in pixels, would be far outside the limit.
    EXPECT_NEAR(large.size().x, small.size().x, 3);
    EXPECT_NEAR(large.size().y, small.size().y, 1);
}

TEST_F(TextRender, GlyphsOfACountingLabelComeFromOneAtlasPage) {
    TextStyle style;
    style.overflow = Overflow::ResizeFreely;
    // The texts run from "000" to "499" and need only ten different digits. The list is emptied
    // each round but the cache is kept, so a second page would mean that known glyphs were being
    // stored again.
    for (int i = 0; i < 500; ++i) {
        list.clear();
        (void)label(fmt::format("{:03}", i), style, {0, 0});
        (void)draw();
    }
    EXPECT_EQ(cache.atlas().pageCount(), 1);
}

TEST(PictureCodec, WritesAndReadsPngWithAlpha) {
    Image image(3, 2);
    image.at(0, 0)[0] = 255;
    image.at(0, 0)[3] = 255;
    // A partly transparent pixel has to come back unchanged; its blue of 200 is above its alpha of
    // 100, so scaling colours by alpha on the way would spoil it.
    image.at(2, 1)[2] = 200;
    image.at(2, 1)[3] = 100;
    SdlPictureCodec codec;
    const auto png = codec.encodePng(image);
    ASSERT_TRUE(png);
    const auto back = codec.decode(std::as_bytes(std::span(png->data(), png->size())));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->pixels, image.pixels);
    const std::string junk = "not a picture";
    // Bytes that are no picture give an empty result, not an exception.
    EXPECT_FALSE(codec.decode(std::as_bytes(std::span(junk.data(), junk.size()))));
}

} // namespace
} // namespace orvex
