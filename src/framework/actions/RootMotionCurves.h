#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <optional>

namespace orvex {

template <class>
class Type;

/// Moves an animated node around a rest position: while `applyRoot` is off it records the node's local position
/// in `defaultPos`; while it is on, late in each frame, it adds `defaultPos` to the local position the animation
/// wrote, so that an animation keyed as offsets plays around where the node stood.
///
/// The offset is added once for each pose the animation writes: a frame in which nothing wrote the position since
/// the last addition (the clip ended or sleeps) adds nothing, so the node does not drift.
class RootMotionCurves : public Component {
public:
    Vec3 defaultPos{0};
    bool applyRoot = false;

    [[nodiscard]] Vec3 DefaultPos() const { return defaultPos; }
    void setDefaultPos(Vec3 value) { defaultPos = value; }
    [[nodiscard]] bool ApplyRoot() const { return applyRoot; }
    void setApplyRoot(bool value);

    static void describe(Type<RootMotionCurves>& type);

protected:
    void update() override;
    void lateUpdate() override;

private:
    /// The local position this component left, while it applies the offset.
    std::optional<Vec3> written;
};

} // namespace orvex
