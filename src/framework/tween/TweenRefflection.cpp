/*
 * Adds loops, relative mode and the text id to the float tween that `buildTween()` makes, and
 * registers the member-writing kinds.
 */
#include "framework/tween/TweenRefflection.h"

namespace orvex {

std::shared_ptr<Tween> TweenRefflectionFloat::onExcuteTween() {
    auto made = buildTween();
    made->setLoops(loop, LoopType::Incremental).setRelative(relative).setId(_IDTween);
    return made;
}

ORVEX_TYPE(TweenRefflectionFloat, BaseTweenInterval);
ORVEX_TYPE(TweenRefflectionColor, BaseTweenInterval);
ORVEX_TYPE(TweenRefflectionVector3, BaseTweenInterval);

} // namespace orvex
