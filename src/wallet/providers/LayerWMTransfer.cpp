/*
 * Moves money between the player's main wallet and a provider's wallet, and opens a provider's
 * game. onEnable asks for the wallet list, fillRows turns it into rows and tabs, and each row then
 * asks for its own balance. Choosing a tab starts waitForWallet, which copies the loaded row into
 * infoNow and sets ready; transfer and launch refuse to run before that. _nMoneyCheck is the
 * amount in the wallet's unit and _nCoinCheck its counterpart in the player's money. After a
 * transfer the balances are read again and the tab is chosen anew, so infoNow does not keep the
 * old figure.
 */
#include "wallet/providers/LayerWMTransfer.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "lists/money/SicboBtnNumber.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/TopLayer.h"
#include "ui/money/AmountInput.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"
#include "ui/widgets/UIElement.h"
#include "wallet/providers/BoxChooseGameLive.h"

#include <limits>

namespace orvex {
namespace {

// Lets optional labels such as titleCoin and titleButton be absent.
void setText(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->setText(text);
}

void hideWait() {
    TopLayer::closeDialog();
}

void showProgress() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->OnShowProgress();
}

// Fills the main wallet's row when the list brings no first record, and when a single wallet is
// shown without a list.
ItemWalletGameInfo mainRecord() {
    return {providers::firstRow, uiText("providers/main_wallet"), Decimal(0), Decimal(1),
            uiText("providers/main_unit")};
}

} // namespace

// --- A wallet row ---

void ItemWalletGame::describe(Type<ItemWalletGame>& type) {
    type.field("LbName", &ItemWalletGame::LbName)
        .required()
        .field("LbMoney", &ItemWalletGame::LbMoney)
        .required()
        .field("button", &ItemWalletGame::button)
        .required()
        .action("LoadMoneyNow", &ItemWalletGame::LoadMoneyNow);
}
ORVEX_TYPE(ItemWalletGame, RowItem);

NimoTabWidget* ItemWalletGame::tab() const {
    return node().get<NimoTabWidget>();
}

// The button doubles as the mark that a balance has come: LoadMoneyNow disables it and
// SetInfoUnload enables it. waitForWallet polls this, so enabling the button elsewhere would let a
// wallet be used before its balance is known.
bool ItemWalletGame::loaded() const {
    return button && button->isEnabled();
}

void ItemWalletGame::setInfo(ItemWalletGameInfo info) {
    BaseItem::setInfo(std::move(info));
    // Raised here as well as in LoadMoneyNow, because the allProviders record returns without a
    // request and an answer for the previous record could otherwise overwrite it.
    ++asked;
    LbName->setText(_info.providerName);
    if (_info.provider == providers::allProviders) {
        button->setIsEnabled(true);
        LbMoney->setText("");
        return;
    }
    // A negative balance means that none is known. Before the request it reads as loading;
    // showBalance, once the answer is in, reads it as down.
    if (_info.balance < Decimal(0))
        LbMoney->setText(uiText("providers/loading"));
    else
        showBalance();
    LoadMoneyNow();
}

void ItemWalletGame::showBalance() {
    LbMoney->setText(_info.balance < Decimal(0) ? uiText("providers/down")
                                                : StringUtils::addDotMoneyFloat(_info.balance) + " " + _info.moneyName);
}

// Asks for this wallet's balance and keeps the row unloaded meanwhile. On failure the button stays
// disabled, so a waitForWallet on this row goes on waiting until the balance comes or another
// choice is made.
void ItemWalletGame::LoadMoneyNow() {
    button->setIsEnabled(false);
    HttpRequest request;
    try {
        request = providers::oneWallet(_info.provider);
    } catch (const std::invalid_argument&) {
        LbMoney->setText(uiText("providers/down"));
        return;
    }
    const std::uint32_t mine = ++asked;
    SupportScripts::callApi(*this, std::move(request), [this, mine](const HttpCall& call) {
        // Only the newest request may fill the row.
        if (mine != asked)
            return;
        const providers::Reply reply = providers::readReply(call);
        std::optional<ItemWalletGameInfo> record;
        if (reply.granted() && reply.hasData)
            record = providers::readOneWallet(reply.data);
        if (!record) {
            LbMoney->setText(uiText("providers/down"));
            return;
        }
        SetInfoUnload(std::move(*record));
    });
}

