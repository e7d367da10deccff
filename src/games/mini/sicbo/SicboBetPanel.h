#pragma once
/// The bet panel of a Sicbo table: the two gates (Tài first), the amount chips, the amount typed in, the all-in
/// question, the bet request and its reply, and the stakes each gate shows. It sits on the table's node beside its
/// `SicboManager`, which closes it at every change of state and opens the gates when a match starts betting; the
/// table's own names for these controls forward here. Main thread.

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "framework/util/extensions/Pos.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orvex {

class AmountInput;
class Button;
class CountLabel;
class KxMessage;
class Label;
class SicboBtnNumber;
class SicboManager;
class Widget;
template <class>
class Type;

class SicboBetPanel : public Component {
public:
    static void describe(Type<SicboBetPanel>& type);

    // --- Controls ---

    /// A gate's button: that gate (0 Tài, 1 Xỉu) is chosen and the bet box opens, while the table bets.
    void inputBet(std::int32_t gate);
    /// A chip: its amount is added to the chosen gate's, up to the latest balance; the all-in chip takes it whole.
    void betIndex(Pos chip);
    /// The all-in chip: the chosen gate's amount becomes the latest balance from the server, whole.
    void AllIn();
    /// "Other amount": the chosen gate's input, emptied, for typing.
    void OnClickBtnOther();
    /// A gate input's text changed: it is written back as the amount it reads, with its dots (letters dropped,
    /// too many digits keep the last amount that fitted), and that is the amount being composed.
    void setBetInput(std::int32_t gate);
    /// A gate input's text is submitted: the amount is the one it reads, exactly as typed. One under the minimum
    /// is kept as it is, for the confirmation to refuse with a word, never raised to the minimum.
    void onValidateInput(std::int32_t gate);
    /// Confirms the amount the chosen input shows: refused below the minimum or above the balance, asked about
    /// when it is the whole balance, sent otherwise.
    void betYes();
    void betCancel();
    /// Closes the bet box.
    void unActive();
    /// Both gates' stakes back to "0".
    void resetBegin();

    // --- What the table tells the panel ---

    /// The chips of the join reply, in order, the all-in one last.
    void executeLoadBets(std::vector<Pos> chips);
    /// The bet box open (chips and buttons usable) or closed.
    void activeBoxBetting(bool open);
    /// A change of state: the box closes and both gates reset and shut.
    void closeGates();
    /// A match starts betting: the gates open with their stakes at "0".
    void openGates();
    /// The stakes of a join reply, without counting; gives whether the own player has a stake.
    bool showJoined(const std::array<std::int64_t, 2>& world, const std::array<std::int64_t, 2>& own,
                    const std::array<std::int64_t, 2>& players);
    /// The totals of a table-information reply.
    void showTotals(const std::array<std::int64_t, 2>& world, const std::array<std::int64_t, 2>& players);
    /// The bet reply: a refusal is a toast and changes nothing; a bet taken sets the balance and counts the own
    /// stakes that changed. Gives whether the bet was taken.
    bool executeBet(const KxMessage& msg);
    /// The submit key: confirms when the Yes button is shown, and gives whether it was.
    bool submit();

    /// The amount being composed for the chosen gate, as its input shows it.
    [[nodiscard]] std::int64_t cacheBetting() const;
    [[nodiscard]] std::int64_t ownStake(std::int32_t gate) const { return ownStakes[std::size_t(gate & 1)]; }
    /// The gate chosen, or -1.
    [[nodiscard]] std::int32_t chosen() const { return chosenGate; }

    // --- Views ---

    std::vector<Ref<SicboBtnNumber>> betButtons;
    /// Per gate, Tài first: the amount inputs, the gate buttons, the own and all stakes and the player counts.
    Ref<AmountInput> inputTai, inputXiu;
    Ref<Button> buttonTai, buttonXiu;
    Ref<Widget> boxBetting;
    Ref<Button> btnYes, btnCancel, btnOther;
    Ref<CountLabel> selfTai, selfXiu;
    Ref<Label> worldTai, worldXiu, joinTai, joinXiu;
    /// Shows while no gate is chosen.
    Ref<Node> betHint;

protected:
    void awake() override;

private:
    [[nodiscard]] SicboManager* table() const;
    void resetGates();
    void sendBet(std::int32_t gate, std::int64_t amount);
    void toast(std::string_view text) const;
    [[nodiscard]] AmountInput* chosenInput() const;
    [[nodiscard]] std::array<AmountInput*, 2> inputBets() const { return {inputTai.get(), inputXiu.get()}; }
    [[nodiscard]] std::array<Button*, 2> buttonBetTXs() const { return {buttonTai.get(), buttonXiu.get()}; }
    [[nodiscard]] std::array<CountLabel*, 2> _betSelf() const { return {selfTai.get(), selfXiu.get()}; }
    [[nodiscard]] std::array<Label*, 2> _betWorlds() const { return {worldTai.get(), worldXiu.get()}; }
    [[nodiscard]] std::array<Label*, 2> _quantityJoin() const { return {joinTai.get(), joinXiu.get()}; }

    std::int32_t chosenGate = -1;
    std::vector<Pos> betCaches;
    /// The own stakes the labels show or count towards, Tài first.
    std::array<std::int64_t, 2> ownStakes{};
    std::vector<Subscription> chipTaps;
};

} // namespace orvex
