#pragma once
/// The ways to the screens that the benchmark measures. Most are the journey files' own, cut where the moment to
/// measure begins, so that a journey and the figure taken beside it go the same way and a change of the screens
/// is mended in one place.

#include "journey/Script.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvex::bench {

/// Reads a journey text; a fault throws, naming the line.
[[nodiscard]] std::vector<journey::Step> parseWay(std::string_view name, std::string_view text);
/// The steps of `tests/journeys/NAME.journey` in the source tree.
[[nodiscard]] std::vector<journey::Step> journeyFile(std::string_view name);
/// The steps up to and including the first whose line is `through` (blanks at its ends aside); throws when no
/// line is.
[[nodiscard]] std::vector<journey::Step> cutThrough(std::vector<journey::Step> steps, std::string_view through);
/// The index of the first step whose line is `line`, or the steps' count when none is.
[[nodiscard]] std::size_t findLine(const std::vector<journey::Step>& steps, std::string_view line);

/// The busiest moment of a game: a journey (a file's, or else the benchmark's own `way`) up to the line where the
/// moment begins, then `skip` seconds of the clock, then `seconds` measured.
struct Moment {
    std::string_view figure;
    std::string_view journey;
    std::string_view way;
    std::string_view through;
    float skip = 0;
    float seconds = 0;
};
[[nodiscard]] const std::vector<Moment>& busiestMoments();
/// The steps of `moment`: its journey cut where the moment begins, the skip, and last the `wait` that is measured.
[[nodiscard]] std::vector<journey::Step> wayTo(const Moment& moment);

/// A screen of the draw-call survey: the frames of `journey` from the line `from` on (the whole journey when
/// empty) are the screen's.
struct Screen {
    std::string_view name;
    std::string_view journey;
    std::string_view from;
};
[[nodiscard]] const std::vector<Screen>& surveyedScreens();

/// The lobby, a Poker room and its full table, every seat but the client's taken by the sandbox's players, whose
/// matches the client watches: the most hands a table shows.
extern const std::string toTheFullPokerTable;

/// One round of the soak, from the login form back to it: the lobby, a match at each table game (the Chắn one
/// watched at a table that plays by itself, the Poker one at the full table), a round of each mini-game, ten spins
/// of each slot, a transfer to another player, and the logout.
[[nodiscard]] std::vector<journey::Step> soakRound();

} // namespace orvex::bench