// Takes the answered record without asking again. Going through setInfo instead would send a new
// request after each answer.
void ItemWalletGame::SetInfoUnload(ItemWalletGameInfo info) {
    _info = std::move(info);
    LbName->setText(_info.providerName);
    button->setIsEnabled(true);
    showBalance();
}

// --- The screen ---

void LayerWMTransfer::describe(Type<LayerWMTransfer>& type) {
    type.field("LbUserMoney", &LayerWMTransfer::LbUserMoney)
        .required()
        .field("LbPercent", &LayerWMTransfer::LbPercent)
        .required()
        .field("_lstBtnChooseMoney", &LayerWMTransfer::_lstBtnChooseMoney)
        .field("bets", &LayerWMTransfer::bets)
        .field("titleCoin", &LayerWMTransfer::titleCoin)
        .field("titleButton", &LayerWMTransfer::titleButton)
        .field("tabProvider", &LayerWMTransfer::tabProvider)
        .required()
        .field("gridBtn", &LayerWMTransfer::gridBtn)
        .field("WalletNet", &LayerWMTransfer::WalletNet)
        .required()
        .field("InputMoney", &LayerWMTransfer::InputMoney)
        .required()
        .field("LbCoinCheck", &LayerWMTransfer::LbCoinCheck)
        .required()
        .field("btnTransfer", &LayerWMTransfer::btnTransfer)
        .field("btnPlay", &LayerWMTransfer::btnPlay)
        .field("boxGames", &LayerWMTransfer::boxGames)
        .action("OnChage", &LayerWMTransfer::OnChage)
        .action("OnReset", &LayerWMTransfer::OnReset)
        .action("OnChangeGame", &LayerWMTransfer::OnChangeGame)
        .action("OnChangeType", &LayerWMTransfer::OnChangeType)
        .action("OnChangeMoney", &LayerWMTransfer::OnChangeMoney)
        .action("ProgressTransfer", &LayerWMTransfer::ProgressTransfer)
        .action("SendMess", &LayerWMTransfer::SendMess)
        .action("GetLink", &LayerWMTransfer::GetLink)
        .action("OnGetBalanceOneWallet", &LayerWMTransfer::OnGetBalanceOneWallet);
}
ORVEX_TYPE(LayerWMTransfer, ListBox);

// Starts the screen afresh at each activation. The preset game is cleared here, so OnChage has to
// come after this for its game to be kept.
void LayerWMTransfer::onEnable() {
    // In place of the list screen's activation: this screen hears no server message.
    _indexGame = -1;
    listed = false;
    transferring = false;
    setReady(false);
    if (boxGames)
        boxGames->OnGetListGame(providers::firstRow, -1);
    OnReset();
    // The old connections are dropped first, so that a chip tap adds its value once.
    chipTaps.clear();
    for (const Ref<SicboBtnNumber>& chip : _lstBtnChooseMoney)
        if (chip)
            chipTaps.push_back(chip->chosen.connect([this](Pos pos) { OnAddMoney(pos); }));
    typed = InputMoney->amountChanged.connect([this](std::int64_t) { OnChangeMoney(); });
    setText(LbUserMoney, StringUtils::convertMoneyAndAddDot(UserInfo::Instance().Money()));
    NmEventManager::AddListener<UserInfoEvent>(*this);
    setLoading(true);
    HttpRequest request;
    try {
        request = providers::walletList();
    } catch (const std::invalid_argument&) {
        TopLayer::dialog(uiText("providers/not_loaded"));
        return;
    }
    SupportScripts::callApi(*this, std::move(request), [this](const HttpCall& call) { OnGetBalance(call); });
}

