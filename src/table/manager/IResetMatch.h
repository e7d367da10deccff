#pragma once
/// Something that a table puts back for each new match (seats, card views, a game's own layers).

namespace orvex {

class IResetMatch {
public:
    virtual ~IResetMatch() = default;
    virtual void refreshNewMatch() = 0;
};

} // namespace orvex
