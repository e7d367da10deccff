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

class ScrollDrag : public testing::Fresh {};

TEST_F(ScrollDrag, APointerDraggedThroughTheInputSystemScrollsALongList) {
    Node& root = world().createRoot("ui");
    root.add<UIRoot>();
    Node& list = root.addChild("list");
    auto& panel = list.add<Panel>();
    panel.clipping = true;
    panel.clipSize = {496, 328};
    auto& collider = list.add<Collider>();
    collider.fitWidget = false;
    collider.size = {496, 328};
    auto& view = list.add<ScrollView>();
    Node& content = list.addChild("content");
    content.setLocalPosition(Vec2{-240, 164});
    auto& grid = content.add<Grid>();
    grid.cellSize = {480, 72};
    grid.perLine = 1;
    for (int i = 0; i < 14; ++i)
        content.addChild("r" + std::to_string(i)).add<Sprite>().setSize({480, 64});
    frames(2);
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
    EXPECT_GT((content.position().y - start) * Canvas::unitsPerWorldUnit, 150) << "the content follows the drag up";
    (void)view;
}

} // namespace
} // namespace orvex
