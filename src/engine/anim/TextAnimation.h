#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace orvex {

class Label;

/// Animates a label's text: sets the text, then plays a clip on the label's node (a count-up pop, a slide),
/// with a completion callback.
///
///     <node name="win" use="label"><TextAnimation clip="@moneyPop"/></node>
///
/// It wants frames only while the clip moves.
class TextAnimation : public Component {
public:
    static void describe(Type<TextAnimation>& type);

    /// The label shown; empty means the label on this node.
    Ref<Label> label;
    Ref<AnimationClip> clip;

    /// Sets the label's text without playing.
    void setText(std::string text);
    /// Plays the clip from its start once; `done` runs when it ends, unless it is played again or stopped first.
    void play(std::function<void()> done);
    void play() { play(nullptr); }
    /// Sets the text, then plays.
    void playText(std::string text, std::function<void()> done = {});
    void stop();
    [[nodiscard]] bool playing() const { return player.running(); }

    /// Raised each time the clip reaches its end, after `done`.
    Signal<TextAnimation&> completed;

protected:
    void onEnable() override;

private:
    [[nodiscard]] Label* target() const;
    void wake();
    Routine run();

    std::function<void()> whenDone;
    ClipPlayer player;
    RoutineHandle runner;
};

} // namespace orvex
