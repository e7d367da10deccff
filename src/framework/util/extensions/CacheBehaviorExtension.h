#pragma once

#include "engine/base/Log.h"
#include "framework/util/extensions/VectorExtension.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace orvex {

class CacheBehaviour;
struct UpdateObject;

/// Fixed-slot arrays: arrays of references whose length never changes and whose empty slots hold nothing. The
/// operations take any such array (a vector or std::array of `Ref`s or pointers), and report a slot outside the array
/// in the log.
struct CacheBehaviorExtension {
    template <class Slots>
    [[nodiscard]] static int LengthObject(const Slots& slots) {
        int count = 0;
        for (const auto& slot : slots)
            count += bool(slot) ? 1 : 0;
        return count;
    }
    /// The last occupied slot; -1 when none is.
    template <class Slots>
    [[nodiscard]] static int LastObjectIndex(const Slots& slots) {
        for (std::size_t i = slots.size(); i-- > 0;)
            if (slots[i])
                return int(i);
        return -1;
    }
    template <class Slots>
    static void clear(Slots& slots) {
        for (auto& slot : slots)
            slot = {};
    }
    /// Stores `object` right after the last occupied slot, or in slot 0 when all are empty. False, with the array
    /// unchanged, when there is no room after the last occupant.
    template <class Slots>
    static bool pushBack(Slots& slots, typename Slots::value_type object) {
        if (slots.empty()) {
            logInfo("Out Of Range  pushback");
            return false;
        }
        for (std::size_t i = slots.size(); i-- > 0;) {
            if (slots[i] && i + 1 < slots.size()) {
                if (slots[i + 1]) // only the last slot can be taken here: the array is full at its end
                    break;
                slots[i + 1] = std::move(object);
                return true;
            }
            if (i == 0 && !slots[0]) {
                slots[0] = std::move(object);
                return true;
            }
        }
        logInfo("Out Of Range  pushback");
        return false;
    }
    /// Empties the slot; with `resort` the later ones move up one place. False when the index is outside.
    template <class Slots>
    static bool removeAtIndex(Slots& slots, int index, bool resort) {
        if (index < 0 || std::size_t(index) >= slots.size()) {
            logInfo("Out Of Range  removeAtIndex");
            return false;
        }
        slots[std::size_t(index)] = {};
        if (resort) {
            for (std::size_t i = std::size_t(index); i + 1 < slots.size(); ++i)
                slots[i] = std::move(slots[i + 1]);
            slots.back() = {};
        }
        return true;
    }
    /// Moves the occupied slots to the front, in order; true when anything moved.
    template <class Slots>
    static bool resort(Slots& slots) {
        bool moved = false;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i])
                continue;
            for (std::size_t j = i + 1; j < slots.size(); ++j)
                if (slots[j]) {
                    slots[i] = std::move(slots[j]);
                    slots[j] = {};
                    moved = true;
                    break;
                }
        }
        return moved;
    }

    /// The number of elements of all the inner arrays.
    template <class T>
    [[nodiscard]] static int Length(const std::vector<std::vector<T>>& arrays) {
        std::size_t total = 0;
        for (const auto& inner : arrays)
            total += inner.size();
        return int(total);
    }
    /// The element at `index`, counting through the inner arrays in order; the empty value, logged, outside.
    template <class T>
    [[nodiscard]] static T at(const std::vector<std::vector<T>>& arrays, int index) {
        if (index >= 0) {
            auto rest = std::size_t(index);
            for (const auto& inner : arrays) {
                if (rest < inner.size())
                    return inner[rest];
                rest -= inner.size();
            }
        }
        logError("out of index array");
        return T();
    }

    [[nodiscard]] static Pos ConvetPos(Vec2 v) { return VectorExtension::ConvetPos(v); }

    /// Gives the entry to the `ScheduleLayer` of the component's node, adding one to the node when it has none.
    static void scheduleUpdate(CacheBehaviour& cached, std::shared_ptr<UpdateObject> entry);
};

} // namespace orvex
