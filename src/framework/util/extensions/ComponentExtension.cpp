/*
 * Keeps one run-local list, filled on first use, so components added later stay out of it until
 * `changeScene`. That call destroys the list, so don't hold the returned reference across it.
 */
#include "framework/util/extensions/ComponentExtension.h"

#include "engine/base/RunLocal.h"

#include <optional>

namespace orvex {
namespace {

using Cache = std::optional<std::vector<Ref<Component>>>;

} // namespace

const std::vector<Ref<Component>>& ComponentExtension::Components() {
    Cache& cache = runLocal<Cache>();
    if (!cache) {
        cache.emplace();
        for (Component* component : FindObjectsOfTypeAll<Component>())
            cache->emplace_back(component);
    }
    return *cache;
}

void ComponentExtension::changeScene() {
    runLocal<Cache>().reset();
}

} // namespace orvex
