#pragma once
/// The packs on offer in the app's store: for each its price in VND and the Xu it gives, fewest Xu first, with a
/// picture by its place. Asked of the server (96/97) each time the list opens; choosing a pack only remembers it.

#include "lists/BaseBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Label;
class NimoFrameCache;
template <class>
class Type;

struct ItemIAPInfo {
    ItemIAPInfo() = default;
    /// `turn` is kept at 4 at the most: every pack from the fifth on shares the last picture.
    ItemIAPInfo(std::string pItemCode, std::int64_t pMoneyVnd, std::int64_t pMoneyChip, std::int32_t pTurn)
        : turn(std::min(pTurn, 4)), moneyVnd(pMoneyVnd), moneyChip(pMoneyChip), itemCode(std::move(pItemCode)) {}

    std::int32_t turn = 0;
    std::int64_t moneyVnd = 0;
    std::int64_t moneyChip = 0;
    std::string itemCode;
};

/// Reads reply 97: nothing for a refusal or a list that is no table; otherwise the packs by Xu, fewest first, each
/// with its place as its turn.
[[nodiscard]] std::vector<ItemIAPInfo> readPacks(const KxMessage& msg, bool& granted);

class ItemIAP : public BaseItem<ItemIAPInfo> {
public:
    static void describe(Type<ItemIAP>& type);
    void setInfo(ItemIAPInfo info) override;

    Ref<Label> lbMoneyVnd;
    Ref<Label> lbChip;
    Ref<NimoFrameCache> IconMoney;
};

class LayerIap : public BaseBox<LayerIap, ItemIAP, ItemIAPInfo> {
public:
    static void describe(Type<LayerIap>& type);

    void OnLoadInfoIap();
    /// Reply 97: the packs of a granted reply replace the rows; a refusal leaves them as they are.
    void ExcuteLoadInfoIap(const KxMessage& msg);
    void OnBuyIap(Ref<DataItem> pInfo);

    std::int64_t _nTypeVnd = 0;
    std::string _strCodeItem;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    Routine delayLoad();
    /// Lights the row of the chosen pack, and no other.
    void showChosen();
};

} // namespace orvex
