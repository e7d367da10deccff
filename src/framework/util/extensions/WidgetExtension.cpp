/*
 * Fits sprites into boxes and places template copies in the depth order of the widgets above them.
 * Both adding methods share `addShifted` and differ only in the depth gap.
 */
#include "framework/util/extensions/WidgetExtension.h"

#include "engine/core/Node.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

#include <algorithm>

namespace orvex {

void WidgetExtension::MakePixelPerfectClaimIn(Sprite& sprite, Vec2 claim) {
    Node& node = sprite.node();
    const Vec3 scale = node.localScale();
    // The scale is neutral while the sprite takes its picture's size, and is put back at the end.
    node.setLocalScale(1.0f);
    sprite.makePixelPerfect();
    const float w = sprite.width(), h = sprite.height();
    if (w > 0 && h > 0) {
        // `e` is the width at the full claimed height. A 200 x 100 picture in a claim of 100 x 80
        // gives e = 160, too wide, so the width becomes 100 and the height 50. Fractions are cut
        // off.
        const float e = float(int(w / (h / claim.y)));
        const float width = std::min(claim.x, e);
        const float height = claim.x < e ? float(int(h / (w / claim.x))) : claim.y;
        sprite.setSize({width, height});
    }
    node.setLocalScale(scale);
}

namespace {

/// The copy of `templ` under `parent`, its first widget `gap` above the parent's widget in depth.
Node& addShifted(Node& parent, const Node& templ, int gap) {
    Node& copy = templ.cloneUnder(&parent);
    copy.setLocalPosition(Vec3(0));
    copy.setLocalRotation(Quaternion(1, 0, 0, 0));
    copy.setLocalScale(1.0f);
    if (parent.get<Panel>())
        return copy;
    const Widget* above = parent.getInParents<Widget>();
    const Widget* first = copy.getInChildren<Widget>(true);
    if (!above || !first)
        return copy;
    // One shift for all keeps their relative order: with the parent at 5, the first at 2 and gap
    // 1, the shift is 4, so depths 2 and 3 become 6 and 7.
    const int shift = above->depth() - first->depth() + gap;
    for (Widget* widget : copy.getAllInChildren<Widget>(true))
        widget->setDepth(widget->depth() + shift);
    return copy;
}

} // namespace

Node& WidgetSupport::addChildWidget(Node& parent, const Node& templ) {
    return addShifted(parent, templ, 0);
}

Node& WidgetSupport::addChildSceneNodeWidget(Node& pParent, const Node& templ) {
    return addShifted(pParent, templ, 1);
}

} // namespace orvex
