#pragma once
/// Small components that scenes attach to their objects and bind to buttons and animation events: the back button,
/// the chat shortcut on the submit key, links in labels, a position follower, an alpha-binding hook, the theme's
/// animation choice, and actions run on activation.

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/ActionCall.h"
#include "engine/types/Type.h"
#include "shell/overlay/KeyBehaviours.h"

#include <string>
#include <vector>

namespace orvex {

class SkeletonAnimation;
class Widget;

/// A back button: hands the key to the scene's layers (`SceneManageState::onBack`).
class ButtonScript : public Component {
public:
    static void describe(Type<ButtonScript>& type);
    void buttonBack();
};

/// Opens the chat box on the submit key, at level 0, while it is enabled.
class ButtonShowChat : public Component, public ISubmitBehavior {
public:
    static void describe(Type<ButtonShowChat>& type);

    bool onSubmit() override;
    [[nodiscard]] int getLevel() const override { return 0; }

    Ref<Node> boxChat;

protected:
    void onEnable() override;
    void onDisable() override;
};

/// Opens the link of its label under the last press, through the overlay.
class LabelClick : public Component, public PointerTarget {
public:
    static void describe(Type<LabelClick>& type);

    void OnClickUrl();
    void onPress(bool down, const PointerEvent& event) override;

private:
    Vec2 lastTouch{};
};

/// Has no behaviour; scenes carry it as a marker.
class ReplaceString : public Component {
public:
    static void describe(Type<ReplaceString>&) {}
};

/// Keeps its node on the target's world position, once a late frame.
class Follower : public Component {
public:
    static void describe(Type<Follower>& type);

    Ref<Node> target;

protected:
    void lateUpdate() override;
};

/// Hooks the refresh of a widget; moving `Target` moves the hook. The refresh changes nothing that shows.
class RenderBindingAlpha : public Component {
public:
    static void describe(Type<RenderBindingAlpha>& type);

    [[nodiscard]] Ref<Widget> Target() const { return target; }
    void setTarget(Ref<Widget> widget);

protected:
    void onEnable() override { setTarget(target); }
    void onDisable() override { hook.reset(); }

private:
    Ref<Widget> target;
    Subscription hook;
};

/// Plays the animation of the lobby's theme when it starts: `anim1` at Christmas, `anim2` at the new year.
class EventAnimController : public Component {
public:
    static void describe(Type<EventAnimController>& type);

    Ref<SkeletonAnimation> AnimObj;
    std::string anim0, anim1, anim2;

protected:
    void start() override;
};

/// Runs its actions each time it becomes active.
class OnEnableWidget : public Component {
public:
    static void describe(Type<OnEnableWidget>& type);

    std::vector<ActionCall> events;

protected:
    void onEnable() override;
};

} // namespace orvex
