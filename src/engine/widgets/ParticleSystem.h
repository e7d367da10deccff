#pragma once

#include "engine/widgets/Widget.h"

#include <string>
#include <vector>

namespace orvex {

/// Emits small pictures that fly, fall, fade and shrink: snow, sparks, coin showers. Particles start inside the
/// widget's rectangle and move in its local units; they are drawn in one batch with the widget's colour.
/// It runs as a routine while it plays or particles live, so a finished effect costs no frames.
class ParticleSystem : public Widget {
public:
    static void describe(Type<ParticleSystem>& type);

    /// Starts emitting (again, from the beginning of `duration`).
    void play();
    /// Stops emitting; particles alive live on, unless `clear`.
    void stop(bool clear = false);
    /// Emits `count` particles at once.
    void emit(int count);
    [[nodiscard]] bool isPlaying() const { return emitting; }
    /// True while it emits or any particle lives.
    [[nodiscard]] bool isAlive() const { return emitting || !live.empty(); }
    [[nodiscard]] int particleCount() const { return int(live.size()); }

    std::string picture;
    bool playOnAwake = true;
    bool looping = true;
    /// Seconds of emission for one pass.
    float duration = 5;
    /// Particles a second, and how many at the start of each pass.
    float rate = 10;
    int burst = 0;
    int maxParticles = 200;
    /// Ranges, picked at random for each particle.
    Vec2 lifetime{2, 3};
    Vec2 speed{40, 80};
    /// The direction of travel in degrees (0 up, clockwise), and how far either side of it.
    float direction = 0;
    float spread = 30;
    /// Canvas units a second squared, downwards for positive values.
    float gravity = 0;
    Vec2 startSize{16, 24};
    float endScale = 1;
    Color startColor{};
    Color endColor{1, 1, 1, 0};
    /// Degrees a second, either way up to this.
    float spin = 0;

    void fill(DrawContext& context) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1, size = 1, angle = 0, turn = 0;
    };

    Routine simulate();
    void step(float seconds);
    void spawn();

    std::vector<Particle> live;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;
    RoutineHandle running;
};

} // namespace orvex
