#pragma once

#include "engine/types/Type.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

/// A map that a scene stores as two lists, `keys` and `values`. The map is the live form: `OnAfterDeserialize`
/// builds it from the lists (a repeated key keeps its last value) and drops them; `OnBeforeSerialize` writes
/// them back from it, in the map's order.
template <class K, class V>
class SerializableDictionary : public Record {
public:
    std::vector<K> keys;
    std::vector<V> values;
    std::optional<std::map<K, V>> dictionary;

    /// A new `T` with a new, empty map.
    template <class T>
    [[nodiscard]] static T New() {
        T made;
        made.dictionary.emplace();
        return made;
    }

    void OnBeforeSerialize() {
        if (!dictionary)
            dictionary.emplace();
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

} // namespace orvex
