#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

/// How a tween with more than one loop plays the later ones.
enum class LoopType {
    Restart,     ///< each loop plays from the start value again
    Yoyo,        ///< odd loops play backwards
    Incremental, ///< each loop goes on from where the last ended, by the same change
};

class Sequence;
class Tweens;

/// A running tween. `Tweens` (see `tweens()`) steps it once a frame from the frame after it was made: it waits its
/// delay, reads its start value and starts (start callback), writes a value and calls the update callback every
/// step, and completes (completion callback) when its loops have played; then it is dropped. Setters configure it
/// before its first step and return it, so that one expression builds it.
///
/// A tween given a target ends, without completing, once that object is destroyed. A callback may kill, complete
/// or make any tween, this one included.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    /// Seconds to wait before the start. Inside a sequence it moves the tween's place on the timeline.
    Tween& setDelay(float seconds);
    Tween& setEase(Ease kind);
    /// Eases by a function from progress (0 to 1) to a fraction of the change.
    Tween& setEase(std::function<float(float)> curve);
    /// `count` plays; 0 plays once and a negative count repeats until the tween is killed.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    /// The end value is then a change, added to the start value.
    Tween& setRelative(bool relative = true);
    Tween& setId(std::string id);
    /// An object id: `Tweens::kill(target)` finds the tween by it, and the tween ends with the object.
    Tween& setTarget(const Object& target);
    Tween& onStart(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

    [[nodiscard]] const std::string& id() const { return textId; }
    /// The object id; null when none was given or it has been destroyed.
    [[nodiscard]] const Object* target() const { return targetRef.get(); }
    [[nodiscard]] float delay() const { return delaySeconds; }
    /// The length of one play.
    [[nodiscard]] float duration() const { return durationSeconds; }
    [[nodiscard]] int loops() const { return loopCount; }
    [[nodiscard]] LoopType loopType() const { return loopKind; }
    [[nodiscard]] bool isRelative() const { return relative; }
    [[nodiscard]] bool started() const { return hasStarted; }
    [[nodiscard]] bool completed() const { return finished; }
    /// Neither completed nor killed.
    [[nodiscard]] bool active() const { return !finished && !killed; }

    /// Stops the tween. With `complete` it first jumps to its end (starting it when it has not started yet) and
    /// runs its update and completion callbacks, inside this call. Killing a tween that has ended does nothing.
    void kill(bool complete = false);

protected:
    explicit Tween(float duration);

    /// At the end of the delay: reads the start value.
    virtual void startup() {}
    /// Shows progress `fraction` (0 to 1, already mirrored for backward yoyo loops) of the present loop.
    virtual void render(float fraction, bool backward) = 0;
    /// The present loop is passed over in one step: what must happen at its end happens now.
    virtual void finishLoop(bool /*backward*/) {}
    /// A new loop of this tween's own begins.
    virtual void nextLoop() {}
    /// Inside a sequence: back to the start of a play, keeping the start values read. The next play calls the
    /// start callback again.
    virtual void rewind();
    /// Inside a sequence with incremental loops: every value moves on by one play's change.
    virtual void shiftForward() {}

    [[nodiscard]] float eased(float fraction) const;
    [[nodiscard]] bool targetGone() const { return hasTarget && !targetRef; }

    float durationSeconds = 0;
    bool relative = false;

private:
    friend class Sequence;
    friend class Tweens;

    void advance(float seconds);
    /// Moves to `position` seconds after the play began, delay included, firing callbacks.
    void seek(float position);
    /// The same, backwards, without callbacks (a yoyo sequence on its way back).
    void renderAt(float position);
    void finishNow();
    /// Runs a callback; false when the tween ended inside it.
    bool fire(const std::function<void()>& callback);
    [[nodiscard]] float totalLength() const;

    std::string textId;
    Ref<Object> targetRef;
    bool hasTarget = false;
    float delaySeconds = 0;
    int loopCount = 1;
    LoopType loopKind = LoopType::Restart;
    Ease easeKind = Ease::Unset;
    std::function<float(float)> easeCurve;
    std::function<void()> startCallback, updateCallback, completeCallback;

    float elapsed = 0;
    int loop = 0;
    bool hasStarted = false;
    bool replaying = false;
    bool finished = false;
    bool killed = false;
    bool completing = false;
    bool killAfterCompleting = false;
    bool sequenced = false;
};

/// A tween of one value of type `T` (a float, a `Vec3` or a `Color`) through a getter and a setter.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T end, float duration);

    /// An explicit start value, written through the setter at once; the getter is then not read.
    ValueTween& from(T start);
    [[nodiscard]] T startValue() const { return start; }
    [[nodiscard]] T endValue() const { return end; }

private:
    void startup() override;
    void render(float fraction, bool backward) override;
    void nextLoop() override;
    void rewind() override;
    void shiftForward() override;

    Getter getter;
    Setter setter;
    T given;
    T start{}, end{};
    T firstStart{}, firstEnd{};
    bool fixedStart = false;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vec3>;
extern template class ValueTween<Color>;

/// Tweens on one timeline: `append` places a tween after everything so far, `join` alongside the last one placed.
/// The tweens it takes leave `Tweens` and run only as part of it; a negative loop count of theirs counts as one.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0) {}

    Sequence& append(const std::shared_ptr<Tween>& tween);
    Sequence& join(const std::shared_ptr<Tween>& tween);
    [[nodiscard]] std::size_t size() const { return children.size(); }

private:
    struct Placed {
        std::shared_ptr<Tween> tween;
        float at = 0;
    };

    void insert(const std::shared_ptr<Tween>& tween, float at);
    void render(float fraction, bool backward) override;
    void finishLoop(bool backward) override;
    void nextLoop() override;
    void rewind() override;
    void shiftForward() override;

    std::vector<Placed> children;
    float lastPlaced = 0;
};

} // namespace orvex
