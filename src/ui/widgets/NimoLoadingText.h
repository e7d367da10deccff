#pragma once

#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>

namespace orvex {

class UINimoText;

/// Animates trailing dots after the text of the `UINimoText` on its node: none, one, ... `countDot`, then none
/// again, one step every `duration` seconds of game time.
class NimoLoadingText : public Component {
public:
    static void describe(Type<NimoLoadingText>& type);

    std::int32_t countDot = 3;
    float duration = 0.5f;

    [[nodiscard]] UINimoText* text();

protected:
    void update() override;

private:
    Ref<UINimoText> _text;
    float currentTimer = 0;
    std::int32_t currentDot = 0;
};

} // namespace orvex
