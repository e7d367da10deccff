#include "framework/actions/RootMotionCurves.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"

namespace orvex {

void RootMotionCurves::setApplyRoot(bool value) {
    applyRoot = value;
    written.reset();
}

void RootMotionCurves::update() {
    if (!applyRoot) {
        defaultPos = node().localPosition();
        written.reset();
    }
}

void RootMotionCurves::lateUpdate() {
    if (!applyRoot)
        return;
    // The animations pose the node before the late step; a position still as this left it was not posed anew.
    if (written && node().localPosition() == *written)
        return;
    node().setLocalPosition(node().localPosition() + defaultPos);
    written = node().localPosition();
}

void RootMotionCurves::describe(Type<RootMotionCurves>& type) {
    type.field("defaultPos", &RootMotionCurves::defaultPos)
        .property("applyRoot", &RootMotionCurves::ApplyRoot, &RootMotionCurves::setApplyRoot);
}
ORVEX_TYPE(RootMotionCurves, Component);

} // namespace orvex
