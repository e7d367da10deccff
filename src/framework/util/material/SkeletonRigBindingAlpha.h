#pragma once

#include "engine/base/Signal.h"
#include "engine/core/Component.h"

namespace orvex {

class Widget;
template <class>
class Type;

/// Copies a widget's own alpha to the skeleton of the `SkeletonAnimation` on its node whenever that widget
/// changes, so that a figure fades with the panel widget it is bound to. It listens only while it is active.
class SkeletonRigBindingAlpha : public Component {
public:
    static void describe(Type<SkeletonRigBindingAlpha>& type);

    /// The widget whose alpha is followed.
    Ref<Widget> target;

    [[nodiscard]] Widget* Target() const { return target.get(); }
    /// Follows `value` from now on (listening at once when active), no longer the previous one.
    void setTarget(Widget* value);
    /// Gives the skeleton the target's own alpha (not the one its parents multiply in); nothing without either.
    void updateAlpha();

    /// Whether it listens to a target now.
    [[nodiscard]] bool listening() const { return bool(hooked); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void hook();

    Subscription hooked;
};

} // namespace orvex
