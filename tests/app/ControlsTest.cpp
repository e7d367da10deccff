// Every control of every scene reaches the code it names: a button's call finds a component of its type on the
// button or above it, so that a tap never ends in "No X for X.y".
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/assets/FolderSource.h"
#include "engine/core/Node.h"
#include "engine/types/SceneFile.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orvex {
namespace {

class Controls : public testing::Fresh {
protected:
    Controls() {
        for (const auto& bundle : std::filesystem::directory_iterator(ORVEX_SOURCE_DIR "/assets"))
            if (bundle.is_directory())
                assets().mount(FolderSource::open(bundle.path().string()));
    }

    /// Whether `call` finds its receiver from `caller`, as a click does.
    static bool reaches(const ActionCall& call, const Node& caller) {
        if (call.target)
            return true;
        const TypeInfo* type = TypeRegistry::find(call.typeName);
        if (!type)
            return false;
        for (const Node* at = &caller; at; at = at->parent())
            for (const Component* component : at->components())
                if (const TypeInfo* own = component->type(); own && own->derivesFrom(*type))
                    return true;
        return false;
    }

    static void collect(const Node& node, const std::string& scene, std::vector<std::string>& misses, int& calls) {
        if (const Button* button = node.get<Button>())
            for (const ActionCall& call : button->click) {
                ++calls;
                if (!reaches(call, node))
                    misses.push_back(scene + ": " + node.path() + " calls " + call.typeName + "." + call.actionName);
            }
        for (const Node* child : node.children())
            collect(*child, scene, misses, calls);
    }

    SceneFiles scenes{assets()};
};

TEST_F(Controls, EveryButtonOfEverySceneReachesTheComponentItCalls) {
    std::vector<std::string> misses;
    int calls = 0;
    for (const std::string& name : scenes.sceneNames()) {
        std::vector<SceneError> errors;
        const auto roots = scenes.loadScene(name, errors);
        ASSERT_TRUE(roots) << name;
        for (const auto& root : *roots)
            collect(*root, name, misses, calls);
    }
    EXPECT_GT(calls, 500) << "the scenes were found";
    for (const std::string& miss : misses)
        ADD_FAILURE() << miss;
}

} // namespace
} // namespace orvex
