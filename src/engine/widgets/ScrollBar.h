#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"

namespace orvex {

class Sprite;
template <class>
class Type;

/// Shows how far a scroll view has scrolled: a thumb along the bar's own widget (the track), as long as the
/// visible fraction of the content and placed at the scrolled fraction.
///
/// A value of 0 is the start (the top of a vertical bar, the left of a horizontal one) and 1 the end.
class ScrollBar : public Component {
public:
    static void describe(Type<ScrollBar>& type);

    [[nodiscard]] float value() const { return amount; }
    /// Moves the thumb and tells `valueChanged`, through which a scroll view follows. Clamped to 0..1.
    void setValue(float value);
    [[nodiscard]] float barSize() const { return visible; }
    void setBarSize(float size);
    /// Sets both without telling anyone: how the scroll view reports its position.
    void show(float value, float size);

    /// The thumb, a sprite below (or beside) the bar; sized and placed in the track's units.
    Ref<Sprite> thumb;
    bool vertical = true;

    /// Raised by `setValue` when the value changed.
    Signal<ScrollBar&> valueChanged;

protected:
    void start() override;

private:
    void placeThumb();

    float amount = 0;
    float visible = 1;
};

} // namespace orvex
