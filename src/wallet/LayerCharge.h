#pragma once
/// Top-up with a prepaid phone card of Viettel, Vinaphone or Mobiphone. The screen asks the server which face
/// values each telco takes and what each gives (88/89), shows the chosen telco's in a chooser (`LayerChooseCard`),
/// and sends the card's code and serial with the telco and the face value (92). The overlay reports the outcome.
/// A card goes only with a face value that its telco sells, chosen since the telco was.

#include "lists/BaseBox.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvex {

class Input;
class Label;
class LayerChooseCard;
template <class>
class Type;

struct ItemChargeInfo {
    std::int64_t moneyVnd = 0;  ///< the face value
    std::int64_t moneyChip = 0; ///< the Xu it gives
};

/// The face values of each telco, in the order of `telcoCode`.
using CardConfig = std::array<std::vector<ItemChargeInfo>, 3>;

/// The telco's code on the wire ("VTT", "VNP", "VMS"); "" for another index.
[[nodiscard]] std::string_view telcoCode(std::int32_t index);
[[nodiscard]] std::string_view telcoName(std::int32_t index);
/// Reads reply 89: rows of other telcos are left out; nothing for a refusal.
[[nodiscard]] CardConfig readCardConfig(const KxMessage& msg);

class ItemCharge : public BaseItem<ItemChargeInfo> {
public:
    static void describe(Type<ItemCharge>& type);
    void setInfo(ItemChargeInfo info) override;

    Ref<Label> lbMoneyVnd;
    Ref<Label> lbChip;
};

class LayerCharge : public BaseBox<LayerCharge, ItemCharge, ItemChargeInfo> {
public:
    static void describe(Type<LayerCharge>& type);

    void OnChangeTelco(std::int32_t index);
    void OnSendCardToCharge();
    void OnReset();
    /// The end of a top-up, which leaves the screen as it is: the overlay reports the server's answer (93), and
    /// the form was emptied when the card went.
    void ExcuteChargeComplie() {}
    /// The chooser's pick.
    void setFaceValue(std::int64_t moneyVnd);

    Ref<Label> LbTelco;
    Ref<Label> LbMenhGia;
    Ref<Input> InputSeri;
    Ref<Input> InputPassCard;
    Ref<LayerChooseCard> chooser;

    std::int32_t _nTypeCard = 0;
    /// The face value chosen for the current telco; 0 for none.
    std::int64_t _nTypeMenhGia = 0;
    CardConfig cards;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    Routine delayReset();
};

/// The face values of one telco, one row each; a tap chooses one for the top-up screen. Its tab group sits on the
/// rows' container.
class LayerChooseCard : public BaseBox<LayerCharge, ItemCharge, ItemChargeInfo> {
public:
    static void describe(Type<LayerChooseCard>& type);

    void OnLoadInfoCard(const std::vector<ItemChargeInfo>& list);
    /// The tab group's choice of row.
    void chooseIndex(std::int32_t index);
    void OnChangeMenhGia(const ItemChargeInfo& card);

    Ref<Label> LbTelco;
    std::int64_t _nMenhGia = 0;
};

} // namespace orvex
