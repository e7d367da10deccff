#pragma once
/// The button that floats above the screens and opens a small menu of the mini-games. The player can drag it; a
/// tap opens or closes the menu with a spin, and each entry opens one mini-game through the host.

#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "framework/tween/BaseTween.h"

#include <cstdint>

namespace orvex {

class BtnMainMinigameScripts : public Component {
public:
    static constexpr std::int64_t TAI_XIU = 256, TAI_XIU_MD5 = 257, POKER = 512, LONGSHORT = 513, RAZEDIVAVEV = 768;

    static void describe(Type<BtnMainMinigameScripts>& type);

    /// The tap: opens a closed menu, closes an open one, and is ignored while the menu moves. The menu opens on the
    /// canvas, clear of the strip `bottomClear` tall along its bottom (the lobby's bar), wherever the button is.
    void OnClickBtnMain();
    /// A menu entry; the menu keeps its state.
    void showGameMini(std::int64_t nGameID);

    /// The menu; its x scale tells its state: 0 closed, 1 open, between the two moving.
    Ref<Node> BoxMain;
    /// Played on the menu as it opens (from a half turn at scale 0) and as it closes.
    Poly<BaseTween> openSpin, closeSpin;
    float bottomClear = 0;

protected:
    void start() override;

private:
    static constexpr float menuMargin = 8;
    void placeMenu();
    void spin(BaseTween* tween);
};

} // namespace orvex
