/*
 * Fills a seat's widgets from a player record and runs its two timed effects, the chat bubble and
 * the turn ring. setRecord is the entry: it stores the shared record, switches between the empty
 * and filled layers and passes the flags through the same setters that later updates use. Those
 * setters write to the record as well as to the widgets, so other holders of the record see the
 * change. Each effect keeps one routine handle, which is stopped before a new run starts.
 */
#include "table/seats/SeatView.h"

#include "table/manager/TableCore.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/StringUtils.h"
#include "ui/sound/SoundEffects.h"

namespace orvex {
namespace {

/// The bytes of the first `units` UTF-16 units of a UTF-8 text, and whether anything is left after them.
std::size_t cutAtUnits(const std::string& text, std::size_t units, bool& more) {
    // Walks the text by lead byte. A four-byte character counts as two units, as it would in
    // UTF-16, and a byte that starts no sequence counts as one, so the loop moves on with
    // malformed text too.
    std::size_t at = 0;
    std::size_t counted = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t bytes = lead < 0x80           ? 1
                                  : (lead >> 5) == 0x6  ? 2
                                  : (lead >> 4) == 0xE  ? 3
                                  : (lead >> 3) == 0x1E ? 4
                                                        : 1;
        const std::size_t width = bytes == 4 ? 2 : 1;
        // The stop comes before the character is counted, so a cut never splits one: with one unit
        // left, a four-byte character stays out whole.
        if (counted + width > units)
            break;
        counted += width;
        // A sequence broken off at the end of the text must not carry the offset past it.
        at = std::min(text.size(), at + bytes);
    }
    more = at < text.size();
    return at;
}

} // namespace

void SeatView::describe(Type<SeatView>& type) {
    type.field("ava", &SeatView::ava)
        .field("_emptyLayer", &SeatView::_emptyLayer)
        .field("_filledLayer", &SeatView::_filledLayer)
        .field("_labelName", &SeatView::_labelName)
        .field("_labelMoney", &SeatView::_labelMoney)
        .field("_readyIcon", &SeatView::_readyIcon)
        .field("hostIcon", &SeatView::hostIcon)
        .field("dialogChat", &SeatView::dialogChat)
        .field("labelWinFinal", &SeatView::labelWinFinal)
        .field("labelLoseFinal", &SeatView::labelLoseFinal)
        .field("timerRing", &SeatView::timerRing)
        .field("audioReady", &SeatView::audioReady)
        .field("chatSeconds", &SeatView::chatSeconds)
        .field("currentPos", &SeatView::currentPos)
        .action("showBoxInfo", &SeatView::showBoxInfo);
}

std::string SeatView::shortName(const std::string& name) {
    bool longer = false;
    // This call only asks whether anything follows 10 units. "Alexandria" has exactly 10 and stays
    // whole; one more letter turns it into "Alexandri...".
    cutAtUnits(name, 10, longer);
    if (!longer)
        return name;
    const std::size_t nine = cutAtUnits(name, 9, longer);
    return name.substr(0, nine) + "...";
}

void SeatView::setRecord(std::shared_ptr<UserGameInfo> record) {
    _record = std::move(record);
    if (!_record) {
        if (auto* own = node().get<Widget>())
            own->setAlpha(1);
        setShown(_emptyLayer, true);
        setShown(_filledLayer, false);
        // The turn ring must not run on over a seat whose player has gone.
        finishTimer();
        return;
    }
    setIsInGame(_record->isInGame);
    if (_labelName)
        _labelName->setText(shortName(_record->fullName));
    if (_labelMoney)
        _labelMoney->setText(StringUtils::addDotMoney(_record->money));
    setShown(_emptyLayer, false);
    setShown(_filledLayer, true);
    if (ava) {
        const std::string picture = "ava/" + std::to_string(_record->avaID);
        if (pictures().find(picture))
            ava->setPicture(picture);
    }
    // The record already holds this value, so setIsReady sees no change from off to on and stays
    // silent.
    setIsReady(_record->isReady);
}

void SeatView::setIsReady(bool value) {
    if (_record) {
        // The old flag has to be compared before it is overwritten below, or the change could not
        // be seen.
        if (value && !_record->isReady && !audioReady.empty())
            if (SoundEffects* sounds = soundEffects())
                sounds->playOnce(audioReady);
        _record->isReady = value;
    }
    setShown(_readyIcon, value);
}

void SeatView::setIsInGame(bool value) {
    if (_record)
        _record->isInGame = value;
}

void SeatView::setMoney(std::int64_t value) {
    if (!_record)
        return;
    _record->money = value;
    if (_labelMoney)
        _labelMoney->setText(StringUtils::addDotMoney(value));
}

void SeatView::refreshNewMatch() {
    if (labelWinFinal)
        labelWinFinal->node().setActive(false);
    if (labelLoseFinal)
        labelLoseFinal->node().setActive(false);
}

void SeatView::showChatContent(const std::string& text) {
    if (text.empty() || !dialogChat)
        return;
    // Switching off first makes the node activate anew even when the bubble is still up.
    dialogChat->setActive(false);
    dialogChat->setActive(true);
    if (Label* label = dialogChat->getInChildren<Label>(true))
        label->setText(text);
    // An earlier hide would otherwise close the new text too soon: with 5 seconds, a line shown 3
    // seconds after another would vanish after 2.
    chatShown.stop();
    chatShown = startRoutine(hideChat());
}

Routine SeatView::hideChat() {
    co_await seconds(chatSeconds);
    if (dialogChat)
        dialogChat->setActive(false);
}

void SeatView::startTimer(float seconds) {
    // A negative time counts as 0, and then no routine starts, so runRing never divides by a zero
    // length.
    ringLength = std::max(seconds, 0.0f);
    ringLeft = ringLength;
    ringRunning = ringLength > 0;
    if (timerRing) {
        timerRing->node().setActive(ringRunning);
        timerRing->setFillAmount(1);
    }
    ringTicks.stop();
    if (ringRunning)
        ringTicks = startRoutine(runRing());
}

void SeatView::finishTimer() {
    ringRunning = false;
    ringTicks.stop();
    if (timerRing)
        timerRing->node().setActive(false);
}

Routine SeatView::runRing() {
    while (ringLeft > 0) {
        co_await nextFrame();
        // The last frame can take the time below 0, hence the clamp in the fill. With 10 seconds
        // in all and 2.5 left, the ring is a quarter full.
        ringLeft -= frameClock().deltaTime;
        if (timerRing)
            timerRing->setFillAmount(std::max(ringLeft, 0.0f) / ringLength);
    }
    finishTimer();
}

void SeatView::setTable(TableCore* owner) {
    table = owner;
}

void SeatView::showBoxInfo() {
    if (_record && table)
        table->onShowThrowItem(*_record, table->hostRights(), node());
}

ORVEX_TYPE(SeatView, Component);

} // namespace orvex
