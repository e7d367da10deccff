/*
 * Drives the bowl and three dice through a round, as the table calls `betting`, `balancing` and
 * `result` in turn. `result` either reveals directly or leaves the player time to drag the bowl
 * first; a reveal that isn't stopped ends in `revealed`, which hands control back to the table
 * through `showDice`. `pendingReveal` holds the waiting or running reveal, so that a new round can
 * stop it. The faces come separately through `setFaces` and must be there before `showFaces` can
 * give a total.
 */
#include "games/mini/sicbo/SicboBowl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "games/mini/sicbo/SicboManager.h"
#include "ui/widgets/SpringBowl.h"

namespace orvex {
namespace {

/// Where the dice rest under the bowl.
constexpr Vec3 diceRest[3] = {{-53, 83, 0}, {-35, -23, 0}, {57, 45, 0}};

} // namespace

void SicboBowl::describe(Type<SicboBowl>& type) {
    type.field("btnNan", &SicboBowl::btnNan)
        .field("nanMark", &SicboBowl::nanMark)
        .field("_bowl", &SicboBowl::_bowl)
        .required()
        .field("dragBowl", &SicboBowl::dragBowl)
        .field("die1", &SicboBowl::die1)
        .field("die2", &SicboBowl::die2)
        .field("die3", &SicboBowl::die3)
        .field("dicePictures", &SicboBowl::dicePictures)
        .field("sourceShake", &SicboBowl::sourceShake)
        .action("turnOpenSlow", &SicboBowl::turnOpenSlow)
        .action("OnEnableBow", &SicboBowl::OnEnableBow)
        .action("onResultState", &SicboBowl::onResultState);
}
ORVEX_TYPE(SicboBowl, Component);

SicboManager* SicboBowl::table() const {
    return node().get<SicboManager>();
}

void SicboBowl::onDisable() {
    // The shake loops, so it would otherwise have no end once the component is disabled.
    if (sourceShake)
        sourceShake->stop();
}

void SicboBowl::turnOpenSlow() {
    // Only the flag and its mark change here; the drag collider follows at the next `result` or
    // `OnEnableBow`.
    isOpenSlow = !isOpenSlow;
    setShown(nanMark, isOpenSlow);
}

void SicboBowl::OnEnableBow() {
    _bowl->setEnabled(true);
    if (dragBowl)
        dragBowl->setEnabled(isOpenSlow);
}

void SicboBowl::setFaces(std::optional<sicbo::Dice> dice, bool paint) {
    // With no dice the old faces stay in `pointDice`, so this flag has to be checked before they
    // are read.
    haveDice = dice.has_value();
    if (!dice)
        return;
    pointDice = *dice;
    // Face 1 uses picture 0 and face 6 picture 5. A face of 0 becomes a huge index after the cast,
    // so the one size test rejects it as well as faces that are too high.
    if (paint)
        for (std::size_t i = 0; i < 3; ++i)
            if (_dices()[i] && std::size_t(pointDice[i] - 1) < dicePictures.size())
                _dices()[i]->setPicture(dicePictures[std::size_t(pointDice[i] - 1)]);
}

void SicboBowl::closeAll() {
    // Only the button is disabled; `isOpenSlow` stays set, so the player's choice carries over to
    // later rounds.
    if (btnNan)
        btnNan->setIsEnabled(false);
    if (sourceShake)
        sourceShake->stop();
    if (dragBowl)
        dragBowl->setEnabled(false);
}

void SicboBowl::betting() {
    Node& bowl = _bowl->node();
    // A reveal left from the last match would otherwise lift the bowl and call the table during
    // the new betting.
    stopRoutine(pendingReveal);
    // Hiding the dice also prepares the next throw, since `throwDice` spins only dice that were
    // inactive.
    for (Sprite* die : _dices())
        if (die)
            die->node().setActive(false);
    tweens().kill(bowl);
    _bowl->setEnabled(false);
    if (btnNan)
        btnNan->setIsEnabled(true);
    bowl.setActive(true);
    closeBowl();
}

void SicboBowl::balancing() {
    Node& bowl = _bowl->node();
    throwDice(true);
    tweens().kill(bowl);
    _bowl->snapBack();
    bowl.setActive(true);
    _bowl->setEnabled(false);
    if (Widget* look = bowl.get<Widget>()) {
        // The bowl drops over the tumbling dice: gone for a blink, then back on top of them.
        look->setAlpha(0.01f);
        // The bowl stays almost invisible for 0.7 s while the dice tumble, then fades in over 0.1
        // s. It moves to the last sibling place as the fade starts, so that it draws over the
        // dice.
        tweenTo([look] { return look->alpha(); }, [look](float a) { look->setAlpha(a); }, 1.0f, 0.1f)
            ->setDelay(0.7f)
            .setTarget(bowl)
            .onStart([&bowl] { bowl.setSiblingIndex(SIZE_MAX); })
            .onComplete([look] { look->setAlpha(1); });
    }
    if (sourceShake) {
        sourceShake->setLoop(true);
        sourceShake->play();
    }
}

void SicboBowl::result(bool md5, float slowSeconds, float secondsLeft) {
    Node& bowl = _bowl->node();
    throwDice(md5);
    if (md5) {
        _bowl->snapBack();
        bowl.setActive(true);
        if (Widget* look = bowl.get<Widget>())
            look->setAlpha(1);
    }
    _bowl->setEnabled(true);
    if (dragBowl)
        dragBowl->setEnabled(isOpenSlow);
    // With 5 s for the slow opening and 5.5 s left, 5 exceeds 4.5 and the bowl opens at once. With
    // 10 s left it lifts slowly if the switch is off; if it is on, the player gets 5 s to drag
    // before `revealLater` steps in.
    if (!isOpenSlow || slowSeconds > secondsLeft - 1) {
        reveal(slowSeconds >= secondsLeft - 1);
    } else {
        bowl.setSiblingIndex(SIZE_MAX);
        stopRoutine(pendingReveal);
        pendingReveal = startRoutine(revealLater(slowSeconds));
    }
}

void SicboBowl::closeBowl() {
    _bowl->closeOver(0.3f);
}

void SicboBowl::throwDice(bool spin) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (!_dices()[i])
            continue;
        Node& die = _dices()[i]->node();
        // Tweens from an earlier throw would keep moving the die after it is put back in place.
        tweens().kill(die);
        die.setLocalPosition(diceRest[i]);
        die.setLocalEulerAngles(Vec3(0));
        const bool mirrored = services().random.intIn(0, 2) == 0;
        die.setLocalScale(Vec3(mirrored ? -0.5f : 0.5f, 0.5f, 0.5f));
        // A die already in view is only set at rest, so a result that follows the balancing throw
        // doesn't tumble it again.
        if (die.activeSelf())
            continue;
        die.setActive(true);
        if (!spin)
            continue;
        tweenTo([&die] { return die.localEulerAngles().z; },
                [&die](float z) { die.setLocalEulerAngles(Vec3(0, 0, z)); }, -1080.0f, 1)
            ->from(0)
            .setTarget(die);
        // Three hops that shrink as the die settles.
        auto hops = tweens().sequence();
        // The hops get shorter in time, not in height. Up and down take 2 x (0.2 + 0.15 + 0.15) =
        // 1 s, as long as the three full turns of the spin, and the +100 and -100 moves cancel
        // out, so the die ends where it started.
        const float lengths[] = {0.2f, 0.15f, 0.15f};
        for (const float length : lengths) {
            for (const float dy : {100.0f, -100.0f}) {
                auto hop = tweenTo([&die] { return die.localPosition(); },
                                   [&die](Vec3 at) { die.setLocalPosition(at); }, Vec3(0, dy, 0), length);
                hop->setRelative();
                hops->append(hop);
            }
        }
        hops->setTarget(die);
    }
}

