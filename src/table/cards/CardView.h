#pragma once
/// A card on a table: a pooled view with a drawing depth, turned face down or face up, reset for each match by
/// turning it down and hiding it (which frees it in the table's pool). The bulk of `BaseCard<T>`, which a card
/// view closes over its card value. Main thread.

#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "table/manager/IResetMatch.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Widget;

class CardView : public Component, public IResetMatch {
public:
    static void describe(Type<CardView>& type);

    /// Turns the card down, then hides it, which returns it to its pool.
    void refreshNewMatch() override;
    virtual void downCard() {}
    virtual void upCard() {}
    [[nodiscard]] virtual std::int32_t Depth() const { return depth; }
    virtual void setDepth(std::int32_t value) { depth = value; }
    /// The widgets of the card's subtree, looked up anew on each call.
    [[nodiscard]] std::vector<Widget*> widgets();
    [[nodiscard]] std::int32_t IndexPosInList() const { return indexPosInList; }
    void setIndexPosInList(std::int32_t value) { indexPosInList = value; }

    std::int32_t depth = 0;
    /// The name of the sound played when the card turns face up; none when empty.
    std::string soundUpCard;

protected:
    std::int32_t indexPosInList = 0;
};

/// A card view over card values of type `T`.
template <class T>
class BaseCard : public CardView {
public:
    using Card = T;

    virtual void setInfo(T card) { _info = std::move(card); }
    [[nodiscard]] const T& info() const { return _info; }

protected:
    T _info{};
};

} // namespace orvex
