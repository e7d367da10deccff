#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

#include <functional>
#include <vector>

namespace orvex {

class Animator;
class AnimationEvent;
class AudioSource;
class Collider;
class Label;
class ParticleSystem;
class RootMotionController;
class ScheduleLayer;
class Sprite;
class Widget;
template <class>
class Type;

/// Callbacks that take the animation event that a clip of the node delivers.
using AnimtionEventCustom = std::vector<std::function<void(AnimationEvent&)>>;

/// A component base that keeps its lookups of the node's other components: each stays until that component is
/// destroyed, and is then looked up once more on next use (none is ever added). It also receives the node's
/// animation events named "onAnimation".
class CacheBehaviour : public Component {
public:
    [[nodiscard]] RootMotionController* RootMotion();
    [[nodiscard]] ScheduleLayer* Schedule();
    /// The node's widget (its rectangle).
    [[nodiscard]] Widget* RectTranform();
    [[nodiscard]] Sprite* Image();
    [[nodiscard]] Label* TextUI();
    [[nodiscard]] AudioSource* audio();
    [[nodiscard]] Collider* collider();
    [[nodiscard]] ParticleSystem* particleSystem();
    [[nodiscard]] Animator* animator();

    /// Leaves `callback` the only receiver of the animation events.
    void addAnimationEvent(std::function<void(AnimationEvent&)> callback);
    /// Hands an animation event to the receiver; a clip event with the function "onAnimation" calls it.
    void onAnimation(Ref<AnimationEvent> event);

    static void describe(Type<CacheBehaviour>& type);

protected:
    template <class T>
    T* cached(Ref<T>& slot) {
        if (!slot)
            slot = node().get<T>();
        return slot.get();
    }

    AnimtionEventCustom _eventAnimation;

private:
    Ref<RootMotionController> rootMotion;
    Ref<ScheduleLayer> schedule;
    Ref<Widget> rectangle;
    Ref<Sprite> image;
    Ref<Label> text;
    Ref<AudioSource> audioSource;
    Ref<Collider> hitArea;
    Ref<ParticleSystem> particles;
    Ref<Animator> animatorComponent;
};

} // namespace orvex
