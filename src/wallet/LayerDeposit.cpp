/*
 * Runs the deposit screen: it lists the channels of a group, shows the rates and limits of the
 * chosen one, and orders a payment page for the typed amount. A choice passes from the list's tabs
 * to `chooseIndex` and on to the form's kind; the form's `changed` signal then brings the rules up
 * to date. The amount and the rates live in the form, while this class holds the channel list, the
 * index chosen in it and the `ordering` flag that allows one order at a time. The wallet address
 * and its QR picture are loaded separately on enabling.
 */
#include "wallet/LayerDeposit.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/draw/Texture.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/account/OneTimeCodes.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "shell/widgets/CopyInfoScripts.h"
#include "ui/money/AmountInput.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"
#include "wallet/BoxInfoDeposit.h"
#include "wallet/CashForm.h"
#include "wallet/CashRates.h"
#include "wallet/PaymentService.h"

#include <span>

namespace orvex {
void LayerDeposit::describe(Type<LayerDeposit>& type) {
    type.field("form", &LayerDeposit::form)
        .required()
        .field("LbPhi", &LayerDeposit::LbPhi)
        .required()
        .field("LbRule1", &LayerDeposit::LbRule1)
        .required()
        .field("LbRule2", &LayerDeposit::LbRule2)
        .required()
        .field("titMin", &LayerDeposit::titMin)
        .required()
        .field("titMax", &LayerDeposit::titMax)
        .required()
        .field("LayerBank", &LayerDeposit::LayerBank)
        .field("LayerUSDT", &LayerDeposit::LayerUSDT)
        .required()
        .field("chips", &LayerDeposit::chips)
        .field("tabListBank", &LayerDeposit::tabListBank)
        .required()
        .field("btnGetInfo", &LayerDeposit::btnGetInfo)
        .required()
        .field("imageQrCode", &LayerDeposit::imageQrCode)
        .required()
        .field("btnCopy", &LayerDeposit::btnCopy)
        .required()
        .field("LbWallet", &LayerDeposit::LbWallet)
        .required()
        .field("noWallet", &LayerDeposit::noWallet)
        .field("boxDPS", &LayerDeposit::boxDPS)
        .field("_nList", &LayerDeposit::_nList)
        .action("OnChangeList", &LayerDeposit::OnChangeList)
        .action("chooseIndex", &LayerDeposit::chooseIndex)
        .action("chooseTypeDeposit", &LayerDeposit::chooseTypeDeposit)
        .action("OnChangeMoneyBank", &LayerDeposit::OnChangeMoneyBank)
        .action("OnShowInfoDeposit", &LayerDeposit::OnShowInfoDeposit)
        .action("OnReset", &LayerDeposit::OnReset)
        .action("OnCoppy", &LayerDeposit::OnCoppy)
        .action("OnRequestOTP", &LayerDeposit::OnRequestOTP);
}
ORVEX_TYPE(LayerDeposit, ListBox);

std::vector<ItemBankInfo> LayerDeposit::channels(std::int32_t group) {
    const auto channel = [](const char* code, std::string name) { return ItemBankInfo{code, std::move(name), ""}; };
    if (group == 0)
        return {channel("crypto", "USDT (TRC20)")};
    // Any group but 0 gives these three. The codes decide the rates as well as the order:
    // `channelKind` knows "momopay" by name, while "wangguan" and "bankcode" both fall under
    // "bank".
    return {channel("wangguan", uiText("deposit/channel_gateway")), channel("bankcode", uiText("deposit/channel_bank")),
            channel("momopay", uiText("deposit/channel_momo"))};
}

bool LayerDeposit::isWalletAddress(std::string_view address) {
    // An address of "1" counts as no wallet, just as an empty one does.
    return !address.empty() && address != "1";
}

void LayerDeposit::onEnable() {
    BaseBox::onEnable();
    // Each opening starts with no order under way, so one left unanswered earlier cannot keep the
    // button disabled.
    ordering = false;
    btnGetInfo->setIsEnabled(true);
    // Connected before `OnChangeList`, so that the changes it makes to the form already reach
    // `OnReloadRule`.
    formChanged = form->changed.connect([this] { OnReloadRule(); });
    LoadQRCode();
    OnChangeList(_nList);
}

void LayerDeposit::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == MSG_DEPOSIT_CARD_KALDE_ACK)
        ExcuteDepositCard(msg);
}

