#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// A shared object that scenes name with "@name": events, variables and collections defined in data files.
class DataAsset : public Object {
public:
    [[nodiscard]] const std::string& name() const { return assetName; }
    void setName(std::string name) { assetName = std::move(name); }

private:
    std::string assetName;
};

/// An event that any number of screens raise and hear.
template <class... Args>
class EventAsset : public DataAsset {
public:
    void raise(const Args&... args) const { raised(args...); }
    template <class F>
    [[nodiscard]] Subscription listen(F listener) {
        return raised.connect(std::move(listener));
    }

private:
    Signal<Args...> raised;
};

/// A shared value that tells its listeners each time it is set, changed or not.
template <class T>
class VariableAsset : public DataAsset {
public:
    static void describe(auto& type) { type.field("value", &VariableAsset::current); }

    [[nodiscard]] const T& value() const { return current; }
    void setValue(T value) {
        current = std::move(value);
        changed(current);
    }
    template <class F>
    [[nodiscard]] Subscription listen(F listener) {
        return changed.connect(std::move(listener));
    }

    T current{};

private:
    Signal<T> changed;
};

/// A shared list: adding tells the listeners (an item equal to one already held is not added); `clear` is silent.
template <class T>
class CollectionAsset : public DataAsset {
public:
    static void describe(auto& type) { type.field("items", &CollectionAsset::items); }

    [[nodiscard]] const std::vector<T>& all() const { return items; }
    bool add(T item) {
        if (std::ranges::find(items, item) != items.end())
            return false;
        items.push_back(std::move(item));
        added(items.back());
        return true;
    }
    void addRange(const std::vector<T>& more) {
        for (const T& item : more)
            if (std::ranges::find(items, item) == items.end())
                items.push_back(item);
        rangeAdded(items);
    }
    void clear() { items.clear(); }
    template <class F>
    [[nodiscard]] Subscription onAdd(F listener) {
        return added.connect(std::move(listener));
    }
    template <class F>
    [[nodiscard]] Subscription onAddRange(F listener) {
        return rangeAdded.connect(std::move(listener));
    }

    std::vector<T> items;

private:
    Signal<T> added;
    Signal<std::vector<T>> rangeAdded;
};

/// The data assets of the present run, by name.
class DataAssets {
public:
    DataAsset* find(std::string_view name) const;
    template <class T>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(find(name));
    }
    DataAsset& add(std::unique_ptr<DataAsset> asset);
    void clear() {
        held.clear();
        files.clear();
    }
    /// Notes a data file as read; false when it was read already.
    bool noteFile(std::string_view path) {
        if (std::ranges::find(files, path) != files.end())
            return false;
        files.emplace_back(path);
        return true;
    }

private:
    std::vector<std::unique_ptr<DataAsset>> held;
    std::vector<std::string> files;
};

[[nodiscard]] DataAssets& dataAssets();

} // namespace orvex
