/*
 * Fits one widget to another in two ways. BoxResizeUI takes over its content's size plus margins
 * in update(), applies the minimum, has a parent layout place its children again, and then rests
 * until one of the two widgets changes or reUpdate() wakes it. BottomLineLabelWidget works only
 * when called and lengthens a run of underscores step by step, measuring after each.
 */
#include "ui/visual/BoxResizeUI.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Widget.h"

#include <cmath>

namespace orvex {

void BoxResizeUI::describe(Type<BoxResizeUI>& type) {
    type.field("_content", &BoxResizeUI::_content)
        .field("_self", &BoxResizeUI::_self)
        .field("_offsetOut", &BoxResizeUI::_offsetOut)
        .field("_offsetOutY", &BoxResizeUI::_offsetOutY)
        .field("_min", &BoxResizeUI::_min)
        .action("reUpdate", &BoxResizeUI::reUpdate);
}
ORVEX_TYPE(BoxResizeUI, Component);

Widget* BoxResizeUI::Self() {
    if (!_self)
        _self = node().get<Widget>();
    return _self.get();
}

void BoxResizeUI::update() {
    Widget* content = Content();
    Widget* self = Self();
    // Without both widgets it returns before resting, so the updates go on and pick them up once
    // they are there.
    if (!content || !self)
        return;
    // Taken before any resize, to tell further down whether the layout has work to do.
    const Vec2 before = self->size();
    const Vec2 size = content->size();
    const Vec2 change = size - _oldSize;
    // The squared distance is compared, so a change shorter than 0.00001 units is ignored.
    // _oldSize starts at zero, which makes a first content of any real size count as a change.
    if (glm::dot(change, change) >= 1e-10f || isDirty) {
        isDirty = false;
        // Fractions are cut off: a content 100.7 wide with a margin of 10 gives 110.
        self->setSize({std::trunc(size.x + _offsetOut), std::trunc(size.y + _offsetOutY)});
        _oldSize = size;
    }
    // Stands outside the change test, so the minimum is applied on every update. A content 30 wide
    // with a margin of 10 and a minimum of 50 is first set to 40, then to 50; the height is kept.
    if (size.x + _offsetOut < _min.x)
        self->setSize({std::trunc(_min.x), self->height()});
    if (size.y < _min.y)
        self->setSize({self->width(), std::trunc(_min.y)});
    // A box in a grid or table moves its neighbours when it grows or shrinks.
    if (self->size() != before && &self->node() == &node())
        if (Node* parent = node().parent())
            if (auto* layout = parent->get<Layout>())
                layout->reposition();
    // Comes after the resizing, because a change of its own widget wakes the updates again.
    restUntilChanged(*content, *self);
}

void BoxResizeUI::restUntilChanged(Widget& content, Widget& self) {
    // Only the two widgets' sizes move it, and each tells of its changes.
    if (watchedContent != &content || watchedSelf != &self) {
        // The connections to the earlier pair go first, so that a replaced widget no longer wakes
        // this box. The two raw pointers are only compared, never followed.
        watching.reset();
        watching += content.changed.connect([this](Widget&) { restUpdates(false); });
        watching += self.changed.connect([this](Widget&) { restUpdates(false); });
        watchedContent = &content;
        watchedSelf = &self;
    }
    restUpdates(true);
}

void BottomLineLabelWidget::describe(Type<BottomLineLabelWidget>& type) {
    type.field("_labelMain", &BottomLineLabelWidget::_labelMain)
        .field("_labelSelf", &BottomLineLabelWidget::_labelSelf)
        .action("executeResizeWidth", &BottomLineLabelWidget::executeResizeWidth);
}
ORVEX_TYPE(BottomLineLabelWidget, Component);

Label* BottomLineLabelWidget::LabelSelf() {
    if (!_labelSelf)
        _labelSelf = node().get<Label>();
    return _labelSelf.get();
}

void BottomLineLabelWidget::executeResizeWidth() {
    Label* main = _labelMain.get();
    Label* self = LabelSelf();
    // Only the text counts as a change; a main label with the same text but another width keeps
    // its underline.
    if (!main || !self || main->text() == oldLabel)
        return;
    const auto widthOf = [](const Label& label) -> std::optional<float> {
        const auto bounds = widgetBounds(label.node());
        return bounds ? std::optional(bounds->size().x) : std::nullopt;
    };
    self->setText("");
    std::string underline;
    std::optional<float> last;
    while (int(underline.size()) < longestLine) {
        underline += '_';
        self->setText(underline);
        const auto own = widthOf(*self);
        // The first length that reaches the main width is kept: if each "_" adds 10 and the main
        // label measures 35, four are written. A main label without bounds counts as 0 wide, which
        // leaves a single "_".
        if (!own || *own >= widthOf(*main).value_or(0))
            break;
        // A label that cannot be measured (hidden, or without glyphs) does not grow; more would never end.
        if (last && *own <= *last)
            break;
        last = own;
    }
    oldLabel = main->text();
}

} // namespace orvex
