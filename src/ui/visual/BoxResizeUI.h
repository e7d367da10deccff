#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"

#include <string>

namespace orvex {

class Label;
class Widget;
template <class>
class Type;

/// Keeps its widget as large as a content widget plus margins, and never smaller than `_min`. Sizes are whole
/// canvas units. When its own node's widget changes size under a grid or table, the layout places its children
/// again, so a row that fits its text pushes the rows after it.
class BoxResizeUI : public Component {
public:
    static void describe(Type<BoxResizeUI>& type);

    [[nodiscard]] Widget* Content() const { return _content.get(); }
    /// The widget on this node unless one is set.
    [[nodiscard]] Widget* Self();
    /// Resizes at the next frame even when the content did not change; margins and the minimum set in code after
    /// it started take effect so.
    void reUpdate() {
        isDirty = true;
        restUpdates(false);
    }

    Ref<Widget> _content;
    Ref<Widget> _self;
    float _offsetOut = 0;
    float _offsetOutY = 0;
    Vec2 _min{};

protected:
    void update() override;

private:
    /// Rests until the content or its own widget changes.
    void restUntilChanged(Widget& content, Widget& self);

    Vec2 _oldSize{};
    bool isDirty = false;
    const Widget* watchedContent = nullptr;
    const Widget* watchedSelf = nullptr;
    Subscription watching;
};

/// Writes an underline of "_" under a label: its own label gets as many as it takes to be at least as wide as
/// the main label, measured over every widget under each label's node.
class BottomLineLabelWidget : public Component {
public:
    static void describe(Type<BottomLineLabelWidget>& type);

    /// The label on this node unless one is set.
    [[nodiscard]] Label* LabelSelf();
    /// Rebuilds the underline when the main label's text changed since the last time.
    void executeResizeWidth();

    /// No underline grows longer than this, whatever the labels measure.
    static constexpr int longestLine = 1000;

    Ref<Label> _labelMain;
    Ref<Label> _labelSelf;

private:
    std::string oldLabel;
};

} // namespace orvex
