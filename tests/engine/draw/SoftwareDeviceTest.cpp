#include "engine/draw/SoftwareDevice.h"
#include "engine/draw/Texture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace orvex {
namespace {

using ::testing::ElementsAre;

std::vector<int> pixel(const Image& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

DeviceVertex at(float x, float y, float u = 0, float v = 0, std::uint8_t alpha = 255, std::uint8_t red = 255) {
    return {x, y, red, 255, 255, alpha, u, v};
}

/// A 2x2 texture: red, green on top; blue, white below.
Image quarters() {
    Image image(2, 2);
    const std::uint8_t colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int k = 0; k < 4; ++k)
        std::copy(colours[k], colours[k] + 4, image.at(k % 2, k / 2));
    return image;
}

constexpr int quad[6] = {0, 1, 2, 0, 2, 3};

TEST(SoftwareDevice, TrianglesThatShareAnEdgeFillEachPixelOnce) {
    // Half-transparent white over black shows a pixel filled twice as brighter. The upright quad is copied row by
    // row; with corners of two colours it is filled as two triangles; both must cover the same pixels once.
    for (const std::uint8_t otherRed : {255, 0}) {
        SoftwareDevice device(8, 8);
        device.clear(0, 0, 0, 255);
        // A square: the shared diagonal runs through pixel centres, which one triangle alone must take.
        const DeviceVertex corners[4] = {at(1, 1, 0, 0, 128), at(7, 1, 0, 0, 128), at(7, 7, 0, 0, 128),
                                         at(1, 7, 0, 0, 128, otherRed)};
        device.draw({0, corners, quad});
        const Image out = device.readPixels();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= 1 && x < 7 && y >= 1 && y < 7;
                EXPECT_EQ(out.at(x, y)[1], inside ? 128 : 0) << x << "," << y << " red " << int(otherRed);
            }
    }
}

/// The quarters texture drawn on two triangles with the given corners, on an output of `size` by `size`.
Image drawQuarters(int size, const DeviceVertex (&corners)[4]) {
    SoftwareDevice device(size, size);
    const TextureId texture = device.createTexture(2, 2);
    device.updateTexture(texture, 0, 0, quarters());
    device.draw({texture, corners, quad});
    return device.readPixels();
}

