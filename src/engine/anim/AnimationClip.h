#pragma once

#include "engine/types/DataAsset.h"
#include "engine/types/Type.h"
#include "engine/types/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

/// How a track moves from one key to the next.
enum class Curve : std::uint8_t { Linear, Ease, Constant };

/// What a clip does at its end: stop on its last pose, or start over.
enum class WrapMode : std::uint8_t { Once, Loop };

/// One key: a time in seconds and a value. A data file gives the value as text ("10 20", "#ffd75e", "0.5",
/// "coin/gold"), read as the animated property's kind when the clip is first bound.
struct AnimationKey {
    float time = 0;
    Value value;

    static void describe(Type<AnimationKey>& type);
};

/// The keys of one property of one node under the animated one.
///
/// `property` is "position", "rotation" (Euler degrees; one number turns about z), "scale" (one number scales
/// evenly) or "active" of the node, or else a registered field of its first component that has one, such as
/// "color", "alpha", "size", "fillAmount" or "picture"; `component` names the component's type when two could
/// answer. Numbers, vectors and colours are interpolated; flags, texts and references step from key to key.
struct AnimationTrack {
    /// From the animated node: "" is the node itself, "arm/hand" a descendant.
    std::string path;
    std::string component;
    std::string property;
    Curve curve = Curve::Linear;
    std::vector<AnimationKey> keys;

    static void describe(Type<AnimationTrack>& type);
};

/// A call at a time of a clip: the action `function` of the animated node's components is called with the
/// `AnimationEvent`, as `node.sendMessage` does.
struct AnimationEventKey {
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    Ref<Object> objectParameter;

    static void describe(Type<AnimationEventKey>& type);
};

class AnimationClip;

/// What an animation event carries to its receiver; it lives for the call. A receiving action takes it as
/// `Ref<AnimationEvent>`.
class AnimationEvent : public Object {
public:
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    Ref<Object> objectParameter;
    /// The clip's time of the event, and the clip.
    float time = 0;
    const AnimationClip* clip = nullptr;
};

/// A named clip: tracks, events, a length and a wrap mode. A data file writes it as
///
///     <AnimationClip name="pulse" wrap="loop">
///       <tracks><item property="scale" curve="ease"><keys><item time="0" value="1"/>
///           <item time="0.5" value="1.2"/><item time="1" value="1"/></keys></item></tracks>
///       <events><item time="0.5" function="onBeat" intParameter="1"/></events>
///     </AnimationClip>
class AnimationClip : public DataAsset {
public:
    static void describe(Type<AnimationClip>& type);

    /// Seconds; when not set, the time of the last key or event.
    [[nodiscard]] float length() const;
    void setLength(float seconds) { lengthSet = seconds; }
    [[nodiscard]] bool looping() const { return wrap == WrapMode::Loop; }

    WrapMode wrap = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEventKey> events;

    /// Adds a track in code; returns it for its keys.
    AnimationTrack& track(std::string path, std::string property, Curve curve = Curve::Linear);

private:
    float lengthSet = 0;
};

} // namespace orvex
