#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/types/ActionCall.h"
#include "engine/types/Type.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

/// Callbacks set by code on a tween description. They are code, not data: a copy of a description starts with
/// none. `setLink` holds one more, replaced on each set, that runs after the others (a chain's next step).
class TweenCallback {
public:
    TweenCallback() = default;
    TweenCallback(const TweenCallback&) {}
    TweenCallback& operator=(const TweenCallback&) { return *this; }

    void add(std::function<void()> call) { calls.push_back(std::move(call)); }
    void clear() { calls.clear(); }
    void setLink(std::function<void()> call) { link = std::move(call); }
    explicit operator bool() const { return !calls.empty() || link; }
    /// Calls each in the order they were added, then the link.
    void operator()() const;

private:
    std::vector<std::function<void()>> calls;
    std::function<void()> link;
};

/// The easing of a tween description, as stored: the tweening layer's `Ease` kinds by their numbers and names, then
/// two of the description's own.
enum class TweenEase : std::int32_t {
    Unset = 0,
#define ORVEX_TWEEN_EASE(name) name = std::int32_t(Ease::name),
    ORVEX_EASE_KINDS(ORVEX_TWEEN_EASE)
#undef ORVEX_TWEEN_EASE
    /// No easing is set: the tweening layer's default stays.
    Zero,
    /// The description's `curve`.
    Custom,
};

template <>
struct EnumNames<TweenEase> {
    static const std::pair<TweenEase, std::string_view> names[38];
    static const std::span<const std::pair<TweenEase, std::string_view>> list;
};

/// A tween description: data that says what to animate, kept in the style database or in a component. Executing it
/// (`onExcute`) builds one running tween, which writes the description's value and calls its hooks. A description
/// can be executed again and again; it must outlive its running tweens, which do nothing once it is gone.
class BaseTween : public Record {
public:
    BaseTween() = default;
    BaseTween(const BaseTween& other);
    BaseTween& operator=(const BaseTween& other);
    ~BaseTween() override = default;

    /// The style's name in the database, and the text id of the running tweens of the kinds that set one.
    std::string _IDTween;
    /// Plays handed to the tweening layer by the kinds that set loops: 0 plays once, a negative count repeats.
    std::int32_t loop = 1;
    TweenCallback _onStartCallBack;
    TweenCallback _onCompleteCallBack;
    TweenCallback _onUpdateCallBack;
    /// Calls bound in scene files, made on the description's node (`eventNode`).
    std::vector<ActionCall> _onStart;
    std::vector<ActionCall> _onComplete;
    std::vector<ActionCall> _onUpdate;

    /// Init, reset, validate, build. Null when the description does not validate: nothing starts then.
    std::shared_ptr<Tween> onExcute();
    void onStart();
    void onUpdate();
    void onComplete();

    virtual bool validateTween() { return true; }
    virtual void ResetTween() {}
    virtual void onInitTween() {}
    virtual void onUpdateTween() {}
    virtual void onStartTween() {}
    virtual void onCompleteTween() {}
    virtual std::shared_ptr<Tween> onExcuteTween() { return nullptr; }
    /// The node the description acts on; kinds with a target take it only when they have none.
    virtual void setTarget(Node* /*pObject*/) {}
    virtual void Dispose() {}
    /// The node on which the bound calls are made; none for descriptions without a target.
    [[nodiscard]] virtual Node* eventNode() const { return nullptr; }

    static void describe(Type<BaseTween>& type);

protected:
    /// Registers the three hooks on a running tween: start, completion, update.
    void registerCallbacks(Tween& tween);
    /// Expires when this description goes; running tweens test it before touching the description.
    [[nodiscard]] std::weak_ptr<void> lifetime() const { return life; }

private:
    std::shared_ptr<char> life = std::make_shared<char>();
};

/// A description with a delay, a duration and an easing.
class BaseTweenInterval : public BaseTween {
public:
    float delay = 0;
    float duration = 1;
    TweenEase ease = TweenEase::Unset;
    /// Followed when `ease` is `Custom`; an ease in and out by default.
    AnimationCurve curve = AnimationCurve::easeInOut();

    static void describe(Type<BaseTweenInterval>& type);

protected:
    /// Sets the delay and the easing on a running tween.
    void applyTiming(Tween& tween) const;
};

} // namespace orvex
