/*
 * Searches the world's trees root by root and leaves the loop at the first hit; a node with the
 * right name but no running view does not end the search.
 */
#include "framework/util/extensions/CameraExtension.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Canvas.h"

namespace orvex {

UIRoot* CameraExtension::getCameraByName(std::string_view name) {
    UIRoot* found = nullptr;
    for (Node* root : world().roots()) {
        root->walk(false, [&](const Node& node) {
            if (node.name() == name)
                if (auto* view = node.get<UIRoot>(); view && view->activeAndEnabled())
                    found = view;
            return found != nullptr;
        });
        if (found)
            break;
    }
    return found;
}

} // namespace orvex
