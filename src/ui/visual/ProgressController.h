#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvex {

class Material;
class Node;
class Sprite;
template <class>
class Type;

enum class TypeProgress : std::uint8_t { Horizontal, Vertical, Circle };

/// Marks the node whose sprite draws a `ProgressController`'s bar.
class ProgressChild : public Component {
public:
    static void describe(Type<ProgressChild>& type);

    /// The sprite on this node.
    [[nodiscard]] Sprite* GetSprite();

private:
    Ref<Sprite> sprite;
};

/// Shows a picture cropped to a fraction: a bar across or up, or a circular gauge. It gives its child's sprite a
/// "Custom/Cropped" material of its own and passes the cut kind ("_TypeFill"), the fraction ("_FillAmount", not
/// clamped) and the crop origin ("_MidPoint") to it; the crop cuts the sprite's quad and its texture coordinates,
/// so an atlas picture is cropped within its own block.
///
/// The child is a sprite one unit square, scaled to the picture's size; `AnchorPoint` says which point of the bar
/// sits on this node's origin, and is applied when set (set it again after a picture of another size).
class ProgressController : public Component {
public:
    static void describe(Type<ProgressController>& type);

    ProgressController();
    ~ProgressController() override;

    [[nodiscard]] TypeProgress TypeCut() const { return _typeProgress; }
    void setTypeCut(TypeProgress value);
    [[nodiscard]] float Percentage() const { return _percentage; }
    void setPercentage(float value);
    [[nodiscard]] Vec2 MidPoint() const { return _midPoint; }
    /// Each component other than exactly 0 or 1 becomes 0.5.
    void setMidPoint(Vec2 value);
    [[nodiscard]] Vec2 AnchorPoint() const { return _anchorPoint; }
    void setAnchorPoint(Vec2 value);
    [[nodiscard]] int SideCircle() const { return _side; }
    void setSideCircle(int value) { _side = value; }

    /// The picture to show, by name in `pictures()`; applied at the next frame.
    [[nodiscard]] const std::string& picture() const { return _Sprite; }
    void setPicture(std::string name) { _Sprite = std::move(name); }
    /// Shows the picture on the child and sizes the child as the picture.
    void updateSkin();
    /// The picture of that name, when there is one, and the cut kind.
    void setUpInfo(std::string_view pStrSprite, TypeProgress pType);
    /// A copy of the template "CustomSupport/template/ProgressControll" of the mounted assets under `parent`, set
    /// up with the picture and a horizontal cut; null, logged, when the template cannot be made.
    static ProgressController* create(std::string_view pPathSprite, Node& parent);

    /// The material that crops the child; this controller's own.
    [[nodiscard]] const Material& material() const { return *cropping; }

    Ref<ProgressChild> _childProgress;

protected:
    void awake() override;
    void update() override;

private:
    /// The material when the child's sprite draws with it, else null.
    [[nodiscard]] Material* shown();
    void changed();

    std::string _Sprite;
    std::string _currentSprite;
    TypeProgress _typeProgress = TypeProgress::Vertical;
    float _percentage = 0;
    Vec2 _midPoint{0, 0};
    Vec2 _anchorPoint{0.5f, 0.5f};
    int _side = 1;
    std::unique_ptr<Material> cropping;
};

} // namespace orvex
