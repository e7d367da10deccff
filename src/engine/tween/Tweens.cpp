/*
 * Keeps the run's list of live tweens and advances them from a hook on the frame's Update phase.
 * New tweens enter the list through `adopt` and leave it in the sweep at the end of `step`, so a
 * killed tween can stay listed for a while. That is why the queries, the kills and `rewind` test
 * that a tween is active and not inside a sequence.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/RunLocal.h"
#include "engine/core/World.h"

#include <algorithm>

namespace orvex {

Tweens& tweens() {
    return runLocal<Tweens>();
}

Tweens::Tweens() {
    // The world is made first, so that it outlives this at the end of the run.
    World& frames = world();
    // Both callbacks capture `this`. Their subscriptions are members declared after `live`, so
    // they are destroyed before the list is.
    stepping = frames.onPhase(FramePhase::Update, [this] { step(world().clock().deltaTime); });
    keepsBusy = frames.addBusyTest([this] { return busy(); });
}

Tweens::~Tweens() = default;

void Tweens::adopt(std::shared_ptr<Tween> tween) {
    live.push_back(std::move(tween));
}

std::shared_ptr<Sequence> Tweens::sequence() {
    auto made = std::make_shared<Sequence>();
    adopt(made);
    return made;
}

void Tweens::step(float seconds) {
    // Steps a copy, since a tween's callbacks may start others and grow `live`. A tween added
    // meanwhile waits for the next step.
    const auto due = live;
    for (const auto& tween : due) {
        // Tested at each tween's turn, as an earlier one in this pass may have killed it.
        if (!tween->active() || tween->sequenced)
            continue;
        if (tween->targetGone())
            tween->kill(false);
        else
            tween->advance(seconds);
    }
    std::erase_if(live, [](const auto& tween) { return !tween->active() || tween->sequenced; });
}

bool Tweens::isTweening(std::string_view id) const {
    return !id.empty() && std::ranges::any_of(live, [&](const auto& tween) {
        return tween->active() && !tween->sequenced && tween->id() == id;
    });
}

bool Tweens::isTweening(const Object& target) const {
    return std::ranges::any_of(
        live, [&](const auto& tween) { return tween->active() && !tween->sequenced && tween->target() == &target; });
}

template <class Match>
int Tweens::killWhere(Match&& match, bool complete) {
    // The matches are gathered before the first kill, so that `live` may change during the kills.
    std::vector<std::shared_ptr<Tween>> found;
    for (const auto& tween : live)
        if (tween->active() && !tween->sequenced && match(*tween))
            found.push_back(tween);
    for (const auto& tween : found)
        tween->kill(complete);
    return int(found.size());
}

int Tweens::kill(std::string_view id, bool complete) {
    if (id.empty())
        return 0;
    return killWhere([&](const Tween& tween) { return tween.id() == id; }, complete);
}

int Tweens::kill(const Object& target, bool complete) {
    return killWhere([&](const Tween& tween) { return tween.target() == &target; }, complete);
}

int Tweens::rewind(const Object& target) {
    int count = 0;
    for (const std::shared_ptr<Tween>& tween : std::vector(live)) {
        if (!tween->active() || tween->sequenced || tween->target() != &target)
            continue;
        // Read before the rewind, which may reset it. A tween not yet started is counted but not
        // rendered.
        const bool shown = tween->started();
        tween->rewind();
        if (shown)
            tween->render(0, false);
        ++count;
    }
    return count;
}

bool Tweens::busy() const {
    return std::ranges::any_of(live, [](const auto& tween) { return tween->active() && !tween->sequenced; });
}

std::size_t Tweens::count() const {
    return std::size_t(
        std::ranges::count_if(live, [](const auto& tween) { return tween->active() && !tween->sequenced; }));
}

} // namespace orvex
