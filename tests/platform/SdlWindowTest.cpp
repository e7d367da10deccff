/*
 * Opens a window wider than the canvas on SDL's dummy driver, checks the mapping between window
 * and canvas points, then draws one quad and reads its pixels back.
 */
#include "platform/SdlWindow.h"
#include "engine/draw/DisplayList.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvex {
namespace {

TEST(SdlWindow, DrawsTheLetterboxedCanvasAndMapsPointsBack) {
    // SDL's dummy video driver has windows with real pixels and needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindow window({.title = "test", .width = 1600, .height = 720});
    const Viewport view = window.viewport();
    // The height allows 720 / 720 = 1 and the width more, so the smaller scale wins. The canvas
    // takes 1280 of 1600 pixels, leaving (1600 - 1280) / 2 = 160 at each side.
    EXPECT_FLOAT_EQ(view.scale, 1);
    EXPECT_EQ(view.offset, (Vec2{160, 0}));
    EXPECT_EQ(window.toCanvas(160, 0), (Vec2{-640, 360}));
    EXPECT_EQ(window.toCanvas(800, 360), (Vec2{0, 0}));

    DisplayList list;
    list.addQuad({}, nullptr, Rect{{-640, -360}, {640, 360}}, {}, {}, Color::rgb(0x3a1a38));
    window.device().clear(0, 0, 0, 255);
    EXPECT_EQ(list.render(window.device(), view).drawCalls, 1);
    const Image pixels = window.device().readPixels();
    window.device().present();
    ASSERT_EQ(pixels.width, 1600);
    EXPECT_EQ(pixels.at(100, 300)[0], 0); // the bar
    EXPECT_EQ(pixels.at(800, 300)[0], 0x3a);
    EXPECT_EQ(pixels.at(800, 300)[2], 0x38);
    unsetenv("SDL_VIDEODRIVER");
}

} // namespace
} // namespace orvex
