/*
 * Keeps a map from tag to a list of weak references and hands objects out without removing them.
 * Lookups go through find, which first drops references to destroyed objects. Whether an object is
 * free is read from its node each time, so switching the node off is all it takes to give it back.
 */
#include "framework/util/pools/PoolManager.h"

#include "engine/base/RunLocal.h"

#include <map>

namespace orvex {
namespace {

using Table = std::map<std::string, PoolManager::Pool, std::less<>>;

Table& mainPool() {
    return runLocal<Table>();
}

// Null for an unknown tag; a known tag whose objects have all died gives an empty list.
PoolManager::Pool* find(std::string_view tag) {
    Table& table = mainPool();
    const auto found = table.find(tag);
    if (found == table.end())
        return nullptr;
    std::erase_if(found->second, [](const Ref<Object>& object) { return !object; });
    return &found->second;
}

/// The node an object stands for: itself, or a component's.
Node* nodeOf(Object& object) {
    if (auto* node = dynamic_cast<Node*>(&object))
        return node;
    if (auto* component = dynamic_cast<Component*>(&object))
        return &component->node();
    return nullptr;
}

} // namespace

Object& PoolManager::add(std::string_view tag, Object& object) {
    Table& table = mainPool();
    auto found = table.find(tag);
    if (found == table.end())
        found = table.emplace(std::string(tag), Pool()).first;
    // Duplicates are not checked: an object added twice is listed twice.
    found->second.emplace_back(&object);
    return object;
}

const PoolManager::Pool* PoolManager::getPool(std::string_view tag) {
    return find(tag);
}

Node* PoolManager::getSceneNode(std::string_view tag) {
    auto* node = dynamic_cast<Node*>(firstLive(tag, true));
    // Switching the node on is what marks it taken, so the next call passes it over.
    if (node)
        node->setActive(true);
    return node;
}

void PoolManager::clearAll() {
    mainPool().clear();
}

Object* PoolManager::firstLive(std::string_view tag, bool freeOnly) {
    Pool* pool = find(tag);
    if (!pool)
        return nullptr;
    for (const Ref<Object>& object : *pool) {
        if (!freeOnly)
            return object.get();
        // An object that is neither a node nor a component has no node here and never counts as
        // free.
        if (Node* node = nodeOf(*object); node && !node->activeSelf())
            return object.get();
    }
    return nullptr;
}

} // namespace orvex