void SicboBowl::reveal(bool immediately) {
    stopRoutine(pendingReveal);
    _bowl->mPressed = false;
    Node& bowl = _bowl->node();
    // A bowl that is hidden or already moved off its place has nothing left to lift, so the result
    // follows without the slow animation.
    if (!_bowl->atRest() || immediately || !bowl.activeSelf()) {
        bowl.setActive(false);
        revealed();
        return;
    }
    pendingReveal = startRoutine(revealSlowly());
}

Routine SicboBowl::revealLater(float delay) {
    co_await seconds(delay);
    reveal(false);
}

Routine SicboBowl::revealSlowly() {
    Node& bowl = _bowl->node();
    Widget* look = bowl.get<Widget>();
    // The bowl waits 1.5 s, slides 400 to the right in 0.3 s, starts to fade at 2 s, and the table
    // is told at 2.5 s. It stays moved and transparent afterwards; `balancing` snaps it back and
    // restores its alpha.
    co_await seconds(1.5f);
    tweenTo([&bowl] { return bowl.localPosition(); }, [&bowl](Vec3 at) { bowl.setLocalPosition(at); }, Vec3(400, 0, 0),
            0.3f)
        ->setRelative()
        .setTarget(bowl);
    co_await seconds(0.5f);
    if (look)
        tweenTo([look] { return look->alpha(); }, [look](float a) { look->setAlpha(a); }, 0.0f, 0.25f)->setTarget(bowl);
    co_await seconds(0.5f);
    revealed();
}

void SicboBowl::revealed() {
    if (SicboManager* owner = table())
        owner->showDice();
}

std::optional<std::int32_t> SicboBowl::showFaces() {
    // Without known faces the dice are left untouched and the caller gets no total, rather than
    // one from an earlier match.
    if (!haveDice)
        return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i)
        if (_dices()[i] && std::size_t(pointDice[i] - 1) < dicePictures.size()) {
            _dices()[i]->setPicture(dicePictures[std::size_t(pointDice[i] - 1)]);
            _dices()[i]->node().setActive(true);
        }
    return sicbo::totalOf(pointDice);
}

void SicboBowl::restDice() {
    for (std::size_t i = 0; i < 3; ++i)
        if (_dices()[i]) {
            // Killed first, or a hop still running would carry the die away from its rest position
            // again.
            tweens().kill(_dices()[i]->node());
            _dices()[i]->node().setLocalPosition(diceRest[i]);
            _dices()[i]->node().setLocalEulerAngles(Vec3(0));
        }
}

} // namespace orvex
