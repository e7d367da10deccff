/*
 * Opens and closes the mini-game menu from one button, taking the menu's x scale as the only
 * record of its state. A tap at scale 0 places the menu, sets its starting pose and plays the
 * opening tween, and a tap at scale 1 plays the closing one. The tweens must therefore end at
 * exactly 1 or 0, because any other scale makes later taps do nothing.
 */
#include "shell/minigames/BtnMainMinigameScripts.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "shell/minigames/DragObject.h"
#include "shell/minigames/TopGameLayer.h"
#include "ui/widgets/KeepOnCanvas.h"

namespace orvex {

void BtnMainMinigameScripts::describe(Type<BtnMainMinigameScripts>& type) {
    type.field("BoxMain", &BtnMainMinigameScripts::BoxMain)
        .required()
        .field("openSpin", &BtnMainMinigameScripts::openSpin)
        .field("closeSpin", &BtnMainMinigameScripts::closeSpin)
        .field("bottomClear", &BtnMainMinigameScripts::bottomClear)
        .action("OnClickBtnMain", &BtnMainMinigameScripts::OnClickBtnMain)
        .action("showGameMini", &BtnMainMinigameScripts::showGameMini);
}
ORVEX_TYPE(BtnMainMinigameScripts, Component);

void BtnMainMinigameScripts::start() {
    if (DragObject* drag = node().get<DragObject>())
        drag->restrictWithinPanel = true;
}

void BtnMainMinigameScripts::OnClickBtnMain() {
    if (!BoxMain)
        return;
    const float x = BoxMain->localScale().x;
    if (x == 1) {
        spin(closeSpin.get());
    } else if (x == 0) {
        placeMenu();
        BoxMain->setLocalEulerAngles(Vec3(0, 0, 180));
        BoxMain->setLocalScale(Vec3(0));
        BoxMain->setActive(true);
        spin(openSpin.get());
    }
}

void BtnMainMinigameScripts::placeMenu() {
    // Drops the shift left by the last opening, so the menu is measured from where the button
    // stands now.
    BoxMain->setLocalPosition(Vec3(0));
    const Widget* look = BoxMain->get<Widget>();
    if (!look)
        return;
    // Where the menu will stand once grown to its full size, round the button.
    const Rect full = Rect::around(Canvas::worldToCanvas(BoxMain->position()), look->size());
    Rect area = canvasArea(menuMargin);
    area.min.y += bottomClear;
    keepWithin(*BoxMain, full, area);
}

void BtnMainMinigameScripts::spin(BaseTween* tween) {
    // Without an opening tween the menu stays active at scale 0, and the next tap tries to open it
    // again.
    if (!tween)
        return;
    tween->setTarget(BoxMain.get());
    if (const auto running = tween->onExcute())
        running->setTarget(*BoxMain);
}

void BtnMainMinigameScripts::showGameMini(std::int64_t nGameID) {
    TopGameLayer::Instance().showGame(nGameID);
}

} // namespace orvex
