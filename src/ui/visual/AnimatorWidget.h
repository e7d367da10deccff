#pragma once

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/widgets/Widget.h"

namespace orvex {

template <class>
class Type;

/// Carries the colour and alpha that its node's animation writes into `color` and `alpha` over to a widget, at the
/// end of every frame while `update` is set: colour first, then alpha, so `alpha` wins over the colour's own.
///
///     <AnimatorWidget update="true"/>   with clip tracks component="AnimatorWidget" property="alpha"
class AnimatorWidget : public Component {
public:
    static void describe(Type<AnimatorWidget>& type);

    /// The widget it drives: the node's own, looked up on first use, unless one is set.
    [[nodiscard]] Ref<Widget> widget() const;
    void setWidget(Ref<Widget> target) { _widget = std::move(target); }

    /// Stores the value and sets the widget's; reading gives the widget's.
    [[nodiscard]] float Alpha() const;
    void setAlpha(float value);
    [[nodiscard]] orvex::Color Color() const;
    void setColor(orvex::Color value);

    void StartUpdate() { update = true; }
    /// Copies once more, so that the widget keeps the last frame's values, then stops copying.
    void StopUpdate();

    float alpha = 1;
    orvex::Color color{};
    bool update = false;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void copy();

    mutable Ref<Widget> _widget;
    Subscription frameEnd;
};

} // namespace orvex