void LayerDeposit::OnChangeList(std::int32_t index) {
    if (index != 0 && index != 1)
        return;
    OnReset();
    _nList = index;
    LayerUSDT->setActive(index == 0);
    if (LayerBank)
        LayerBank->setActive(index == 1);
    if (chips)
        chips->setActive(index == 1);
    // `pInfoBank` is replaced before any tab is chosen, since `chosen()` looks the index up in it.
    // The rows are then built from it, and the tabs are taken from the rows; this order must hold.
    pInfoBank = channels(index);
    executeInfos(pInfoBank);
    tabListBank->groupTab.clear();
    for (std::size_t i = 0; i < pInfoBank.size() && i < items.size(); ++i)
        if (auto* row = dynamic_cast<ItemBank*>(items[i].get()); row && row->tab())
            tabListBank->groupTab.emplace_back(row->tab());
    tabListBank->reloadTabs();
    // Each group opens on its first channel: "crypto" for group 0, "wangguan" for group 1.
    tabListBank->changeTab(0);
    if (_scrollView)
        _scrollView->resetPosition();
}

void LayerDeposit::chooseIndex(std::int32_t index) {
    // Stored unchecked; `chosen()` tests the range at each use and gives null outside it.
    infoChoosed = index;
    loadTypeCharge();
}

void LayerDeposit::chooseTypeDeposit(std::int32_t tab) {
    if (tab == 0 || tab == 1)
        form->setKind("bank");
}

void LayerDeposit::OnChangeMoney(const Input& input) {
    form->OnChangeMoney(input);
}

void LayerDeposit::OnChangeMoneyBank() {
    form->OnChangeMoneyBank();
}

std::optional<CurrencyRate> LayerDeposit::OnCheckCurrency() const {
    return form->OnCheckCurrency();
}

void LayerDeposit::loadTypeCharge() {
    const ItemBankInfo* channel = chosen();
    if (!channel)
        return;
    const std::string kind = channelKind(channel->code);
    // The field may not have woken yet when the screen opens: reach its input through the node.
    if (Input* input = form->InputMoney->node().get<Input>())
        input->setHint(uiText(kind == "crypto" ? "deposit/hint_usdt" : "deposit/hint_amount"));
    // Several channels can share a kind: moving from "wangguan" to "bankcode" sets "bank" again,
    // with the same factor and limits.
    form->setKind(kind);
}

const ItemBankInfo* LayerDeposit::chosen() const {
    if (infoChoosed < 0 || std::size_t(infoChoosed) >= pInfoBank.size())
        return nullptr;
    // The pointer leads into `pInfoBank` and holds only until `OnChangeList` replaces the list, so
    // it must not be kept for a later answer.
    return &pInfoBank[std::size_t(infoChoosed)];
}

std::string LayerDeposit::unit() const {
    return form->kind() == "crypto" ? "USDT" : "VND";
}

void LayerDeposit::OnReloadRule() {
    const CashRates& rates = form->rates();
    const std::string& kind = form->kind();
    // The USDT rate is shown for every kind, so it is asked for by name and not through the form's
    // kind.
    const std::optional<CurrencyRate> usdt = rates.currency("crypto");
    LbPhi->setText(usdt ? "1 USDT= " + amountText(usdt->rate) + " " + std::string(moneyName)
                        : uiText("deposit/usdt_rate_unknown", {moneyName}));

    const std::optional<MinMaxInfo> range = rates.range(kind);
    // Without a range both limits fall back to a default `Decimal` and are written without a unit,
    // since there is no amount for one to belong to.
    const Decimal low = range ? range->_nMin : Decimal();
    const Decimal high = range ? range->_nMax : Decimal();
    const std::string suffix = range ? " " + unit() : std::string();
    titMin->setText(uiText("deposit/at_least", {amountText(low) + suffix}));
    titMax->setText(uiText("deposit/at_most", {amountText(high) + suffix}));
    // An upper limit of 0 means no limit, so its line is hidden. A range of 10 to 0 shows only the
    // "at least" line.
    titMax->node().setActive(high > Decimal());
    LbRule2->node().setActive(kind == "crypto");

    std::string ruleValue = uiText("deposit/rate_unknown");
    if (rates.known())
        ruleValue = kind == "crypto" && usdt ? amountText(usdt->rate) : amountText(rates.factor(kind));
    const std::string pattern = services().texts.text("txt_rule_deposit");
    // The pattern comes from the text table and may not fit one value. It is then shown as it
    // stands, so that a faulty text does not stop the screen.
    const std::array values{ruleValue};
    try {
        LbRule1->setText(StringUtils::FormartString(pattern, values));
    } catch (const std::invalid_argument&) {
        LbRule1->setText(pattern);
    }
}

