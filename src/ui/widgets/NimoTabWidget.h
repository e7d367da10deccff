#pragma once

#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "ui/widgets/UIEvents.h"

#include <cstdint>
#include <string>

namespace orvex {

class Button;
class Sprite;
class Widget;

/// One tab button of a `NimoGroupTabWidget`, with a pressed and a normal look: a colour for its widget (and,
/// with `includeChild`, every active widget under it) and, when both names are set, a picture for its sprite.
class NimoTabWidget : public Component {
public:
    static void describe(Type<NimoTabWidget>& type);

    Color colorNormal{1, 1, 1, 1};
    Color colorPressed{1, 1, 1, 1};
    bool includeChild = false;
    std::string normalSprite;
    std::string pressedSprite;
    bool makePixelPerfect = false;
    EventList<> eventOnPressed;
    EventList<> eventOnUnPress;

    [[nodiscard]] bool Pressed() const { return _pressed; }
    /// Shows the look and raises `eventOnPressed` or `eventOnUnPress`, also when the state does not change.
    void setPressed(bool value);
    [[nodiscard]] std::int32_t Index() const { return _index; }
    void setIndex(std::int32_t index) { _index = index; }

    /// Run at the end of every `setPressed`.
    virtual void doSomeThingOnPressed() {}
    /// Gives a call of one parameter this tab's index as its argument.
    virtual void setParrameter(ActionCall& pEvent);

    [[nodiscard]] Button* button();
    [[nodiscard]] Widget* widget();
    [[nodiscard]] Sprite* sprite();

private:
    Ref<Button> _button;
    Ref<Widget> _widget;
    Ref<Sprite> _sprite;
    bool _pressed = false;
    std::int32_t _index = 0;
};

} // namespace orvex
