#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/types/Type.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class NimoAction;
class RootMotionController;
struct NimoActionInfo;

/// Kind tag of an action; the actions here leave it at NONE.
enum class TypeAction : std::int32_t {
    NONE = 0,
    POSITION = 1,
    ROTATION = 2,
    FADE = 3,
    COLOR = 4,
    SCALE = 5,
    ANIMATION = 6
};

/// How an action finds its start and end. FROM (4) is added for a fixed start: 5 is TO and 6 is BY with one.
enum class TypeBehaviorAction : std::int32_t { TO = 1, BY = 2, TOandBY = 3, FROM = 4 };

/// When an event of an action fires.
enum class RuntimeAction : std::int32_t {
    BEGIN = 0,             ///< at the first step of a pass
    UPDATE_DURATION = 1,   ///< every `time` seconds
    UPDATE_ALLWAY = 2,     ///< every step
    UPDATE_AT_RUNTIME = 3, ///< once, when the event's own timer passes `time`
    END = 4,               ///< at the step that ends a pass
};

/// The easing functions of actions, by their stored numbers.
enum class EaseCustomType : std::int32_t {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch, ///< has no function: choosing it keeps the present one
};

template <>
struct EnumNames<EaseCustomType> {
    static const std::pair<EaseCustomType, std::string_view> names[33];
    static const std::span<const std::pair<EaseCustomType, std::string_view>> list;
};

/// Maps (start, end, progress) to a value.
using EaseFunction = std::function<float(float start, float end, float value)>;

/// The function of an easing number from 0 to 31; null for any other.
[[nodiscard]] float (*easeFunction(EaseCustomType type))(float, float, float);

/// The reduced behaviour: BY when it is BY with or without a fixed start, TO otherwise.
[[nodiscard]] inline bool isBy(TypeBehaviorAction behaviour) {
    auto value = std::int32_t(behaviour);
    return (value >= 4 ? value - 4 : value) == 2;
}
/// Whether the start is given rather than read from the node.
[[nodiscard]] inline bool hasFixedStart(TypeBehaviorAction behaviour) {
    return std::int32_t(behaviour) >= 4;
}

/// An event attached to an action.
class EventHandlerAction {
public:
    using Full = std::function<void(RootMotionController*, NimoAction*, EventHandlerAction*)>;

    std::function<void()> _eventSimple;
    /// Stored only: firing calls `_eventSimple`.
    Full _event;
    /// When present and false at firing time, the event does nothing.
    std::function<bool()> _conditioner;
    RuntimeAction _timeRunType = RuntimeAction::UPDATE_ALLWAY;
    float time = 0;
    float curremtTime = 0;

    static std::shared_ptr<EventHandlerAction> createEvent(std::function<void()> callback,
                                                           std::function<bool()> condition = {});
    static std::shared_ptr<EventHandlerAction> createEvent(Full callback, std::function<bool()> condition = {});
    void runAt(RuntimeAction kind, float seconds);
};

/// An action: a small object that changes something of a node frame by frame, waits, calls back, or runs other
/// actions. Made by factories, configured by chained setters, handed to a node's `RootMotionController`, set up
/// once against that node and stepped once a frame (`apply`) until it reports that it has finished. Actions are
/// shared: the runner, a sequence and the code that made one may all hold it.
class NimoAction : public Record, public std::enable_shared_from_this<NimoAction> {
public:
    NimoAction() = default;
    NimoAction(const NimoAction&) = default;
    NimoAction& operator=(const NimoAction&) = delete;
    ~NimoAction() override = default;

    std::optional<std::string> _nameAction;
    bool IsStop = false;
    bool IsDone = false;
    bool _islocal = true;
    std::int32_t loop1 = 1;
    std::int32_t _currentLoop = 1;
    float _time = 0;
    float _unit = 0;
    float _currentTime = 0;
    bool _pause = false;
    bool _calculByTime = true;
    TypeAction _typeAction = TypeAction::NONE;
    TypeBehaviorAction _typeActionBehavior = TypeBehaviorAction::TO;
    EaseFunction ease;
    AnimationCurve curve;
    float percentage = 0;
    std::shared_ptr<EventHandlerAction> _eventOnBegin;
    std::vector<std::shared_ptr<EventHandlerAction>> _eventOnUpdate;
    std::shared_ptr<EventHandlerAction> _eventOnEnd;
    /// Called by the runner once, when the action has finished.
    std::function<void()> _endMove;
    /// Called by the runner after every step with `_currentTime`.
    std::function<void(float)> _evMoving;

    /// Fills the action from a description: the common fields here, values in the value actions.
    virtual void copyFromInfo(const NimoActionInfo& actionInfo);
    /// Writes the action's current value to the node; the runner calls it after every step.
    virtual void extendCallBack(Node& /*pObject*/) {}
    /// Back to the start of the first pass.
    virtual void resetTime();
    /// Attaches an event: BEGIN replaces the begin event, the update kinds are appended, anything else replaces
    /// the end event.
    virtual void addEvent(std::shared_ptr<EventHandlerAction> pEvent, RuntimeAction pRunTime, float pTime,
                          bool includeChild = false);
    [[nodiscard]] virtual bool isLocal() { return _islocal; }
    std::shared_ptr<NimoAction> setLocal(bool pBool);
    /// The length of one pass.
    [[nodiscard]] virtual float getTime() { return _time; }
    /// Advances by `pTime` seconds: -1 while running, 0 once finished.
    virtual int apply(float pTime);
    /// Prepares the action against the runner's node (null: no node to read).
    virtual void setUpAction(RootMotionController* /*pRoot*/) {}
    [[nodiscard]] virtual TypeBehaviorAction getTypeBehaviorAction() { return _typeActionBehavior; }

    /// Chooses the easing by number; any number outside 0 to 31 keeps the present one.
    std::shared_ptr<NimoAction> setEase(EaseCustomType type);
    [[nodiscard]] const AnimationCurve& Curve() const { return curve; }
    /// Stores the curve and follows it: start + (end - start) × curve(progress).
    void setCurve(AnimationCurve value);
    /// Sets the passes and the passes left.
    std::shared_ptr<NimoAction> loop(std::int32_t pLoop);
    [[nodiscard]] std::int32_t Loop() const { return loop1; }
    void setLoop(std::int32_t value) { loop1 = value; }
    std::shared_ptr<NimoAction> setName(std::optional<std::string> name);
    [[nodiscard]] const std::optional<std::string>& getName() const { return _nameAction; }

    /// The timing step at the start of a running action's step: elapsed time, progress and events.
    void updateTime(float pTime);
    /// Fires one event, unless it is absent or its condition says no.
    void excuteEvent(const std::shared_ptr<EventHandlerAction>& event);

protected:
    /// The duration of a pass over `distance` at the action's unit. A speed that is not positive, or a negative
    /// duration, gives 0: the pass ends in its first step.
    [[nodiscard]] float durationFor(float distance) const;
    void chooseLinearWhenUnset();
    /// Adds FROM to the behaviour once.
    void markFixedStart();
    /// After a pass that was not the last: back to elapsed 0 with the passes left kept.
    void nextPass();
};

} // namespace orvex
