#pragma once
/// A seat closed over a game's player record `T`.

#include "table/seats/SeatView.h"

#include <memory>

namespace orvex {

template <class T>
class BoxAvatarGame : public SeatView {
public:
    using Player = T;

    /// The record as the game's type; null on an empty seat.
    [[nodiscard]] std::shared_ptr<T> info() const { return std::dynamic_pointer_cast<T>(_record); }
    virtual void setInfo(std::shared_ptr<T> record) { setRecord(std::move(record)); }
};

} // namespace orvex
