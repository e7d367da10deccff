#pragma once
/// The small floating badge of a closed Sicbo overlay: it asks its table's state every 5 s and shows the betting
/// seconds left, a spinning icon while there is no count to show, and the winning side after a result. A tap opens
/// the overlay again. The overlay hides its badge while it is open.

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "net/message/KxMessage.h"

#include <cstdint>

namespace orvex {

class Label;
template <class>
class Type;

class BoxShowTime : public Component {
public:
    static void describe(Type<BoxShowTime>& type);

    /// Opens the badge's overlay.
    void openGame();

    Ref<Label> TimeObject;
    Ref<Node> IconSicbo2;
    /// The table's message base: 4096 for the NORMAL badge, 6144 for the MD5 one.
    std::int32_t MsgDefine = 4096;

    [[nodiscard]] std::int32_t state() const { return _nState; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void onMessage(const KxMessagePtr& message);
    Routine poll();
    void showCount(bool count);

    float _currentTimeTaixiu = 0;
    int oldTimer = -1;
    float iconStep = 0;
    std::int32_t _nState = -1;
    Subscription messages;
};

} // namespace orvex
