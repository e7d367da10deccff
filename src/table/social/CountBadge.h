#pragma once
/// A red count on a table button that hears the server while it is active: the unread chat lines, the waiting
/// requests to sit. It starts hidden at 0 each time it becomes active and shows while the count is 1 or more.
/// What a message does to the count is the subclass's. Main thread.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "net/message/KxMessage.h"

#include <array>
#include <cstdint>

namespace orvex {

class Label;
template <class>
class Type;

class CountBadge : public Component {
public:
    static void describe(Type<CountBadge>& type);

    /// Back to 0 and hidden.
    void refresh();
    [[nodiscard]] std::int32_t Count() const { return count; }

    Ref<Label> labelCount;

protected:
    void onEnable() override;
    void onDisable() override;
    /// One server message, on the main thread.
    virtual void onMessage(const KxMessage& message) = 0;
    /// Shows `value`; hidden below 1.
    void setCount(std::int32_t value);
    /// Whether `type` is the message at `offset` from the base of a registered table game, whichever the scene
    /// shows.
    [[nodiscard]] static bool anyTableGame(std::uint16_t type, std::uint16_t offset);

    std::int32_t count = 0;

private:
    Subscription listening;
};

} // namespace orvex
