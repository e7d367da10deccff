#include "shell/minigames/BtnMainMinigameScripts.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "shell/minigames/DragObject.h"
#include "shell/minigames/TopGameLayer.h"

namespace orvex {

void BtnMainMinigameScripts::describe(Type<BtnMainMinigameScripts>& type) {
    type.field("BoxMain", &BtnMainMinigameScripts::BoxMain)
        .required()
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
        spin(0, 180);
    } else if (x == 0) {
        BoxMain->setLocalEulerAngles(Vec3(0, 0, 180));
        BoxMain->setLocalScale(Vec3(0));
        BoxMain->setActive(true);
        spin(1, 0);
    }
}

void BtnMainMinigameScripts::spin(float scale, float angle) {
    Ref<Node> menu = BoxMain;
    tweenTo([menu] { return menu ? menu->localScale() : Vec3(0); },
            [menu](Vec3 value) {
                if (menu)
                    menu->setLocalScale(value);
            },
            Vec3(scale), spinSeconds)
        ->setTarget(*menu);
    // Between 0 and 180 degrees both ways are the same length; the turn goes back the way it came.
    tweenTo([menu] { return menu ? menu->localEulerAngles().z : 0.0f; },
            [menu](float value) {
                if (menu)
                    menu->setLocalEulerAngles(Vec3(0, 0, value));
            },
            angle, spinSeconds)
        ->setTarget(*menu);
}

void BtnMainMinigameScripts::showGameMini(std::int64_t nGameID) {
    TopGameLayer::Instance().showGame(nGameID);
}

} // namespace orvex
