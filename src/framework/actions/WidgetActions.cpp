#include "framework/actions/WidgetActions.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "framework/actions/RootMotionController.h"
#include "framework/util/material/WidgetEditMaterial.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace orvex {

namespace {

Node* nodeOf(RootMotionController* root) {
    return root ? &root->node() : nullptr;
}

/// Fills an empty cache from `node`, when there is one.
template <class T>
T* lookUp(Ref<T>& slot, Node* node) {
    if (!slot && node)
        slot = node->get<T>();
    return slot.get();
}

template <class Action>
std::shared_ptr<Action> made(float pTo, float pUnit, bool calculByTime) {
    auto action = std::make_shared<Action>(TypeBehaviorAction::TO);
    action->setTo(pTo, pUnit, calculByTime);
    return action;
}

template <class Action>
std::shared_ptr<Action> sharedSelf(Action& action) {
    return std::static_pointer_cast<Action>(action.shared_from_this());
}

/// A float truncated toward zero into 64 bits, clamped at its ends.
std::int64_t truncated(double value) {
    constexpr double high = 9223372036854775807.0;
    if (std::isnan(value))
        return 0;
    if (value >= high)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -high)
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(value);
}

std::int32_t clamped32(std::int64_t value) {
    return std::int32_t(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace

// --- Fade ---

std::shared_ptr<WidgetFadeAction> WidgetFadeAction::to(float pTo, float pUnit, bool calculByTime) {
    return made<WidgetFadeAction>(pTo, pUnit, calculByTime);
}

std::shared_ptr<WidgetFadeAction> WidgetFadeAction::from(float pFrom) {
    setFrom(pFrom);
    return sharedSelf(*this);
}

std::shared_ptr<WidgetFadeAction> WidgetFadeAction::setOnComplete(std::function<void()> callback) {
    actionOnComplete = std::move(callback);
    return sharedSelf(*this);
}

void WidgetFadeAction::setUpAction(RootMotionController* pRoot) {
    Node* node = nodeOf(pRoot);
    if (const Widget* found = lookUp(widget, node)) {
        if (!hasFixedStart(_typeActionBehavior))
            _from = found->alpha();
    } else if (const Panel* group = lookUp(panel, node)) {
        if (!hasFixedStart(_typeActionBehavior))
            _from = group->alpha();
    }
    NimoFloatAction::setUpAction(pRoot);
}

void WidgetFadeAction::extendCallBack(Node& pObject) {
    if (!widget && !panel && !lookUp(widget, &pObject))
        lookUp(panel, &pObject);
    if (Widget* target = widget.get())
        target->setAlpha(_current);
    if (Panel* group = panel.get())
        group->setAlpha(_current);
    if (percentage >= 1 && actionOnComplete)
        actionOnComplete();
}

// --- Height ---

std::shared_ptr<WidgetHeight> WidgetHeight::to(float pTo, float pUnit, bool calculByTime) {
    return made<WidgetHeight>(pTo, pUnit, calculByTime);
}

std::shared_ptr<WidgetHeight> WidgetHeight::from(float pFrom) {
    setFrom(pFrom);
    return sharedSelf(*this);
}

std::shared_ptr<WidgetHeight> WidgetHeight::setOnComplete(std::function<void()> callback) {
    actionOnComplete = std::move(callback);
    return sharedSelf(*this);
}

void WidgetHeight::setUpAction(RootMotionController* pRoot) {
    if (const Widget* found = lookUp(widget, nodeOf(pRoot)); found && !hasFixedStart(_typeActionBehavior))
        _from = found->height();
    NimoFloatAction::setUpAction(pRoot);
}

void WidgetHeight::extendCallBack(Node& pObject) {
    if (Widget* target = lookUp(widget, &pObject))
        target->setSize({target->width(), std::trunc(_current)});
    if (percentage >= 1 && actionOnComplete)
        actionOnComplete();
}

// --- Skeleton fade ---

std::shared_ptr<SkeletonFadeAction> SkeletonFadeAction::to(float pTo, float pUnit, bool calculByTime) {
    return made<SkeletonFadeAction>(pTo, pUnit, calculByTime);
}

std::shared_ptr<SkeletonFadeAction> SkeletonFadeAction::from(float pFrom) {
    setFrom(pFrom);
    return sharedSelf(*this);
}

std::shared_ptr<SkeletonFadeAction> SkeletonFadeAction::setOnComplete(std::function<void()> callback) {
    actionOnComplete = std::move(callback);
    return sharedSelf(*this);
}

void SkeletonFadeAction::setUpAction(RootMotionController* pRoot) {
    if (const SkeletonAnimation* found = lookUp(ske, nodeOf(pRoot)); found && !hasFixedStart(_typeActionBehavior))
        _from = found->skeletonAlpha();
    NimoFloatAction::setUpAction(pRoot);
}

void SkeletonFadeAction::extendCallBack(Node& pObject) {
    if (SkeletonAnimation* skeleton = lookUp(ske, &pObject))
        skeleton->setSkeletonAlpha(_current);
    if (percentage >= 1 && actionOnComplete)
        actionOnComplete();
}

// --- Count ---

std::shared_ptr<WidgetLabelCountAction> WidgetLabelCountAction::to(std::int32_t pTo, float pUnit, bool calculByTime) {
    return to(std::int64_t(pTo), pUnit, calculByTime);
}

std::shared_ptr<WidgetLabelCountAction> WidgetLabelCountAction::to(std::int64_t pTo, float pUnit, bool calculByTime) {
    auto action = made<WidgetLabelCountAction>(float(pTo), pUnit, calculByTime);
    action->isInt = true;
    action->exactTo = pTo;
    return action;
}

std::shared_ptr<WidgetLabelCountAction> WidgetLabelCountAction::to(float pTo, float pUnit, bool calculByTime) {
    auto action = made<WidgetLabelCountAction>(pTo, pUnit, calculByTime);
    action->isInt = false;
    return action;
}

std::shared_ptr<WidgetLabelCountAction> WidgetLabelCountAction::from(std::int32_t pFrom) {
    setFrom(float(pFrom));
    exactFrom = pFrom;
    return sharedSelf(*this);
}

std::shared_ptr<WidgetLabelCountAction> WidgetLabelCountAction::from(float pFrom) {
    setFrom(pFrom);
    exactFrom.reset();
    return sharedSelf(*this);
}

std::shared_ptr<WidgetLabelCountAction> WidgetLabelCountAction::onUpdate(CountCallback callback) {
    lateUpdateCount = std::move(callback);
    return sharedSelf(*this);
}

std::shared_ptr<WidgetLabelCountAction> WidgetLabelCountAction::onUpdate(LongCountCallback callback) {
    lateUpdateCountLong = std::move(callback);
    return sharedSelf(*this);
}

void WidgetLabelCountAction::resetTime() {
    NimoFloatAction::resetTime();
    passStart.reset();
}

void WidgetLabelCountAction::extendCallBack(Node& pObject) {
    Label* text = lookUp(label, &pObject);
    if (!isInt) {
        if (text) {
            char digits[32];
            const auto written = std::to_chars(digits, digits + sizeof digits, _current);
            text->setText(std::string(digits, written.ptr));
        }
        return;
    }
    // The count runs between whole numbers in 64 bits; only the eased progress is a float.
    const std::int64_t end = exactTo ? *exactTo : truncated(_desnity);
    std::int64_t start = truncated(_from);
    if (hasFixedStart(_typeActionBehavior) && exactFrom)
        start = *exactFrom;
    else if (!hasFixedStart(_typeActionBehavior) && passStart)
        start = *passStart;
    if (percentage >= 1) {
        shown = end;
        if (!IsDone) // a pass that was not the last: the next one counts on from here
            passStart = end;
    } else {
        const double progress = ease ? ease(0, 1, std::max(percentage, 0.0f)) : percentage;
        shown = start + truncated(double(end - start) * progress);
    }
    const std::int32_t small = clamped32(shown);
    if (!text)
        return;
    text->setText(std::to_string(small));
    if (lateUpdateCount)
        lateUpdateCount(*text, small);
    if (lateUpdateCountLong)
        lateUpdateCountLong(*text, shown);
}

// --- Colour ---

std::shared_ptr<WidgetColorAction> WidgetColorAction::to(Vec3 pTo, float pUnit, bool calculByTime) {
    auto action = std::make_shared<WidgetColorAction>(TypeBehaviorAction::TO);
    action->setTo(pTo, pUnit, calculByTime);
    return action;
}

std::shared_ptr<WidgetColorAction> WidgetColorAction::from(Vec3 pFrom) {
    setFrom(pFrom);
    return sharedSelf(*this);
}

void WidgetColorAction::setUpAction(RootMotionController* pRoot) {
    const Widget* found = lookUp(label, nodeOf(pRoot));
    if (found && !hasFixedStart(_typeActionBehavior)) {
        const Color colour = found->color();
        _from = Vec3(colour.r, colour.g, colour.b) * 255.0f;
    }
    // The colour holder that the base would read is the same widget in 0 to 1 units; it reads it only when there
    // is no widget.
    if (found)
        NimoVector3Action::setUpAction(pRoot);
    else
        NimoColor3F::setUpAction(pRoot);
}

void WidgetColorAction::extendCallBack(Node& pObject) {
    if (Widget* target = lookUp(label, &pObject))
        target->setColor({_current.x / 255, _current.y / 255, _current.z / 255, 1});
}

// --- Material property ---

std::shared_ptr<WidgetPropertyMaterialAction> WidgetPropertyMaterialAction::to(std::string nameProp, std::int32_t pTo,
                                                                               float pUnit, bool calculByTime) {
    auto action = made<WidgetPropertyMaterialAction>(float(pTo), pUnit, calculByTime);
    action->nameProp = std::move(nameProp);
    return action;
}

std::shared_ptr<WidgetPropertyMaterialAction> WidgetPropertyMaterialAction::from(std::int32_t pFrom) {
    setFrom(float(pFrom));
    return sharedSelf(*this);
}

void WidgetPropertyMaterialAction::setUpAction(RootMotionController* pRoot) {
    if (const WidgetEditMaterial* found = lookUp(mat, nodeOf(pRoot)); found && !hasFixedStart(_typeActionBehavior))
        for (const PropertyShader& property : found->properties)
            if (property._nameProperty == nameProp)
                _from = property.effectAmount; // the last of that name counts
    NimoFloatAction::setUpAction(pRoot);
}

void WidgetPropertyMaterialAction::extendCallBack(Node& pObject) {
    if (WidgetEditMaterial* edit = lookUp(mat, &pObject))
        edit->setEffectAmount(std::string_view(nameProp), _current);
}

// --- Registration ---

void WidgetFadeAction::describe(Type<WidgetFadeAction>&) {}
void WidgetHeight::describe(Type<WidgetHeight>&) {}
void SkeletonFadeAction::describe(Type<SkeletonFadeAction>&) {}
void WidgetLabelCountAction::describe(Type<WidgetLabelCountAction>& type) {
    type.field("isInt", &WidgetLabelCountAction::isInt);
}
void WidgetColorAction::describe(Type<WidgetColorAction>&) {}
void WidgetPropertyMaterialAction::describe(Type<WidgetPropertyMaterialAction>& type) {
    type.field("nameProp", &WidgetPropertyMaterialAction::nameProp);
}

ORVEX_TYPE(WidgetFadeAction, NimoFloatAction);
ORVEX_TYPE(WidgetHeight, NimoFloatAction);
ORVEX_TYPE(SkeletonFadeAction, NimoFloatAction);
ORVEX_TYPE(WidgetLabelCountAction, NimoFloatAction);
ORVEX_TYPE(WidgetColorAction, NimoColor3F);
ORVEX_TYPE(WidgetPropertyMaterialAction, NimoFloatAction);

} // namespace orvex
