/*
 * Fills the result box from the end notice and slides it into view after a delay. `OnShowBox`
 * clears the labels, turns the called ids into text, picks one of two call labels by the points,
 * writes a line per player and then parks the box low and starts `slideIn`. The `sliding` handle
 * ties showing and closing together: each of them stops a slide that is still pending. Names are
 * looked up through the `ChanManager`, so the box can be filled without a table, with user names
 * in their place.
 */
#include "games/cards1/chan/ShowResultScripts.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/ValueActions.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ChanRules.h"
#include "net/message/Cells.h"
#include "ui/sound/PlayAudioByString.h"

#include <fmt/format.h>

namespace orvex {

void ShowResultScripts::describe(Type<ShowResultScripts>& type) {
    type.field("_lstPlayer", &ShowResultScripts::_lstPlayer)
        .field("TextBingo1", &ShowResultScripts::TextBingo1)
        .field("TextBingo2", &ShowResultScripts::TextBingo2)
        .field("LbPlayerCall", &ShowResultScripts::LbPlayerCall)
        .field("BgBox", &ShowResultScripts::BgBox)
        .action("OnCloseBox", &ShowResultScripts::OnCloseBox);
}
ORVEX_TYPE(ShowResultScripts, Component);

void ShowResultScripts::OnShowBox(const KxMessage& message) {
    using F = ChanMessage::mEndGameNTF;
    node().setActive(true);
    // Emptied first because the notice may fill fewer labels than the last one did, and old rows
    // would stay on show.
    for (const Ref<Label>& label : {TextBingo1, TextBingo2, LbPlayerCall})
        if (label)
            label->setText("");
    for (const Ref<Label>& label : _lstPlayer)
        if (label)
            label->setText("");

    std::vector<std::int32_t> ids;
    if (const auto list = cells::vector(message.getAt(F::TAG_LIST_BUZZ)))
        for (const auto& [index, value] : list->vector())
            ids.push_back(std::int32_t(cells::number(value)));
    const std::string text = chan::callText(chan::countChoices(ids));
    const std::int64_t points = cells::number(message.getAt(F::TAG_BUZZ_POINT));
    // Points from 0 to 10 show `TextBingo1`, and 11 or more show `TextBingo2`. A negative total
    // such as -4 shows neither, and the announcer stays silent too, though the call is still
    // written in `LbPlayerCall`.
    const bool big = points > 10;
    for (const Ref<Label>& label : {TextBingo1, TextBingo2})
        if (label) {
            label->setText(text);
            // Both labels get the text and grow from nothing, whichever of them is made visible
            // below.
            label->node().setLocalScale(0.0f);
            auto grow = NimoScale::to(Vec3(1), 0.4f, true);
            RootMotionController::runAction(&label->node(), {grow});
        }
    if (TextBingo1)
        TextBingo1->node().setActive(!big && points >= 0);
    if (TextBingo2)
        TextBingo2->node().setActive(big);

    ChanManager* table = ChanManager::InstanceRaw().get();
    const auto record = table ? table->info() : nullptr;
    // Every name comes from the seats; a player no longer seated shows the user name.
    auto nameOf = [&](const std::string& user) {
        const ChanAvatar* place = table ? table->seatOf(user) : nullptr;
        return place && place->record() ? place->record()->fullName : user;
    };
    if (LbPlayerCall) {
        // The player who holds the turn in the record is taken as the caller. Without a record the
        // name is empty.
        std::string line = uiText(
            "chan/called", {nameOf(record ? record->UserTurning() : std::string()), text, std::to_string(points)});
        if (const std::string note = cells::text(message.getAt(F::TAG_WANTED_NOTE)); !note.empty())
            line += fmt::format("\n [F80000]{}[-]", note);
        LbPlayerCall->setText(line);
    }
    if (points >= 0)
        if (PlayAudioByString* announcer = PlayAudioByString::InstanceRaw().get())
            announcer->playAudio(text);

    if (const auto rows = cells::table(message.getAt(F::TAG_LIST_PURCHASE)))
        for (std::uint32_t i = 0; i < rows->getRowCount() && i < _lstPlayer.size(); ++i)
            if (const Ref<Label>& label = _lstPlayer[i]) {
                const std::int64_t amount = cells::number(*rows, i, 1);
                // The plus is added by hand, for a change of zero as well; a negative amount gets
                // no sign here.
                label->setText(fmt::format("{}: {}{}", nameOf(cells::text(*rows, i, 0)), amount >= 0 ? "+" : "",
                                           StringUtils::addDotMoney(amount)));
            }
    if (BgBox) {
        // Put back to the starting point on each opening, since an earlier slide leaves the box at
        // its raised place. The old routine is stopped so that two slides can't overlap.
        BgBox->setLocalPosition(Vec3(0, -700, 0));
        sliding.stop();
        sliding = startRoutine(slideIn());
    }
}

Routine ShowResultScripts::slideIn() {
    co_await seconds(2.0f);
    // Checked again after the wait, as the reference may have been emptied in the meantime.
    if (BgBox) {
        auto rise = NimoMove::to(Vec3(0, -160, 0), 0.4f, true);
        RootMotionController::runAction(BgBox.get(), {rise});
    }
}

void ShowResultScripts::OnCloseBox() {
    // Without this, a box closed during the two-second pause would still get its slide.
    sliding.stop();
    node().setActive(false);
}

} // namespace orvex
