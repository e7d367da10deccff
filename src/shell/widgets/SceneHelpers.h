#pragma once
/// Small components that scenes attach to their objects and bind to buttons and events: a marker, a position
/// follower, a theme-dependent look, an on-activation trigger, a widget hook, a back button, links in labels, a
/// font swap table and a chat shortcut on the submit key.

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/ActionCall.h"
#include "engine/types/Type.h"
#include "framework/core/Singleton.h"
#include "shell/overlay/KeyBehaviours.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Label;
class Widget;

/// Shows the child of `holder` named `look` and hides its others; nothing when it has no such child, so that an
/// unknown look leaves the one shown. Animated figures are nodes with one child per look.
void showLook(Node* holder, std::string_view look);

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

/// Picks the look of an animated figure by the theme, as it starts: `anim1` for theme 1, `anim2` for 2, else
/// `anim0`.
class EventAnimController : public Component {
public:
    static void describe(Type<EventAnimController>& type);

    Ref<Node> AnimObj;
    std::string anim0, anim1, anim2;

protected:
    void start() override;
};

/// Runs the actions bound in the scene each time it becomes active.
class OnEnableWidget : public Component {
public:
    static void describe(Type<OnEnableWidget>& type);

    std::vector<ActionCall> events;

protected:
    void onEnable() override;
};

/// Keeps a refresh hook on one widget's changes; setting `Target` moves it to the new widget. The refresh changes
/// nothing that shows. A scene names the first widget as `target`.
class RenderBindingAlpha : public Component {
public:
    static void describe(Type<RenderBindingAlpha>& type);

    [[nodiscard]] const Ref<Widget>& Target() const { return target; }
    void setTarget(Ref<Widget> value);
    /// How many refreshes the hook has had.
    [[nodiscard]] int refreshes() const { return refreshed; }

protected:
    void awake() override;

    Ref<Widget> target;

private:
    Subscription hook;
    int refreshed = 0;
};

/// A back button: asks the scene's layers to take the back key.
class ButtonScript : public Component {
public:
    static void describe(Type<ButtonScript>& type);

    void buttonBack();
};

/// Opens the link of its label under the last touch in the browser; a tap on the label does it too.
class LabelClick : public Component, public PointerTarget {
public:
    static void describe(Type<LabelClick>& type);

    void OnClickUrl();

protected:
    void onPress(bool down, const PointerEvent& event) override;
    void onClick(const PointerEvent& event) override;

private:
    std::optional<Vec2> lastTouch;
};

/// A pair of the font table: labels in `fontA` are drawn in `fontB`.
struct LalBelSwap {
    std::string fontA, fontB;

    static void describe(Type<LalBelSwap>& type);
};

/// The scene's font swap table.
class LabelManager : public Singleton<LabelManager> {
public:
    static void describe(Type<LabelManager>& type);

    /// The `fontB` of the first pair whose `fontA` is `font`; none when no pair has it.
    [[nodiscard]] std::optional<std::string> findFont(std::string_view font) const;

    std::vector<LalBelSwap> listSwap;
};

/// Opens the chat box on the submit key when no listener of a higher level takes it (level 0).
class ButtonShowChat : public Component, public ISubmitBehavior {
public:
    static void describe(Type<ButtonShowChat>& type);

    [[nodiscard]] int getLevel() const override { return 0; }
    /// Activates `boxChat`; true.
    bool onSubmit() override;

    Ref<Node> boxChat;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace orvex
