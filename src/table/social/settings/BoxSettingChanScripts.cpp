/*
 * Holds a working copy of the table's settings, edits it from the widgets and sends it in one go.
 * The OnSetInfo methods load the copy and bring the widgets in line with it; the click and slider
 * handlers change the copy without sending; OnSentSetting builds the request from it and closes
 * the box. The session's game id decides both which controls are enabled and which fields are
 * sent, so OnCheckShowBtn and ProgressChangeSetting have to be changed together when a game gains
 * a setting.
 */
#include "table/social/settings/BoxSettingChanScripts.h"

#include "engine/core/Node.h"
#include "engine/input/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/GameConfig.h"
#include "net/ids/TableMessages.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/UIElement.h"
#include "ui/widgets/UINimoText.h"

#include <cmath>

namespace orvex {
namespace {

void enable(const Ref<Button>& button, bool on) {
    if (button)
        button->setIsEnabled(on);
}
// Chắn's own fields of the settings request.
constexpr FieldTag chickenTag = FieldTag::at(128);
constexpr FieldTag modeTag = FieldTag::at(129);
constexpr FieldTag turnTag = FieldTag::at(130);
// Shares position 128 with chickenTag. The two never meet in one request, because
// ProgressChangeSetting fills in either Chắn's fields or Mậu binh's.
constexpr FieldTag roundTag = FieldTag::at(128);

} // namespace

void BoxSettingChanScripts::describe(Type<BoxSettingChanScripts>& type) {
    type.field("_nTimeMin", &BoxSettingChanScripts::_nTimeMin)
        .field("TabGuide", &BoxSettingChanScripts::TabGuide)
        .field("checkChicken", &BoxSettingChanScripts::checkChicken)
        .field("boxAskJoin", &BoxSettingChanScripts::boxAskJoin)
        .field("boxTimeBinh", &BoxSettingChanScripts::boxTimeBinh)
        .field("CheckAskJoin", &BoxSettingChanScripts::CheckAskJoin)
        .field("lbTime", &BoxSettingChanScripts::lbTime)
        .field("slide", &BoxSettingChanScripts::slide)
        .field("BtnOk", &BoxSettingChanScripts::BtnOk)
        .field("BtnChicken", &BoxSettingChanScripts::BtnChicken)
        .field("BtnChooseType0", &BoxSettingChanScripts::BtnChooseType0)
        .field("BtnChooseType1", &BoxSettingChanScripts::BtnChooseType1)
        .field("BtnChooseType2", &BoxSettingChanScripts::BtnChooseType2)
        .field("BtnAskJoin", &BoxSettingChanScripts::BtnAskJoin)
        .field("StartDefineMsg", &BoxSettingChanScripts::StartDefineMsg)
        .action("OnSetAskJoin", &BoxSettingChanScripts::OnSetAskJoin)
        .action("OnSetChicken", &BoxSettingChanScripts::OnSetChicken)
        .action("OnChangeType", &BoxSettingChanScripts::OnChangeType)
        .action("OnChangeTimeMb", &BoxSettingChanScripts::OnChangeTimeMb)
        .action("updateTimeLine", &BoxSettingChanScripts::updateTimeLine)
        .action("OnSentSetting", &BoxSettingChanScripts::OnSentSetting)
        .action("close", &BoxSettingChanScripts::close);
}
ORVEX_TYPE(BoxSettingChanScripts, Component);

void BoxSettingChanScripts::onEnable() {
    if (Widget* widget = node().get<Widget>()) {
        // The height is 400 with neither optional row, 500 with one and 600 with both. It is
        // computed only here, so the rows have to be switched before the box is enabled; the width
        // is kept.
        float height = 400;
        if (boxAskJoin && boxAskJoin->activeSelf())
            height += 100;
        if (boxTimeBinh && boxTimeBinh->activeSelf())
            height += 100;
        widget->setSize(Vec2(widget->size().x, height));
    }
}

void BoxSettingChanScripts::OnCheckShowBtn(bool isKey, bool isWaitStart) {
    const std::int64_t game = UserInfo::Instance().GameId();
    const bool allowed =
        game == GameConfig::GAME_CHAN || game == GameConfig::GAME_MAUBINH || game == GameConfig::GAME_SAM
            ? isKey && isWaitStart
            : isKey;
    enable(BtnOk, allowed);
    enable(BtnAskJoin, allowed);
    // The three choice buttons matter only in the games with a three-way choice, the win mode or
    // the time per round; elsewhere they are disabled even for the host.
    const bool modes = game == GameConfig::GAME_CHAN || game == GameConfig::GAME_MAUBINH;
    enable(BtnChooseType0, modes && allowed);
    enable(BtnChooseType1, modes && allowed);
    enable(BtnChooseType2, modes && allowed);
    enable(BtnChicken, game == GameConfig::GAME_CHAN && allowed);
    // A disabled collider lets the pointer through the slider.
    if (slide)
        if (Collider* track = slide->node().get<Collider>())
            track->setEnabled(game == GameConfig::GAME_CHAN && allowed);
}

void BoxSettingChanScripts::OnSetInfoBase(InfoSettingBase info) {
    _isAskToGame = info._isAskToGame;
    setShown(CheckAskJoin, _isAskToGame == 1);
}

void BoxSettingChanScripts::OnSetInfoChan(InfoSettingChan info) {
    _nTimeChan = info.nTime;
    _nType = info.nType;
    _nChicken = info.nChicken;
    // In 64 bits: a time from the wire may be any 32-bit value.
    _nTimeProgress = float(std::int64_t(info.nTime) - _nTimeMin);
    if (TabGuide)
        TabGuide->changeTab(_nType);
    showTime();
    setShown(checkChicken, _nChicken == 1);
    // With a shortest turn of 15, a time of 20 gives a progress of 5 and a slider value of 5 / 15,
    // about 0.33.
    if (slide)
        slide->setValueSilently(_nTimeProgress / timeRange);
}

void BoxSettingChanScripts::OnSetInfoMb(InfoSettingMb info) {
    _nTimeMb = info._nTimeMb;
    // 30 picks tab 0, 45 tab 1 and anything else tab 2. _nTimeMb keeps the received number, so
    // pressing OK without a new choice sends it back unchanged.
    if (TabGuide)
        TabGuide->changeTab(_nTimeMb == 30 ? 0 : _nTimeMb == 45 ? 1 : 2);
}

void BoxSettingChanScripts::OnSetAskJoin() {
    // 0 becomes 1 and any other value becomes 0, so a tap also brings an unexpected number from
    // the server back to one of the two states.
    _isAskToGame = _isAskToGame == 0 ? 1 : 0;
    setShown(CheckAskJoin, _isAskToGame == 1);
}

void BoxSettingChanScripts::OnSetChicken() {
    _nChicken = _nChicken == 0 ? 1 : 0;
    setShown(checkChicken, _nChicken == 1);
}

void BoxSettingChanScripts::OnChangeType(std::int32_t type) {
    _nType = type;
}

void BoxSettingChanScripts::OnChangeTimeMb(std::int32_t seconds) {
    _nTimeMb = seconds;
}

void BoxSettingChanScripts::updateTimeLine() {
    if (!slide)
        return;
    _nTimeProgress = slide->value() * timeRange;
    slide->setValueSilently(_nTimeProgress / timeRange);
    // A slider at 0.5 gives a progress of 7.5, cut to 7, so with a shortest turn of 15 the time is
    // 22 seconds. The fraction stays in _nTimeProgress, so the handle is not snapped to whole
    // seconds.
    _nTimeChan = _nTimeMin + std::int32_t(std::trunc(_nTimeProgress));
    showTime();
}

void BoxSettingChanScripts::showTime() {
    if (lbTime)
        lbTime->setParrameter(std::int64_t(_nTimeChan));
}

void BoxSettingChanScripts::OnSentSetting() {
    ProgressChangeSetting();
}

void BoxSettingChanScripts::ProgressChangeSetting() {
    const auto type = std::uint16_t(StartDefineMsg + GameBaseMsg::CHANGE_SETTING_REQ);
    const std::int64_t game = UserInfo::Instance().GameId();
    KxMessagePtr ask;
    // The branch decides what the server receives: four fields for Chắn, two for Mậu binh, and the
    // ask-to-join flag alone for other games, whatever the remaining members hold.
    if (game == GameConfig::GAME_CHAN)
        ask = request(type, {{mChangeSettingBaseREQ::TAG_ASK_TO_GAME, _isAskToGame},
                             {chickenTag, _nChicken},
                             {modeTag, _nType},
                             {turnTag, _nTimeChan}});
    else if (game == GameConfig::GAME_MAUBINH)
        ask = request(type, {{mChangeSettingBaseREQ::TAG_ASK_TO_GAME, _isAskToGame}, {roundTag, _nTimeMb}});
    else
        ask = request(type, {{mChangeSettingBaseREQ::TAG_ASK_TO_GAME, _isAskToGame}});
    ConnectManager::Instance().sendMess(std::move(ask));
    // The box closes right after the send, without waiting for an answer.
    close();
}

void BoxSettingChanScripts::close() {
    if (auto* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

} // namespace orvex
