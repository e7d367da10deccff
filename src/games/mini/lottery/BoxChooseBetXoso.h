#pragma once
/// The lottery's number picker, opened by the bet box over itself: a board of number buttons for the bet type (ten
/// pages of a hundred for the three-digit types, ten buttons for the head and tail types), the exact counts of the
/// combination types, quick picks for the single-number types, and on confirmation the chosen numbers written back
/// into the bet box. Every opening starts from the numbers the bet box hands over; pieces of them that are no
/// number of the board are skipped. Main thread.

#include "lists/BaseBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class BoxXoSoScripts;
class Button;
class Label;
class NimoFrameCache;
template <class>
class Type;

/// One number button: the number, chosen or free, already bet on, and how many digits it shows.
struct XosoBetInfo {
    std::int32_t type = 0;
    std::int32_t state = 0;
    std::int32_t isBetted = 0;
    std::int32_t isD3 = 2;
};

class ButtonChooseBetXoso : public BaseItem<XosoBetInfo> {
public:
    static void describe(Type<ButtonChooseBetXoso>& type);

    void setInfo(XosoBetInfo info) override;
    /// The tap: an enabled button flips between chosen and free.
    void ChangeType();
    void Change(std::int32_t state);

    [[nodiscard]] bool enabled() const;
    void setEnabled(bool enabled);
    [[nodiscard]] bool chosen() const { return isChoose; }

    Ref<Label> title;
    Ref<NimoFrameCache> frames;
    Ref<Button> button;

private:
    bool isChoose = false;
};

class BoxChooseBetXoso : public BaseBox<BoxChooseBetXoso, ButtonChooseBetXoso, XosoBetInfo> {
public:
    static void describe(Type<BoxChooseBetXoso>& type);

    void setBoxInfo(std::int32_t nType, std::string choosing, std::int32_t nLimit, std::vector<std::int32_t> lstBetted);

    void OnChooseRanger(std::int32_t index);
    void OnDone();
    void ProgressBet(Ref<DataItem> record);
    void progressBetTai();
    void progressBetXiu();
    void progressBetChan();
    void progressBetLe();
    void progressQuickbetFirst(std::int32_t digit);
    void progressQuickbetLast(std::int32_t digit);

    [[nodiscard]] const std::vector<std::int32_t>& chosenNumbers() const { return lstBet; }
    [[nodiscard]] std::int32_t limit() const { return nLimitBet; }
    /// The button of a number on the page shown, or null.
    [[nodiscard]] ButtonChooseBetXoso* buttonOf(std::int32_t number) const;

    Ref<Label> totalBetText;
    Ref<Label> titleText;
    Ref<BoxXoSoScripts> BoxBig;
    Ref<Node> boxListBet;
    Ref<Node> boxButton;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void applyMarks();
    void rebuildText();
    void enableOnly(bool (BoxChooseBetXoso::*allowed)(std::int32_t) const);
    [[nodiscard]] bool isBetOn(std::int32_t number) const;
    [[nodiscard]] bool isBetOnOrNew(std::int32_t number) const;
    [[nodiscard]] bool atLimit() const;
    /// Taps every free, enabled button of `numbers` in order, stopping at the limit when `stopAtLimit`.
    void quickPick(const std::vector<std::int32_t>& numbers, bool stopAtLimit);
    void OnReset();

    std::int32_t _nTypeBet = 0;
    std::int32_t _rangernow = 0;
    std::int32_t nLimitBet = 0;
    std::vector<std::int32_t> _lstBetted;
    std::vector<std::int32_t> lstBet;
    std::vector<std::int32_t> lstBetNew;
    std::vector<XosoBetInfo> pinfos;
};

} // namespace orvex