void LayerWMTransfer::onDisable() {
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    chipTaps.clear();
    typed = {};
    // Ends a waitForWallet still polling, which would otherwise make the closed screen ready.
    ++choices;
}

void LayerWMTransfer::OnChage(std::int64_t gameID, std::int32_t sProvider, std::int32_t gameType) {
    _indexGame = gameID;
    _indexType = gameType;
    // A provider of -1 means no preset. When the list has not come yet, the value stays here until
    // fillRows uses it.
    provider = sProvider;
    // A list that came before the preset is chosen from at once.
    if (listed && provider != -1)
        ChageProvider();
}

void LayerWMTransfer::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged != UserProperties::Money)
        return;
    if (const auto* money = std::get_if<std::int64_t>(&event.value))
        setText(LbUserMoney, StringUtils::addDotMoney(*money));
}

void LayerWMTransfer::OnReset() {
    if (InputMoney)
        InputMoney->clear();
    _nMoneyCheck = 0;
    _nCoinCheck = Decimal(0);
    setText(LbCoinCheck, StringUtils::addDotMoneyFloat(_nCoinCheck) + " " + std::string(SupportScripts::MoneyName));
}

void LayerWMTransfer::OnGetBalance(const HttpCall& call) {
    setLoading(false);
    const providers::Reply reply = providers::readReply(call);
    if (!reply.readable) {
        // The screen stays, so that the player can close it or try again.
        TopLayer::dialog(uiText("providers/not_loaded"));
        return;
    }
    if (reply.errorCode != 0 || !reply.hasData) {
        TopLayer::dialog(reply.errorCode != 0 ? reply.message : uiText("providers/maintenance"));
        if (UIElement* box = node().getInParents<UIElement>())
            box->close();
        return;
    }
    providers::WalletList list = providers::readWallets(reply.data, provider);
    // Stored before the rows are filled, because choosing a tab leads to showRate, which prints
    // this rate.
    rateOrigin = list.rateOrigin;
    ItemWalletGameInfo first = mainRecord();
    if (list.first) {
        first = *list.first;
        // The main wallet's row always carries this number, whatever the service sent.
        // ProgressTransfer, SendMess and GetLink compare with it to refuse the main wallet as the
        // provider's side.
        first.provider = providers::firstRow;
    }
    WalletNet->setInfo(std::move(first));
    fillRows(std::move(list.rows));
}

void LayerWMTransfer::OnGetBalanceOneWallet(std::int32_t providerID) {
    WalletNet->setInfo(mainRecord());
    // The balance of -1 makes the row show its loading text until its own request is answered.
    fillRows({ItemWalletGameInfo(providerID, "", Decimal(-1), Decimal(0), uiText("providers/one_wallet_unit"))});
}

// Builds tabRows and groupTab in the same order, main wallet first, because rowOfTab finds a
// wallet by its tab's index. A list row without a tab goes into neither, which keeps the following
// ones aligned.
void LayerWMTransfer::fillRows(std::vector<ItemWalletGameInfo> rows) {
    lstInfo = std::move(rows);
    executeInfos(lstInfo);
    tabRows.clear();
    tabProvider->groupTab.clear();
    tabRows.emplace_back(WalletNet.get());
    if (NimoTabWidget* own = WalletNet->tab())
        tabProvider->groupTab.emplace_back(own);
    for (std::size_t i = 0; i < lstInfo.size() && i < items.size(); ++i)
        if (auto* row = dynamic_cast<ItemWalletGame*>(items[i].get()); row && row->tab()) {
            tabRows.emplace_back(row);
            tabProvider->groupTab.emplace_back(row->tab());
        }
    tabProvider->reloadTabs();
    // From here on OnChage chooses its provider directly, as the rows exist.
    listed = true;
    if (provider == -1)
        tabProvider->changeTab(0);
    else
        ChageProvider();
    if (_scrollView)
        _scrollView->resetPosition();
}

