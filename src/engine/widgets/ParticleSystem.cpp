/*
 * Simulates short-lived particles and draws them as one batch of textured quads. `play` and `emit`
 * add particles to `live` and start the `simulate` routine, which calls `step` once a frame to
 * age, move, remove and spawn them; `fill` only reads the list. Particles live in the widget's
 * local units until `fill` maps them to the canvas.
 */
#include "engine/widgets/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Pictures.h"

#include <cmath>
#include <numbers>

namespace orvex {

void ParticleSystem::describe(Type<ParticleSystem>& type) {
    type.field("picture", &ParticleSystem::picture)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("looping", &ParticleSystem::looping)
        .field("duration", &ParticleSystem::duration)
        .field("rate", &ParticleSystem::rate)
        .field("burst", &ParticleSystem::burst)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("speed", &ParticleSystem::speed)
        .field("direction", &ParticleSystem::direction)
        .field("spread", &ParticleSystem::spread)
        .field("gravity", &ParticleSystem::gravity)
        .field("startSize", &ParticleSystem::startSize)
        .field("endScale", &ParticleSystem::endScale)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("spin", &ParticleSystem::spin)
        .action("play", &ParticleSystem::play)
        .action("stop", &ParticleSystem::stop)
        .action("emit", &ParticleSystem::emit);
}
ORVEX_TYPE(ParticleSystem, Widget);

namespace {

// Takes the ends in either order; equal ends return the value without drawing a random number.
float pick(Vec2 range) {
    return range.x == range.y ? range.x
                              : services().random.floatIn(std::min(range.x, range.y), std::max(range.x, range.y));
}

} // namespace

void ParticleSystem::onEnable() {
    Widget::onEnable();
    if (playOnAwake)
        play();
}

void ParticleSystem::onDisable() {
    Widget::onDisable();
    emitting = false;
    live.clear();
}

void ParticleSystem::play() {
    emitting = true;
    elapsed = 0;
    owed = 0;
    emit(burst);
    // `emit` has started the routine already unless `burst` is 0 or less. The check on `running`
    // keeps it to one routine, as a second would step each particle twice a frame.
    if (activeAndEnabled() && !running.running())
        running = startRoutine(simulate());
}

// Without `clear`, the particles already in flight live out their time.
void ParticleSystem::stop(bool clear) {
    emitting = false;
    if (clear) {
        live.clear();
        markChanged();
    }
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && int(live.size()) < maxParticles; ++i)
        spawn();
    if (count > 0) {
        markChanged();
        if (activeAndEnabled() && !running.running())
            running = startRoutine(simulate());
    }
}

void ParticleSystem::spawn() {
    const Rect area = localRect();
    Particle made;
    made.position = {pick({area.min.x, area.max.x}), pick({area.min.y, area.max.y})};
    // Degrees from straight up, turning clockwise: with sine for x and cosine for y, 0 points up
    // and 90 to the right. `spread` reaches to both sides, so 30 covers a fan of 60.
    const float angle = glm::radians(direction + pick({-spread, spread}));
    made.velocity = Vec2(std::sin(angle), std::cos(angle)) * pick(speed);
    // The lower limit keeps the division by `life` in `fill` away from zero.
    made.life = std::max(0.01f, pick(lifetime));
    made.size = pick(startSize);
    made.angle = pick({0, 360});
    made.turn = pick({-spin, spin});
    live.push_back(made);
}

void ParticleSystem::step(float seconds) {
    for (Particle& p : live) {
        p.age += seconds;
        p.velocity.y -= gravity * seconds;
        p.position += p.velocity * seconds;
        p.angle += p.turn * seconds;
    }
    // The dead go before new ones are spawned, so that their places under `maxParticles` are free
    // in the same step.
    std::erase_if(live, [](const Particle& p) { return p.age >= p.life; });
    if (emitting) {
        elapsed += seconds;
        // Carries the fraction of a particle over to the next frame. At a rate of 30 and steps of
        // 0.02 s, 0.6 is owed, then 1.2: one is spawned and 0.2 stays. Those that find no room
        // under `maxParticles` are dropped, not owed.
        owed += rate * seconds;
        const int due = int(owed);
        owed -= float(due);
        for (int i = 0; i < due && int(live.size()) < maxParticles; ++i)
            spawn();
        if (elapsed >= duration) {
            if (looping) {
                elapsed = 0;
                emit(burst);
            } else {
                emitting = false;
            }
        }
    }
    markChanged();
}

// Waits before it steps, so starting the routine doesn't itself advance the particles. Once it has
// ended, the next `play` or `emit` starts another.
Routine ParticleSystem::simulate() {
    while (isAlive()) {
        co_await nextFrame();
        step(frameClock().deltaTime);
    }
}

void ParticleSystem::fill(DrawContext& context) {
    if (live.empty())
        return;
    const Picture* shown = picture.empty() ? nullptr : pictures().find(picture);
    const Vec2 uvTopLeft = shown ? shown->uvMin : Vec2(0);
    const Vec2 uvBottomRight = shown ? shown->uvMax : Vec2(1);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(live.size() * 4);
    indices.reserve(live.size() * 6);
    for (const Particle& p : live) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        // Half the side, scaled linearly over the life: size 40 with `endScale` 0.5 at mid-life
        // gives 40 * 0.75 / 2 = 15.
        const float half = p.size * (1 + (endScale - 1) * t) / 2;
        const Color color = startColor + (endColor - startColor) * t;
        const float c = std::cos(glm::radians(p.angle)) * half, s = std::sin(glm::radians(p.angle)) * half;
        // The turned corners run bottom left, top left, top right, bottom right; `uvs` must keep
        // the same order or the picture is skewed.
        const Vec2 corners[4] = {{-c + s, -s - c}, {-c - s, -s + c}, {c - s, s + c}, {c + s, s - c}};
        const Vec2 uvs[4] = {{uvTopLeft.x, uvBottomRight.y},
                             {uvTopLeft.x, uvTopLeft.y},
                             {uvBottomRight.x, uvTopLeft.y},
                             {uvBottomRight.x, uvBottomRight.y}};
        const int base = int(vertices.size());
        for (int i = 0; i < 4; ++i)
            vertices.push_back({Vec2(context.toCanvas * glm::vec4(p.position + corners[i], 0, 1)), uvs[i], color});
        // Two triangles share the diagonal from corner 0 to corner 2; the third particle has
        // `base` 8 and uses 8, 9, 10 and 8, 10, 11.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    context.list.add(context.key, shown ? shown->texture : nullptr, vertices, indices, context.tint, context.clip);
}

} // namespace orvex
