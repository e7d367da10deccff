#pragma once
/// The jackpot or big-win banner of a slot machine, as the overlay shows it: a tap closes it, and a jackpot banner
/// closes itself after `seconds` (0: never). The big-win banner is closed by its machine.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"

#include <cstdint>

namespace orvex {

class SlotBanner : public Component {
public:
    static void describe(Type<SlotBanner>& type);
    void close();

    std::int64_t gameId = 0;
    bool bingo = true;
    float seconds = 0;

protected:
    void onEnable() override;

private:
    Routine closeLater();
};

} // namespace orvex