TEST(SoftwareDevice, SamplesTheNearestTexelAndFollowsTheCoordinates) {
    // Mirrored left to right: the right half of the output shows the left column of the texture.
    const Image out = drawQuarters(4, {at(0, 0, 1, 0), at(4, 0, 0, 0), at(4, 4, 0, 1), at(0, 4, 1, 1)});
    EXPECT_THAT(pixel(out, 3, 0), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(pixel(out, 0, 1), ElementsAre(0, 255, 0, 255));
    EXPECT_THAT(pixel(out, 2, 3), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(pixel(out, 1, 2), ElementsAre(255, 255, 255, 255));
}

TEST(SoftwareDevice, ATurnedQuadIsFilledAsTrianglesWithItsTexture) {
    // A diamond: the texture's top-left corner at the top of the output.
    const Image out = drawQuarters(8, {at(4, 0, 0, 0), at(8, 4, 1, 0), at(4, 8, 1, 1), at(0, 4, 0, 1)});
    EXPECT_THAT(pixel(out, 4, 1), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(pixel(out, 6, 4), ElementsAre(0, 255, 0, 255));
    EXPECT_THAT(pixel(out, 4, 6), ElementsAre(255, 255, 255, 255));
    EXPECT_THAT(pixel(out, 1, 4), ElementsAre(0, 0, 255, 255));
    EXPECT_EQ(out.at(0, 0)[3], 0) << "the corners stay empty";
}

TEST(SoftwareDevice, TintsAddsAndKeepsToTheClip) {
    SoftwareDevice device(4, 4);
    device.clear(100, 100, 100, 255);
    const TextureId texture = device.createTexture(2, 2);
    device.updateTexture(texture, 0, 0, quarters());
    DeviceVertex corners[4] = {at(0, 0, 0, 0), at(4, 0, 1, 0), at(4, 4, 1, 1), at(0, 4, 0, 1)};
    for (DeviceVertex& corner : corners)
        corner.g = 0; // a magenta tint
    device.draw({texture, corners, quad, PixelRect{2, 2, 2, 2}, BlendMode::Add});
    const Image out = device.readPixels();
    EXPECT_THAT(pixel(out, 3, 3), ElementsAre(255, 100, 255, 255)) << "white, tinted, added";
    EXPECT_THAT(pixel(out, 2, 2), ElementsAre(255, 100, 255, 255));
    EXPECT_THAT(pixel(out, 1, 3), ElementsAre(100, 100, 100, 255)) << "outside the clip";
    EXPECT_THAT(pixel(out, 3, 1), ElementsAre(100, 100, 100, 255)) << "outside the clip";
}

TEST(SoftwareDevice, BlendsEveryAlphaAsEachChannelRoundedOnItsOwn) {
    // A texture of one colour whose alpha is its column, over an output of another: every pixel is the texel times
    // its alpha plus what was there times the rest, each channel rounded and cut to a byte. Extremes on every
    // channel, so that a channel that spilt into its neighbour would show.
    const auto scaled = [](int x, int y) { return (x * y + 128 + ((x * y + 128) >> 8)) >> 8; };
    const std::uint8_t extremes[][4] = {{255, 255, 255, 255}, {0, 0, 0, 0},       {255, 0, 255, 0},
                                        {0, 255, 0, 255},     {1, 254, 128, 127}, {254, 1, 127, 128}};
    for (const auto& texel : extremes)
        for (const auto& under : extremes) {
            SoftwareDevice device(256, 1);
            device.clear(under[0], under[1], under[2], under[3]);
            Image picture(256, 1);
            for (int a = 0; a < 256; ++a) {
                std::copy(texel, texel + 3, picture.at(a, 0));
                picture.at(a, 0)[3] = std::uint8_t(a);
            }
            const TextureId texture = device.adoptTexture(std::move(picture));
            const DeviceVertex corners[4] = {at(0, 0, 0, 0), at(256, 0, 1, 0), at(256, 1, 1, 1), at(0, 1, 0, 1)};
            device.draw({texture, corners, quad});
            const Image out = device.readPixels();
            for (int a = 1; a < 256; ++a) {
                std::vector<int> expected(4);
                for (int c = 0; c < 3; ++c)
                    expected[std::size_t(c)] = (scaled(texel[c], a) + scaled(under[c], 255 - a)) & 255;
                expected[3] = (a + scaled(under[3], 255 - a)) & 255;
                ASSERT_EQ(pixel(out, a, 0), expected) << "alpha " << a;
            }
            EXPECT_THAT(pixel(out, 0, 0), ElementsAre(under[0], under[1], under[2], under[3])) << "nothing put";
        }
}

TEST(SoftwareDevice, ShowsWhatIsWrittenToATextureAfterItWasFirstDrawn) {
    // The device draws from the texture's own pixels, so a block written later needs no copy to show.
    Texture texture(2, 2);
    texture.write(quarters(), 0, 0);
    SoftwareDevice device(2, 2);
    const DeviceVertex corners[4] = {at(0, 0, 0, 0), at(2, 0, 1, 0), at(2, 2, 1, 1), at(0, 2, 0, 1)};
    device.draw({texture.bind(device), corners, quad});
    EXPECT_THAT(pixel(device.readPixels(), 0, 0), ElementsAre(255, 0, 0, 255));

    Image green(1, 1);
    green.pixels = {0, 255, 0, 255};
    texture.write(green, 0, 0);
    device.clear(0, 0, 0, 0);
    device.draw({texture.bind(device), corners, quad});
    EXPECT_THAT(pixel(device.readPixels(), 0, 0), ElementsAre(0, 255, 0, 255));
    EXPECT_THAT(pixel(device.readPixels(), 1, 1), ElementsAre(255, 255, 255, 255));
}

TEST(SoftwareDevice, SkipsIndexesOutsideItsVerticesAndMissingTextures) {
    SoftwareDevice device(4, 4);
    const DeviceVertex corners[4] = {at(0, 0), at(4, 0), at(4, 4), at(0, 4)};
    const int wrong[6] = {0, 1, 9, 0, 2, 3};
    device.draw({0, corners, wrong});
    device.draw({42, corners, quad});
    const Image out = device.readPixels();
    EXPECT_EQ(out.at(0, 3)[3], 255) << "the good triangle is drawn";
    EXPECT_EQ(out.at(3, 0)[3], 0) << "the broken one is not";
}

} // namespace
} // namespace orvex
