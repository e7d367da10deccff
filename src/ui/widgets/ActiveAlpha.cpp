/*
 * Chooses between fading and switching by whether the node has a widget; a null node is ignored.
 */
#include "ui/widgets/ActiveAlpha.h"

#include "engine/core/Node.h"
#include "engine/widgets/Widget.h"

namespace orvex {

void ActiveAlpha::setActiveAlpha(Node* node, bool shown) {
    if (!node)
        return;
    if (Widget* widget = node->get<Widget>()) {
        // Alpha shows nothing on an inactive node, so it is activated first, even when hiding.
        if (!node->activeSelf())
            node->setActive(true);
        widget->setAlpha(shown ? 1.0f : 0.0f);
        return;
    }
    node->setActive(shown);
}

} // namespace orvex
