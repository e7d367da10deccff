// What the type registry knows of SicboManager (the fields and actions that scene files name): apart from the
// rest of the overlay, so that each part compiles in a few seconds.
#include "games/mini/sicbo/SicboManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "games/mini/sicbo/BoxChiTietScripts.h"
#include "games/mini/sicbo/BoxSicboHistory.h"
#include "games/mini/sicbo/BoxSoiCauScirpts.h"
#include "games/mini/sicbo/SicboBetPanel.h"
#include "games/mini/sicbo/SicboBowl.h"
#include "games/mini/sicbo/SicboClock.h"
#include "games/mini/sicbo/SicboStrip.h"
#include "shell/widgets/CountLabel.h"
#include "ui/widgets/SpringBowl.h"

namespace orvex {

// Each entry ties a string to a member. Scene files use the string, so a C++ member can be renamed
// freely here, but changing the string breaks the scenes that name it; the two may differ, as
// "TypeSicbo" and `typeSicbo` do. `required()` belongs to the field just before it (`strip`,
// `betPanel`, `bowl` and `clock`), so an entry slipped in between would take the mark over. The
// other fields may be left unset, and code that uses them has to test them, as `toast` does with
// `boxToast` and `toastLabel`.
void SicboManager::describe(Type<SicboManager>& type) {
    type.field("TypeSicbo", &SicboManager::typeSicbo)
        .field("timeOpenSlow", &SicboManager::timeOpenSlow)
        .field("levelSubmit", &SicboManager::levelSubmit)
        .field("bingoLabel", &SicboManager::bingoLabel)
        .field("strip", &SicboManager::strip)
        .required()
        .field("boxChiTiet", &SicboManager::boxChiTiet)
        .field("boxDetailBingo", &SicboManager::boxDetailBingo)
        .field("trendBox", &SicboManager::trendBox)
        .field("betPanel", &SicboManager::betPanel)
        .required()
        .field("bowl", &SicboManager::bowl)
        .required()
        .field("clock", &SicboManager::clock)
        .required()
        .field("boxToast", &SicboManager::boxToast)
        .field("toastLabel", &SicboManager::toastLabel)
        .field("textResultWin", &SicboManager::textResultWin)
        .field("textResultLose", &SicboManager::textResultLose)
        .field("LbUserMoney", &SicboManager::LbUserMoney)
        .field("matchLabel", &SicboManager::matchLabel)
        .field("labelTotalResult", &SicboManager::labelTotalResult)
        .field("soundWin", &SicboManager::soundWin)
        .field("soundLose", &SicboManager::soundLose)
        .field("effectTai", &SicboManager::effectTai)
        .field("effectXiu", &SicboManager::effectXiu)
        .field("LbMd5Result", &SicboManager::LbMd5Result)
        .field("md5Bar", &SicboManager::md5Bar)
        .field("jackpotBar", &SicboManager::jackpotBar)
        .field("boxRules", &SicboManager::boxRules)
        .field("boxHistory", &SicboManager::boxHistory)
        .field("boxJackpots", &SicboManager::boxJackpots)
        .field("boxChat", &SicboManager::boxChat)
        .field("jackpotButton", &SicboManager::jackpotButton)
        .field("BoxTopSicbo1", &SicboManager::BoxTopSicbo1)
        .action("openRules", &SicboManager::openRules)
        .action("openHistory", &SicboManager::openHistory)
        .action("openJackpots", &SicboManager::openJackpots)
        .action("openTrends", &SicboManager::openTrends)
        .action("openChat", &SicboManager::openChat)
        .action("OnOpenBoxTopSicbo1", &SicboManager::OnOpenBoxTopSicbo1)
        .action("showGuide", &SicboManager::showGuide)
        .action("turnOpenSlow", &SicboManager::turnOpenSlow)
        .action("OnEnableBow", &SicboManager::OnEnableBow)
        .action("onResultState", &SicboManager::onResultState)
        .action("onResultStateOpenSlow", &SicboManager::onResultStateOpenSlow)
        .action("OnNeverChange", &SicboManager::OnNeverChange)
        .action("OnCopyMd5", &SicboManager::OnCopyMd5)
        .action("showBoxHistoryMatch", &SicboManager::showBoxHistoryMatch)
        .action("showBoxDetailBingo", &SicboManager::showBoxDetailBingo)
        .action("showBoxHistoryBet", &SicboManager::showBoxHistoryBet)
        .action("showBoxDetailBingoFromDetailBox", &SicboManager::showBoxDetailBingoFromDetailBox)
        .action("resetBegin", &SicboManager::resetBegin)
        .action("progressSetResult", &SicboManager::progressSetResult)
        .action("closeGame", &SicboManager::closeGame)
        .action("inputBet", &SicboManager::inputBet)
        .action("AllIn", &SicboManager::AllIn)
        .action("OnClickBtnOther", &SicboManager::OnClickBtnOther)
        .action("setBetInput", &SicboManager::setBetInput)
        .action("onValidateInput", &SicboManager::onValidateInput)
        .action("betYes", &SicboManager::betYes)
        .action("betCancel", &SicboManager::betCancel)
        .action("unActive", &SicboManager::unActive);
}
// Registers the type with `Component` as its base. The actions listed above are how scenes reach
// the bet panel: `inputBet` takes the gate's index, while `betYes`, `betCancel` and `unActive`
// take nothing. `loadChips`, `betIndex` and `sendBet` are not in the list, so a scene cannot name
// them; a new method meant for a scene button needs its own `action` entry.
ORVEX_TYPE(SicboManager, Component);

} // namespace orvex
