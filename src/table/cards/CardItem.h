#pragma once
/// The view of a card of the 52-card deck. Face up it shows either the full face picture `cards/N_S` (number N,
/// suit S) on its `face` sprite, or, for a template built of parts, the rank sign, the small suit and the large
/// picture through their frame switchers; face down the back. Each part is optional in the template.

#include "table/cards/CardView.h"
#include "table/model/CardInfo.h"

#include "engine/base/Signal.h"
#include "engine/types/ActionCall.h"
#include "engine/types/Codec.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace orvex {

class NimoFrameCache;
class Node;
class Sprite;

class CardItem : public BaseCard<CardInfo> {
public:
    static void describe(Type<CardItem>& type);

    /// Shows the card's number and suit; a card outside the deck is logged and leaves the faces as they were.
    void setInfo(CardInfo card) override;
    void downCard() override;
    void upCard() override;
    /// Widgets on the card's own object and the background draw at 3v, the others and the highlight at 3v + 1.
    void setDepth(std::int32_t value) override;
    void hightLight();

    /// The frame of the rank sign (two per rank: suits 0 and 1, then 2 and 3), of the large picture (0-3 the suit
    /// of a plain card, 4-7 aces, 8-11 jacks, 12-15 queens, 16-19 kings) and its size; none outside the deck.
    [[nodiscard]] static std::optional<std::int32_t> rankFrame(const CardInfo& card);
    [[nodiscard]] static std::optional<std::int32_t> pictureFrame(const CardInfo& card);
    [[nodiscard]] static Vec2 pictureSize(std::int32_t frame);
    /// The full face's picture name.
    [[nodiscard]] static std::string facePicture(const CardInfo& card);

    Ref<NimoFrameCache> bgFrame;
    Ref<NimoFrameCache> number;
    Ref<NimoFrameCache> type1;
    Ref<NimoFrameCache> type2;
    Ref<Sprite> face;
    Ref<Node> _hightLight;
    bool isOpen = false;

protected:
    void onEnable() override;

private:
    void showFaces(bool shown);
};

/// Puts `card`, the `index`th of `count`, in a row `spacing` apart centred on `anchor` (the world origin with no
/// anchor), drawn over the cards before it; it slides there unless `immediately`. A new call stops the last slide.
void placeInRow(CardItem& card, std::size_t index, std::size_t count, float spacing, const Node* anchor,
                bool immediately);

/// The event of a selectable card: the touched card and a flag (chosen or not, as the game means it). A scene call
/// bound to it (several separated by ";") and written without arguments gets both when its action takes two
/// parameters and the card when it takes one; a call written with arguments keeps them. Then the listeners that
/// code connects hear it. A copy keeps the
/// calls and starts without listeners.
class CardEventTouch {
public:
    std::vector<ActionCall> calls;
    Signal<CardItem&, bool> listeners;

    template <class F>
    [[nodiscard]] Subscription listen(F listener) {
        return listeners.connect(std::move(listener));
    }
    /// Runs the calls for the card's node, then the listeners.
    void raise(CardItem& card, bool flag) const;

    static bool parse(std::string_view text, CardEventTouch& event) { return parseField(text, event.calls); }
    friend bool operator==(const CardEventTouch& a, const CardEventTouch& b) { return a.calls == b.calls; }
};

} // namespace orvex
