#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/widgets/Widget.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// An animated figure made of the widgets below its node, moved by named clips: play an animation by name, once
/// or looping, at a time scale. Its colour and alpha (the skeleton's) tint every part below it. It draws nothing
/// itself.
///
///     <node name="hero"><SkeletonAnimation animations="@heroIdle;@heroWin" animation="heroIdle" loop="true"/>
///       <node name="body" use="sprite" picture="hero/body"/> ...</node>
///
/// It wants frames only while an animation moves.
class SkeletonAnimation : public Widget {
public:
    static void describe(Type<SkeletonAnimation>& type);

    SkeletonAnimation();

    /// Plays the animation of that name from its start. False, logged, when there is none; the one playing
    /// goes on then.
    bool play(std::string name, bool loop);
    /// Stops where it is; the pose stays.
    void stop();
    /// An animation moves: it loops, or its single pass has not ended.
    [[nodiscard]] bool playing() const;
    /// The animation last played, or asked for before the node was active.
    [[nodiscard]] const std::string& animationName() const { return current; }
    /// Plays `name` with the present `loop` setting.
    void setAnimationName(std::string name);
    [[nodiscard]] AnimationClip* findAnimation(std::string_view name) const;
    /// Seconds into the present pass.
    [[nodiscard]] float time() const { return player.time(); }

    [[nodiscard]] Color skeletonColor() const { return color(); }
    void setSkeletonColor(Color color) { setColor(color); }
    [[nodiscard]] float skeletonAlpha() const { return alpha(); }
    void setSkeletonAlpha(float alpha) { setAlpha(alpha); }

    /// The clips it can play, by their names.
    std::vector<Ref<AnimationClip>> animations;
    bool loop = false;
    /// Multiplies the frame time; 0 holds the pose.
    float timeScale = 1;

    /// Raised with the animation's name each time a pass ends: at the end of a single pass, or after each loop.
    Signal<SkeletonAnimation&, const std::string&> completed;

protected:
    void onEnable() override;

private:
    void wake();
    Routine run();

    std::string current;
    bool pending = false;
    ClipPlayer player;
    RoutineHandle runner;
};

} // namespace orvex
