#pragma once
/// The ticket draw's number display: one label a character, sharing one colour, and the colour action that moves
/// that colour over time.

#include "engine/core/Component.h"
#include "framework/actions/ValueActions.h"

#include <memory>
#include <string_view>
#include <vector>

namespace orvex {

class Label;
template <class>
class Type;

/// Five (or however many the scene gives) character cells. Writing a text fills the cells from the first; cells
/// past the text keep theirs.
class CharManager : public Component {
public:
    static void describe(Type<CharManager>& type);

    /// Character i of `text` into label i, for every i below both counts. Characters are bytes: the display shows
    /// digits and ":" only.
    void setString(std::string_view text);
    [[nodiscard]] Color color() const { return _color; }
    /// Colours every label and keeps the colour.
    void setColor(Color value);

    std::vector<Ref<Label>> labels;

private:
    Color _color{1, 1, 1, 1};
};

/// Moves a `CharManager`'s colour to a colour given on a 0 to 255 scale. Without a target it takes the display on
/// the node it runs on.
class CharColor : public NimoColor3F {
public:
    using NimoColor3F::NimoColor3F;
    CharColor() = default;

    [[nodiscard]] static std::shared_ptr<CharColor> to(float r, float g, float b, float seconds,
                                                       bool calculByTime = true);

    Ref<CharManager> target;

    void setUpAction(RootMotionController* pRoot) override;
    void extendCallBack(Node& pObject) override;
};

} // namespace orvex
