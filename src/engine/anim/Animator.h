#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Animator;

enum class ParameterKind : std::uint8_t { Float, Int, Bool, Trigger };

/// A parameter of a state machine, with its value at the start.
struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Trigger;
    double value = 0;

    static void describe(Type<AnimatorParameter>& type);
};

enum class ConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

/// A test of one parameter: a trigger or flag is set (`If`) or clear (`IfNot`); a number is compared with
/// `threshold`.
struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    double threshold = 0;

    static void describe(Type<AnimatorCondition>& type);
};

/// A way out of a state. It is taken when all its conditions hold and, with `hasExitTime`, once the state has
/// played `exitTime` passes (in a looping state, each time a pass reaches that point). A transition with neither
/// conditions nor an exit time is never taken. Taking it consumes the triggers its conditions test.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;

    static void describe(Type<AnimatorTransition>& type);
};

/// Where a state stands, as its behaviours see it.
struct AnimatorStateInfo {
    std::string_view name;
    /// Passes played, growing past 1.
    float normalizedTime = 0;
    /// Seconds of one pass.
    float length = 0;
    bool loop = false;
};

/// Code attached to a state of a state machine. Each animator gets its own copy, so it may keep state.
class StateBehaviour : public Record {
public:
    virtual void onStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// Once a frame while the state plays, after its clip moved.
    virtual void onStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void onStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

/// A state: a clip played at a speed, and the transitions out of it.
struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
    std::vector<Poly<StateBehaviour>> behaviours;

    static void describe(Type<AnimatorState>& type);
};

/// A state machine as data, shared by every animator that plays it:
///
///     <AnimatorController name="badge" defaultState="idle">
///       <parameters><item name="jump" kind="trigger"/></parameters>
///       <states>
///         <item name="idle" clip="@badgeIdle">
///           <transitions><item to="jump"><conditions><item parameter="jump"/></conditions></item></transitions>
///         </item>
///         <item name="jump" clip="@badgeJump">
///           <transitions><item to="idle" hasExitTime="true" exitTime="1"/></transitions>
///         </item>
///       </states>
///     </AnimatorController>
class AnimatorController : public DataAsset {
public:
    static void describe(Type<AnimatorController>& type);

    /// Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    /// Transitions tried from every state but their own target, before the state's own.
    std::vector<AnimatorTransition> anyState;

    [[nodiscard]] const AnimatorState* state(std::string_view name) const;
};

/// Plays a state machine on its node: the clip of the current state moves the node and its children, its events
/// reach the node's components by name, and transitions follow triggers, parameters and exit times.
///
/// It wants frames (`world().busy()`) only while its clip moves or an exit time is still ahead; setting a
/// parameter or playing a state wakes it. Parameters may be set while its node is inactive; they are used when it
/// runs again. Setting a parameter the controller does not declare, or of another kind, is logged and ignored.
class Animator : public Component {
public:
    static void describe(Type<Animator>& type);

    [[nodiscard]] AnimatorController* controller() const { return machine.get(); }
    /// Starts over in the new machine's default state, with its parameters at their start values.
    void setController(Ref<AnimatorController> controller);

    void setTrigger(std::string name);
    void resetTrigger(std::string name);
    void setBool(std::string name, bool value);
    /// A flag, or whether a trigger is set.
    [[nodiscard]] bool getBool(std::string name) const;
    void setInteger(std::string name, int value);
    [[nodiscard]] int getInteger(std::string name) const;
    void setFloat(std::string name, float value);
    [[nodiscard]] float getFloat(std::string name) const;
    [[nodiscard]] bool hasParameter(std::string_view name) const;

    /// Goes to the state at once, at `normalizedTime` passes into it. False, logged, for an unknown state.
    bool play(std::string state, float normalizedTime = 0);
    /// The current state's name; empty before the first state is entered.
    [[nodiscard]] const std::string& currentState() const { return current; }
    [[nodiscard]] AnimatorStateInfo stateInfo() const;
    /// The current clip moves, or an exit time is still ahead.
    [[nodiscard]] bool playing() const;

    /// Multiplies every state's speed.
    float speed = 1;

protected:
    void onEnable() override;

private:
    struct Parameter {
        ParameterKind kind;
        double value;
    };

    void prepare();
    void wake();
    void exitState();
    Routine run();
    /// One frame: moves the clip, updates the behaviours, takes a transition. False when nothing is left to do.
    bool step(float seconds);
    void enter(const AnimatorState& state, float normalizedTime);
    [[nodiscard]] bool holds(const AnimatorTransition& transition, double before, double now) const;
    [[nodiscard]] bool takeTransition(double before, double now);
    [[nodiscard]] bool exitTimeAhead() const;
    /// The parameter of that name and kind; logs and gives null when there is none.
    Parameter* parameter(std::string_view name, ParameterKind kind);
    [[nodiscard]] const Parameter* find(std::string_view name, ParameterKind kind) const;
    std::vector<Poly<StateBehaviour>>* behavioursOf(std::string_view state);

    Ref<AnimatorController> machine;
    Ref<AnimatorController> prepared;
    std::map<std::string, Parameter, std::less<>> parameters;
    std::map<std::string, std::vector<Poly<StateBehaviour>>, std::less<>> behaviours;
    std::string current;
    std::uint64_t entries = 0;
    ClipPlayer player;
    RoutineHandle runner;
};

} // namespace orvex
