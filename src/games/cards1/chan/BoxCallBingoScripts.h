#pragma once
/// The call box: after the own player's Ù stands, the player picks the combinations (cước) the winning hand holds
/// from the 23 rows, sees them as a line, watches the countdown, and sends the call. Lèo, Tôm, Chíu and Bòn may be
/// chosen up to four times and Thiên khai five; a row's tap counts up and comes back to 0. The box keeps nothing
/// from one opening to the next. Main thread.

#include "games/cards1/chan/ChanRules.h"
#include "lists/BaseBox.h"

#include <cstdint>
#include <vector>

namespace orvex {

class Label;
class Sprite;
template <class>
class Type;

/// One combination's row.
class BtnChooseBingoScr : public BaseItem<chan::BtnChooseBingoInfo> {
public:
    static void describe(Type<BtnChooseBingoScr>& type);

    void setInfo(chan::BtnChooseBingoInfo pInfo) override;
    /// The row's tap: one more choice (or back to none), then the record goes to the box.
    void OnChangeStatus();
    /// A row keeps nothing to reset.
    void onResetItem() {}

    Ref<Label> LbName;
};

class BoxCallBingoScripts : public BaseBox<BoxCallBingoScripts, BtnChooseBingoScr, chan::BtnChooseBingoInfo> {
public:
    static void describe(Type<BoxCallBingoScripts>& type);

    /// A row's record after its tap.
    void onCall(Ref<DataItem> record);
    void choose(const chan::BtnChooseBingoInfo& record);
    /// The call button: refused without a choice; otherwise sends every choice and the call text, and hides.
    void progresOnCallBingo();
    /// The fade toggle.
    void OnHideBoxCall();

    [[nodiscard]] const std::vector<std::int32_t>& choices() const { return _listIntBingoId2; }
    [[nodiscard]] float secondsLeft() const { return _nTimeCall; }

    Ref<Label> LBTextBingo;
    Ref<Label> LbTimeCall;
    Ref<Label> LbHide;
    Ref<Sprite> BgBox;
    Ref<Sprite> TimeRun;

protected:
    void onEnable() override;
    void update() override;

private:
    void ShowListBingo();

    std::vector<chan::BtnChooseBingoInfo> _listBingoId;
    std::vector<std::int32_t> _listIntBingoId2;
    float _nTimeCall = 0;
    std::int32_t oldTimer = -1;
};

} // namespace orvex
