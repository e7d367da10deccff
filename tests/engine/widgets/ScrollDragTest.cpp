/*
 * Drives a scroll view with pointer events through the input system, where a drag spread over
 * frames and a flick inside one frame must both move the list. A helper builds the clipped list
 * and lets two frames pass; the tests then note where the content stands and measure its travel
 * from there, turned from world units into canvas units.
 */
#include "support/Fresh.h"

#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class ScrollDrag : public testing::Fresh {
protected:
    /// A clipped list of fourteen rows, 72 apart, in a view 328 tall.
    Node& longList() {
        Node& root = world().createRoot("ui");
        root.add<UIRoot>();
        Node& list = root.addChild("list");
        auto& panel = list.add<Panel>();
        panel.clipping = true;
        panel.clipSize = {496, 328};
        auto& collider = list.add<Collider>();
        // The hit area is given by hand and matches the clip size, so it covers the visible window
        // and not the rows beyond it.
        collider.fitWidget = false;
        collider.size = {496, 328};
        list.add<ScrollView>();
        Node& content = list.addChild("content");
        // 164 is half of 328, which puts the content's origin on the clip's top edge.
        content.setLocalPosition(Vec2{-240, 164});
        auto& grid = content.add<Grid>();
        grid.cellSize = {480, 72};
        grid.perLine = 1;
        // 14 * 72 = 1008 against a window of 328 leaves 680 to scroll, well beyond the 200 units
        // the longest drag covers.
        for (int i = 0; i < 14; ++i)
            content.addChild("r" + std::to_string(i)).add<Sprite>().setSize({480, 64});
        frames(2);
        return content;
    }
};

TEST_F(ScrollDrag, APointerDraggedThroughTheInputSystemScrollsALongList) {
    Node& content = longList();
    const float start = content.position().y;

    InputSystem& input = inputSystem();
    input.pointerDown(0, {0, -100});
    frames();
    for (float y = -90; y <= 100; y += 20) {
        input.pointerMove(0, {0, y});
        frames();
    }
    input.pointerUp(0, {0, 100});
    frames(60);
    // The pointer travels 200 units from press to release, so the bound of 150 leaves room for
    // some loss.
    EXPECT_GT((content.position().y - start) * Canvas::unitsPerWorldUnit, 150) << "the content follows the drag up";
}

TEST_F(ScrollDrag, AFlickThatEndsWithinOneFrameKeepsTheListMoving) {
    Node& content = longList();
    const float start = content.position().y;
    InputSystem& input = inputSystem();
    // A fast flick: the finger lands, moves 60 units and lifts before the next frame, as a quick swipe does.
    input.pointerDown(0, {0, -60});
    input.pointerMove(0, {0, 0});
    input.pointerUp(0, {0, 0});
    frames();
    // Taken one frame after the release, since the whole gesture came before that frame. The
    // finger covered 60 units, so 100 more after this point must come from momentum.
    const float afterFlick = (content.position().y - start) * Canvas::unitsPerWorldUnit;
    frames(60);
    const float moved = (content.position().y - start) * Canvas::unitsPerWorldUnit;
    EXPECT_GT(moved, afterFlick + 100) << "the list glides on after the finger lifts";
}

} // namespace
} // namespace orvex
