/*
 * Draws a progress bar by feeding a crop material that each controller owns and its child's sprite
 * uses. The setters store their value first and pass it on only while the sprite draws with that
 * material; awake() attaches it and then sends the stored cut, fraction and origin. The picture
 * takes another path: its setter only stores the name, and update() applies it through
 * updateSkin() when it differs from the last one applied.
 */
#include "ui/visual/ProgressController.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/draw/Material.h"
#include "engine/types/SceneFile.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Sprite.h"

namespace orvex {

// A new TypeProgress value needs an entry here to have a name.
template <>
struct EnumNames<TypeProgress> {
    static constexpr std::pair<TypeProgress, std::string_view> entries[] = {{TypeProgress::Horizontal, "Horizontal"},
                                                                            {TypeProgress::Vertical, "Vertical"},
                                                                            {TypeProgress::Circle, "Circle"}};
    static constexpr std::span<const std::pair<TypeProgress, std::string_view>> list{entries};
};

void ProgressChild::describe(Type<ProgressChild>&) {}
ORVEX_TYPE(ProgressChild, Component);

Sprite* ProgressChild::GetSprite() {
    if (!sprite)
        sprite = node().get<Sprite>();
    return sprite.get();
}

void ProgressController::describe(Type<ProgressController>& type) {
    type.field("_childProgress", &ProgressController::_childProgress)
        .property("_Sprite", &ProgressController::picture, &ProgressController::setPicture)
        .property("TypeCut", &ProgressController::TypeCut, &ProgressController::setTypeCut)
        .property("Percentage", &ProgressController::Percentage, &ProgressController::setPercentage)
        .property("MidPoint", &ProgressController::MidPoint, &ProgressController::setMidPoint)
        .property("AnchorPoint", &ProgressController::AnchorPoint, &ProgressController::setAnchorPoint)
        .property("SideCircle", &ProgressController::SideCircle, &ProgressController::setSideCircle)
        .action("updateSkin", &ProgressController::updateSkin);
}
ORVEX_TYPE(ProgressController, Component);

// Created here and not in awake(), so that material() and the setters have it from the start.
ProgressController::ProgressController() : cropping(std::make_unique<Material>("Custom/Cropped")) {}

// Defined where Material is a complete type, which the unique_ptr needs to delete it; the header
// only declares the class.
ProgressController::~ProgressController() = default;

void ProgressController::awake() {
    // Every controller crops with a material of its own, so that bars never share their fraction.
    if (ProgressChild* child = _childProgress.get())
        if (Sprite* sprite = child->GetSprite())
            sprite->material = cropping.get();
    // Values set before the material was in use reach it now.
    setTypeCut(_typeProgress);
    setPercentage(_percentage);
    setMidPoint(_midPoint);
}

Material* ProgressController::shown() {
    ProgressChild* child = _childProgress.get();
    Sprite* sprite = child ? child->GetSprite() : nullptr;
    // Compares with this controller's own material, so a sprite that has been given another one is
    // left alone.
    return sprite && sprite->material.get() == cropping.get() ? cropping.get() : nullptr;
}

void ProgressController::changed() {
    // The setters change the material and not the sprite, so they invalidate the canvas
    // themselves.
    canvas().invalidate();
}

void ProgressController::setTypeCut(TypeProgress value) {
    _typeProgress = value;
    if (Material* material = shown()) {
        // Sent as 0 for Horizontal, 1 for Vertical and 2 for Circle, so reordering the enum
        // changes what the shader receives.
        material->setFloat("_TypeFill", float(value));
        changed();
    }
}

void ProgressController::setPercentage(float value) {
    _percentage = value;
    if (Material* material = shown()) {
        material->setFloat("_FillAmount", value);
        changed();
    }
}

void ProgressController::setMidPoint(Vec2 value) {
    // The comparison is exact, with no rounding to the nearer end: 0.99 becomes 0.5, and {1, 0.3}
    // becomes {1, 0.5}.
    const auto snap = [](float v) { return v == 0 || v == 1 ? v : 0.5f; };
    _midPoint = {snap(value.x), snap(value.y)};
    if (Material* material = shown()) {
        material->setVector("_MidPoint", {_midPoint.x, _midPoint.y, 0, 0});
        changed();
    }
}

void ProgressController::setAnchorPoint(Vec2 value) {
    _anchorPoint = value;
    if (ProgressChild* child = _childProgress.get()) {
        Node& at = child->node();
        const Vec3 scale = at.localScale();
        // The child is a unit square, so its scale is its size. For a 200 x 40 picture and an
        // anchor of (0, 0.5), the child moves to x = 100, y = 0, which puts the bar's left edge on
        // the origin. Depth is kept.
        at.setLocalPosition(Vec3((0.5f - value.x) * scale.x, (0.5f - value.y) * scale.y, at.localPosition().z));
    }
}

void ProgressController::update() {
    if (!_Sprite.empty() && _Sprite != _currentSprite) {
        // Recorded before the attempt, so a name that cannot be shown is tried once and not at
        // every frame.
        _currentSprite = _Sprite;
        updateSkin();
    }
}

void ProgressController::updateSkin() {
    ProgressChild* child = _childProgress.get();
    Sprite* sprite = child ? child->GetSprite() : nullptr;
    if (_Sprite.empty() || !sprite)
        return;
    const Picture* picture = pictures().find(_Sprite);
    sprite->setPicture(_Sprite);
    sprite->setKind(SpriteKind::Simple);
    // The quad stays one unit and the node's scale carries the size, which setAnchorPoint relies
    // on. When the picture is not found, the earlier scale remains.
    sprite->setSize({1, 1});
    if (picture)
        child->node().setLocalScale(Vec3(picture->size(), 1));
}

void ProgressController::setUpInfo(std::string_view pStrSprite, TypeProgress pType) {
    // An unknown name becomes empty, which update() skips, so the child keeps the picture it has.
    _Sprite = pictures().contains(pStrSprite) ? std::string(pStrSprite) : std::string();
    setTypeCut(pType);
}

ProgressController* ProgressController::create(std::string_view pPathSprite, Node& parent) {
    std::vector<SceneError> errors;
    auto made = SceneFiles(assets()).instantiate("CustomSupport/template/ProgressControll", errors);
    ProgressController* controller = made ? made->getInChildren<ProgressController>(true) : nullptr;
    // Covers both a template that could not be made and one without a controller; an empty error
    // list is reported as the second.
    if (!controller) {
        logError("No progress bar template: {}", errors.empty() ? "no ProgressController in it" : errors[0].text());
        return nullptr;
    }
    controller->setUpInfo(pPathSprite, TypeProgress::Horizontal);
    // The parent takes over the nodes here; the returned pointer does not own the controller.
    parent.adopt(std::move(made));
    return controller;
}

} // namespace orvex
