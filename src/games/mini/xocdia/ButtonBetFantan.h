#pragma once
/// A gate of the coin-bowl table: everyone's total there (counted up as it grows), the player's own stake and the
/// number of bettors; the chips that fly onto it as bets come in; and its glow when the result wins it. A tap on
/// its button bets on the gate through the table (`XocDiaGameManager::onBet`). Main thread.

#include "lists/BaseItem.h"

#include <cstdint>
#include <vector>

namespace orvex {

class Button;
class Label;

/// What a gate shows: everyone's total, the player's own stake and the bettors (`nType` is not used).
struct BtnFantanInfo {
    std::int32_t nType = 0;
    std::int32_t nTotalPlayer = 0;
    std::int64_t nTotalMoney = 0;
    std::int64_t nPlayerMoney = 0;
};

class ButtonBetFantan : public BaseItem<BtnFantanInfo> {
public:
    static void describe(Type<ButtonBetFantan>& type);

    /// Shows the gate's total (counted from the one shown over 0.5 s), own stake and bettors.
    void SetInfo(std::int64_t nTotalMoney, std::int64_t nPlayerMoney, std::int32_t nCountUser);
    void SetTotalMoney(std::int64_t money);
    void SetPlayerMoney(std::int64_t money);
    void SetCountUser(std::int32_t count);
    /// A chip flies onto the gate: from the crowd's spot for another player's bet (`nType` 1), from the player's
    /// own spot otherwise, to a random place on the gate.
    void OnBetMoneyEff(std::int32_t nType);
    /// Every chip of the gate goes.
    void ResetBet();
    void ShowEffectWin(bool shown);
    [[nodiscard]] const BtnFantanInfo& GetInfo() const { return _info; }
    /// Whether the gate takes taps.
    void setOpen(bool open);
    [[nodiscard]] std::size_t chipCount() const { return lstItemBet.size(); }

    Ref<Label> LbTotalBet, lbUserBet, LbTotalPlayer;
    Ref<Node> ItemEffWin;
    Ref<Node> templateItem;
    Ref<Node> _posAllBet, _posUserBet;
    /// Where the chips land: x in [-randomX1, randomX2), y in [-randomY, randomY), in the gate's space.
    std::int32_t randomX1 = 60, randomX2 = 60, randomY = 20;

protected:
    void start() override;

private:
    std::vector<Ref<Node>> lstItemBet;
};

} // namespace orvex
