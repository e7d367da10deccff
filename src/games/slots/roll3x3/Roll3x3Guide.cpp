/*
 * Builds a paytable of symbol cells with a caption beside each row, and closes the guide box
 * around it. The cells come first because the captions take their positions from them. Cells and
 * captions share one parent, so their local coordinates can be compared directly.
 */
#include "games/slots/roll3x3/Roll3x3Guide.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/UIElement.h"

#include <fmt/format.h>

namespace orvex {
namespace {

struct Cell {
    std::int32_t frame;
    float x, y;
};

/// The 17 cells of the table: rows of three symbols 1, 2, 3 and 0 from the bottom, and on top three diamonds
/// beside two crowns. Cells 15 and 16 keep the template's scale.
Cell cellOf(int i) {
    // Columns run right to left, x = 10, -160, -330; cell 4 gets frame 2 at (-160, -160).
    if (i < 9)
        return {i / 3 + 1, float((1 - i % 3) * 170 - 160), float((i / 3) * 160 - 320)};
    if (i < 12)
        return {0, float((1 - i % 3) * 170 - 160), 160};
    // The remainders 2, 3 and 4 of cells 12 to 14 give x = -160, -330 and -500, leaving 10 and 180
    // for cells 16 and 15.
    if (i < 15)
        return {0, float((2 - i % 5) * 170 - 160), 320};
    return {11, i == 15 ? 180.0f : 10.0f, 320};
}

} // namespace

void BangThuongScripts::describe(Type<BangThuongScripts>& type) {
    type.field("Parent", &BangThuongScripts::Parent)
        .required()
        .field("ItemDance", &BangThuongScripts::ItemDance)
        .required()
        .field("Label", &BangThuongScripts::Label)
        .required();
}
ORVEX_TYPE(BangThuongScripts, Component);

void BangThuongScripts::start() {
    if (!_lstItem.empty())
        return;
    for (int i = 0; i < 17; ++i) {
        const Cell cell = cellOf(i);
        Node& made = ItemDance->cloneUnder(Parent.get());
        made.setActive(true);
        if (NimoFrameCache* frames = made.getInChildren<NimoFrameCache>(true))
            frames->setFrameIndex(cell.frame, false);
        made.setLocalPosition(Vec3(cell.x, cell.y, 0));
        if (i < 15)
            made.setLocalScale(Vec3(0.9f, 0.9f, 1));
        _lstItem.emplace_back(&made);
    }
    // The first cell of each row, top row first; a caption copies its y. Text 4 goes with cell 12
    // at y 320, text 0 with cell 0 at y -320.
    const int rowCell[5] = {12, 9, 6, 3, 0};
    // Cell 16 sits at x 10, so the captions line up at 410.
    const float x = _lstItem[16]->localPosition().x + 400;
    for (int n = 4; n >= 0; --n) {
        Node& made = Label->node().cloneUnder(Parent.get());
        made.setActive(true);
        made.setLocalPosition(Vec3(x, _lstItem[std::size_t(rowCell[4 - n])]->localPosition().y, 0));
        // The field Label hides the class of that name here, hence the qualified name.
        orvex::Label* caption = made.get<orvex::Label>();
        caption->setText(services().texts.text(fmt::format("txt_guide_dance_hu_{}", n)));
        if (n == 4)
            caption->setStyle("money/7xl");
        _lstLabels.emplace_back(caption);
    }
}

void BoxGuideScripts::describe(Type<BoxGuideScripts>& type) {
    type.field("Scroll", &BoxGuideScripts::Scroll).action("OnCloseBox", &BoxGuideScripts::OnCloseBox);
}
ORVEX_TYPE(BoxGuideScripts, Component);

void BoxGuideScripts::OnCloseBox() {
    // Scroll is optional; the view is reset before the box closes.
    if (Scroll)
        if (ScrollView* view = Scroll->getInChildren<ScrollView>(true))
            view->resetPosition();
    if (UIElement* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

} // namespace orvex
