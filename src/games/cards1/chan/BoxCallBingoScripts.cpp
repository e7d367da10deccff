/*
 * Runs the box in which a player picks combinations and sends them as a call before a countdown
 * ends. Opening it empties both choice lists, takes the time from the table and fills the rows
 * with zero counts. A tap raises the row's count and passes its record on; `choose` then updates
 * the lists and the line of text. `progresOnCallBingo` sends both lists, which therefore have to
 * stay in step.
 */
#include "games/cards1/chan/BoxCallBingoScripts.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/Texts.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanMessages.h"
#include "net/connection/ConnectManager.h"
#include "shell/overlay/TopLayer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace orvex {
namespace {

// The countdown's green and red are the theme's gain and loss colours.
constexpr Color timeGreen{94 / 255.0f, 224 / 255.0f, 138 / 255.0f, 1};
constexpr Color timeRed{1, 107 / 255.0f, 107 / 255.0f, 1};

} // namespace

void BtnChooseBingoScr::describe(Type<BtnChooseBingoScr>& type) {
    type.field("LbName", &BtnChooseBingoScr::LbName)
        .required()
        .action("OnChangeStatus", &BtnChooseBingoScr::OnChangeStatus)
        .action("onResetItem", &BtnChooseBingoScr::onResetItem);
}
ORVEX_TYPE(BtnChooseBingoScr, RowItem);

void BtnChooseBingoScr::setInfo(chan::BtnChooseBingoInfo pInfo) {
    // The base call comes first, as the lines below read `_info`. Setting the role again clears
    // the tint that an earlier tap left on the row.
    BaseItem::setInfo(pInfo);
    LbName->setText(_info._text);
    LbName->setRole("dark");
}

void BtnChooseBingoScr::OnChangeStatus() {
    _info._nIsChoose = chan::nextChoice(_info._nBingoId, _info._nIsChoose);
    LbName->setRole(_info._nIsChoose > 0 ? "alert" : "dark");
    // The count appears only from two up: one choice shows the plain text, three show "3 " and the
    // text.
    LbName->setText(_info._nIsChoose > 1 ? fmt::format("{} {}", _info._nIsChoose, _info._text) : _info._text);
    // Comes after `_info` has changed, so the record that is passed on carries the new count.
    onExecute(0);
}

void BoxCallBingoScripts::describe(Type<BoxCallBingoScripts>& type) {
    type.field("LBTextBingo", &BoxCallBingoScripts::LBTextBingo)
        .field("LbTimeCall", &BoxCallBingoScripts::LbTimeCall)
        .field("LbHide", &BoxCallBingoScripts::LbHide)
        .field("BgBox", &BoxCallBingoScripts::BgBox)
        .field("TimeRun", &BoxCallBingoScripts::TimeRun)
        .action("onCall", &BoxCallBingoScripts::onCall)
        .action("progresOnCallBingo", &BoxCallBingoScripts::progresOnCallBingo)
        .action("OnHideBoxCall", &BoxCallBingoScripts::OnHideBoxCall);
}
ORVEX_TYPE(BoxCallBingoScripts, ListBox);

void BoxCallBingoScripts::onEnable() {
    BaseBox::onEnable();
    if (LBTextBingo)
        LBTextBingo->setText("");
    _listBingoId.clear();
    _listIntBingoId2.clear();
    const ChanManager* table = ChanManager::InstanceRaw().get();
    const auto record = table ? table->info() : nullptr;
    // Without a table or its record the time is 0, so `update` returns at once and the label stays
    // at "0 s".
    _nTimeCall = float(record ? record->_time : 0);
    // No whole second equals -1, so the first counting `update` writes the label.
    oldTimer = -1;
    if (LbTimeCall) {
        LbTimeCall->node().setActive(true);
        LbTimeCall->setText(fmt::format("{} s", std::int64_t(_nTimeCall)));
    }
    // The bar is full at 60 seconds: 45 seconds fill 0.75 of it, and 90 still show it full.
    if (TimeRun)
        TimeRun->setFillAmount(std::clamp(_nTimeCall / 60.0f, 0.0f, 1.0f));
    ShowListBingo();
}

