/*
 * Drives the pop-up for special events in two steps: the setup makes it visible with its figure
 * hidden, then the show step starts the figure and fills in the captions and the amount. The
 * number of events picks both the animation name and the row of caption places.
 */
#include "table/effects/ItemEffectMb.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"

#include <span>

namespace orvex {

ORVEX_TYPE(ItemEffectMb, Component);

namespace {

/// Where each caption sits for one to four events.
constexpr Vec2 captionPlaces[4][4] = {
    {{0, -1.188f}},
    {{0, -1.188f}, {0, -2.74f}},
    {{0, -1.188f}, {-3.69f, -2.74f}, {3.69f, -2.74f}},
    {{-3.69f, -1.188f}, {3.69f, -1.188f}, {-3.69f, -2.74f}, {3.69f, -2.74f}},
};

} // namespace

void ItemEffectMb::describe(Type<ItemEffectMb>& type) {
    type.field("RigThrow", &ItemEffectMb::RigThrow)
        .field("lbMoney", &ItemEffectMb::lbMoney)
        .field("lbTitleText", &ItemEffectMb::lbTitleText)
        .action("OnSetupItem", &ItemEffectMb::OnSetupItem)
        .action("OnHideRig", &ItemEffectMb::OnHideRig);
}

void ItemEffectMb::OnSetupItem() {
    node().setActive(true);
    if (auto* widget = node().get<Widget>())
        widget->setColor(Color{1, 1, 1, 1});
    OnHideRig();
}

void ItemEffectMb::OnHideRig() {
    if (RigThrow)
        RigThrow->node().setActive(false);
}

// The figure plays for any number of events, even one with no captions: an empty list asks for the
// animation "0".
void ItemEffectMb::OnShowRig(const std::vector<std::int32_t>& events, std::int64_t amount, bool isMe) {
    const std::size_t count = events.size();
    if (RigThrow) {
        RigThrow->node().setActive(true);
        RigThrow->play(std::to_string(count), RigThrow->loop);
    }
    // All captions are hidden first, so those left from a longer list, or skipped below, do not
    // show.
    for (const auto& label : lbTitleText)
        if (label)
            label->node().setActive(false);
    if (count >= 1 && count <= 4) {
        // Row count - 1 holds the places for that count: three events use the third row, one
        // caption above and two below.
        const std::span<const Vec2> places(captionPlaces[count - 1], count);
        for (std::size_t k = 0; k < count; ++k) {
            const std::int32_t event = events[k];
            if (event < 0 || std::size_t(event) >= arrayName.size()) {
                logError("No caption for special event {}", event);
                // A skipped event keeps its place empty; the captions after it do not move up.
                continue;
            }
            if (k >= lbTitleText.size() || !lbTitleText[k]) {
                logError("No caption label {} on {}", k, node().path());
                continue;
            }
            Label& label = *lbTitleText[k];
            label.node().setActive(true);
            label.setText(uiText(arrayName[std::size_t(event)]));
            label.node().setLocalPosition(Vec3(places[k], 0));
        }
    }
    if (RigThrow)
        RigThrow->node().setLocalScale(isMe ? 60.0f : 30.0f);
    if (lbMoney) {
        // A zero or negative amount hides the label and clears its text.
        const bool shown = amount > 0;
        lbMoney->node().setActive(shown);
        lbMoney->setText(shown ? StringUtils::addDotMoney(amount) : std::string());
    }
}

} // namespace orvex
