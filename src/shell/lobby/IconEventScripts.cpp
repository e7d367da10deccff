/*
 * Chooses the frame of a themed decoration from the theme number and the icon's id, and hides the
 * node while the theme is 0.
 */
#include "shell/lobby/IconEventScripts.h"

#include "engine/core/Node.h"
#include "net/connection/ConnectManager.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void IconEventScripts::describe(Type<IconEventScripts>& type) {
    type.field("iconDown", &IconEventScripts::iconDown)
        .field("idIcon", &IconEventScripts::idIcon)
        .action("setTheme", &IconEventScripts::setTheme);
}
ORVEX_TYPE(IconEventScripts, Component);

void IconEventScripts::setTheme(std::int32_t id) {
    idIcon = id;
    show();
}

void IconEventScripts::show() {
    const ConnectManager& manager = ConnectManager::Instance();
    const std::int32_t theme = manager.nThemeId;
    if (theme == 0) {
        node().setActive(false);
        return;
    }
    node().setActive(true);
    // The room's number comes from the server and may pass the five slots of a theme: it wraps round them.
    const auto& order = manager.numbers_event_id;
    // Checked before the remainder below, which would divide by zero; the node stays shown with
    // the frame it has.
    if (order.empty())
        return;
    const std::size_t count = order.size();
    // The double remainder keeps negative ids in range too: with five entries, 7 gives slot 2 and
    // -1 gives (-1 + 5) % 5 = 4.
    const std::size_t slot = std::size_t(((idIcon % std::int32_t(count)) + std::int32_t(count)) % std::int32_t(count));
    // Each theme starts five frames after the one before: an order value of 3 gives frame 3 in
    // theme 1 and frame 8 in theme 2.
    if (NimoFrameCache* frames = node().get<NimoFrameCache>())
        frames->setFrameIndex3(order[slot] + 5 * theme - 5);
    if (iconDown)
        iconDown->setFrameIndex3(theme - 1);
}

} // namespace orvex
