#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

#include <vector>

namespace orvex {

/// Finds components in every loaded scene, inactive ones too.
struct ComponentExtension {
    /// Every `T` under the roots of the loaded scenes, root by root.
    template <class T>
    [[nodiscard]] static std::vector<T*> FindObjectsOfTypeAll() {
        std::vector<T*> found;
        for (Node* root : world().roots())
            for (T* one : root->getAllInChildren<T>(true))
                found.push_back(one);
        return found;
    }
    /// Every component, found once and kept until `changeScene`; those destroyed since test false.
    [[nodiscard]] static const std::vector<Ref<Component>>& Components();
    /// Drops the kept list; called when the scene changes.
    static void changeScene();
};

} // namespace orvex
