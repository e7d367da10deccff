#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orvex {

/// Helpers over arrays. "The same object" compares references or pointers, never values.
struct ArrayExtension {
    /// Appends the items in order, calling `callback` with each right after it is added.
    template <class T>
    static void addFromList(std::vector<T>& list, std::span<const T> array,
                            const std::function<void(const T&)>& callback = {}) {
        for (const T& item : array) {
            list.push_back(item);
            if (callback)
                callback(list.back());
        }
    }

    template <class Array, class E>
    [[nodiscard]] static bool checkExist(const Array& array, const E& e) {
        return findIndex(array, e) >= 0;
    }

    /// The index of the first element that is `e`; -1 when none.
    template <class Array, class E>
    requires(!std::is_convertible_v<const E&, std::string_view>)
        [[nodiscard]] static int findIndex(const Array& array, const E& e) {
        int index = 0;
        for (const auto& element : array) {
            if (element == e)
                return index;
            ++index;
        }
        return -1;
    }
    /// The index of the first text equal to `v`; 0 when none, so that a relay then runs its first entry.
    [[nodiscard]] static int findIndex(std::span<const std::string> array, std::string_view v);

    /// The element nearest to `target`, the earlier on a tie; 2147483647 for an empty sequence.
    [[nodiscard]] static std::int32_t ClosestTo(std::span<const std::int32_t> sequence, std::int32_t target);
};

} // namespace orvex