// Turns the preset provider into a tab. With rows for the main wallet, provider 2 and provider 4,
// a preset of 4 changes to tab 2. If no row matches, the tab stays and a dialog names the
// provider.
void LayerWMTransfer::ChageProvider() {
    bool found = false;
    for (std::size_t i = 0; i < tabRows.size(); ++i)
        if (tabRows[i] && tabRows[i]->info().provider == provider) {
            tabProvider->changeTab(std::int32_t(i));
            found = true;
        }
    if (!found)
        TopLayer::dialog(uiText("providers/provider_down", {std::to_string(provider)}));
    // The preset is used once; a later fillRows opens the first tab unless OnChage sets a new one.
    provider = -1;
}

// Gives null for an index outside the rows, which waitForWallet treats as not loaded yet.
ItemWalletGame* LayerWMTransfer::rowOfTab(std::int32_t index) const {
    if (index < 0 || std::size_t(index) >= tabRows.size())
        return nullptr;
    return tabRows[std::size_t(index)].get();
}

void LayerWMTransfer::OnChangeGame(std::int32_t index) {
    OnReset();
    _nTypeGame = index;
    // Until this wallet's balance comes, nothing is moved to or from the wallet chosen before.
    setReady(false);
    (void)startRoutine(waitForWallet(index, ++choices));
}

// Waits, a frame at a time, for the chosen row to have its balance, then opens the screen for that
// wallet. The choice number is tested before the row, so a wait replaced by a newer one ends
// without touching infoNow.
Routine LayerWMTransfer::waitForWallet(std::int32_t index, std::uint32_t choice) {
    while (true) {
        if (choice != choices)
            co_return;
        if (const ItemWalletGame* row = rowOfTab(index); row && !tabRows.empty() && row->loaded())
            break;
        co_await nextFrame();
    }
    // This is a copy: a balance the row loads later does not reach it. reloadBalances therefore
    // chooses the tab again.
    infoNow = rowOfTab(index)->info();
    // Chips and bets are paired by position, and the shorter list sets the end.
    for (std::size_t i = 0; i < _lstBtnChooseMoney.size() && i < bets.size(); ++i)
        if (_lstBtnChooseMoney[i])
            _lstBtnChooseMoney[i]->setInfo(bets[i]);
    showRate();
    if (gridBtn)
        gridBtn->reposition();
    // Comes after infoNow is filled, so that the buttons never work on an empty record.
    setReady(true);
    if (boxGames)
        boxGames->OnGetListGame(infoNow.provider, _indexGame);
}

void LayerWMTransfer::setReady(bool value) {
    ready = value;
    // Dropping the record means that a caller needing the old wallet must read it beforehand, as
    // reloadBalances does.
    if (!value)
        infoNow = ItemWalletGameInfo();
    for (const Ref<Button>& button : {btnTransfer, btnPlay})
        if (button)
            button->setIsEnabled(value);
}

void LayerWMTransfer::showRate() {
    // waitForWallet calls this while ready is still false but infoNow is filled, so the label is
    // blanked only when the record has no unit either.
    if (!ready && infoNow.moneyName.empty()) {
        setText(LbPercent, "");
        return;
    }
    setText(LbPercent, uiText("providers/rate", {infoNow.balanceRate.toString(), infoNow.moneyName,
                                                 StringUtils::addDotMoneyFloat(rateOrigin)}));
}

void LayerWMTransfer::OnChangeType(std::int32_t index) {
    // Index 2 changes neither the direction nor the amount.
    if (index == 2)
        return;
    // The amount is limited by a different balance in each direction, so it starts again from
    // zero.
    OnReset();
    _nTypeTransfer = index;
    const std::string money(SupportScripts::MoneyName);
    setText(titleCoin, uiText(index == RUT ? "providers/receive" : "providers/need", {money}));
    setText(titleButton, uiText(index == RUT ? "providers/withdraw" : "providers/deposit"));
    showRate();
}

