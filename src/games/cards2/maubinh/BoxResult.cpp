/*
 * Shows one result step at a seat, an amount with an optional caption, and hides it again by a
 * timed fade. Each `setResult` call first cancels the fade still pending, then restores
 * visibility, sets the amount and caption, and starts a new fade.
 */
#include "games/cards2/maubinh/BoxResult.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "games/cards2/maubinh/MauBinhMotion.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void BoxResult::describe(Type<BoxResult>& type) {
    type.field("moneyChange", &BoxResult::moneyChange)
        .required()
        .field("moneyChangeDown", &BoxResult::moneyChangeDown)
        .required()
        .field("colorWin", &BoxResult::colorWin)
        .field("colorLose", &BoxResult::colorLose)
        .field("levelGroup", &BoxResult::levelGroup)
        .field("lblCuoc", &BoxResult::lblCuoc)
        .field("cuocColor", &BoxResult::cuocColor);
}
ORVEX_TYPE(BoxResult, Component);

std::string BoxResult::caption(std::int32_t index) {
    if (index < 0 || std::size_t(index) >= captionCount)
        return {};
    return uiText("maubinh/cuoc_" + std::to_string(index));
}

void BoxResult::setResult(std::int32_t pLevel, std::int64_t pMoney) {
    // An earlier showing's fade must neither hide this one early nor leave it transparent.
    hiding.stop();
    node().setActive(true);
    if (auto* widget = node().get<Widget>())
        widget->setAlpha(1);
    const bool lost = pMoney < 0;
    // A loss and a gain have separate labels. The unused one is switched off, since an earlier
    // result may have left it on.
    Label* shown = lost ? moneyChangeDown.get() : moneyChange.get();
    Label* other = lost ? moneyChange.get() : moneyChangeDown.get();
    if (other)
        other->node().setActive(false);
    if (shown) {
        shown->node().setActive(true);
        shown->setText(lost ? StringUtils::addDotMoney(pMoney) : "+" + StringUtils::addDotMoney(pMoney));
        shown->setColor(lost ? colorLose : colorWin);
    }
    // For an unknown level the caption label is hidden, while `levelGroup` keeps its last frame.
    const bool known = pLevel >= 0 && std::size_t(pLevel) < captionCount;
    if (levelGroup && known)
        levelGroup->setFrameIndex(pLevel);
    if (lblCuoc) {
        lblCuoc->node().setActive(known);
        if (known) {
            lblCuoc->setText(caption(pLevel));
            // The colour list is set apart from the captions and may be shorter than 25, so it has
            // its own bounds check.
            if (std::size_t(pLevel) < cuocColor.size()) {
                Color tint = cuocColor[std::size_t(pLevel)];
                // Full opacity is forced, so a list colour with a low alpha still gives a readable
                // caption.
                tint.a = 1;
                lblCuoc->setColor(tint);
            }
        }
    }
    // The handle is kept so that the next `setResult` can stop this fade.
    hiding = startRoutine(fadeOutLater(&node(), 2.0f, 0.5f));
}

} // namespace orvex
