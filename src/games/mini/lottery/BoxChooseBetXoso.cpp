/*
 * Shows a board of lottery numbers and hands the picked ones back as text. setBoxInfo loads the
 * bet type, the limit, the numbers already bet and the current choice; OnChooseRanger builds one
 * page of records, and applyMarks puts the choice back on its buttons. ProgressBet takes a changed
 * record, updates lstBet (the picks in order) and lstBetNew (those not already bet), and locks the
 * board at the limit. OnDone passes the text to BoxBig and closes. Buttons cover one page only, so
 * the lists hold the choice.
 */
#include "games/mini/lottery/BoxChooseBetXoso.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/util/Texts.h"
#include "games/mini/lottery/BoxXoSoScripts.h"
#include "games/mini/lottery/LotteryRules.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/UIElement.h"

#include <algorithm>
#include <fmt/format.h>

namespace orvex {
namespace {

bool holds(const std::vector<std::int32_t>& list, std::int32_t number) {
    return std::find(list.begin(), list.end(), number) != list.end();
}

void removeFrom(std::vector<std::int32_t>& list, std::int32_t number) {
    list.erase(std::remove(list.begin(), list.end(), number), list.end());
}

} // namespace

// --- A number button ---

void ButtonChooseBetXoso::describe(Type<ButtonChooseBetXoso>& type) {
    type.field("title", &ButtonChooseBetXoso::title)
        .required()
        .field("frames", &ButtonChooseBetXoso::frames)
        .field("button", &ButtonChooseBetXoso::button)
        .action("ChangeType", &ButtonChooseBetXoso::ChangeType)
        .action("Change", &ButtonChooseBetXoso::Change);
}
ORVEX_TYPE(ButtonChooseBetXoso, RowItem);

void ButtonChooseBetXoso::setInfo(XosoBetInfo info) {
    BaseItem::setInfo(info);
    // Any isD3 other than 1 or 2 means three digits. The count is the zero-padded width: number 7
    // reads "7", "07" or "007".
    const std::int32_t digits = _info.isD3 == 1 ? 1 : _info.isD3 == 2 ? 2 : 3;
    title->setText(fmt::format("{:0{}}", _info.type, digits));
    if (frames)
        frames->setFrameIndex(_info.state == 1 ? 1 : 0, false);
    isChoose = _info.state == 1;
}

void ButtonChooseBetXoso::ChangeType() {
    if (!enabled())
        return;
    isChoose = !isChoose;
    _info.state = isChoose ? 1 : 0;
    if (frames)
        frames->setFrameIndex(_info.state, false);
}

// Unlike ChangeType, this also works on a disabled button. applyMarks needs that, because it marks
// the numbers before it sets which buttons are enabled.
void ButtonChooseBetXoso::Change(std::int32_t state) {
    _info.state = state;
    isChoose = state == 1;
    if (frames)
        frames->setFrameIndex(state == 1 ? 1 : 0, false);
}

bool ButtonChooseBetXoso::enabled() const {
    return !button || button->isEnabled();
}

void ButtonChooseBetXoso::setEnabled(bool value) {
    if (button)
        button->setIsEnabled(value);
}

// --- The picker ---

void BoxChooseBetXoso::describe(Type<BoxChooseBetXoso>& type) {
    type.field("totalBetText", &BoxChooseBetXoso::totalBetText)
        .field("titleText", &BoxChooseBetXoso::titleText)
        .field("BoxBig", &BoxChooseBetXoso::BoxBig)
        .field("boxListBet", &BoxChooseBetXoso::boxListBet)
        .field("boxButton", &BoxChooseBetXoso::boxButton)
        .action("OnChooseRanger", &BoxChooseBetXoso::OnChooseRanger)
        .action("OnDone", &BoxChooseBetXoso::OnDone)
        .action("ProgressBet", &BoxChooseBetXoso::ProgressBet)
        .action("progressBetTai", &BoxChooseBetXoso::progressBetTai)
        .action("progressBetXiu", &BoxChooseBetXoso::progressBetXiu)
        .action("progressBetChan", &BoxChooseBetXoso::progressBetChan)
        .action("progressBetLe", &BoxChooseBetXoso::progressBetLe)
        .action("progressQuickbetFirst", &BoxChooseBetXoso::progressQuickbetFirst)
        .action("progressQuickbetLast", &BoxChooseBetXoso::progressQuickbetLast);
}
ORVEX_TYPE(BoxChooseBetXoso, ListBox);

// Call this before the box is enabled, because onEnable takes the title from the type set here.
// Disabling the box clears the picks but keeps the type, the limit and the numbers already bet.
void BoxChooseBetXoso::setBoxInfo(std::int32_t nType, std::string choosing, std::int32_t nLimit,
                                  std::vector<std::int32_t> lstBetted) {
    _lstBetted = std::move(lstBetted);
    _nTypeBet = nType;
    nLimitBet = lotteryCountOf(nType, nLimit);
    setShown(boxListBet, isThreeDigitType(nType));
    setShown(boxButton, hasQuickPicks(nType));
    lstBet.clear();
    lstBetNew.clear();
    // Only numbers of the type's board come in: a piece such as "1.5", "-3" or "100" for two digits is skipped.
    for (const std::int32_t number : boardNumbers(nType, choosing)) {
        // A number written twice is kept once, or OnDone would count it twice.
        if (holds(lstBet, number))
            continue;
        lstBet.push_back(number);
        if (!holds(_lstBetted, number))
            lstBetNew.push_back(number);
    }
    // The lists must be filled by now, since the page marks its buttons from them. A first pick of
    // 345 opens page 3.
    OnChooseRanger(isThreeDigitType(nType) && !lstBet.empty() ? lstBet.front() / 100 : 0);
    rebuildText();
}

void BoxChooseBetXoso::onEnable() {
    BaseBox::onEnable();
    const std::string key = lotteryTitleKey(_nTypeBet);
    if (!key.empty())
        setTextOf(titleText, uiText(key));
    OnChooseRanger(_rangernow);
}

void BoxChooseBetXoso::onDisable() {
    OnReset();
    BaseBox::onDisable();
}

void BoxChooseBetXoso::OnReset() {
    pinfos.clear();
    lstBet.clear();
    lstBetNew.clear();
    _rangernow = 0;
    setTextOf(totalBetText, "");
}

// Rebuilds the records for the type: ten numbers, a hundred, or for three digits the hundred of
// page `index`, so page 3 holds 300 to 399.
void BoxChooseBetXoso::OnChooseRanger(std::int32_t index) {
    _rangernow = std::clamp(index, 0, 9);
    pinfos.clear();
    if (isOneDigitType(_nTypeBet)) {
        for (std::int32_t n = 0; n < 10; ++n)
            pinfos.push_back({n, 0, 0, 1});
    } else if (isThreeDigitType(_nTypeBet)) {
        for (std::int32_t n = 0; n < 100; ++n)
            pinfos.push_back({_rangernow * 100 + n, 0, 0, 3});
    } else {
        // For types 0 and 4 the numbers already bet come up marked; for other two-digit types a
        // mark comes from lstBet alone.
        const bool marksBetted = _nTypeBet == 0 || _nTypeBet == 4;
        for (std::int32_t n = 0; n < 100; ++n)
            pinfos.push_back({n, 0, marksBetted && holds(_lstBetted, n) ? 1 : 0, 2});
    }
    executeInfos(pinfos);
    applyMarks();
}

ButtonChooseBetXoso* BoxChooseBetXoso::buttonOf(std::int32_t number) const {
    // A page holds its numbers in order, so the last two digits are the index. Comparing the type
    // rejects a number of another page: with page 4 open, 345 leads to the button of 445 and gives
    // null.
    const std::int32_t at = number % 100;
    if (number < 0 || std::size_t(at) >= pinfos.size())
        return nullptr;
    ButtonChooseBetXoso* button = item(std::size_t(at));
    return button && button->_info.type == number ? button : nullptr;
}

bool BoxChooseBetXoso::isBetOn(std::int32_t number) const {
    return holds(_lstBetted, number);
}

bool BoxChooseBetXoso::isBetOnOrNew(std::int32_t number) const {
    return holds(_lstBetted, number) || holds(lstBetNew, number);
}

bool BoxChooseBetXoso::atLimit() const {
    // Numbers already bet take places too: with a limit of 5, three bet and two new ones reach it.
    // A limit of 0 means none.
    return nLimitBet > 0 && std::int32_t(_lstBetted.size() + lstBetNew.size()) >= nLimitBet;
}

void BoxChooseBetXoso::enableOnly(bool (BoxChooseBetXoso::*allowed)(std::int32_t) const) {
    for (std::size_t i = 0; i < pinfos.size(); ++i)
        if (ButtonChooseBetXoso* button = item(i))
            button->setEnabled(!allowed || (this->*allowed)(button->_info.type));
}

void BoxChooseBetXoso::applyMarks() {
    for (const std::int32_t number : lstBet)
        if (ButtonChooseBetXoso* button = buttonOf(number))
            button->Change(1);
    // Here the earlier bets alone fill the limit. Without the empty test, a limit of 0 with
    // nothing bet would compare equal and disable the whole board.
    if (!_lstBetted.empty() && std::int32_t(_lstBetted.size()) == nLimitBet)
        enableOnly(&BoxChooseBetXoso::isBetOn);
    else
        enableOnly(nullptr);
}

void BoxChooseBetXoso::ProgressBet(Ref<DataItem> record) {
    const XosoBetInfo* info = record ? record->as<XosoBetInfo>() : nullptr;
    if (!info)
        return;
    const std::int32_t number = info->type;
    if (info->state == 1) {
        if (!holds(lstBet, number))
            lstBet.push_back(number);
        if (!isBetOn(number)) {
            if (!holds(lstBetNew, number))
                lstBetNew.push_back(number);
            // Tested after the number is added, so the pick that fills the last place is kept.
            // With a limit of 3 and one number bet, the second new pick locks the board, and both
            // new picks stay enabled so that they can be unmarked.
            if (atLimit()) {
                TopLayer::Instance().showToast(uiText("lottery/only_n", {std::to_string(nLimitBet)}), 5);
                enableOnly(&BoxChooseBetXoso::isBetOnOrNew);
            }
        }
    } else {
        // This must run before the removal, which lowers the count that atLimit reads. Unmarking a
        // number already bet frees no place and so unlocks nothing.
        if (atLimit() && holds(lstBetNew, number))
            enableOnly(nullptr);
        if (!isBetOn(number))
            removeFrom(lstBetNew, number);
        removeFrom(lstBet, number);
    }
    rebuildText();
}

void BoxChooseBetXoso::rebuildText() {
    std::string text;
    for (const std::int32_t number : lstBet)
        text += (text.empty() ? "" : ", ") + lotteryNumberText(_nTypeBet, number);
    setTextOf(totalBetText, text);
}

void BoxChooseBetXoso::OnDone() {
    // A combination needs exactly nLimitBet numbers, and otherwise the box stays open. Other types
    // may finish with no pick, which hands over an empty text.
    if (isCombinationType(_nTypeBet)) {
        const std::string count = std::to_string(nLimitBet);
        if (std::int32_t(lstBet.size()) < nLimitBet) {
            TopLayer::Instance().showToast(uiText("lottery/not_enough_n", {count}), 5);
            return;
        }
        if (std::int32_t(lstBet.size()) > nLimitBet) {
            TopLayer::Instance().showToast(uiText("lottery/too_many_n", {count}), 5);
            return;
        }
    }
    // The text is complete before the box closes, because onDisable empties lstBet.
    std::string text;
    for (const std::int32_t number : lstBet)
        text += (text.empty() ? "" : ", ") + lotteryNumberText(_nTypeBet, number);
    if (BoxBig)
        BoxBig->OnSetChooseBet(text);
    if (UIElement* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

void BoxChooseBetXoso::quickPick(const std::vector<std::int32_t>& numbers, bool stopAtLimit) {
    for (const std::int32_t number : numbers) {
        // Asked again for each number, since a pick made in this loop can fill the last place.
        if (stopAtLimit && atLimit())
            return;
        ButtonChooseBetXoso* button = buttonOf(number);
        // Numbers outside the current page have no button and are skipped. The toggle would unmark
        // a chosen button, and a disabled one would ignore it but still run its action.
        if (!button || button->chosen() || !button->enabled())
            continue;
        button->ChangeType();
        button->onExecuteFirst();
    }
}

namespace {

std::vector<std::int32_t> numbersWhere(std::int32_t from, std::int32_t to, std::int32_t step) {
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = from; n <= to; n += step)
        numbers.push_back(n);
    return numbers;
}

} // namespace

void BoxChooseBetXoso::progressBetTai() {
    quickPick(numbersWhere(50, 99, 1), true);
}

void BoxChooseBetXoso::progressBetXiu() {
    quickPick(numbersWhere(0, 49, 1), true);
}

void BoxChooseBetXoso::progressBetChan() {
    quickPick(numbersWhere(0, 98, 2), true);
}

void BoxChooseBetXoso::progressBetLe() {
    quickPick(numbersWhere(1, 99, 2), true);
}

void BoxChooseBetXoso::progressQuickbetFirst(std::int32_t digit) {
    if (digit >= 0 && digit <= 9)
        quickPick(numbersWhere(10 * digit, 10 * digit + 9, 1), true);
}

void BoxChooseBetXoso::progressQuickbetLast(std::int32_t digit) {
    // Steps of 10 keep the last digit: 3 gives 3, 13 and so on up to 93.
    if (digit >= 0 && digit <= 9)
        quickPick(numbersWhere(digit, digit + 90, 10), true);
}

} // namespace orvex
