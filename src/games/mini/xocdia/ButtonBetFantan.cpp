/*
 * Keeps the last shown figures of one bet gate in _info and updates the labels from them, along
 * with the chips lying on the gate. The money setters compare against _info and skip an unchanged
 * amount, so _info must change only together with its label. Chips are clones of a template,
 * gathered in lstItemBet until ResetBet removes them; that leaves the figures untouched.
 */
#include "games/mini/xocdia/ButtonBetFantan.h"

#include "engine/core/Node.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "shell/widgets/CountLabel.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void ButtonBetFantan::describe(Type<ButtonBetFantan>& type) {
    type.field("LbTotalBet", &ButtonBetFantan::LbTotalBet)
        .required()
        .field("lbUserBet", &ButtonBetFantan::lbUserBet)
        .required()
        .field("LbTotalPlayer", &ButtonBetFantan::LbTotalPlayer)
        .required()
        .field("ItemEffWin", &ButtonBetFantan::ItemEffWin)
        .field("templateItem", &ButtonBetFantan::templateItem)
        .required()
        .field("_posAllBet", &ButtonBetFantan::_posAllBet)
        .field("_posUserBet", &ButtonBetFantan::_posUserBet)
        .field("randomX1", &ButtonBetFantan::randomX1)
        .field("randomX2", &ButtonBetFantan::randomX2)
        .field("randomY", &ButtonBetFantan::randomY);
}
ORVEX_TYPE(ButtonBetFantan, RowItem);

void ButtonBetFantan::start() {
    setShown(ItemEffWin, false);
}

void ButtonBetFantan::SetInfo(std::int64_t nTotalMoney, std::int64_t nPlayerMoney, std::int32_t nCountUser) {
    SetTotalMoney(nTotalMoney);
    SetPlayerMoney(nPlayerMoney);
    SetCountUser(nCountUser);
}

void ButtonBetFantan::SetTotalMoney(std::int64_t money) {
    // The stored total starts at 0, so a first total of 0 returns here and the label keeps the
    // text it had.
    if (money == _info.nTotalMoney)
        return;
    if (CountLabel* counter = LbTotalBet->node().get<CountLabel>())
        counter->count(_info.nTotalMoney, money, 0.5f);
    else
        LbTotalBet->setText(StringUtils::addDotMoney(money));
    // Stored only after the counter has started, because the count needs the old total as its
    // start: going from 500 to 800 runs from 500.
    _info.nTotalMoney = money;
}

void ButtonBetFantan::SetPlayerMoney(std::int64_t money) {
    if (money == _info.nPlayerMoney)
        return;
    _info.nPlayerMoney = money;
    lbUserBet->setText(StringUtils::addDotMoney(money));
}

void ButtonBetFantan::SetCountUser(std::int32_t count) {
    _info.nTotalPlayer = count;
    LbTotalPlayer->setText("(" + StringUtils::addDotMoney(count) + ")");
}

void ButtonBetFantan::OnBetMoneyEff(std::int32_t nType) {
    // Beside the template, so that the chips keep its place among the gate's layers.
    Node* pile = templateItem->parent();
    // The clone is switched on explicitly, so the template itself can stay inactive in the scene.
    Node& chip = templateItem->cloneUnder(pile ? pile : &node());
    chip.setActive(true);
    Random& random = services().random;
    if (NimoFrameCache* faces = chip.get<NimoFrameCache>())
        faces->setFrameIndexUnPixelPerfect(random.intIn(0, 3));
    const Ref<Node>& from = nType == 1 ? _posAllBet : _posUserBet;
    chip.setLocalPosition(from ? from->localPosition() : Vec3(0));
    // The max keeps the upper bound at least one above the lower, whatever the fields hold: the
    // default 60 and 60 give -60 to 60, while 0 and 0 give 0 to 1 rather than an empty range.
    const Vec3 to(float(random.intIn(-randomX1, std::max(-randomX1 + 1, randomX2))),
                  float(random.intIn(-randomY, std::max(-randomY + 1, randomY))), 0);
    // Both lambdas hold the chip by reference, so the tween relies on the node staying alive while
    // it runs.
    tweenTo([&chip] { return chip.localPosition(); }, [&chip](Vec3 at) { chip.setLocalPosition(at); }, to, 0.5f)
        ->setTarget(chip);
    lstItemBet.emplace_back(&chip);
}

void ButtonBetFantan::ResetBet() {
    // An entry whose reference is empty is skipped, and the list is cleared afterwards so that
    // chipCount returns to 0.
    for (const Ref<Node>& chip : lstItemBet)
        if (chip) {
            chip->setActive(false);
            chip->destroy();
        }
    lstItemBet.clear();
}

void ButtonBetFantan::ShowEffectWin(bool shown) {
    // The glow is optional, and it is switched only on a real change, so repeating the same value
    // does not touch the node.
    if (ItemEffWin && ItemEffWin->activeSelf() != shown)
        ItemEffWin->setActive(shown);
}

void ButtonBetFantan::setOpen(bool open) {
    if (Button* button = node().get<Button>())
        button->setIsEnabled(open);
}

} // namespace orvex