// Takes the amount from the input field and works out the player's side of it. Typing and chips
// both end here, which keeps the two amounts in step.
void LayerWMTransfer::OnChangeMoney() {
    _nMoneyCheck = InputMoney->amount();
    _nCoinCheck = providers::coinOf(_nMoneyCheck, rateOrigin);
    setText(LbCoinCheck, StringUtils::addDotMoneyFloat(_nCoinCheck) + " " + std::string(SupportScripts::MoneyName));
}

// The chip's value is in pos.y: ALL_IN takes the whole amount available, a positive value is
// added, and other values leave the amount as it was. An amount of 50000 and a chip of 10000 give
// 60000.
void LayerWMTransfer::OnAddMoney(Pos pos) {
    if (!ready) {
        TopLayer::toast(uiText("providers/wait_wallet"), 3);
        return;
    }
    if (pos.y == SicboBtnNumber::ALL_IN) {
        // The all-in amount depends on the direction, the player's money, the rate and the
        // wallet's balance. An empty result leaves the amount untouched.
        const std::optional<std::int64_t> all =
            providers::allAmount(_nTypeTransfer == NAP, UserInfo::Instance().Money(), rateOrigin, infoNow.balance);
        if (!all) {
            TopLayer::toast(uiText("providers/no_rate"), 4);
            return;
        }
        _nMoneyCheck = *all;
    } else if (pos.y > 0) {
        const std::int64_t most = std::numeric_limits<std::int64_t>::max();
        // The room left is compared before adding, because a signed overflow is undefined. With 5
        // left below the largest value, a chip of 10 gives the largest value.
        _nMoneyCheck = _nMoneyCheck > most - pos.y ? most : _nMoneyCheck + pos.y;
    }
    InputMoney->setAmount(_nMoneyCheck);
    // Reads the amount back from the field, so _nMoneyCheck matches what the field holds.
    OnChangeMoney();
}

// Checks the transfer and asks the player to confirm it; no money moves before the confirmation
// calls SendMess.
void LayerWMTransfer::ProgressTransfer() {
    if (!ready || infoNow.provider == providers::firstRow) {
        TopLayer::toast(uiText(ready ? "providers/choose_wallet" : "providers/wait_wallet"), 4);
        return;
    }
    const std::string amount = StringUtils::addDotMoneyFloat(Decimal(_nMoneyCheck));
    const std::string coin = StringUtils::addDotMoneyFloat(_nCoinCheck);
    const std::string money(SupportScripts::MoneyName);
    if (_nMoneyCheck <= 0) {
        TopLayer::toast(uiText("providers/amount_zero", {infoNow.moneyName}), 5);
        return;
    }
    std::string question;
    if (_nTypeTransfer == RUT) {
        // Compared in the wallet's unit and as Decimal, so fractions count: a wallet holding 250.5
        // lets 250 through and stops 251.
        if (Decimal(_nMoneyCheck) > infoNow.balance) {
            TopLayer::toast(uiText("providers/wallet_short", {infoNow.providerName}), 5);
            return;
        }
        question = uiText("providers/confirm_withdraw", {amount, infoNow.moneyName, infoNow.providerName, coin, money});
    } else {
        // A deposit is paid from the main wallet, so the converted amount is compared, not the
        // typed one.
        if (_nCoinCheck > Decimal(UserInfo::Instance().Money())) {
            TopLayer::toast(uiText("providers/money_short", {money}), 5);
            return;
        }
        question = uiText("providers/confirm_deposit", {coin, money, amount, infoNow.moneyName, infoNow.providerName});
    }
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->ShowDialogFromSever(0, question, TopLayer::whileAlive(this, [](LayerWMTransfer& self) {
                                     // Closed first, so that a progress or error dialog opened by
                                     // SendMess is not closed with the question.
                                     TopLayer::closeDialog();
                                     self.SendMess();
                                 }));
}

