#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace orvex::journey {

class Journey;

/// Random play on the client of a running journey: seeded taps (on shown texts and anywhere), drags, keys, typed
/// text, pauses, waits and cuts of the game connection. Every so often play comes to rest: the monkey finds its
/// way back to the lobby or the login form with the back key and the dialogs' buttons, signs in again from the
/// login form, and in the lobby holds the shown balance to the services' balance of the account.
class Monkey {
public:
    Monkey(Journey& journey, std::uint64_t seed) : journey(journey), seed(seed), random(seed) {}

    /// Plays `events` events, resting after every `restEvery` and at the end. False on a fault, with the seed,
    /// the event's number and the cause in `why`.
    bool run(int events, int restEvery, std::string& why);

    /// One line of figures: events, rests, cuts, frames, the clock's seconds, and the screens reached.
    [[nodiscard]] std::string summary() const;

private:
    void event();
    /// In the lobby, drags a game's tile into view and taps it.
    void openGame();
    /// Adds what shows now to the screens reached.
    void noteScreen();
    void tap(Vec2 at);
    void drag(Vec2 from, Vec2 by);
    /// Steps frames for `seconds` of clock time.
    void pass(float seconds);
    /// Finds the way back to the lobby or the login form and checks the balance there; false with the cause.
    bool rest(std::string& why);
    bool balanceHolds(std::string& why);
    [[nodiscard]] Vec2 anywhere();
    [[nodiscard]] int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    Journey& journey;
    std::uint64_t seed;
    std::mt19937_64 random;
    int done = 0, rests = 0, stuck = 0, cuts = 0, frames = 0, signIns = 0;
    float clock = 0;
    std::set<std::string> reached;
};

} // namespace orvex::journey
