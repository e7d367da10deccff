#pragma once

#include "engine/draw/GlyphSource.h"
#include "engine/draw/Image.h"
#include "engine/draw/RenderDevice.h"

#include <map>
#include <vector>

namespace orvex::testing {

/// Glyphs of plain sizes: each is half the pixel size wide ("W" a whole one), marks have no width, and emoji
/// are colour. A glyph is a solid block from the baseline to the ascent.
class FakeGlyphs : public GlyphSource {
public:
    FontMetrics metrics(const FontFace&, int size) override {
        ++metricCalls;
        return {0.8f * float(size), 0.2f * float(size), float(size)};
    }
    GlyphMetrics glyph(const FontFace&, char32_t c, int size) override { return {width(c, size), true}; }
    GlyphBitmap rasterize(const FontFace&, char32_t c, int size) override {
        ++rasterized;
        GlyphBitmap bitmap;
        // At least one pixel each way, so a mark of no width still gives a bitmap that is not
        // empty.
        bitmap.width = std::max(1, int(width(c, size)));
        bitmap.height = std::max(1, int(0.8f * float(size)));
        bitmap.top = bitmap.height;
        bitmap.colour = c >= 0x1F300;
        // One byte a pixel, or four for colour. At size 20 an "a" is 10 x 16, which makes 160
        // bytes, and an emoji 640.
        bitmap.pixels.assign(std::size_t(bitmap.width) * bitmap.height * (bitmap.colour ? 4 : 1), 255);
        return bitmap;
    }
    static float width(char32_t c, int size) {
        // The combining marks U+0300 to U+036F.
        if (c >= 0x300 && c < 0x370)
            return 0;
        return c == U'W' ? float(size) : float(size) / 2;
    }

    // Counts every call, so a test can tell whether a result was reused or asked for again.
    int rasterized = 0;
    int metricCalls = 0;
};

/// Keeps what it is asked to draw.
class RecordingDevice : public RenderDevice {
public:
    // Holds sizes instead of the vertex data itself, of which only the latest call's is kept, in
    // lastVertices.
    struct Call {
        TextureId texture;
        int vertices, indices;
        std::optional<PixelRect> clip;
    };

    std::pair<int, int> outputSize() const override { return {1280, 720}; }
    TextureId createTexture(int width, int height) override {
        // Ids start at 1 and are not reused, which leaves 0 for untextured calls.
        textures[++lastId] = Image(width, height);
        ++created;
        return lastId;
    }
    void updateTexture(TextureId texture, int x, int y, const Image& pixels) override {
        // at() throws for an id that was never created or is already destroyed, so a stale id
        // fails the test.
        textures.at(texture).paste(pixels, x, y);
        ++updates;
    }
    void destroyTexture(TextureId texture) override { textures.erase(texture); }
    // Starts a new record of calls. The textures and the two counters carry on across frames.
    void clear(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) override { calls.clear(); }
    void draw(const DrawCall& call) override {
        calls.push_back({call.texture, int(call.vertices.size()), int(call.indices.size()), call.clip});
        lastVertices.assign(call.vertices.begin(), call.vertices.end());
    }
    void present() override {}
    Image readPixels() override { return Image(1280, 720); }

    std::map<TextureId, Image> textures;
    std::vector<Call> calls;
    std::vector<DeviceVertex> lastVertices;
    TextureId lastId = 0;
    int created = 0, updates = 0;
};

} // namespace orvex::testing
