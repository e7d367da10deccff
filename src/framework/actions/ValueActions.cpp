/*
 * Moves numbers, vectors and colours from a start to an end over time and writes them to a node.
 * At set-up the concrete action reads its start from the node, then `setUpValue` works out the end
 * and the duration. From then on `apply` goes through `runPasses` and `stepValue` to compute
 * `_current`, and `extendCallBack` writes it out. The rotation around an anchor animates a
 * progress instead and turns it into an angle when writing.
 */
#include "framework/actions/ValueActions.h"

#include "framework/actions/NimoActionInfo.h"
#include "framework/actions/RootMotionController.h"
#include "framework/tween/ColorHolder.h"

#include <cmath>

namespace orvex {

namespace {

float distance(float a, float b) {
    return std::abs(b - a);
}
float distance(Vec3 a, Vec3 b) {
    return glm::length(b - a);
}
float distance(Color a, Color b) {
    // Alpha counts like the other channels. From opaque black to opaque white the distance is
    // sqrt(3), so a speed of 1 takes about 1.73 seconds.
    const Color d = b - a;
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

float eased(const EaseFunction& ease, float start, float end, float v) {
    return ease(start, end, v);
}
Vec3 eased(const EaseFunction& ease, Vec3 start, Vec3 end, float v) {
    return {ease(start.x, end.x, v), ease(start.y, end.y, v), ease(start.z, end.z, v)};
}
Color eased(const EaseFunction& ease, Color start, Color end, float v) {
    return {ease(start.r, end.r, v), ease(start.g, end.g, v), ease(start.b, end.b, v), ease(start.a, end.a, v)};
}

template <class V>
V slotValue(const TypeInfoAction& slot) {
    // Types other than float and Vec3 fall to the colour branch, so a new value type needs a
    // branch here, overloads of `distance` and `eased`, and an instantiation below.
    if constexpr (std::is_same_v<V, float>)
        return slot.Float();
    else if constexpr (std::is_same_v<V, Vec3>)
        return slot.Vector3();
    else
        return slot.Color();
}

Node* nodeOf(RootMotionController* root) {
    return root ? &root->node() : nullptr;
}

} // namespace

// --- The common arithmetic ---

template <class V>
void NimoValueAction<V>::setUpValue() {
    // A start reference replaces the start the concrete action has just read. It is resolved
    // before the end because a BY end is a sum: start 2 and step 3 give 5.
    if (_getFrom.typeReflection != TypeReflection::None)
        _getFrom.getValue(_from);
    const bool by = isBy(_typeActionBehavior);
    if (_getDestiny.typeReflection != TypeReflection::None)
        _getDestiny.getValue(by ? _nextMove : _desnity);
    if (by)
        _desnity = _from + _nextMove;
    _current = _from;
    _time = durationFor(distance(_from, _desnity));
}

template <class V>
int NimoValueAction<V>::stepValue(float pTime) {
    updateTime(pTime);
    // Only the value is capped: a long frame that brings `percentage` to 1.2 lands on the end, and
    // the uncapped figure closes the pass.
    _current = eased(ease, _from, _desnity, std::min(percentage, 1.0f));
    if (percentage < 1)
        return -1;
    --_currentLoop;
    if (_currentLoop <= 0) {
        IsDone = true;
        return 0;
    }
    return 1;
}

template <class V>
int NimoValueAction<V>::runPasses(float pTime, bool setUpEachPass) {
    chooseLinearWhenUnset();
    if (_currentLoop <= 0) {
        IsDone = true;
        return 0;
    }
    const int step = stepValue(pTime);
    // A float that has nowhere to go stays exactly at its start.
    if constexpr (std::is_same_v<V, float>)
        if (_from == _desnity)
            _current = _from;
    if (step <= 0)
        return step;
    // The next pass goes on from here. With a linear ease, a BY move of 3 from 2 runs 2 to 5, then
    // 5 to 8, as the set-up below adds the step again. A float gets no such set-up, so its second
    // pass stays at 5. With a fixed start, 2 to 5 repeats.
    if (!hasFixedStart(_typeActionBehavior))
        _from = _current;
    if (setUpEachPass)
        setUpAction(nullptr);
    nextPass();
    return -1;
}

template <class V>
void NimoValueAction<V>::readValues(const NimoActionInfo& info, bool keepReferences) {
    if (keepReferences) {
        _getFrom = info.infoFrom.methodInfo;
        _getDestiny = info.infoStep.methodInfo;
    }
    _from = slotValue<V>(info.infoFrom);
    if (info.isEnableBy) {
        _nextMove = slotValue<V>(info.infoStep);
        _typeActionBehavior = TypeBehaviorAction::BY;
    } else {
        _desnity = slotValue<V>(info.infoStep);
        _typeActionBehavior = TypeBehaviorAction::TO;
    }
    // Must follow the branch: `hasFixedStart` looks for the mark in `_typeActionBehavior`, which
    // both arms overwrite. Without the mark, a start read from the node replaces `_from` at
    // set-up.
    if (info.typeInfoIn != 0)
        markFixedStart();
}

template class NimoValueAction<float>;
template class NimoValueAction<Vec3>;
template class NimoValueAction<Color>;

// --- Three floats ---

void NimoVector3Action::copyFromInfo(const NimoActionInfo& info) {
    readValues(info, true);
    NimoAction::copyFromInfo(info);
}

void NimoVector3Action::resetTime() {
    NimoAction::resetTime();
    _current = _from;
}

int NimoVector3Action::apply(float pTime) {
    return runPasses(pTime, true);
}

void NimoVector3Action::setUpAction(RootMotionController*) {
    setUpValue();
}

// --- One float ---

void NimoFloatAction::copyFromInfo(const NimoActionInfo& info) {
    readValues(info, false);
    NimoAction::copyFromInfo(info);
}

int NimoFloatAction::apply(float pTime) {
    return runPasses(pTime, false);
}

void NimoFloatAction::setUpAction(RootMotionController*) {
    setUpValue();
}

// --- Four floats ---

void NimoColor4F::copyFromInfo(const NimoActionInfo& info) {
    readValues(info, false);
    NimoAction::copyFromInfo(info);
}

int NimoColor4F::apply(float pTime) {
    return runPasses(pTime, false);
}

void NimoColor4F::setUpAction(RootMotionController* pRoot) {
    // The search is repeated at each set-up with a root until a holder is found. Without one the
    // action still runs its time but writes nothing.
    if (!holder && pRoot)
        holder = ColorHolder::find(pRoot->node());
    if (!hasFixedStart(_typeActionBehavior) && holder)
        if (const auto colour = ColorHolder::color(*holder))
            _from = *colour;
    setUpValue();
}

void NimoColor4F::extendCallBack(Node&) {
    if (holder)
        ColorHolder::setColor(*holder, _current);
}

// --- Transforms ---

void NimoMove::setUpAction(RootMotionController* pRoot) {
    // The start is read in the same space that `extendCallBack` writes. It has to be in `_from`
    // before the base set-up, which derives the end and the duration from it.
    if (Node* node = nodeOf(pRoot); node && !hasFixedStart(_typeActionBehavior))
        _from = isLocal() ? node->localPosition() : node->position();
    NimoVector3Action::setUpAction(pRoot);
}

void NimoMove::extendCallBack(Node& pObject) {
    if (isLocal())
        pObject.setLocalPosition(_current);
    else
        pObject.setPosition(_current);
}

void NimoRotate::setUpAction(RootMotionController* pRoot) {
    // The angles are treated as plain numbers: from 350 to 10 the node turns back through 180, a
    // change of 340 degrees, not 20.
    if (Node* node = nodeOf(pRoot); node && !hasFixedStart(_typeActionBehavior))
        _from = isLocal() ? node->localEulerAngles() : node->eulerAngles();
    NimoVector3Action::setUpAction(pRoot);
}

void NimoRotate::extendCallBack(Node& pObject) {
    if (isLocal())
        pObject.setLocalEulerAngles(_current);
    else
        pObject.setEulerAngles(_current);
}

void NimoScale::setUpAction(RootMotionController* pRoot) {
    if (Node* node = nodeOf(pRoot); node && !hasFixedStart(_typeActionBehavior))
        _from = node->localScale();
    NimoVector3Action::setUpAction(pRoot);
}

void NimoScale::extendCallBack(Node& pObject) {
    pObject.setLocalScale(_current);
}

// --- Colours ---

void NimoColor3F::setUpAction(RootMotionController* pRoot) {
    if (!holder && pRoot)
        holder = ColorHolder::find(pRoot->node());
    if (!hasFixedStart(_typeActionBehavior) && holder)
        if (const auto colour = ColorHolder::color(*holder))
            _from = Vec3(colour->r, colour->g, colour->b);
    NimoVector3Action::setUpAction(pRoot);
}

void NimoColor3F::extendCallBack(Node&) {
    if (!holder)
        return;
    // Alpha is fetched anew at each write, so a fade running on the same holder is not undone.
    if (const auto colour = ColorHolder::color(*holder))
        ColorHolder::setColor(*holder, {_current.x, _current.y, _current.z, colour->a});
}

void NimoFade::setUpAction(RootMotionController* pRoot) {
    if (!holder && pRoot)
        holder = ColorHolder::findAlpha(pRoot->node());
    if (!hasFixedStart(_typeActionBehavior) && holder)
        if (const auto alpha = ColorHolder::alpha(*holder))
            _from = *alpha;
    NimoFloatAction::setUpAction(pRoot);
}

void NimoFade::extendCallBack(Node&) {
    if (holder)
        ColorHolder::setAlpha(*holder, _current);
}

// --- Around an anchor ---

float NimoRotateAnchor::angleOf(float x, float y) {
    // `atan2` gives -180 to 180, and the half with negative x is lifted by a full turn: (-1, 0)
    // gives -90, then 270.
    float degrees = std::atan2(x, y) * 180 / 3.1415927f;
    if (x < 0)
        degrees += 360;
    return degrees;
}

std::shared_ptr<NimoRotateAnchor> NimoRotateAnchor::to(Node& pObjectAnchor, Node& pDestinyObject, float pUnit,
                                                       bool calculByTime) {
    return to(pObjectAnchor.position(), pDestinyObject.position(), pUnit, calculByTime);
}

std::shared_ptr<NimoRotateAnchor> NimoRotateAnchor::to(Vec3 pAnchorPos, Vec3 pDestinyPos, float pUnit,
                                                       bool calculByTime) {
    auto made = std::make_shared<NimoRotateAnchor>(TypeBehaviorAction::TO);
    made->anchorPos = pAnchorPos;
    made->destinyPos = pDestinyPos;
    // The animated value is progress, so its end is 1 whatever the angle. A speed in `pUnit` still
    // means degrees per second, see `setUpAction`.
    made->setTo(1.0f, pUnit, calculByTime);
    return made;
}

void NimoRotateAnchor::setUpAction(RootMotionController* pRoot) {
    NimoFloatAction::setUpAction(pRoot);
    Node* node = nodeOf(pRoot);
    if (!node || hasFixedStart(_typeActionBehavior))
        return;
    _from = 0;
    _current = 0;
    const Vec3 here = node->position();
    destinySetup = angleOf(destinyPos.x - anchorPos.x, destinyPos.y - anchorPos.y);
    fromSetup = angleOf(here.x - anchorPos.x, here.y - anchorPos.y);
    // Shifts one angle by a full turn so that the arc is at most 180 degrees. From 10 to 350 the
    // destination becomes -10; from 350 to 10 the start becomes -10. Both arcs are then 20
    // degrees.
    if (destinySetup - fromSetup > 180)
        destinySetup -= 360;
    else if (fromSetup - destinySetup > 180)
        fromSetup -= 360;
    // The base set-up timed the progress, but a speed needs the arc: 20 degrees at 10 per second
    // take 2 seconds.
    if (!_calculByTime)
        _time = durationFor(std::abs(destinySetup - fromSetup));
}

void NimoRotateAnchor::extendCallBack(Node& pObject) {
    const Vec3 here = pObject.position();
    // Measured again at each write, so this action sets just the angle and keeps a radius that
    // something else has changed. It works in the xy plane and writes z as 0.
    const float radius = glm::length(Vec2(here.x - anchorPos.x, here.y - anchorPos.y));
    const float degrees = fromSetup + (destinySetup - fromSetup) * _current;
    const float radians = degrees * 3.1415927f / 180;
    pObject.setPosition({anchorPos.x + std::sin(radians) * radius, anchorPos.y + std::cos(radians) * radius, 0});
}

// --- Registration ---

void NimoVector3Action::describe(Type<NimoVector3Action>&) {}
void NimoFloatAction::describe(Type<NimoFloatAction>&) {}
void NimoColor4F::describe(Type<NimoColor4F>&) {}

ORVEX_TYPE(NimoAction, Record);
ORVEX_TYPE(NimoVector3Action, NimoAction);
ORVEX_TYPE(NimoFloatAction, NimoAction);
ORVEX_TYPE(NimoColor4F, NimoAction);
ORVEX_TYPE(NimoMove, NimoVector3Action);
ORVEX_TYPE(NimoRotate, NimoVector3Action);
ORVEX_TYPE(NimoScale, NimoVector3Action);
ORVEX_TYPE(NimoColor3F, NimoVector3Action);
ORVEX_TYPE(NimoFade, NimoFloatAction);
ORVEX_TYPE(NimoRotateAnchor, NimoFloatAction);

} // namespace orvex
