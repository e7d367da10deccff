#pragma once

#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "ui/widgets/UIEvents.h"

namespace orvex {

class NimoFrameCache;

/// An on/off switch made of three frame switchers: the knob (`slide`) moves between the nodes `posTrue` and
/// `posFalse`, and each switcher shows frame 1 when on, 0 when off. `turnValue` (bound to a button) flips it and
/// raises `eventOnChange`; setting `Value` only shows it.
class ToogleSlider : public Component {
public:
    static void describe(Type<ToogleSlider>& type);

    Ref<NimoFrameCache> backGround;
    Ref<NimoFrameCache> slide;
    Ref<NimoFrameCache> icon;
    Ref<Node> posTrue;
    Ref<Node> posFalse;
    EventBool eventOnChange;

    [[nodiscard]] bool Value() const { return value; }
    void setValue(bool on);
    void updateValue();
    void turnValue();

protected:
    void awake() override;

private:
    bool value = false;
};

} // namespace orvex
