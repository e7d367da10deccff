/*
 * Applies tweened values to nodes, component alphas and materials. Initialisation finds what a
 * kind works on and, where the kind can, reads its present state into `current`; the running tween
 * then changes `current`, and the update hook writes it out. Targets and cached objects may be
 * missing, in which case the hooks leave the scene as it is.
 */
#include "framework/tween/TweenKinds.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Sprite.h"
#include "framework/tween/ColorHolder.h"

#include <algorithm>

#include <cmath>

namespace orvex {

// A sequence offers one node to all its children, so a child with a target of its own must keep
// it.
void TweenTargetFloat::setTarget(Node* pObject) {
    if (!target)
        target = pObject;
}

void TweenTargetVector3::setTarget(Node* pObject) {
    if (!target)
        target = pObject;
}

void TweenScale::initCurrent() {
    if (target)
        current = target->localScale().x;
}

// One number goes to all three axes: a scale of (2, 3, 1) is read as 2, and the first update makes
// it uniform.
void TweenScale::onUpdateTween() {
    if (target)
        target->setLocalScale(Vec3(current));
}

void TweenRotation::initCurrent() {
    if (!target)
        return;
    // `fmod` keeps the sign, so -450 gives -90, which the next step turns into 270.
    float angle = std::fmod(target->localEulerAngles().z, 360.0f);
    if (angle < 0)
        angle += 360;
    // A tiny negative angle such as -0.00001 rounds to exactly 360 when 360 is added, and this
    // brings it back to 0.
    current = angle >= 360 ? 0 : angle;
}

void TweenRotation::onUpdateTween() {
    if (target)
        target->setLocalEulerAngles(Vec3(0, 0, current));
}

void TweenMoveAxis::initCurrent() {
    if (target)
        current = (_isLocal ? target->localPosition() : target->position())[axis];
}

void TweenMoveAxis::onUpdateTween() {
    if (!target)
        return;
    // Read again on every update, so the other two axes keep what other tweens or code have set
    // meanwhile.
    Vec3 position = _isLocal ? target->localPosition() : target->position();
    position[axis] = current;
    if (_isLocal)
        target->setLocalPosition(position);
    else
        target->setPosition(position);
}

void TweenMove::initCurrent() {
    if (target)
        current = _isLocal ? target->localPosition() : target->position();
}

void TweenMove::onUpdateTween() {
    if (!target)
        return;
    if (_isLocal)
        target->setLocalPosition(current);
    else
        target->setPosition(current);
}

void TweenFade::onInitTween() {
    // Cleared first, so a search that finds nothing does not leave the component of an earlier
    // execution, and `validateTween()` gives false.
    cacheObject = nullptr;
    if (target) {
        const TypeInfo* wanted = TypeRegistry::find(targetComponent);
        for (Component* component : target->components())
            if (const TypeInfo* type = component->type(); wanted && type && type->derivesFrom(*wanted)) {
                // The first match in component order wins, and a type derived from the wanted one
                // counts as a match.
                cacheObject = component;
                break;
            }
    }
    // Must come after the search: this call runs `initCurrent()`, which reads the alpha through
    // `cacheObject`.
    TweenTargetFloat::onInitTween();
}

void TweenFade::initCurrent() {
    if (cacheObject)
        if (const auto alpha = ColorHolder::alpha(*cacheObject))
            current = *alpha;
}

void TweenFade::onUpdateTween() {
    if (cacheObject)
        ColorHolder::setAlpha(*cacheObject, current);
}

void TweenButtonPress::onInitTween() {
    if (auto* sprite = target ? target->get<Sprite>() : nullptr) {
        if (!sprite->material) {
            sprite->material = mat;
            (void)sprite->ownMaterial();
        }
        edit = target->get<WidgetEditMaterial>();
        if (!edit)
            edit = &target->add<WidgetEditMaterial>();
        // Edited as a copy and put back whole below. A value already listed under `parameter`
        // keeps its amount; only a missing one is added, with `start`.
        auto floats = edit->properties;
        if (std::none_of(floats.begin(), floats.end(),
                         [&](const PropertyShader& property) { return property._nameProperty == parameter; })) {
            PropertyShader added;
            added._nameProperty = parameter;
            added.effectAmount = start;
            floats.push_back(added);
        }
        // Unlike the floats, the colours are not merged: these two entries replace the whole list.
        std::vector<PropertyShaderColor> colors(2);
        colors[0]._nameProperty = "_Color_ColorSelf";
        colors[1]._nameProperty = "_Color_color4";
        for (auto& color : colors)
            color.effectAmount = colorGlow;
        edit->properties = std::move(floats);
        edit->colorProperties = std::move(colors);
        canvas().invalidate();
    }
    TweenTargetFloat::onInitTween();
}

void TweenButtonPress::onUpdateTween() {
    if (edit)
        edit->setEffectAmount(std::string_view(parameter), current);
}

void TweenButtonPress::onCompleteTween() {
    // The last value is written before the material may be cleared below.
    onUpdateTween();
    if (!destroyOnComplete)
        return;
    // The sprite's own copy goes with the sprite; a material shared through data is never destroyed here.
    if (auto* sprite = target ? target->get<Sprite>() : nullptr) {
        // With no material left, the next execution gives the sprite a new copy of `mat`.
        sprite->material = nullptr;
        canvas().invalidate();
    }
}

void TweenButtonPress::describe(Type<TweenButtonPress>& type) {
    type.field("mat", &TweenButtonPress::mat)
        .field("parameter", &TweenButtonPress::parameter)
        .field("colorGlow", &TweenButtonPress::colorGlow)
        .field("start", &TweenButtonPress::start)
        .field("destroyOnComplete", &TweenButtonPress::destroyOnComplete);
}

void ActiveObject::onInitTween() {
    TweenTargetFloat::onInitTween();
    child = target ? target->find(childPath) : nullptr;
    hightlightSprite = child ? ColorHolder::findAlpha(*child) : nullptr;
}

// The two modes act at opposite ends: the child is shown before its alpha moves, but hidden only
// once the movement is complete.
void ActiveObject::onStartTween() {
    if (child && active)
        child->setActive(true);
}

void ActiveObject::onUpdateTween() {
    if (hightlightSprite)
        ColorHolder::setAlpha(*hightlightSprite, current);
}

void ActiveObject::onCompleteTween() {
    if (child && !active)
        child->setActive(false);
}

ORVEX_TYPE(TweenFloat, BaseTweenInterval);
ORVEX_TYPE(TweenVector3, BaseTweenInterval);
ORVEX_TYPE(TweenTargetFloat, TweenFloat);
ORVEX_TYPE(TweenTargetVector3, TweenVector3);
ORVEX_TYPE(TweenScale, TweenTargetFloat);
ORVEX_TYPE(TweenRotation, TweenTargetFloat);
// `TweenMoveAxis` is not registered itself, so the axis kinds name `TweenTargetFloat`, their
// nearest registered base.
ORVEX_TYPE(TweenMoveX, TweenTargetFloat);
ORVEX_TYPE(TweenMoveY, TweenTargetFloat);
ORVEX_TYPE(TweenMoveZ, TweenTargetFloat);
ORVEX_TYPE(TweenMove, TweenTargetVector3);
ORVEX_TYPE(TweenFade, TweenTargetFloat);
ORVEX_TYPE(ActiveObject, TweenTargetFloat);
ORVEX_TYPE(TweenButtonPress, TweenTargetFloat);

} // namespace orvex