// Sends the transfer. The state is tested again because it can change while the question is open,
// and because this method is also registered as an action of its own.
void LayerWMTransfer::SendMess() {
    if (_nMoneyCheck <= 0) {
        TopLayer::toast(uiText("providers/money_zero"), 3);
        return;
    }
    // One transfer at a time: a second tap while one is unanswered moves nothing.
    if (transferring || !ready || infoNow.provider == providers::firstRow)
        return;
    const bool out = _nTypeTransfer == RUT;
    HttpRequest request;
    try {
        // A withdrawal goes from the provider to the main wallet and a deposit the other way; the
        // amount is in the wallet's unit in both cases.
        request = providers::transfer(out ? infoNow.provider : providers::mainWallet,
                                      out ? providers::mainWallet : infoNow.provider, _nMoneyCheck);
    } catch (const std::invalid_argument&) {
        TopLayer::dialog(uiText("providers/transfer_failed"));
        return;
    }
    // Set only once the request is built, since no answer would come to clear it after the early
    // return above.
    transferring = true;
    showProgress();
    SupportScripts::callApi(*this, std::move(request), [this](const HttpCall& call) { ExecuteTrasfer(call); });
}

void LayerWMTransfer::ExecuteTrasfer(const HttpCall& call) {
    // Cleared before any return, so that each kind of answer allows the next transfer.
    transferring = false;
    hideWait();
    const providers::Reply reply = providers::readReply(call);
    if (!reply.readable) {
        // No verdict: the money may have moved, so both balances are read again and the player is told.
        reloadBalances();
        TopLayer::dialog(uiText("providers/transfer_unknown"));
        return;
    }
    // After a refusal the typed amount stays and no balance is read again, so the player can
    // correct it and retry.
    if (reply.errorCode != 0) {
        TopLayer::dialog(reply.message.empty() ? uiText("providers/transfer_failed") : reply.message);
        return;
    }
    OnReset();
    reloadBalances();
    TopLayer::dialog(uiText("providers/transfer_done"));
}

// Asks again for the main wallet and for the wallet in use. The main wallet is left out of the
// loop, as it has been asked already.
void LayerWMTransfer::reloadBalances() {
    const std::int32_t target = infoNow.provider;
    if (WalletNet)
        WalletNet->LoadMoneyNow();
    for (const Ref<ItemWalletGame>& row : tabRows)
        if (row && row.get() != WalletNet.get() && row->info().provider == target)
            row->LoadMoneyNow();
    // Has to come last: the rows are marked unloaded by now, so waitForWallet waits for the new
    // balance and cannot take the old one. It also clears the amount.
    OnChangeGame(_nTypeGame);
}

// Opens the game in the chosen wallet, passing along the entered amount, which may be zero here.
// The type and game come from OnChage; until it names a game, _indexGame is the -1 set by
// onEnable.
void LayerWMTransfer::GetLink() {
    if (!ready || infoNow.provider == providers::firstRow) {
        TopLayer::toast(uiText(ready ? "providers/choose_wallet" : "providers/wait_wallet"), 4);
        return;
    }
    HttpRequest request;
    try {
        request = providers::launch(infoNow.provider, std::int32_t(_indexType), Decimal(_nMoneyCheck), _indexGame);
    } catch (const std::invalid_argument&) {
        TopLayer::dialog(uiText("providers/launch_down"), ERR_LOCAL_SUCCESS);
        return;
    }
    showProgress();
    SupportScripts::callApi(*this, std::move(request), [this](const HttpCall& call) { showGame(call); });
}

// Closes the wait before looking at the answer, so the dialogs below are not closed with it. The
// game opens only for a readable answer with error code 0.
void LayerWMTransfer::showGame(const HttpCall& call) {
    hideWait();
    const providers::Reply reply = providers::readReply(call);
    if (!reply.readable) {
        // The answer may carry a launch token: its status only goes to the log.
        logInfo("WWW Error: the launch answered with status {}", call.status());
        TopLayer::dialog(uiText("providers/launch_down"), ERR_LOCAL_SUCCESS);
        return;
    }
    if (reply.errorCode != 0) {
        TopLayer::dialog(reply.message);
        return;
    }
    (void)providers::openGame(reply);
}

} // namespace orvex
