#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"

namespace orvex {

class Widget;
template <class>
class Type;

/// Carries the colour and alpha that an animation clip writes into its fields (`color`, `alpha`) over to a
/// widget, at the end of every frame while `update` is on; the alpha wins over the colour's.
class AnimatorWidget : public Component {
public:
    static void describe(Type<AnimatorWidget>& type);

    /// The widget on this node unless one is set.
    [[nodiscard]] Widget* GetWidget();
    /// The widget's alpha; setting stores it and shows it at once.
    [[nodiscard]] float Alpha() const;
    void setAlpha(float value);
    /// The widget's colour; setting stores it and shows it at once.
    [[nodiscard]] Color GetColor() const;
    void setColor(Color value);
    void StartUpdate() { update = true; }
    /// Copies once more now, then stops copying.
    void StopUpdate();

    Ref<Widget> _widget;
    float alpha = 1;
    Color color{1, 1, 1, 1};
    bool update = false;

protected:
    void lateUpdate() override;

private:
    void copy();
    [[nodiscard]] const Widget* shown() const;
};

} // namespace orvex
