#pragma once
/// The game ids that the client and the server share, and the base of each table game's message ids.

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>

namespace orvex {

struct GameConfig {
    // Table games.
    static constexpr std::int64_t GAME_CHAN = 1;
    static constexpr std::int64_t GAME_MAUBINH = 2;
    static constexpr std::int64_t GAME_POKER = 3;
    static constexpr std::int64_t GAME_LIENG = 4;
    static constexpr std::int64_t GAME_BACAY = 5;
    static constexpr std::int64_t GAME_XITO = 6;
    static constexpr std::int64_t GAME_TLMN = 7;
    static constexpr std::int64_t GAME_SAM = 8;
    static constexpr std::int64_t GAME_BAUCUA = 9;
    /// In the table range; the Cao thấp that is played is `GMINI_LONGSHORT`.
    static constexpr std::int64_t GAME_CAOTHAP = 10;
    static constexpr std::int64_t GAME_TALA = 11;
    // Mini-games. 257 names two games; a screen that receives it knows which from its own context.
    static constexpr std::int64_t GMINI_SICBO = 256;
    static constexpr std::int64_t GMINI_SICBO_MD5 = 257;
    static constexpr std::int64_t GMINI_WHOSLUCKY = 257;
    static constexpr std::int64_t GAME_FANTAN = 258;
    static constexpr std::int64_t GMINI_BAUCUA = 259;
    static constexpr std::int64_t GMINI_POKER = 512;
    static constexpr std::int64_t GMINI_LONGSHORT = 513;
    // Slots; there is no 771.
    static constexpr std::int64_t GAME_3x3 = 768;
    static constexpr std::int64_t GAME_250 = 769;
    static constexpr std::int64_t GAME_200 = 770;
    static constexpr std::int64_t GAME_251 = 772;
    static constexpr std::int64_t GAME_202 = 773;
    static constexpr std::int64_t GAME_203 = 774;
    // Outside providers.
    static constexpr std::int64_t GAME_CMD = 1024;
    static constexpr std::int64_t GAME_WBET = 1025;
    static constexpr std::int64_t GAME_AGSPORT = 1026;
    static constexpr std::int64_t GAME_BBINSPORT = 1027;
    static constexpr std::int64_t GAME_EVO = 1028;
    static constexpr std::int64_t GAME_ALLBET = 1029;
    static constexpr std::int64_t GAME_BBIN = 1030;
    static constexpr std::int64_t GAME_AG = 1031;
    static constexpr std::int64_t GAME_AESEXY = 1032;
    static constexpr std::int64_t GAME_WM = 1033;
    /// The lottery. The same number as the tournament list request; the two never meet.
    static constexpr std::int64_t GAME_XOSO = 1280;

    static constexpr Vec2 GraphicResolution{1280, 720};
    static constexpr Vec2 GraphicDesinging{1280, 720};

    /// The base of the table game's message ids, or none for a game without one (only Chắn, Mậu binh, Poker,
    /// Liêng, Sâm lốc and Bầu cua have one).
    [[nodiscard]] static constexpr std::optional<std::int64_t> StartDefineMsg(std::int64_t game) {
        switch (game) {
        case GAME_MAUBINH: return 12288;
        case GAME_POKER: return 12544;
        case GAME_LIENG: return 13056;
        case GAME_CHAN: return 12800;
        case GAME_SAM: return 13568;
        case GAME_BAUCUA: return 13824;
        default: return std::nullopt;
        }
    }
};

} // namespace orvex
