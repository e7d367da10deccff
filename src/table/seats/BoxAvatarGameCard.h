#pragma once
/// A card seat closed over a game's player record `T1`, card view `TCardItem` and card value `TCardInfo`.

#include "table/cards/CardView.h"
#include "table/model/CardPlayerInfo.h"
#include "table/seats/CardSeat.h"

#include <memory>
#include <vector>

namespace orvex {

template <class T1, class TCardItem, class TCardInfo>
class BoxAvatarGameCard : public CardSeat {
public:
    using Player = T1;
    using CardViewType = TCardItem;

    [[nodiscard]] std::shared_ptr<T1> info() const { return std::dynamic_pointer_cast<T1>(_record); }
    virtual void setInfo(std::shared_ptr<T1> record) { setRecord(std::move(record)); }
    /// The hand as the game's card views.
    [[nodiscard]] std::vector<TCardItem*> cardItems() const {
        std::vector<TCardItem*> typed;
        for (CardView* card : cards())
            if (auto* view = dynamic_cast<TCardItem*>(card))
                typed.push_back(view);
        return typed;
    }

protected:
    void clearRecordCards() override {
        if (auto player = info())
            player->setListCards({});
    }
};

} // namespace orvex
