/*
 * Describes clips, tracks, keys and events to the type registry under the names data files use,
 * and works out how long a clip lasts. Key values pass through the registry as text in both
 * directions, while the other members are registered as they are. A clip built in code starts from
 * track(), whose result the caller fills with keys.
 */
#include "engine/anim/AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvex {

// These names are what data files write, as in curve="ease", so renaming one breaks the files that
// use it.
template <>
struct EnumNames<Curve> {
    static constexpr std::pair<Curve, std::string_view> entries[] = {
        {Curve::Linear, "linear"}, {Curve::Ease, "ease"}, {Curve::Constant, "constant"}};
    static constexpr std::span<const std::pair<Curve, std::string_view>> list{entries};
};
template <>
struct EnumNames<WrapMode> {
    static constexpr std::pair<WrapMode, std::string_view> entries[] = {{WrapMode::Once, "once"},
                                                                        {WrapMode::Loop, "loop"}};
    static constexpr std::span<const std::pair<WrapMode, std::string_view>> list{entries};
};

namespace {

/// The text a data file gave, or the value written out for one made in code.
std::string keyText(const AnimationKey& key) {
    // The held type picks the branch: a Vec2 of 10 and 20 gives "10 20", and a colour gives its
    // channels in the order r, g, b, a. A kind without a branch gives an empty text.
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>)
                return fmt::format("{}", held);
            else if constexpr (std::is_same_v<T, Vec2>)
                return fmt::format("{} {}", held.x, held.y);
            else if constexpr (std::is_same_v<T, Vec3>)
                return fmt::format("{} {} {}", held.x, held.y, held.z);
            else if constexpr (std::is_same_v<T, Color>)
                return fmt::format("{} {} {} {}", held.r, held.g, held.b, held.a);
            else
                return {};
        },
        key.value.storage());
}

} // namespace

void AnimationKey::describe(Type<AnimationKey>& type) {
    // The setter keeps the text unparsed, because a key does not know which property it animates
    // and so cannot tell what kind of value to read.
    type.field("time", &AnimationKey::time).property("value", keyText, [](AnimationKey& key, const std::string& text) {
        key.value = text;
    });
}
ORVEX_TYPE(AnimationKey, AnimationKey);

void AnimationTrack::describe(Type<AnimationTrack>& type) {
    type.field("path", &AnimationTrack::path)
        .field("component", &AnimationTrack::component)
        .field("property", &AnimationTrack::property)
        .field("curve", &AnimationTrack::curve)
        .field("keys", &AnimationTrack::keys);
}
ORVEX_TYPE(AnimationTrack, AnimationTrack);

void AnimationEventKey::describe(Type<AnimationEventKey>& type) {
    type.field("time", &AnimationEventKey::time)
        .field("function", &AnimationEventKey::function)
        .field("stringParameter", &AnimationEventKey::stringParameter)
        .field("floatParameter", &AnimationEventKey::floatParameter)
        .field("intParameter", &AnimationEventKey::intParameter)
        .field("objectParameter", &AnimationEventKey::objectParameter);
}
ORVEX_TYPE(AnimationEventKey, AnimationEventKey);

void AnimationClip::describe(Type<AnimationClip>& type) {
    // The length goes through its accessors, so reading it from a clip with no set length gives
    // the derived one.
    type.property("length", &AnimationClip::length, &AnimationClip::setLength)
        .field("wrap", &AnimationClip::wrap)
        .field("tracks", &AnimationClip::tracks)
        .field("events", &AnimationClip::events);
}
ORVEX_TYPE(AnimationClip, DataAsset);

float AnimationClip::length() const {
    // Zero or a negative number counts as not set.
    if (lengthSet > 0)
        return lengthSet;
    // The latest time wins, so keys need not be in order: keys at 0, 0.5 and 1 with an event at
    // 1.5 give 1.5. With no keys and no events the length is 0.
    float last = 0;
    for (const auto& track : tracks)
        for (const auto& key : track.keys)
            last = std::max(last, key.time);
    for (const auto& event : events)
        last = std::max(last, event.time);
    return last;
}

// The result refers into the tracks vector, so adding another track can invalidate it: fill in its
// keys first. The component name is left empty.
AnimationTrack& AnimationClip::track(std::string path, std::string property, Curve curve) {
    auto& made = tracks.emplace_back();
    made.path = std::move(path);
    made.property = std::move(property);
    made.curve = curve;
    return made;
}

} // namespace orvex
