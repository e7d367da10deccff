#pragma once
/// One card of Cao thấp: its back, or its face from the shared deck. Two of them take turns as the card in sight and
/// the next one; the one on top has the higher depth. Main thread.

#include "table/cards/CardView.h"
#include "table/model/CardInfo.h"

namespace orvex {

class NimoFrameCache;
class Sprite;

class LongShortCardItem : public BaseCard<CardInfo> {
public:
    static void describe(Type<LongShortCardItem>& type);

    /// Stores the card (`numberCard` the rank 0 to 12, `typeCard` the suit 0 to 3) and puts its face in place.
    void setInfo(CardInfo card) override;
    /// Face up; the turn-up sound plays when it was face down.
    void upCard() override;
    void downCard() override;
    /// Every widget of the card at 3 d, the face above at 3 d + 1.
    void setDepth(std::int32_t value) override;

    [[nodiscard]] bool IsOpen() const { return isOpen; }

    /// Frame 0 the back, frame 1 the face's card stock.
    Ref<NimoFrameCache> bgFrame;
    /// The face of the card.
    Ref<Sprite> face;

private:
    bool isOpen = false;
};

} // namespace orvex
