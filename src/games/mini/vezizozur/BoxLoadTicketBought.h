#pragma once
/// The player's tickets in the present match of the ticket draw: asked of the server each time the box opens, and
/// shown one ticket a row.

#include "lists/BaseBox.h"

#include <cstdint>

namespace orvex {

class Label;
template <class>
class Type;

/// One ticket the player holds.
struct TicketBoughtInfo {
    std::int32_t matchID = 0;
    std::int32_t number = 0;
};

/// A ticket's row: the match as "#" and six digits, and the ticket number.
class ItemTickedBought : public BaseItem<TicketBoughtInfo> {
public:
    static void describe(Type<ItemTickedBought>& type);

    void setInfo(TicketBoughtInfo pInfo) override;

    Ref<Label> matchID;
    Ref<Label> number;
};

class BoxLoadTicketBought : public BaseBox<BoxLoadTicketBought, ItemTickedBought, TicketBoughtInfo> {
public:
    static void describe(Type<BoxLoadTicketBought>& type);

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void onShowTickets(const KxMessage& msg);
};

} // namespace orvex
