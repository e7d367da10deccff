#pragma once

#include "engine/anim/AnimationClip.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvex {

class Component;
class FieldInfo;
class Node;

/// Plays one clip on a node: binds the clip's tracks to the properties they name, applies the pose of each moment
/// and delivers the events that time passes over. The animator and the named and text animations are built on it.
/// Main thread only; it holds its node by `Ref`, so a destroyed node just stops it.
class ClipPlayer {
public:
    /// What one `advance` did.
    struct Progress {
        /// Passes that ended in this step: the end of a single pass, or each wrap of a loop.
        int passesEnded = 0;
        /// A single pass reached its end in this step.
        bool finished = false;
    };

    /// Starts `clip` on `root` at `time` seconds and applies that pose at once. Events at the start time are
    /// delivered by the first `advance`. `loop` overrides the clip's wrap mode. An empty clip clears the player.
    void start(Node& root, const Ref<AnimationClip>& clip, float time = 0, std::optional<bool> loop = std::nullopt);
    /// Forgets the clip; the pose stays as it is.
    void clear();

    /// Moves on by `seconds`, applies the pose and delivers the events passed, in time order, each with
    /// `node.sendMessage`. When a receiver starts another clip or clears the player, the rest of the step is
    /// dropped.
    Progress advance(float seconds);

    [[nodiscard]] AnimationClip* clip() const { return playing.get(); }
    [[nodiscard]] bool looping() const { return loops; }
    /// The clip still moves: it loops, or its single pass has not ended.
    [[nodiscard]] bool running() const;
    /// Seconds since the start, growing past the clip's length.
    [[nodiscard]] double elapsed() const { return clock; }
    /// The time within the clip.
    [[nodiscard]] float time() const;
    /// Passes played: `elapsed` over the length (1 for a clip of no length).
    [[nodiscard]] float normalizedTime() const;

private:
    enum class NodeProperty : std::uint8_t { None, Position, Rotation, Scale, Active };
    struct Bound {
        Ref<Node> node;
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        NodeProperty property = NodeProperty::None;
        Curve curve = Curve::Linear;
        std::vector<std::pair<float, Value>> keys;
    };

    void bind(Node& root);
    void apply(float time);
    void deliver(double from, double to, bool inclusive);

    Ref<Node> target;
    Ref<AnimationClip> playing;
    std::vector<Bound> bound;
    double clock = 0;
    double startTime = 0;
    bool loops = false;
    bool fresh = false;
    std::uint64_t generation = 0;
};

/// A value between two keys: numbers, vectors and colours are interpolated, others step.
[[nodiscard]] Value interpolate(const Value& from, const Value& to, float fraction, Curve curve);

} // namespace orvex
