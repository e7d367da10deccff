/*
 * Sets a label's text and plays one clip once on that label's node, moved on by a routine that
 * lives only while the clip runs. The completion callback is kept until the clip finishes, is
 * replaced by the next play and is dropped by stop.
 */
#include "engine/anim/TextAnimation.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"

namespace orvex {

void TextAnimation::describe(Type<TextAnimation>& type) {
    type.field("label", &TextAnimation::label)
        .field("clip", &TextAnimation::clip)
        .action("setText", &TextAnimation::setText)
        .action("play", static_cast<void (TextAnimation::*)()>(&TextAnimation::play))
        .action("stop", &TextAnimation::stop);
}
ORVEX_TYPE(TextAnimation, Component);

// Looked up on each call, so a label assigned later is used from the next call on.
Label* TextAnimation::target() const {
    return label ? label.get() : node().get<Label>();
}

void TextAnimation::setText(std::string text) {
    if (Label* shown = target())
        shown->setText(std::move(text));
    else
        logError("The text animation on {} has no label", node().path());
}

void TextAnimation::play(std::function<void()> done) {
    Label* shown = target();
    // Failing here leaves an earlier clip and its callback as they were, and the new callback is
    // not called.
    if (!clip || !shown) {
        logError("The text animation on {} has no {}", node().path(), clip ? "label" : "clip");
        return;
    }
    whenDone = std::move(done);
    // The explicit false overrides a looping wrap mode; a loop never reports finished, so the
    // callback would never run.
    player.start(shown->node(), clip, 0, false);
    wake();
}

void TextAnimation::playText(std::string text, std::function<void()> done) {
    setText(std::move(text));
    play(std::move(done));
}

void TextAnimation::stop() {
    whenDone = nullptr;
    player.clear();
    runner.stop();
}

void TextAnimation::onEnable() {
    wake();
}

void TextAnimation::wake() {
    if (activeAndEnabled() && player.running() && !runner.running())
        runner = startRoutine(run());
}

Routine TextAnimation::run() {
    // Tested again after the callback and the signal, so a clip they start is carried on by this
    // same loop.
    while (player.running()) {
        co_await nextFrame();
        if (player.advance(frameClock().deltaTime).finished) {
            // The callback may play again, which sets a new one.
            auto done = std::exchange(whenDone, nullptr);
            if (done)
                guarded("a text animation's end", done);
            completed(*this);
        }
    }
}

} // namespace orvex
