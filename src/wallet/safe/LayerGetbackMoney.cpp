#include "wallet/safe/LayerGetbackMoney.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/MD5.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"

namespace orvex {

void LayerGetbackMoney::describe(Type<LayerGetbackMoney>& type) {
    type.field("InputUsername", &LayerGetbackMoney::InputUsername)
        .required()
        .field("InputPass", &LayerGetbackMoney::InputPass)
        .required()
        .field("InputPin", &LayerGetbackMoney::InputPin)
        .required()
        .action("ProgressSendRequestGetBack", &LayerGetbackMoney::ProgressSendRequestGetBack);
}
ORVEX_TYPE(LayerGetbackMoney, Component);

void LayerGetbackMoney::onEnable() {
    recall.forget();
    listening = ConnectManager::onServerMessage(*this, &LayerGetbackMoney::onMessage);
    empty();
}

void LayerGetbackMoney::onDisable() {
    listening.reset();
    recall.answered();
}

void LayerGetbackMoney::empty() {
    InputUsername->setValue("");
    InputPass->setValue("");
    InputPin->setValue("");
}

void LayerGetbackMoney::ProgressSendRequestGetBack() {
    if (recall.inFlight())
        return;
    if (InputUsername->value().empty()) {
        TopLayer::toast(uiText("recall/no_name"), 4);
        return;
    }
    if (InputPin->value().empty()) {
        TopLayer::toast(uiText("recall/no_pin"), 4);
        return;
    }
    using T = mGetMoneyBackREQ;
    recall.send(request(MSG_GET_MONEY_BACK_REQ, {{T::USERNAME, InputUsername->value()},
                                                 {T::PASSWORD, MD5::ComputeHash(InputPass->value())},
                                                 {T::PIN, MD5::ComputeHash(InputPin->value())}}));
}

void LayerGetbackMoney::onMessage(const KxMessagePtr& message) {
    if (message->msgType() != MSG_GET_MONEY_BACK_ACK || !recall.inFlight())
        return;
    recall.answered();
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    const std::int64_t code = ConnectSupoort::numberOf(message->getAt(mACKBaseParam::ERRCODE)).value_or(-1);
    if (code != 0) {
        if (top)
            top->ShowDialogFromSever(code, ConnectSupoort::textOf(message->getAt(mACKBaseParam::ERRDES)));
        return;
    }
    if (const auto balance = ConnectSupoort::numberOf(message->getAt(mGetMoneyBackACK::TAG_CURRENT_MONEY))) {
        UserInfo::Instance().setMoney(*balance);
        UserInfo::Instance().setMoneyQueue(*balance);
    }
    const std::int64_t back = ConnectSupoort::numberOf(message->getAt(mGetMoneyBackACK::MONEY_BACK)).value_or(0);
    if (top)
        top->ShowDialogFromClient(ERR_LOCAL_SUCCESS,
                                  uiText("account/money_back", {StringUtils::addDotMoney(back), moneyName}));
    empty();
}

} // namespace orvex
