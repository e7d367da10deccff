#pragma once
/// The jackpots of Cao thấp on its lobby tile: asks the high-low game service for every level's jackpot when the
/// tile is made and again 2 s after each answer, and hands three of them to the tile (`BtnGame::OnLoadBingoByApi`).
/// A failed transfer, a refusal or an empty list ends the polling and leaves the figures as they were; so does
/// the tile's deactivation, and only `OnLoadListBingo` starts it again. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "shell/lobby/BtnGame.h"

#include <vector>

namespace orvex {

template <class>
class Type;

class LoadListBingoScripts : public Component {
public:
    static void describe(Type<LoadListBingoScripts>& type);

    /// Loads once more, and keeps polling from there.
    void OnLoadListBingo();

    [[nodiscard]] const std::vector<CacheBetInfo>& Bets() const { return lstBet; }

protected:
    void awake() override;

private:
    Routine poll();

    std::vector<CacheBetInfo> lstBet;
    RoutineHandle polling;
};

} // namespace orvex
