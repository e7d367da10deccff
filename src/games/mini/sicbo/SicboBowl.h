#pragma once
/// The dice under the bowl of a Sicbo table: the bowl closed while the table bets, the dice thrown under it as the
/// betting closes, and the reveal of the result: at once, after a slow lift of the bowl, or by the player's own
/// hand when the slow-open switch ("NẶN") is on. It sits on the table's node beside its `SicboManager`, which tells
/// it each state and presents the result once the dice are seen (`SicboManager::showDice`); the table's names for
/// the bowl's controls forward here. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "games/mini/sicbo/SicboRules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class AudioSource;
class Button;
class Collider;
class SicboManager;
class SpringBowl;
class Sprite;
template <class>
class Type;

class SicboBowl : public Component {
public:
    static void describe(Type<SicboBowl>& type);

    // --- Controls ---

    /// The slow-open switch: the player lifts the bowl by hand.
    void turnOpenSlow();
    /// Lets the bowl be dragged, by hand only with the slow-open switch on.
    void OnEnableBow();
    /// Lifts the bowl now (its drag past its range, too).
    void onResultState() { reveal(false); }

    // --- What the table tells the bowl ---

    /// The faces of the match being revealed, or none; `paint` puts them on the dice at once.
    void setFaces(std::optional<sicbo::Dice> dice, bool paint);
    [[nodiscard]] std::optional<sicbo::Dice> faces() const {
        return haveDice ? std::optional(pointDice) : std::nullopt;
    }
    /// Any change of state: the slow-open switch and the drag are shut and the shake stops.
    void closeAll();
    /// Betting: the dice hidden under the bowl, which closes.
    void betting();
    /// Balancing: the dice tumble and the bowl drops over them, shaking.
    void balancing();
    /// The result: the dice in place, then the reveal, at once when `secondsLeft` leaves no time for a slow one, or
    /// after `slowSeconds` when the player opens it by hand. The MD5 table throws them here, in sight.
    void result(bool md5, float slowSeconds, float secondsLeft);
    /// The bowl lifts (slowly unless `immediately`, or when it was moved off its place already) and the table shows
    /// the result.
    void reveal(bool immediately);
    /// The dice show their faces; gives their total when the faces are known.
    std::optional<std::int32_t> showFaces();
    /// The dice back at rest under the bowl.
    void restDice();

    Ref<Button> btnNan;
    /// Lit while the slow-open switch is on.
    Ref<Node> nanMark;
    Ref<SpringBowl> _bowl;
    Ref<Collider> dragBowl;
    Ref<Sprite> die1, die2, die3;
    /// The pictures of the faces 1 to 6.
    std::vector<std::string> dicePictures;
    /// The looping shake while the table balances.
    Ref<AudioSource> sourceShake;

protected:
    void onDisable() override;

private:
    [[nodiscard]] SicboManager* table() const;
    [[nodiscard]] std::array<Sprite*, 3> _dices() const { return {die1.get(), die2.get(), die3.get()}; }
    void closeBowl();
    void throwDice(bool spin);
    Routine revealLater(float delay);
    Routine revealSlowly();
    /// The result is shown: the table presents it.
    void revealed();

    sicbo::Dice pointDice{};
    bool haveDice = false;
    bool isOpenSlow = false;
    RoutineHandle pendingReveal;
};

} // namespace orvex
