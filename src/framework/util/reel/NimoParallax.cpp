/*
 * Moves a column of elements by one shared offset, scroll, counted in turns of the strip. awake
 * makes the copies, collects the elements and, on a vertical reel, gives each its rest offset;
 * startRoll resets the timers and sets rolling. Each update then runs step, which takes scroll
 * through speeding up, top speed and the stop, and place turns rest offset plus scroll into a
 * local height. Because places are computed from the rest offsets, a scroll of whole turns gives
 * the rest layout again.
 */
#include "framework/util/reel/NimoParallax.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "framework/util/extensions/WidgetExtension.h"

#include <cmath>

namespace orvex {

template <>
struct EnumNames<ParallaxSide> {
    static constexpr std::pair<ParallaxSide, std::string_view> entries[] = {{ParallaxSide::HORIZONTAL, "HORIZONTAL"},
                                                                            {ParallaxSide::VERTICAL, "VERTICAL"}};
    static constexpr std::span<const std::pair<ParallaxSide, std::string_view>> list{entries};
};

void NimoParallaxElement::describe(Type<NimoParallaxElement>& type) {
    // sizeElement is private, so it is registered through its accessors.
    type.property("sizeElement", &NimoParallaxElement::SizeElement, &NimoParallaxElement::setSizeElement)
        .action("outSide", &NimoParallaxElement::outSide)
        .action("startMove", &NimoParallaxElement::startMove);
}
ORVEX_TYPE(NimoParallaxElement, Component);

void NimoParallaxElement::outSide() {
    _onOutSide();
    onOutSide();
}

void NimoParallaxElement::startMove() {
    _onStartMove();
    onStartMove();
}

void NimoParallax::describe(Type<NimoParallax>& type) {
    type.field("elements", &NimoParallax::elements)
        .field("templateItem", &NimoParallax::templateItem)
        .field("countItem", &NimoParallax::countItem)
        .field("side", &NimoParallax::side)
        .field("distance", &NimoParallax::distance)
        .field("startSpeed", &NimoParallax::startSpeed)
        .field("maxSpeed", &NimoParallax::maxSpeed)
        .field("durationToMaxSpeed", &NimoParallax::durationToMaxSpeed)
        .field("durationAtMaxSpeed", &NimoParallax::durationAtMaxSpeed)
        .field("timeStop", &NimoParallax::timeStop)
        .field("countRoll", &NimoParallax::countRoll)
        .field("curveStop", &NimoParallax::curveStop)
        .field("isForever", &NimoParallax::isForever)
        .action("startRoll", &NimoParallax::startRoll);
}
ORVEX_TYPE(NimoParallax, Component);

float NimoParallax::wrap(float value) {
    // Whole turns are dropped: -1.25 gives 0.75 and 2.25 gives 0.25, while -1 gives 1, which
    // places the elements just as 0 does.
    if (value < 0)
        value = value + std::abs(std::trunc(value)) + 1;
    if (value > 1)
        value = value - std::trunc(value);
    return value;
}

// The copies have to exist before cacheElement collects them. accel is not worked out again, so
// later changes to the speeds or to durationToMaxSpeed do not alter the slope.
void NimoParallax::awake() {
    if (node().childCount() == 0 && countItem > 0)
        preIntial();
    // A zero duration means top speed at once, so there is no slope to keep.
    accel = durationToMaxSpeed > 0 ? (maxSpeed - startSpeed) / durationToMaxSpeed : 0;
    cacheElement();
}

void NimoParallax::start() {
    // startRoll sets this again for its spin; here it covers one begun through setRolling.
    totalRollStop = float(countRoll);
}

void NimoParallax::preIntial() {
    if (!templateItem)
        return;
    for (std::int32_t i = 0; i < countItem; ++i)
        WidgetSupport::addChildWidget(node(), templateItem->node());
}

void NimoParallax::resortElement() {
    const auto n = float(elements.size());
    // Three elements 100 apart give a strip of 300 and heights of -100, 0 and 100. An empty entry
    // still takes up its slot.
    totalSize = std::abs(distance) * n;
    int i = 0;
    for (const auto& element : elements) {
        if (element) {
            Node& at = element->node();
            at.setLocalPosition(Vec3(0, -totalSize / 2 + float(i) * distance + distance / 2, at.localPosition().z));
            element->index = i;
            element->setParrent(this);
        }
        ++i;
    }
}

void NimoParallax::cacheElement() {
    // By the nodes' own flags: while the column wakes, its children are not yet marked active in the scene.
    elements.clear();
    const std::function<void(const Node&)> collect = [&](const Node& at) {
        for (NimoParallaxElement* element : at.getAll<NimoParallaxElement>())
            elements.emplace_back(element);
        for (const Node* child : at.children())
            if (child->activeSelf())
                collect(*child);
    };
    collect(node());
    if (elements.empty())
        return;
    resortElement();
    if (side != ParallaxSide::VERTICAL)
        return;
    for (const auto& element : elements) {
        // A strip of no length (no spacing) has every element in its middle.
        const float offset = totalSize != 0 ? convertPointToOffset(element->node().localPosition().y, totalSize) : 0.5f;
        element->setOffsetElement(offset);
        // Equal to the rest offset until the element first moves, which place checks before it
        // reports a wrap.
        element->setOldScroll(offset);
    }
}

// scroll is kept, so a new spin goes on from where the strip stands.
void NimoParallax::startRoll() {
    isStop = false;
    rolling = true;
    currentTimeAtMax = currentTime = currentTimeStop = startRollStop = 0;
    totalRollStop = float(countRoll);
    for (const auto& element : elements)
        if (element)
            if (auto* reset = element->node().get<IElementReset>())
                reset->resetToBegin();
}

void NimoParallax::update() {
    step(frameClock().deltaTime);
}

void NimoParallax::step(float dt) {
    if (!rolling)
        return;
    if (!isStop) {
        currentTime += dt;
        float speed = maxSpeed;
        bool atTop = true;
        // Going from 0 to 2 turns a second over 1 second, accel is 2 and the speed at 0.5 seconds
        // is 1. Equal speeds or a zero duration skip the ramp.
        if (maxSpeed != startSpeed && durationToMaxSpeed > 0 && currentTime <= durationToMaxSpeed) {
            speed = startSpeed + currentTime * accel;
            atTop = false;
        }
        scroll += speed * dt;
        if (atTop) {
            if (currentTimeAtMax < durationAtMaxSpeed)
                currentTimeAtMax += dt;
            // The time at top speed is counted even while isForever holds, so once that time is
            // used up, clearing the flag begins the stop on the next step.
            if (currentTimeAtMax >= durationAtMaxSpeed && !isForever) {
                scroll = wrap(scroll);
                startRollStop = scroll;
                isStop = true;
                // Adds the rest of the current turn to countRoll. With 2 turns and scroll at 0.3,
                // a forward reel travels 2.7 to reach 3 and a backward one 2.3 to reach -2, both
                // whole turns.
                totalRollStop += speed * dt >= 0 ? 1 - scroll : scroll;
            }
        }
    } else {
        currentTimeStop += dt;
        // A stop of no duration ends at once.
        float t = timeStop > 0 ? currentTimeStop / timeStop : 1;
        if (t >= 1) {
            // Cleared before the callback, so that a startRoll called from it stays in effect. The
            // callback runs before this frame's placement.
            rolling = false;
            if (callBackStop)
                callBackStop();
            t = 1;
        }
        // A reel with no top speed still stops forwards, on its rest layout.
        const float direction = maxSpeed < 0 ? -1.0f : 1.0f;
        // Measured from the fixed start of the stop rather than summed frame by frame, so the end
        // does not depend on the frame rate; it does rely on curveStop giving 1 at 1.
        scroll = startRollStop + totalRollStop * curveStop.evaluate(t) * direction;
    }
    scroll = wrap(scroll);
    place();
}

void NimoParallax::place() {
    if (side != ParallaxSide::VERTICAL)
        return;
    for (const auto& element : elements) {
        if (!element)
            continue;
        float p = element->OffsetElement() + scroll;
        // A rest offset of 0.83 with scroll at 0.5 gives 1.33, which comes back in at 0.33.
        p = p - std::trunc(p);
        // A change from 0.98 to 0.03 is a jump of 0.95 and counts as a wrap, so ordinary steps
        // have to stay within half a strip. An element last drawn exactly at its rest offset is
        // not reported.
        if (std::abs(p - element->OldScroll()) > 0.5f && element->OldScroll() != element->OffsetElement())
            element->outSide();
        element->setOldScroll(p);
        Node& at = element->node();
        const Vec3 local = at.localPosition();
        at.setLocalPosition(Vec3(local.x, convertOffsetToPos(p, totalSize), local.z));
    }
}

} // namespace orvex
