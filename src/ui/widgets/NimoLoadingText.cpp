/*
 * Adds up frame time and, once `duration` is reached, hands the label its next run of dots as
 * extra text, leaving its main text alone.
 */
#include "ui/widgets/NimoLoadingText.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "ui/widgets/UINimoText.h"

#include <string>

namespace orvex {

void NimoLoadingText::describe(Type<NimoLoadingText>& type) {
    type.field("countDot", &NimoLoadingText::countDot).field("duration", &NimoLoadingText::duration);
}
ORVEX_TYPE(NimoLoadingText, Component);

UINimoText* NimoLoadingText::text() {
    if (!_text)
        _text = node().get<UINimoText>();
    return _text.get();
}

void NimoLoadingText::update() {
    if (countDot < 1 || duration <= 0)
        return;
    UINimoText* label = text();
    if (!label)
        return;
    currentTimer += frameClock().deltaTime;
    if (currentTimer < duration)
        return;
    // With `countDot` 3 the steps show 0, 1, 2, 3 dots; the counter then reaches 4 and returns to
    // 0.
    const std::string dots(std::size_t(currentDot), '.');
    ++currentDot;
    label->setExtraText(dots);
    // Time beyond `duration` is dropped, so a long frame advances one step only.
    currentTimer = 0;
    if (currentDot > countDot)
        currentDot = 0;
}

} // namespace orvex
