#pragma once
/// The two card tables as their folders register them, for tests of the layers below the games, which cannot
/// link them: Chắn (1, scene "Chan") and Sâm lốc (8, scene "samloc").

#include "shell/games/GameRegistry.h"

namespace orvex::testing {

inline void registerTableGames() {
    gameRegistry().add({.id = 1, .opens = GameOpening::Table, .bundle = "chan", .resource = "chan", .scene = "Chan"});
    gameRegistry().add({.id = 8, .opens = GameOpening::Table, .bundle = "sam", .resource = "sam", .scene = "samloc"});
}

} // namespace orvex::testing
