/*
 * Plays one clip by turning each track into a list of converted, time-sorted keys tied to a node
 * property or a component field, then sampling those lists whenever the clock moves. Starting a
 * clip binds it and shows its first pose. Each later step moves the clock, writes the pose, and
 * only then sends the events it passed, so receivers see the node already posed. A generation
 * counter shared by starting, clearing and stepping lets a step notice that outside code replaced
 * the clip midway and drop what is left.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

namespace orvex {
namespace {

template <class T>
std::optional<Value> parsed(std::string_view text) {
    T value{};
    if (!parseText(text, value))
        return std::nullopt;
    return Value(value);
}

/// A key's value as the kind of `sample`, the property's present value.
std::optional<Value> convertKey(const Value& key, const Value& sample) {
    // Null unless the key holds text. Text is parsed into the sample's kind, while a key of
    // another kind goes through as<T>, and only a text key fits a text property.
    const auto* text = std::get_if<std::string>(&key.storage());
    return std::visit(
        [&](const auto& held) -> std::optional<Value> {
            using T = std::decay_t<decltype(held)>;
            // An empty value or an object reference gives no kind to convert to, so such a
            // property cannot be animated and bind drops the track.
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, Ref<Object>>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return text ? std::optional<Value>(key) : std::nullopt;
            } else if (text) {
                return parsed<T>(*text);
            } else if (auto converted = key.as<T>()) {
                return Value(*converted);
            } else {
                return std::nullopt;
            }
        },
        sample.storage());
}

/// Rotation keys: one number turns about z. Scale keys: one number scales evenly, two leave z at 1.
std::optional<Value> convertNodeKey(const Value& key, bool rotation, bool scale) {
    // Text is tried as one number, then for scale as two, then as three. A rotation of 90 becomes
    // (0, 0, 90), and a scale of 2 and 3 becomes (2, 3, 1).
    if (const auto* text = std::get_if<std::string>(&key.storage())) {
        if (double number = 0; parseText(*text, number))
            return Value(rotation ? Vec3(0, 0, float(number)) : Vec3(float(number)));
        if (Vec2 flat{}; scale && parseText(*text, flat))
            return Value(Vec3(flat, 1));
        return parsed<Vec3>(*text);
    }
    if (auto number = key.as<double>())
        return Value(rotation ? Vec3(0, 0, float(*number)) : Vec3(float(*number)));
    if (scale)
        if (const auto* flat = std::get_if<Vec2>(&key.storage()))
            return Value(Vec3(*flat, 1));
    if (auto vector = key.as<Vec3>())
        return Value(*vector);
    return std::nullopt;
}

// Ease has zero slope at both ends: a fraction of 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 stays
// 0.5. Clamping keeps the result from overshooting either key.
float shaped(float fraction, Curve curve) {
    fraction = clamp01(fraction);
    return curve == Curve::Ease ? fraction * fraction * (3 - 2 * fraction) : fraction;
}

} // namespace

Value interpolate(const Value& from, const Value& to, float fraction, Curve curve) {
    // Values of different kinds cannot be blended, so they step like a constant curve. This test
    // also guarantees that the std::get below finds the same kind in both values.
    if (curve == Curve::Constant || from.storage().index() != to.storage().index())
        return fraction >= 1 ? to : from;
    const float k = shaped(fraction, curve);
    return std::visit(
        [&](const auto& a) -> Value {
            using T = std::decay_t<decltype(a)>;
            // Whole numbers are blended as doubles and rounded: from 1 to 4 at 0.5 gives 2.5,
            // which becomes 3. Flags and text keep the first value until the fraction reaches 1.
            const T& b = std::get<T>(to.storage());
            if constexpr (std::is_same_v<T, double>)
                return a + (b - a) * k;
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return std::int64_t(std::llround(double(a) + double(b - a) * k));
            else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>)
                return T(a + (b - a) * k);
            else if constexpr (std::is_same_v<T, Color>)
                return a + (b - a) * k;
            else
                return k >= 1 ? to : from;
        },
        from.storage());
}

void ClipPlayer::start(Node& root, const Ref<AnimationClip>& clip, float time, std::optional<bool> loop) {
    // Tells an advance that is still on the call stack that its clip is no longer the one playing.
    ++generation;
    target = root;
    playing = clip;
    bound.clear();
    if (!playing) {
        clear();
        return;
    }
    // Bind reads the clip from the member, and time() below depends on the loop flag and the
    // clock, so all of these must be set before the pose is applied.
    loops = loop.value_or(playing->looping());
    bind(root);
    startTime = clock = std::max(0.0f, time);
    // Makes the first advance count events lying exactly at the start time, which its open lower
    // bound would otherwise skip.
    fresh = true;
    // The parameter hides the method of the same name. The method wraps the clock, so starting a
    // one-second loop at 2.5 shows the pose at 0.5.
    apply(this->time());
}

void ClipPlayer::clear() {
    ++generation;
    playing = nullptr;
    bound.clear();
    clock = startTime = 0;
    fresh = false;
}

// A clip of no length does not count as running in either mode, and neither does one whose node is
// gone.
bool ClipPlayer::running() const {
    const AnimationClip* clip = playing.get();
    return clip && target && (loops ? clip->length() > 0 : clock < clip->length());
}

float ClipPlayer::time() const {
    const AnimationClip* clip = playing.get();
    if (!clip)
        return 0;
    const double length = clip->length();
    if (length <= 0)
        return 0;
    if (!loops)
        return float(std::min(clock, length));
    // With a length of 2, a clock of 5 gives 1, a clock of 4 gives 2, and only a clock of 0 gives
    // 0.
    const double within = std::fmod(clock, length);
    // The end of a pass shows the last pose rather than the first.
    return float(within == 0 && clock > 0 ? length : within);
}

float ClipPlayer::normalizedTime() const {
    const AnimationClip* clip = playing.get();
    if (!clip)
        return 0;
    const double length = clip->length();
    return length > 0 ? float(clock / length) : 1.0f;
}

ClipPlayer::Progress ClipPlayer::advance(float seconds) {
    Progress progress;
    const AnimationClip* clip = playing.get();
    if (!clip || !target)
        return progress;
    const double length = clip->length();
    const double before = clock;
    // Reads and clears the flag in one go, so just one step after a start is treated as the first.
    const bool first = std::exchange(fresh, false);
    // Negative seconds count as zero; the clock never runs backwards, which the pass count and the
    // event window rely on.
    clock += std::max(0.0f, seconds);
    // There is no length to divide by here, so the first step reports the one pass as finished and
    // later steps report nothing.
    if (length <= 0) {
        if (first)
            progress = {1, true};
    } else if (loops) {
        // Counts the pass boundaries crossed: with a length of 2, going from 3.5 to 6.1 gives 3 -
        // 1 = 2. A loop never sets finished.
        progress.passesEnded = int(std::floor(clock / length) - std::floor(before / length));
    } else if (before < length && clock >= length) {
        // Holds only for the step that crosses the end, so a single pass is reported finished once
        // even if advance is called again.
        progress = {1, true};
    }
    const auto mine = generation;
    apply(time());
    if (generation == mine)
        deliver(before, clock, first);
    // After a change of clip the caller gets an empty result, so the old clip's end is not
    // mistaken for the end of the new one.
    return generation == mine ? progress : Progress{};
}

// Needs a clip in place. A track that cannot be bound is logged and left out, while the others
// still play.
void ClipPlayer::bind(Node& root) {
    const AnimationClip& clip = *playing;
    for (const AnimationTrack& track : clip.tracks) {
        Bound entry;
        entry.curve = track.curve;
        Node* node = root.find(track.path);
        if (!node) {
            logError("The clip {} animates {} under {}, which is not there", clip.name(), track.path, root.path());
            continue;
        }
        entry.node = node;
        const std::string& name = track.property;
        // These four names mean the node itself only when the track names no component. With a
        // component named, the same word is looked up among that component's fields.
        if (track.component.empty() && name == "position")
            entry.property = NodeProperty::Position;
        else if (track.component.empty() && name == "rotation")
            entry.property = NodeProperty::Rotation;
        else if (track.component.empty() && name == "scale")
            entry.property = NodeProperty::Scale;
        else if (track.component.empty() && name == "active")
            entry.property = NodeProperty::Active;

        Value sample;
        if (entry.property == NodeProperty::None) {
            const TypeInfo* wanted = track.component.empty() ? nullptr : TypeRegistry::find(track.component);
            for (Component* part : node->components()) {
                const TypeInfo* type = part->type();
                // A named component also matches types derived from it. A name the registry does
                // not know matches nothing, so the track ends in the error below.
                if (!type || (wanted && !type->derivesFrom(*wanted)) || (!track.component.empty() && !wanted))
                    continue;
                if (const FieldInfo* field = type->field(name)) {
                    entry.component = part;
                    entry.field = field;
                    // The present value fixes the kind that the keys are converted to.
                    sample = field->get(field->self(static_cast<Object*>(part)));
                    break;
                }
            }
            if (!entry.field) {
                logError("The clip {} animates {} of {}, which has none", clip.name(), name, node->path());
                continue;
            }
        }
        bool fits = true;
        // Converting here reports bad keys once, at the start, and lets apply read the values
        // without checking their kind again. One bad key drops the whole track.
        for (const AnimationKey& key : track.keys) {
            std::optional<Value> value;
            switch (entry.property) {
            case NodeProperty::Position: value = convertNodeKey(key.value, false, false); break;
            case NodeProperty::Rotation: value = convertNodeKey(key.value, true, false); break;
            case NodeProperty::Scale: value = convertNodeKey(key.value, false, true); break;
            case NodeProperty::Active: value = convertKey(key.value, Value(true)); break;
            case NodeProperty::None: value = convertKey(key.value, sample); break;
            }
            if (!value) {
                logError("The clip {} has a key for {} that does not fit it", clip.name(), name);
                fits = false;
                break;
            }
            entry.keys.emplace_back(key.time, std::move(*value));
        }
        if (!fits || entry.keys.empty())
            continue;
        // The binary search in apply needs keys in time order. Keys at the same time keep their
        // written order, so the last of them holds from that moment on.
        std::ranges::stable_sort(entry.keys, {}, &std::pair<float, Value>::first);
        bound.push_back(std::move(entry));
    }
}

void ClipPlayer::apply(float time) {
    for (const Bound& entry : bound) {
        Node* node = entry.node.get();
        if (!node)
            continue;
        const auto& keys = entry.keys;
        // Finds the first key later than the time. Before the first key its value holds, and after
        // the last key that one's does; with keys at 1 and 3, a time of 1.5 gives a fraction of
        // 0.25.
        const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, Value>::first);
        Value value;
        if (next == keys.begin()) {
            value = keys.front().second;
        } else if (next == keys.end()) {
            value = keys.back().second;
        } else {
            const auto& [t0, v0] = *(next - 1);
            const auto& [t1, v1] = *next;
            value = interpolate(v0, v1, t1 > t0 ? (time - t0) / (t1 - t0) : 1.0f, entry.curve);
        }
        switch (entry.property) {
        case NodeProperty::Position: node->setLocalPosition(*value.as<Vec3>()); break;
        case NodeProperty::Rotation: node->setLocalEulerAngles(*value.as<Vec3>()); break;
        case NodeProperty::Scale: node->setLocalScale(*value.as<Vec3>()); break;
        case NodeProperty::Active: node->setActive(*value.as<bool>()); break;
        case NodeProperty::None:
            if (Component* part = entry.component.get())
                guarded("an animated property",
                        [&] { entry.field->set(entry.field->self(static_cast<Object*>(part)), value); });
            break;
        }
    }
}

void ClipPlayer::deliver(double from, double to, bool inclusive) {
    const AnimationClip* clip = playing.get();
    if (!clip || clip->events.empty())
        return;
    const double length = clip->length();
    struct Due {
        double at;
        const AnimationEventKey* key;
    };
    std::vector<Due> due;
    // The window excludes its start and includes its end, so an event on the border of two steps
    // is sent by the earlier one only.
    const auto passed = [&](double at) { return (inclusive ? at >= from : at > from) && at <= to; };
    for (const AnimationEventKey& key : clip->events) {
        if (loops && length > 0) {
            // Every pass that the step touched; a step of very many passes delivers only the last few.
            const double firstPass = std::max(std::floor(from / length), std::floor(to / length) - 16);
            // With a length of 2 and an event at 0.5, a step from 1.5 to 4.6 tries 0.5, 2.5 and
            // 4.5 and keeps the last two.
            for (double pass = firstPass; pass * length <= to; ++pass)
                if (passed(pass * length + key.time))
                    due.push_back({pass * length + key.time, &key});
        } else if (passed(key.time)) {
            due.push_back({key.time, &key});
        }
    }
    // Events were gathered key by key, so they are put in time order across passes; those due at
    // the same moment keep the clip's order.
    std::ranges::stable_sort(due, {}, &Due::at);
    const auto mine = generation;
    for (const Due& entry : due) {
        Node* node = target.get();
        // Tested before each event, because the previous receiver may have destroyed the node or
        // changed the clip that the key pointers lead into.
        if (!node || generation != mine)
            return;
        AnimationEvent event;
        event.function = entry.key->function;
        event.stringParameter = entry.key->stringParameter;
        event.floatParameter = entry.key->floatParameter;
        event.intParameter = entry.key->intParameter;
        event.objectParameter = entry.key->objectParameter;
        // This is the time within the clip, the same in each pass, not the running clock.
        event.time = entry.key->time;
        event.clip = clip;
        node->sendMessage(event.function, {Value(Ref<AnimationEvent>(event))});
    }
}

} // namespace orvex
