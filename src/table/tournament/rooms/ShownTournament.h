#pragma once
/// What the tournament rooms read and write of the tournament on the screen: its id, stage, group round, the own
/// table and the game. The tournament screen installs its accessors; until it does (a test, a room alone) the
/// values live here. Main thread.

#include <cstdint>
#include <functional>
#include <optional>

namespace orvex {

struct ShownTournament {
    std::int32_t TournID = 0;
    std::int32_t State = 0;
    std::int32_t SubState = 0;
    /// The own table of the rounds; 0 until a round lists the player.
    std::int64_t TableID = 0;
    std::int64_t GameID = 0;
    /// Back to the tournament list; the screen installs it.
    std::function<void()> back;
    /// The tournament kind of a game's presentation record (0 a bracket, 1 group rounds only), or none without a
    /// record; the screen installs it.
    std::function<std::optional<std::int64_t>(std::int64_t gameId)> kindOfGame;
};

/// The record of the present run.
[[nodiscard]] ShownTournament& shownTournament();

/// Lets the message layer read the game of the tournament on the screen (the stage captions name the bet's rise
/// at Poker): installs the tournament port over this record for the present run.
void installTournamentPort();

} // namespace orvex
