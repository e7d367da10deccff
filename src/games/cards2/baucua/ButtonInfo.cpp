/*
 * Shows the money and the result marks of one betting gate. The setters write each amount to both
 * `_infoGame` and its label, so `GetInfo` agrees with what is displayed. A bet also starts a
 * floating copy of `templateItem`, which runs as a routine of its own, so several can rise at
 * once. `ShowEffectWin` counts calls in `_totalX`, and `ResetInfo` must run before the next result
 * or the old count carries on.
 */
#include "games/cards2/baucua/ButtonInfo.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void ButtonInfo::describe(Type<ButtonInfo>& type) {
    type.field("ItemTotalPlayer", &ButtonInfo::ItemTotalPlayer)
        .field("ItemEffectWin", &ButtonInfo::ItemEffectWin)
        .field("ItemX", &ButtonInfo::ItemX)
        .field("_itemType", &ButtonInfo::_itemType)
        .field("LbTotalPlayer", &ButtonInfo::LbTotalPlayer)
        .field("LbTotalMoney", &ButtonInfo::LbTotalMoney)
        .field("lbPlayerMoney", &ButtonInfo::lbPlayerMoney)
        .field("templateItem", &ButtonInfo::templateItem);
}
ORVEX_TYPE(ButtonInfo, Component);

void ButtonInfo::start() {
    setShown(ItemEffectWin, false);
    if (ItemX)
        ItemX->node().setActive(false);
}

void ButtonInfo::SetTotalMoney(std::int64_t nTotalMoney) {
    _infoGame._nTotalMoney = nTotalMoney;
    setTextOf(LbTotalMoney, StringUtils::addDotMoney(nTotalMoney));
}

void ButtonInfo::SetPlayerMoney(std::int64_t nPlayerMoney) {
    _infoGame._nPlayerMoney = nPlayerMoney;
    setTextOf(lbPlayerMoney, StringUtils::addDotMoney(nPlayerMoney));
}

void ButtonInfo::SetInfo(std::int64_t nTotalMoney, std::int64_t nPlayerMoney) {
    SetTotalMoney(nTotalMoney);
    SetPlayerMoney(nPlayerMoney);
}

void ButtonInfo::BetMoneySelf(std::int64_t nTotalMoney, std::int64_t nPlayerMoney, std::int64_t nMoney) {
    SetInfo(nTotalMoney, nPlayerMoney);
    OnBetMoneyEff(nMoney);
}

void ButtonInfo::BetMoneyOther(std::int64_t nTotalMoney, std::int64_t nMoney) {
    // Another player's bet changes the gate's total alone; the own amount stays as it was.
    SetTotalMoney(nTotalMoney);
    OnBetMoneyEff(nMoney);
}

void ButtonInfo::ResetInfo() {
    SetInfo(0, 0);
    _totalX = 0;
    if (ItemX)
        ItemX->node().setActive(false);
    setShown(ItemEffectWin, false);
}

void ButtonInfo::ShowEffectWin() {
    ++_totalX;
    if (_totalX > 1 && ItemX) {
        ItemX->node().setActive(true);
        // The first call shows no multiplier; the second makes `_totalX` 2 and picks frame 0, the
        // third picks frame 1.
        ItemX->setFrameIndexUnPixelPerfect(_totalX - 2);
    }
    setShown(ItemEffectWin, true);
}

void ButtonInfo::OnBetMoneyEff(std::int64_t nMoney) {
    if (!templateItem)
        return;
    Node& amount = templateItem->cloneUnder(&node());
    amount.setLocalPosition(Vec3(0, -60, 0));
    // The template is kept inactive, so its copy has to be switched on.
    amount.setActive(true);
    if (Label* label = amount.getInChildren<Label>(true))
        label->setText("+ " + std::to_string(nMoney));
    startRoutine(floatUp(&amount));
}

Routine ButtonInfo::floatUp(Ref<Node> amount) {
    Node& rising = *amount;
    // The lambdas hold a plain reference to the node, so the tween must not outlive it;
    // `setTarget` names that node as the tween's target.
    tweenTo([&rising] { return rising.localPosition(); }, [&rising](Vec3 at) { rising.setLocalPosition(at); },
            Vec3(0, 60, 0), 1.0f)
        ->setTarget(rising);
    co_await seconds(1.0f);
    // The node may be gone after a wait, so the reference is tested again each time before use.
    if (!amount)
        co_return;
    if (Label* label = amount->getInChildren<Label>(true))
        label->setAlpha(0.01f);
    co_await seconds(2.0f);
    if (amount) {
        amount->setActive(false);
        // The copy is removed 3 s after the bet (1 s and then 2 s), so copies do not pile up under
        // the gate.
        amount->destroy();
    }
}

} // namespace orvex
