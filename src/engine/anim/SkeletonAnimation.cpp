/*
 * Plays clips by name through a clip player, moved on by a routine that runs only while the clip
 * does. A request made while the component is not active and enabled is stored as pending and
 * carried out on enabling. Playing, enabling and the routine share the same player, so a clip
 * started while the routine runs is picked up by that routine.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/types/Type.h"

namespace orvex {

void SkeletonAnimation::describe(Type<SkeletonAnimation>& type) {
    type.field("animations", &SkeletonAnimation::animations)
        .field("loop", &SkeletonAnimation::loop)
        .field("timeScale", &SkeletonAnimation::timeScale)
        .property("animation", &SkeletonAnimation::animationName, &SkeletonAnimation::setAnimationName)
        .property("skeletonColor", &SkeletonAnimation::skeletonColor, &SkeletonAnimation::setSkeletonColor)
        .property("skeletonAlpha", &SkeletonAnimation::skeletonAlpha, &SkeletonAnimation::setSkeletonAlpha)
        .action("play", &SkeletonAnimation::play)
        .action("stop", &SkeletonAnimation::stop);
}
ORVEX_TYPE(SkeletonAnimation, Widget);

SkeletonAnimation::SkeletonAnimation() {
    tintsChildren = true;
}

// Empty entries are skipped, and the first of several clips with the same name wins.
AnimationClip* SkeletonAnimation::findAnimation(std::string_view name) const {
    for (const auto& clip : animations)
        if (clip && clip->name() == name)
            return clip.get();
    return nullptr;
}

bool SkeletonAnimation::play(std::string name, bool looping) {
    AnimationClip* clip = findAnimation(name);
    // Checked before anything is changed, so an unknown name leaves the present animation and loop
    // setting alone.
    if (!clip) {
        logError("The skeleton on {} has no animation {}", node().path(), name);
        return false;
    }
    current = std::move(name);
    loop = looping;
    pending = !activeAndEnabled();
    if (!pending) {
        player.start(node(), clip, 0, loop);
        wake();
    }
    return true;
}

void SkeletonAnimation::setAnimationName(std::string name) {
    if (name.empty()) {
        stop();
        current.clear();
        return;
    }
    // While a scene loads the clips may not be bound yet; the name is kept for when the node wakes.
    if (!findAnimation(name) && !awoken()) {
        current = std::move(name);
        pending = true;
        return;
    }
    play(std::move(name), loop);
}

void SkeletonAnimation::stop() {
    // Without this, a request still waiting would start when the component is enabled. The name is
    // kept, so animationName still reports it.
    pending = false;
    player.clear();
    runner.stop();
}

bool SkeletonAnimation::playing() const {
    return pending || player.running();
}

void SkeletonAnimation::onEnable() {
    Widget::onEnable();
    // A waiting request starts from the beginning; otherwise a clip that had not ended goes on
    // from where its clock stood.
    if (pending)
        play(current, loop);
    else
        wake();
}

void SkeletonAnimation::wake() {
    // A second routine on the same player would move the clip twice in each frame.
    if (activeAndEnabled() && player.running() && !runner.running())
        runner = startRoutine(run());
}

Routine SkeletonAnimation::run() {
    while (player.running()) {
        co_await nextFrame();
        const AnimationClip* was = player.clip();
        const auto progress = player.advance(frameClock().deltaTime * timeScale);
        // An event receiver may have started another clip during the step; its start must not
        // raise the old one's completion.
        if (progress.passesEnded > 0 && player.clip() == was) {
            // A copy, because a receiver that plays another animation changes the member while the
            // signal is still passing the name on.
            const std::string name = current;
            completed(*this, name);
        }
    }
}

} // namespace orvex
