#pragma once
/// A row view: binds one scene object to one record, shows it, and raises the row's actions with that record.

#include "engine/core/Component.h"
#include "ui/widgets/EventOnDataItem.h"

#include <any>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace orvex {

template <class>
class Type;

/// What every row view shares, whatever its record: its actions, its position, the blank look of a filler row.
class RowItem : public Component {
public:
    static void describe(Type<RowItem>& type);

    /// The row's actions; `onExecute(i)` raises entry i. A row template may preset some, and a list box appends
    /// its own behind them. The events are shared with whoever added them.
    std::vector<EventOnDataItem> _onData;
    /// The row's position from 0, written by its owner before it gives the record; only subclasses read it.
    std::int32_t _indexItem = 0;

    /// Empties every label of the row's subtree whose node is active in the scene; the record stays.
    virtual void empty();
    /// Raises action `index` with the row's record; an index with no action raises nothing.
    virtual void onExecute(int index);
    virtual void onExecuteFirst();
    virtual void onExecuteSecond();

protected:
    /// The record as an action's argument: a copy of a value record, the shared pointer of a class record.
    [[nodiscard]] virtual std::any boxedInfo() const { return {}; }
};

/// A class record is held by `std::shared_ptr`, shared with whoever gave it; any other record by value.
template <class T>
constexpr bool isClassRecord = false;
template <class T>
constexpr bool isClassRecord<std::shared_ptr<T>> = true;

/// A new default record: zeros and empty texts, or a new object for a class record.
template <class T>
[[nodiscard]] T makeDefaultRecord() {
    if constexpr (isClassRecord<T>)
        return std::make_shared<typename T::element_type>();
    else
        return T{};
}

/// The row view of records of type `T`. A subclass overrides `setInfo` to show the record, storing it first
/// through `BaseItem<T>::setInfo`, so that a later action raises the record the row shows.
template <class T>
class BaseItem : public RowItem {
public:
    static_assert(std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>);
    using Info = T;

    /// The record last given; the default record until then.
    T _info{};

    virtual void setInfo(T pInfo) { _info = std::move(pInfo); }

protected:
    [[nodiscard]] std::any boxedInfo() const override { return _info; }
};

} // namespace orvex
