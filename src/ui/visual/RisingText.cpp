/*
 * Puts a label at the start of its rise, then replaces the tween holding the id with one that
 * moves the label and hides it.
 */
#include "ui/visual/RisingText.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"

namespace orvex {

void riseText(Label& label, std::string text, Vec3 from, Vec3 to, float seconds, std::string_view id) {
    Node& shown = label.node();
    label.setText(std::move(text));
    shown.setLocalPosition(from);
    label.setAlpha(1);
    shown.setActive(true);
    // Must come before the new tween takes the id, or it would end that one.
    tweens().kill(id);
    tweenTo([&shown] { return shown.localPosition(); }, [&shown](Vec3 at) { shown.setLocalPosition(at); }, to, seconds)
        ->setId(std::string(id))
        .setTarget(shown)
        .onComplete([&shown] { shown.setActive(false); });
}

} // namespace orvex