void LayerDeposit::OnShowInfoDeposit() {
    const ItemBankInfo* channel = chosen();
    if (ordering || !channel)
        return;
    if (form->tooLarge()) {
        TopLayer::toast(uiText(CashForm::tooLargeText), 5);
        return;
    }
    // No total means that the rates are not known yet. This comes before the limits because
    // without an answer there is no range either, and the check below would pass any amount of 1
    // or more.
    if (!form->total()) {
        TopLayer::toast(uiText("withdraw/rates_updating"), 5);
        return;
    }
    // The amount on screen now is the one ordered, whatever the field holds when the answer comes.
    const std::int64_t amount = form->amount();
    // The limits are those of the form's present kind. With a range of 50 to 1000, 49 and 1001 are
    // refused; 0 is refused even without a range.
    if (const std::optional<std::string> refusal = depositRefusal(amount, form->rates().range(form->kind()), unit())) {
        TopLayer::toast(*refusal, 5);
        return;
    }
    // The request is built before `ordering` is set: if building it throws, the method leaves with
    // the button still working.
    HttpRequest order;
    try {
        order = payment::depositOrder(channel->code, amount);
    } catch (const std::invalid_argument&) {
        TopLayer::dialog(uiText(payment::textTryLater));
        return;
    }
    // From here until the answer a further tap ends at the first check. `executeShowInfoDeposit`
    // undoes both lines.
    ordering = true;
    btnGetInfo->setIsEnabled(false);
    SupportScripts::callApi(*this, std::move(order), [this](const HttpCall& call) { executeShowInfoDeposit(call); });
}

void LayerDeposit::executeShowInfoDeposit(const HttpCall& call) {
    // Released before the answer is read, so that each early return below leaves the player able
    // to order again.
    ordering = false;
    btnGetInfo->setIsEnabled(true);
    const payment::Reply reply = payment::readReply(call);
    if (!reply.readable) {
        TopLayer::dialog(uiText(payment::textTryLater));
        return;
    }
    if (reply.errorCode != 0) {
        TopLayer::dialog(reply.errorMessage.empty() ? uiText(payment::textTryLater) : reply.errorMessage);
        return;
    }
    // A granted answer without data ends quietly: there is no page to open and no error to report.
    if (!reply.hasData)
        return;
    // The type is tested before the text is read, since the data may be something other than a
    // string. What passes is opened as the address of the payment page.
    if (!reply.data.is_string() || reply.data.get<std::string>().empty()) {
        TopLayer::dialog(uiText(payment::textNoBankInfo));
        return;
    }
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->openUrlNewTab(reply.data.get<std::string>());
}

void LayerDeposit::ExcuteDepositCard(const KxMessage& msg) {
    // The dialog tied to the request is hidden first, whether the card was taken or refused.
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->BoxDialog().onHideDialog(MSG_DEPOSIT_CARD_KALDE_REQ);
    const std::int64_t code = ConnectSupoort::getLong(msg.getAt(mACKBaseParam::ERRCODE));
    // Only success empties the form; after a refusal the entries stay for another try.
    if (code == 0) {
        OnReset();
        TopLayer::dialog(uiText("deposit/card_sent"), ERR_LOCAL_SUCCESS);
    } else if (const Ref<TopLayer> top = TopLayer::InstanceRaw()) {
        top->ShowDialogFromSever(code, ConnectSupoort::getString(msg.getAt(mACKBaseParam::ERRDES)));
    }
}

void LayerDeposit::OnReset() {
    form->OnReset();
}

void LayerDeposit::OnCoppy() {
    // `strBaseNoChange` is filled by `LoadQRCode` for a real address only, and the test here keeps
    // an empty or "1" text from being copied.
    if (isWalletAddress(LbWallet->strBaseNoChange))
        LbWallet->OnCopy();
}

void LayerDeposit::OnRequestOTP() {
    if (const Ref<OneTimeCodes> codes = OneTimeCodes::InstanceRaw())
        codes->OnRequestOTP("RequestWithdraw");
}

void LayerDeposit::LoadQRCode() {
    const std::string address = UserInfo::Instance().WalletAdress();
    const bool real = isWalletAddress(address);
    btnCopy->setActive(real);
    // The picture starts hidden and is shown only at the end of a successful download. A failure
    // on the way leaves the address and its copy button in use without it.
    imageQrCode->node().setActive(false);
    LbWallet->node().setActive(real);
    if (noWallet)
        noWallet->setActive(!real);
    if (!real)
        return;
    // The scene binds the field's change to `CopyInfoScripts.NeverChange`, which puts this text back.
    LbWallet->strBaseNoChange = address;
    if (Input* input = LbWallet->node().get<Input>())
        input->setValueSilently(address);
    HttpRequest picture;
    try {
        picture = payment::qrPicture(address);
    } catch (const std::invalid_argument&) {
        // An address for which no request can be built costs only the picture; the text is already
        // in place.
        return;
    }
    SupportScripts::callApi(*this, std::move(picture), [this](const HttpCall& call) {
        if (!call.ok() || !pictureCodec())
            return;
        const std::string& body = call.body();
        // The body's bytes are viewed in place, not copied, so decoding must finish while `body`
        // still exists. A body that is no readable picture gives nothing, and the image stays
        // hidden.
        std::optional<Image> image =
            pictureCodec()->decode(std::span(reinterpret_cast<const std::byte*>(body.data()), body.size()));
        if (!image)
            return;
        imageQrCode->setTexture(std::make_shared<Texture>(std::move(*image)));
        imageQrCode->node().setActive(true);
    });
}

} // namespace orvex
