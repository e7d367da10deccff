#pragma once
/// The table settings box: the host of a table waiting for its match changes the table's rules and sends them in
/// one request. Every table has asking to join; Chắn tables add the chicken switch, the win mode and the time per
/// turn, Mậu binh tables the time per round. The box starts from the table manager's values at every opening;
/// changes stay in the box until OK sends them. Main thread.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>

namespace orvex {

class Button;
class Node;
class NimoGroupTabWidget;
class Slider;
class UINimoText;

/// The ask-to-join setting as the server last sent it (1: newcomers need the host's approval).
struct InfoSettingBase {
    InfoSettingBase() = default;
    explicit InfoSettingBase(std::int32_t isAskToGame) : _isAskToGame(isAskToGame) {}
    std::int32_t _isAskToGame = 0;
};

/// Chắn's settings.
struct InfoSettingChan {
    InfoSettingChan() = default;
    InfoSettingChan(std::int32_t chicken, std::int32_t type, std::int32_t time)
        : nTime(time), nType(type), nChicken(chicken) {}
    /// Seconds per turn.
    std::int32_t nTime = 0;
    /// The win mode: 0 "Ù Suông", 1 "Ù 3 Điểm", 2 "Ù 4 Điểm".
    std::int32_t nType = 0;
    std::int32_t nChicken = 0;
};

/// Mậu binh's seconds per round.
struct InfoSettingMb {
    InfoSettingMb() = default;
    explicit InfoSettingMb(std::int32_t value) : _nTimeMb(value) {}
    std::int32_t _nTimeMb = 0;
};

class BoxSettingChanScripts : public Component {
public:
    static void describe(Type<BoxSettingChanScripts>& type);

    /// The slider's range above the shortest turn.
    static constexpr float timeRange = 15;

    /// Enables the controls for the host (`isKey`) of a table waiting for its match (`isWaitStart`); at the
    /// games without a match-time rule, for the host alone.
    void OnCheckShowBtn(bool isKey, bool isWaitStart);
    void OnSetInfoBase(InfoSettingBase info);
    void OnSetInfoChan(InfoSettingChan info);
    void OnSetInfoMb(InfoSettingMb info);

    void OnSetAskJoin();
    void OnSetChicken();
    void OnChangeType(std::int32_t type);
    void OnChangeTimeMb(std::int32_t seconds);
    /// The slider moved.
    void updateTimeLine();
    /// OK: sends the settings and closes the box.
    void OnSentSetting();
    void close();

    [[nodiscard]] std::int32_t AskToGame() const { return _isAskToGame; }
    [[nodiscard]] std::int32_t TimeChan() const { return _nTimeChan; }

    std::int32_t _nTimeMin = 15;
    std::int32_t _nTimeChan = 0;
    std::int32_t _nType = 0;
    std::int32_t _nChicken = 0;
    std::int32_t _nTimeMb = 0;
    std::int32_t _isAskToGame = 0;
    float _nTimeProgress = 0;

    Ref<NimoGroupTabWidget> TabGuide;
    Ref<Node> checkChicken;
    Ref<Node> boxAskJoin;
    Ref<Node> boxTimeBinh;
    Ref<Node> CheckAskJoin;
    /// Its wording holds the seconds as {0}.
    Ref<UINimoText> lbTime;
    Ref<Slider> slide;
    Ref<Button> BtnOk;
    Ref<Button> BtnChicken;
    Ref<Button> BtnChooseType0;
    Ref<Button> BtnChooseType1;
    Ref<Button> BtnChooseType2;
    Ref<Button> BtnAskJoin;
    std::int32_t StartDefineMsg = 0;

protected:
    void onEnable() override;

private:
    void ProgressChangeSetting();
    void showTime();
};

} // namespace orvex
