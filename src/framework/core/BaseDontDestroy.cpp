#include "framework/core/BaseDontDestroy.h"

#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace orvex {

std::optional<ListBase::Registry>& ListBase::listBase() {
    return runLocal<std::optional<Registry>>();
}

void BaseDontDestroy::describe(Type<BaseDontDestroy>& type) {
    type.field("selfID", &BaseDontDestroy::selfID).field("isDestroyNew", &BaseDontDestroy::isDestroyNew);
}
ORVEX_TYPE(BaseDontDestroy, Component);

Ref<BaseDontDestroy> BaseDontDestroy::getInstance(std::string_view id) {
    const auto& registry = listBase();
    if (!registry)
        return nullptr;
    const auto found = registry->find(id);
    return found == registry->end() ? nullptr : found->second;
}

void BaseDontDestroy::forceDestroy() {
    if (auto& registry = listBase()) {
        if (const auto found = registry->find(selfID); found != registry->end())
            registry->erase(found);
    }
    node().destroy();
}

void BaseDontDestroy::awake() {
    auto& registry = listBase();
    if (!registry)
        registry.emplace();
    // A dead entry (its object destroyed some other way) is no owner of the id.
    if (const auto found = registry->find(selfID); found != registry->end() && found->second) {
        if (isDestroyNew) {
            node().destroy();
            return;
        }
        Node& earlier = found->second->node();
        registry->erase(found);
        earlier.destroy();
    }
    world().keepAcrossScenes(node());
    (*registry)[selfID] = this;
}

} // namespace orvex
