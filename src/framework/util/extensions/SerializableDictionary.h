#pragma once

#include "engine/types/Type.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

/// A map in the order its keys were first added, for keys with no order of their own (references, compared by
/// the object they name).
template <class K, class V>
class OrderedMap {
public:
    V& operator[](const K& key) {
        if (V* found = find(key))
            return *found;
        return items.emplace_back(key, V{}).second;
    }
    [[nodiscard]] V* find(const K& key) {
        for (auto& [k, v] : items)
            if (k == key)
                return &v;
        return nullptr;
    }
    [[nodiscard]] const V* find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool erase(const K& key) {
        for (auto at = items.begin(); at != items.end(); ++at)
            if (at->first == key) {
                items.erase(at);
                return true;
            }
        return false;
    }
    void reserve(std::size_t count) { items.reserve(count); }
    [[nodiscard]] std::size_t size() const { return items.size(); }
    [[nodiscard]] bool empty() const { return items.empty(); }
    [[nodiscard]] auto begin() const { return items.begin(); }
    [[nodiscard]] auto end() const { return items.end(); }

private:
    std::vector<std::pair<K, V>> items;
};

/// A map that a scene stores as two lists, `keys` and `values`. The map is the live form: `OnAfterDeserialize`
/// builds it from the lists (a repeated key keeps its last value) and drops them; `OnBeforeSerialize` writes
/// them back from it, in the map's order.
template <class K, class V, class Map = std::map<K, V>>
class SerializableDictionary : public Record {
public:
    std::vector<K> keys;
    std::vector<V> values;
    std::optional<Map> dictionary;

    /// A new `T` with a new, empty map.
    template <class T>
    [[nodiscard]] static T New() {
        T made;
        made.dictionary.emplace();
        return made;
    }

    void OnBeforeSerialize() {
        if (!dictionary) {
            dictionary.emplace();
            if constexpr (requires { dictionary->reserve(keys.size()); })
                dictionary->reserve(keys.size());
        }
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *dictionary) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    void OnAfterDeserialize() {
        dictionary.emplace();
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
            (*dictionary)[keys[i]] = values[i];
        keys.clear();
        values.clear();
    }
};

/// Texts to whole numbers.
struct StringIntDictionary : SerializableDictionary<std::string, std::int32_t> {
    static void describe(Type<StringIntDictionary>& type) {
        type.field("keys", &StringIntDictionary::keys).field("values", &StringIntDictionary::values);
    }
};

/// Nodes to numbers, in the order the nodes were added.
struct SceneNodeFloatDictionary : SerializableDictionary<Ref<Node>, float, OrderedMap<Ref<Node>, float>> {
    static void describe(Type<SceneNodeFloatDictionary>& type) {
        type.field("keys", &SceneNodeFloatDictionary::keys).field("values", &SceneNodeFloatDictionary::values);
    }
};

} // namespace orvex
