#pragma once
/// The provider wallet transfer: Xu of the main wallet into the wallet of an outside provider (NẠP) and back (RÚT),
/// counted in the provider's units, with quick amounts and "ALL", and the launch of a provider game whose address
/// opens in the browser. The rows are the wallets, each a tab: a wallet is the target only once its balance has
/// come, and until then nothing can be moved or launched. After every transfer both balances are asked again, and
/// a transfer that got no answer says that the money may have moved.
///
/// The lobby shows the screen and then presets it (`OnChage`); the wallet list that the activation asked for uses
/// the preset when it comes. It hears the balance on the event bus while active, and no server message.

#include "framework/core/NmEventManager.h"
#include "framework/util/extensions/Pos.h"
#include "lists/BaseBox.h"
#include "net/session/UserInfo.h"
#include "wallet/providers/ProviderService.h"

#include <cstdint>
#include <vector>

namespace orvex {

class AmountInput;
class BoxChooseGameLive;
class Button;
class Grid;
class HttpCall;
class Label;
class NimoGroupTabWidget;
class NimoTabWidget;
class SicboBtnNumber;
template <class>
class Type;

using providers::ItemWalletGameInfo;

/// One wallet row: its caption and balance, and the tab that chooses it. Its button is enabled once the balance
/// has come.
class ItemWalletGame : public BaseItem<ItemWalletGameInfo> {
public:
    static void describe(Type<ItemWalletGame>& type);

    void setInfo(ItemWalletGameInfo info) override;
    /// Asks the row's balance again.
    void LoadMoneyNow();
    /// The balance has come and the row can be chosen.
    [[nodiscard]] bool loaded() const;
    [[nodiscard]] NimoTabWidget* tab() const;
    [[nodiscard]] const ItemWalletGameInfo& info() const { return _info; }

    Ref<Label> LbName;
    Ref<Label> LbMoney;
    Ref<Button> button;

private:
    void SetInfoUnload(ItemWalletGameInfo info);
    void showBalance();
    /// Counts the requests, so that an answer to an earlier one is dropped.
    std::uint32_t asked = 0;
};

class LayerWMTransfer : public BaseBox<LayerWMTransfer, ItemWalletGame, ItemWalletGameInfo>,
                        public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<LayerWMTransfer>& type);

    /// Directions.
    static constexpr std::int32_t NAP = 0, RUT = 1;

    void OnChage(std::int64_t gameID, std::int32_t sProvider, std::int32_t gameType);
    void OnNmEvent(const UserInfoEvent& event) override;
    void OnReset();
    void OnChangeGame(std::int32_t index);
    void OnChangeType(std::int32_t index);
    void OnChangeMoney();
    void OnAddMoney(Pos pos);
    void ProgressTransfer();
    void SendMess();
    void GetLink();
    void OnGetBalanceOneWallet(std::int32_t providerID);

    Ref<Label> LbUserMoney;
    Ref<Label> LbPercent;
    std::int64_t _nMoneyCheck = 0;
    std::int32_t _nTypeTransfer = NAP;
    std::int32_t _nTypeGame = 0;
    std::vector<Ref<SicboBtnNumber>> _lstBtnChooseMoney;
    std::vector<Pos> bets{{0, 100}, {1, 500}, {2, 1000}, {3, 5000}, {4, -3}};
    ItemWalletGameInfo infoNow;
    Ref<Label> titleCoin;
    Ref<Label> titleButton;
    Ref<NimoGroupTabWidget> tabProvider;
    std::int64_t _indexGame = -1;
    std::int64_t _indexType = 0;
    std::int32_t provider = -1;
    Ref<Grid> gridBtn;
    Ref<ItemWalletGame> WalletNet;
    std::vector<ItemWalletGameInfo> lstInfo;
    Decimal rateOrigin;
    Ref<AmountInput> InputMoney;
    Ref<Label> LbCoinCheck;
    Decimal _nCoinCheck;
    /// The transfer and play buttons: usable only while the chosen wallet's balance is known.
    Ref<Button> btnTransfer;
    Ref<Button> btnPlay;
    /// The game tabs of the chosen wallet, which set the launch's category.
    Ref<BoxChooseGameLive> boxGames;

    /// The chosen wallet's balance has come, and it can be a target.
    [[nodiscard]] bool targetReady() const { return ready; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void OnGetBalance(const HttpCall& call);
    void fillRows(std::vector<ItemWalletGameInfo> rows);
    void ChageProvider();
    void ExecuteTrasfer(const HttpCall& call);
    void showGame(const HttpCall& call);
    void showRate();
    void setReady(bool value);
    /// Asks again the balances of the main row and of the chosen wallet, and waits for the chosen one.
    void reloadBalances();
    /// The row behind tab `index`: the first row for 0, then the wallet rows.
    [[nodiscard]] ItemWalletGame* rowOfTab(std::int32_t index) const;
    Routine waitForWallet(std::int32_t index, std::uint32_t choice);

    std::vector<Ref<ItemWalletGame>> tabRows;
    std::vector<Subscription> chipTaps;
    Subscription typed;
    std::uint32_t choices = 0;
    bool ready = false;
    bool listed = false;
    bool transferring = false;
};

} // namespace orvex
