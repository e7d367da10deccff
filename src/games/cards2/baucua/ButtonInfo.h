#pragma once
/// One betting gate of the Bầu cua table: the total of every bet on it, the own amount, an amount that floats up
/// for each bet, and the marks of a result: the highlight for a gate that a die shows, and the multiplier mark for
/// one that two dice (frame 0) or three dice (frame 1) show. The manager drives it. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "games/cards2/baucua/BauCuaRecords.h"

#include <cstdint>

namespace orvex {

class Label;
class NimoFrameCache;
template <class>
class Type;

class ButtonInfo : public Component {
public:
    static void describe(Type<ButtonInfo>& type);

    void SetTotalMoney(std::int64_t nTotalMoney);
    void SetPlayerMoney(std::int64_t nPlayerMoney);
    void SetInfo(std::int64_t nTotalMoney, std::int64_t nPlayerMoney);
    /// The own bet came back: both amounts, and the bet floats up.
    void BetMoneySelf(std::int64_t nTotalMoney, std::int64_t nPlayerMoney, std::int64_t nMoney);
    void BetMoneyOther(std::int64_t nTotalMoney, std::int64_t nMoney);
    [[nodiscard]] BtnBaucuaInfo GetInfo() const { return _infoGame; }
    /// Amounts to 0 and the marks of the last result hidden.
    void ResetInfo();
    /// One die shows this gate: the highlight, and the multiplier mark from the second die on.
    void ShowEffectWin();
    /// `+ nMoney` rises from under the gate for a second, stays two more and goes.
    void OnBetMoneyEff(std::int64_t nMoney);
    [[nodiscard]] std::int32_t diceShown() const { return _totalX; }

    Ref<Node> ItemTotalPlayer;
    Ref<Node> ItemEffectWin;
    Ref<NimoFrameCache> ItemX;
    Ref<Node> _itemType;
    Ref<Label> LbTotalPlayer;
    Ref<Label> LbTotalMoney;
    Ref<Label> lbPlayerMoney;
    /// The floating amount, copied for every bet: a label, inactive.
    Ref<Node> templateItem;

private:
    void start() override;
    Routine floatUp(Ref<Node> amount);

    BtnBaucuaInfo _infoGame;
    std::int32_t _totalX = 0;
};

} // namespace orvex
