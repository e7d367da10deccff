/*
 * Gives quick access to the node's other components and passes on its animation events. Each
 * accessor hands its own slot to `cached`, which searches the node only while that slot is empty,
 * so a missing component is searched for at every call. Registering `onAnimation` as an action
 * lets it be called by name.
 */
#include "framework/actions/CacheBehaviour.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/Sprite.h"
#include "framework/actions/RootMotionController.h"
#include "framework/util/pools/ScheduleLayer.h"

namespace orvex {

RootMotionController* CacheBehaviour::RootMotion() {
    return cached(rootMotion);
}
ScheduleLayer* CacheBehaviour::Schedule() {
    return cached(schedule);
}
Widget* CacheBehaviour::RectTranform() {
    return cached(rectangle);
}
Sprite* CacheBehaviour::Image() {
    return cached(image);
}
Label* CacheBehaviour::TextUI() {
    return cached(text);
}
AudioSource* CacheBehaviour::audio() {
    return cached(audioSource);
}
Collider* CacheBehaviour::collider() {
    return cached(hitArea);
}
ParticleSystem* CacheBehaviour::particleSystem() {
    return cached(particles);
}
Animator* CacheBehaviour::animator() {
    return cached(animatorComponent);
}

// Clearing first means a second call replaces the earlier callback instead of adding to it.
void CacheBehaviour::addAnimationEvent(std::function<void(AnimationEvent&)> callback) {
    _eventAnimation.clear();
    _eventAnimation.push_back(std::move(callback));
}

void CacheBehaviour::onAnimation(Ref<AnimationEvent> event) {
    if (!event)
        return;
    // A copy: a receiver may replace the receivers.
    const auto receivers = _eventAnimation;
    // Empty callbacks are passed over, because calling an empty `std::function` throws.
    for (const auto& receiver : receivers)
        if (receiver)
            receiver(*event);
}

void CacheBehaviour::describe(Type<CacheBehaviour>& type) {
    type.action("onAnimation", &CacheBehaviour::onAnimation);
}
ORVEX_TYPE(CacheBehaviour, Component);

} // namespace orvex