void BoxCallBingoScripts::ShowListBingo() {
    std::vector<chan::BtnChooseBingoInfo> rows;
    for (std::int32_t id = 0; id < chan::combinationCount; ++id)
        rows.emplace_back(id, 0);
    executeInfos(std::move(rows));
}

void BoxCallBingoScripts::onCall(Ref<DataItem> record) {
    if (const auto* value = record ? record->as<chan::BtnChooseBingoInfo>() : nullptr)
        choose(*value);
}

void BoxCallBingoScripts::choose(const chan::BtnChooseBingoInfo& record) {
    const std::int32_t id = record._nBingoId;
    if (record._nIsChoose > 0) {
        // The two lists count differently. `_listBingoId` keeps one record per combination,
        // replaced at each tap and moved to the end, while `_listIntBingoId2` gains the id at each
        // tap. Three taps on id 4 leave one record with count 3 and the ids 4, 4, 4.
        std::erase_if(_listBingoId, [id](const auto& r) { return r._nBingoId == id; });
        _listBingoId.push_back(record);
        _listIntBingoId2.push_back(id);
    } else {
        std::erase_if(_listBingoId, [id](const auto& r) { return r._nBingoId == id; });
        // Removes each copy of the id, since the count has come back to 0.
        std::erase(_listIntBingoId2, id);
    }
    if (LBTextBingo)
        LBTextBingo->setText(chan::chosenLine(_listBingoId));
}

void BoxCallBingoScripts::progresOnCallBingo() {
    if (_listIntBingoId2.empty()) {
        if (TopLayer* top = TopLayer::InstanceRaw().get())
            top->showToast(uiText("chan/call_needs_combination"), 4);
        return;
    }
    ConnectManager::Instance().sendMess(
        ChanMessage::callBuzzingRequest(_listIntBingoId2, chan::callText(_listBingoId)));
    // The lists are not emptied here; `onEnable` does that at the next opening.
    node().setActive(false);
}

void BoxCallBingoScripts::OnHideBoxCall() {
    if (!BgBox)
        return;
    // The background's alpha is itself the toggle's state, so no separate flag has to be kept in
    // step with it.
    const bool opaque = BgBox->alpha() >= 1.0f;
    BgBox->setColor(Color{1, 1, 1, opaque ? 0.2f : 1.0f});
    if (LbHide)
        LbHide->setText(uiText(opaque ? "chan/call_hide" : "chan/call_show"));
}

void BoxCallBingoScripts::update() {
    if (_nTimeCall <= 0)
        return;
    // Stopping at exactly 0 lets the test at the end hide the label in this frame; from the next
    // one on, `update` returns early. The box itself stays open and nothing is sent.
    _nTimeCall = std::max(0.0f, _nTimeCall - frameClock().deltaTime);
    const Color tint = _nTimeCall > 10 ? timeGreen : timeRed;
    if (TimeRun) {
        TimeRun->setFillAmount(std::clamp(_nTimeCall / 60.0f, 0.0f, 1.0f));
        TimeRun->setColor(tint);
    }
    // Rounding up keeps 0 off the label until the time is over: 9.2 seconds count as 10. The
    // colour goes by the unrounded time, so 10.4 is still green and 10.0 is red.
    const auto whole = std::int32_t(std::ceil(_nTimeCall));
    if (LbTimeCall) {
        // The text is set only when the whole second changes, not in each frame.
        if (whole != oldTimer) {
            oldTimer = whole;
            LbTimeCall->setText(chan::twoDigits(whole % 60));
        }
        LbTimeCall->setRole(_nTimeCall > 10 ? "gain" : "loss");
        if (_nTimeCall <= 0)
            LbTimeCall->node().setActive(false);
    }
}

} // namespace orvex
