#pragma once
/// The unread badge of the table's chat button: each line from another player (voice chunks included) that comes
/// while the chat layer is hidden counts one, until `refresh`.

#include "table/social/CountBadge.h"

namespace orvex {

class BoxMessCount : public CountBadge {
public:
    static void describe(Type<BoxMessCount>& type);

    void executeChat(const KxMessage& message);

protected:
    void onMessage(const KxMessage& message) override;
};

} // namespace orvex
