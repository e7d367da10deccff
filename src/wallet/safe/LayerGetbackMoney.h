#pragma once
/// The safe's recall tab: the Xu of an old account come to this one. The player names the old account's display
/// name, password and PIN (both leave as MD5 digests) and the server moves its money (268). The overlay hears the
/// reply too and queues the balance; this screen shows it, and one recall is on its way at a time.

#include "engine/core/Component.h"
#include "framework/core/Singleton.h"
#include "net/message/KxMessage.h"
#include "wallet/transfer/MoneyRequest.h"

#include <cstdint>

namespace orvex {

class Input;
template <class>
class Type;

class LayerGetbackMoney : public Singleton<LayerGetbackMoney> {
public:
    static void describe(Type<LayerGetbackMoney>& type);

    void ProgressSendRequestGetBack();

    Ref<Input> InputUsername;
    Ref<Input> InputPass;
    Ref<Input> InputPin;
    std::int64_t _nMoneyInput = 0;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onMessage(const KxMessagePtr& message);
    void empty();

    MoneyRequest recall;
    Subscription listening;
};

} // namespace orvex
