#pragma once

#include "engine/core/Component.h"
#include "framework/tween/TweenStyleDatbase.h"
#include "framework/util/serialized/NimoStringXml.h"
#include "ui/widgets/UIEvents.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orvex {

class Input;
class Tween;

/// A display effect kind; kept with the panel, it changes nothing.
enum class EffectDisplay : std::int32_t { NONE = 0, FADE = 1, FADE_SCALE = 2 };

template <>
struct EnumNames<EffectDisplay> {
    static const std::pair<EffectDisplay, std::string_view> names[3];
    static const std::span<const std::pair<EffectDisplay, std::string_view>> list;
};

/// Opens and closes a panel: `show` activates its node and plays the style named `_tweenShow` on it, `close`
/// plays `_tweenClose` and deactivates the node when it ends, then runs `_actionOnClose`. A style that the
/// database lacks ("None", the default) means no animation. Every show and close first completes whatever runs
/// on the node, so at most one animation runs on a panel at a time, and a call while the same kind runs is
/// dropped. Sits on the panel's node beside the panel's own component:
///
///     <node name="shop" use="panel" active="false">
///       <UIElement _tweenShow="ElementShow" _tweenClose="ElementClose" onStartClose="BoxShop.save"/>
///       ...
///     </node>
///
/// Each style is copied once into this component (when it is loaded, if the database is, else at first use) and
/// that copy keeps playing: setting `_tweenShow` later has no effect once the copy is made. A panel that needs a
/// per-frame step overrides `update`; this class has none, so that idle panels cost no frames.
class UIElement : public Component {
public:
    static void describe(Type<UIElement>& type);

    SelectorTween _tweenShow = "None";
    SelectorTween _tweenClose = "None";
    EffectDisplay effect = EffectDisplay::NONE;
    /// Raised when the node becomes active, and by `show` when it interrupts a running animation.
    EventList<> onEnableEvent;
    EventList<> onDisableEvent;
    /// Raised when the node becomes active, right after `onEnableEvent`.
    EventList<> onStartEvent;
    /// Raised once, before the first frame.
    EventList<> onInitEvent;
    /// Raised once in the late step of the first frame after each activation.
    EventList<> onEnableLateUpdateEvent;
    /// Raised at the start of every close that is not already running.
    EventList<> onStartClose;
    /// Runs after every finished close; one callback, replaced by whoever sets it.
    std::function<void()> _actionOnClose;
    /// The count of `showRelative` less that of `hideRelative`.
    std::int32_t relative = 0;

    virtual void show();
    virtual void close();
    /// Closes so that the node is inactive, and `_actionOnClose` has run once, when the call returns.
    void closeNow();
    /// `close` when the node is active, else `show`.
    void change();
    /// With both styles named: `close` when shown and not closing, else `show`. With either "None": flips the
    /// node's active state directly, with no styles and no close callback.
    void stepEnable();
    /// For panels that several owners open: shows when hidden, and counts.
    void showRelative();
    /// Counts down; at 0 or below hides at once, with no close style and no close callback.
    void hideRelative();
    /// Takes every running tween of the node and of its active descendants back to its start.
    void resetTween();
    /// A panel has no effect of its own to switch.
    void handleEffect(bool /*active*/) {}
    /// A routine that waits `pDelay` seconds of game time and then raises `pEvent`; the caller starts it.
    [[nodiscard]] Routine delayAction(float pDelay, EventList<> pEvent);

    void setTweenShow(SelectorTween name);
    void setTweenClose(SelectorTween name);
    [[nodiscard]] const SelectorTween& tweenShow() const { return _tweenShow; }
    [[nodiscard]] const SelectorTween& tweenClose() const { return _tweenClose; }

    /// A show or a close animation is running.
    [[nodiscard]] bool showTweening() const;
    [[nodiscard]] bool closeTweening() const;
    /// Active and not closing.
    [[nodiscard]] bool isShown() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override { DoUpdate(); }
    /// The per-frame step of a panel that needs one; a panel that does not override it is called no more.
    virtual void DoUpdate() { Component::update(); }

private:
    /// This component's copy of a style, looked up on first need; null when the database has none of that name.
    BaseTween* style(Poly<BaseTween>& cache, const SelectorTween& name, bool forShow);
    void fill(Poly<BaseTween>& cache, const SelectorTween& name, bool forShow);
    void completeRunning();
    void showEnded();
    void closeEnded();
    void finishClose();

    Poly<BaseTween> cacheTweenShow;
    Poly<BaseTween> cacheTweenClose;
    /// A show or close under way. Its flag counts as clear once its animation has gone without completing (killed
    /// by other code, or its target destroyed), so that a panel never stays stuck.
    struct Play {
        bool on = false;
        bool started = false;
        std::weak_ptr<Tween> run;

        [[nodiscard]] bool running() const;
        void begin() { *this = {true, false, {}}; }
        void clear() { *this = {}; }
    };

    Play showing, closing;
    bool isFirst = false;
    /// Held from an activation to the late step of that frame, which raises `onEnableLateUpdateEvent`.
    Subscription lateStep;
};

/// A panel that drives the text input on its node: its hint and its text. A hint or a text written in the scene
/// (plain or a localization key) reaches the input as the box wakes; empty ones leave the input's own.
///
///     <node name="code" use="input" active="false"><UIEditBox><_hint tag="txt_hint_code"
///     xml="true"/></UIEditBox></node>
class UIEditBox : public UIElement {
public:
    static void describe(Type<UIEditBox>& type);

    /// The hint, plain or a localization key, and the initial text.
    NimoStringXml _hint;
    NimoStringXml _text;

    /// The text input on this node, found on first use; null when there is none.
    [[nodiscard]] orvex::Input* Input();
    /// Stores `str` as the hint's key (`pXml`) or plain text, and shows the hint's text.
    void setHint(std::string str, bool pXml);
    /// Shows `str` as the hint, unchanged.
    void setHint(std::string str);
    void setText(std::string str);

protected:
    void awake() override;
    /// An edit box raises no `onInitEvent`.
    void start() override {}

private:
    Ref<orvex::Input> _input;
};

} // namespace orvex
