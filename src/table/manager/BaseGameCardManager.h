#pragma once
/// The card-table controller closed over a game's types: table record `T` (a `GameCardInfo<T2, TCardInfo,
/// TState>`), state `TState`, seat view `T1` (a `BoxAvatarGameCard<T2, TCardItem, TCardInfo>`), player record `T2`
/// (a `UserGameBaseCardInfo<TCardInfo>`), card view `TCardItem` (a `BaseCard<TCardInfo>`) and card value
/// `TCardInfo`. The bulk is `CardTableCore`. A game registers its manager with `ORVEX_TYPE(Manager, CardTableCore)`.
///
///     class SamlocManager : public BaseGameCardManager<SamlocGameInfo, SamlocState, SamlocAvatar, SamlocUserInfo,
///                                                      SamlocCard, CardInfo> { ... };

#include "table/manager/BaseGameManager.h"
#include "table/manager/CardTableCore.h"

#include <vector>

namespace orvex {

template <class T, class TState, class T1, class T2, class TCardItem, class TCardInfo>
class BaseGameCardManager : public TypedTable<CardTableCore, T, TState, T1, T2> {
public:
    using CardViewType = TCardItem;
    using Card = TCardInfo;

    /// The pool as the game's card views.
    [[nodiscard]] std::vector<TCardItem*> cardViews() const {
        std::vector<TCardItem*> typed;
        for (const auto& view : this->pool())
            if (auto* card = dynamic_cast<TCardItem*>(view.get()))
                typed.push_back(card);
        return typed;
    }
    [[nodiscard]] TCardItem* obtainCard() { return dynamic_cast<TCardItem*>(this->obtainCardItem()); }
};

} // namespace orvex
