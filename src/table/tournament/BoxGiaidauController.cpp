/*
 * Keeps an in-table panel in step with the tournament events and runs its countdown between them.
 * An event sets the markers, the texts and `currentTime` together; `update` then lowers
 * `currentTime` frame by frame and rewrites a single label, `timeLeft` or, at Poker, the label of
 * `tranphu`. Both paths ask `atPoker` anew, so the layout follows the session's game id. At Poker
 * `cacheInfo` also decides whether an event is news and which text ends the countdown.
 */
#include "table/tournament/BoxGiaidauController.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/ids/GameConfig.h"
#include "net/session/UserInfo.h"
#include "ui/widgets/NimoFrameCache.h"

#include <fmt/format.h>

#include <string>

namespace orvex {

ORVEX_TYPE(BoxGiaidauController, Component);

namespace {

/// "m:ss" for a count of whole seconds.
std::string minutesSeconds(std::int32_t seconds) {
    // Minutes are not split into hours: 65 reads "1:05" and 3700 reads "61:40".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

/// The label of a marker: on its node or below it.
Label* labelOf(const Ref<Node>& node) {
    if (!node)
        return nullptr;
    if (auto* own = node->get<Label>())
        return own;
    return node->getInChildren<Label>(true);
}

bool atPoker() {
    return UserInfo::Instance().GameId() == GameConfig::GAME_POKER;
}

} // namespace

void BoxGiaidauController::describe(Type<BoxGiaidauController>& type) {
    type.field("btnShow", &BoxGiaidauController::btnShow)
        .field("itemGameName", &BoxGiaidauController::itemGameName)
        .field("boxMove", &BoxGiaidauController::boxMove)
        .field("boxContent", &BoxGiaidauController::boxContent)
        .field("tranphu", &BoxGiaidauController::tranphu)
        .field("tranchinh", &BoxGiaidauController::tranchinh)
        .field("objectPlaying", &BoxGiaidauController::objectPlaying)
        .field("objectNotPlaying", &BoxGiaidauController::objectNotPlaying)
        .field("countMatch", &BoxGiaidauController::countMatch)
        .field("timeLeft", &BoxGiaidauController::timeLeft)
        .action("btnShowClick", &BoxGiaidauController::btnShowClick);
}

void BoxGiaidauController::onEnable() {
    NmEventManager::AddListener<InfoGiaiDau>(*this);
}

void BoxGiaidauController::onDisable() {
    NmEventManager::RemoveListener<InfoGiaiDau>(*this);
}

void BoxGiaidauController::OnNmEvent(const InfoGiaiDau& e) {
    if (atPoker()) {
        showPoker(e);
        return;
    }
    if (itemGameName)
        itemGameName->setFrameIndex(1, false);
    // One marker is on and the other off: match 4 of 4 is still a main match, match 5 of 4 an
    // extra one.
    setShown(tranphu, e.maxMatch < e.currentMatch);
    setShown(tranchinh, e.maxMatch >= e.currentMatch);
    currentTime = float(e.time);
    setShown(objectNotPlaying, !e.isPlaying);
    setShown(objectPlaying, e.isPlaying);
    setTextOf(countMatch.get(), fmt::format("{}/{}", e.currentMatch, e.maxMatch));
    setTextOf(timeLeft.get(), minutesSeconds(e.time));
}

void BoxGiaidauController::showPoker(const InfoGiaiDau& e) {
    if (itemGameName)
        itemGameName->setFrameIndex(0, false);
    setShown(objectNotPlaying, false);
    setShown(tranchinh, false);
    // A repeated event for the match on show stops here, before `currentTime` is touched, so it
    // cannot restart a countdown that is already running.
    if (e.currentMatch == cacheInfo.currentMatch)
        return;
    cacheInfo = e;
    currentTime = float(e.time);
    setShown(objectPlaying, true);
    setTextOf(labelOf(objectPlaying),
              e.nextBet > 0 ? uiText("tournament/next_bet", {StringUtils::convertMoneyAndAddDot(e.nextBet)})
                            : uiText("tournament/last_bet", {StringUtils::convertMoneyAndAddDot(e.currentBet)}));
    setTextOf(labelOf(tranphu), uiText("tournament/raise_after", {minutesSeconds(e.time)}));
    setShown(tranphu, true);
}

void BoxGiaidauController::update() {
    // The frame that crosses 0 still gets past this check and writes the closing text; the frames
    // after it return here until an event sets a new time.
    if (currentTime <= 0)
        return;
    currentTime -= frameClock().deltaTime;
    // Taken before the clamp below; the cast drops the fraction, so 59.4 shows as 59 and a small
    // overshoot such as -0.02 as 0.
    const auto whole = std::int32_t(currentTime);
    const bool ended = currentTime <= 0;
    if (ended)
        currentTime = 0;
    if (!atPoker()) {
        setTextOf(timeLeft.get(), minutesSeconds(whole));
        return;
    }
    if (!ended)
        setTextOf(labelOf(tranphu), uiText("tournament/raise_within", {minutesSeconds(whole)}));
    else
        setTextOf(labelOf(tranphu),
                  uiText(cacheInfo.nextBet > 0 ? "tournament/raise_next_match" : "tournament/last_match"));
}

} // namespace orvex
