/*
 * Supplies the scripted paths through the client that the measurements play, as lists of journey
 * steps. The text comes either from strings put together here or from the journey files in the
 * source tree, and both go through `parseWay`, which throws on text that does not parse. `wayTo`
 * cuts a journey at the line where a motion starts and adds waits for the stretch to be measured,
 * while `soakRound` joins the games into one long round. The scripts name the client's nodes and
 * on-screen words literally, so a renamed node or label has to be changed here too.
 */
#include "bench/Ways.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orvex::bench {
namespace {

// Returns a view into the caller's text, which must outlive it. The carriage return is dropped
// only at the end, where a file with Windows line ends leaves one.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// From the lobby to the full Poker table, which the busiest frames, the peak memory and the soak all visit.
constexpr std::string_view fullPokerTable = R"(tap main/LobbyArena/GridListGame/view/content/game_3
tap "Phòng Đồng"
tap "106"
see "Bàn 106"
)";

// The soak's round, game by game. Each leaves the player where the next begins: in the lobby.

// A table's way out, once its match is over: the question, the room list, the lobby.
std::string leave(std::string_view game) {
    // `game` is the table's root node: "poker" gives "tap poker/top/back". The `see` waits for the
    // room list before the back key is sent, so that the key leaves the list and not the table.
    return fmt::format("tap {}/top/back\ntap \"Đồng ý\"\nsee \"PHÒNG\"\nkey back\nwait 1\n", game);
}

/// `count` spins of a slot whose spin button is `spin`, each let run to its end.
std::string spins(std::string_view spin, int count) {
    // Each spin is a tap and a wait of 9 seconds, so 10 spins add 20 lines and 90 seconds of
    // waiting.
    std::string out;
    for (int i = 0; i < count; ++i)
        out += fmt::format("tap {}\nwait 9\n", spin);
    return out;
}

std::string soakText() {
    // The round starts with a sign-in and ends logged out, so it can be played again and again in
    // one client. The parts depend on their order, as each starts from the screen where the one
    // before it ended.
    std::string round = R"(sign-in
see "Minh Anh"
# Sicbo opens after the login: a whole match of it, bets of the crowd and the dice.
wait 50
tap GameTop/sicbo/table/close
wait 1
# Sâm lốc: the fifth table deals the player an instant win.
tap main/LobbyArena/GridListGame/view/content/game_8
see "Phòng Đồng"
wait 1.5
tap "Phòng Đồng"
wait 1
see "105"
tap "105"
see "Cược 6.000"
wait 1
tap "NGỒI VÀO BÀN"
tap "SẴN SÀNG"
# The table may take a few seconds more to start than a look waits for.
wait 3
see "Ván mới sau"
wait 1
)";
    // The name is that of the table's node, not of the lobby's entry: this game is opened as
    // `game_8` and left as `samloc`.
    round += leave("samloc");
    // Poker: a match at the full table, watched to its showdown.
    round += fullPokerTable;
    // Nobody sits down at this table, so there is no button to look for at the end of the match; a
    // fixed wait stands in for it.
    round += "wait 35\n";
    round += leave("poker");
    round += R"(# Liêng: chips bought, ready, a fold at the first turn, and the match played out.
tap main/LobbyArena/GridListGame/view/content/game_4
tap "Phòng Đồng"
tap "101"
see "Bàn 101"
tap lieng/seat0/empty
tap lieng/buy/box/ok
wait 0.5
tap "SẴN SÀNG"
see "BỎ"
wait 3
tap lieng/controls/turn/fold
wait 12
see "SẴN SÀNG"
)";
    // The `see` before this found the ready button again, the sign that the match is over and the
    // table can be left.
    round += leave("lieng");
    round += R"(# Bầu cua: ready, a bet on a gate, the dice and the result.
drag main/LobbyArena/GridListGame/view/content/game_3 -500 0
wait 1
tap main/LobbyArena/GridListGame/view/content/game_9
tap "Phòng Đồng"
tap "101"
see "BẦU"
wait 1
tap baucua/seat0/empty
tap "SẴN SÀNG"
wait 4
see "Chủ bàn bắt đầu nhận cược"
tap baucua/betting/chips/c2
tap baucua/gates/g4
wait 20
see "SẴN SÀNG"
)";
    round += leave("baucua");
    // The arranging clock is let run out: a dealt hand that is fouled as it lies would ask before it is finished.
    round += R"(# Mậu binh: ready, the dealt rows left as they are until the clock runs out, and the result.
tap main/LobbyArena/GridListGame/view/content/game_2
tap "Phòng Đồng"
tap "101"
see "MẬU BINH"
tap "NGỒI VÀO BÀN"
tap "SẴN SÀNG"
see "XẾP XONG"
wait 62
see "SẴN SÀNG"
)";
    // The 62 seconds of waiting above cover the arranging clock; with a shorter wait the look for
    // the ready button could come while the hand is still being arranged.
    round += leave("maubinh");
    round += R"(# Chắn: the busy table, whose players play among themselves, watched through its deal and turns.
drag main/LobbyArena/GridListGame/view/content/game_3 -500 0
wait 1
tap main/LobbyArena/GridListGame/view/content/game_1
tap "Phòng Đồng"
tap "104"
see "Bàn 104"
wait 40
)";
    round += leave("chan");
    // The `~` in the delimiter is needed because the `openScene` calls contain `)"`, which would
    // end a plain raw string in the middle of the text.
    round += R"~(# Xóc đĩa and the ticket draw: a round of each.
call overlay "TopLayer.openScene(\"xocdia\")"
see "XÓC ĐĨA"
wait 30
tap xocdia/table/top/close
wait 1
call overlay "TopLayer.openScene(\"vezizozur\")"
see "XỔ SỐ SIÊU TỐC"
tap "MUA 10 VÉ"
wait 25
tap vezizozur/top/back
wait 1
# The 3x3 slot.
tap main/LobbyArena/GridListGame/view/content/game_768
see "QUAY HŨ 3x3"
wait 1
)~";
    // The machine is already open here, and the text after the spins closes it, so `spins` needs
    // only the button's path.
    round += spins("GameTop/games/layer3x3/roll3x3/machine/bar/spin", 10);
    round += R"(tap GameTop/games/layer3x3/roll3x3/machine/close
wait 1
# Cao thấp: a start and a guess.
tap main/LobbyArena/GridListGame/view/content/game_513
see "CAO THẤP"
wait 1
tap "BẮT ĐẦU"
wait 2
tap GameTop/games/LongShort/ContainerLongShort/machine/guess/higher
wait 3
tap GameTop/games/LongShort/ContainerLongShort/machine/close
wait 1
# The 25-line slot, in trial spins, whose reels open no pick game that would hold the spin button.
drag main/LobbyArena/GridListGame/view/content/game_3 -400 0
wait 1
tap main/LobbyArena/GridListGame/view/content/game_769
see "SLOT 3x5"
wait 1
tap 3x5/bar/trial/switch
see "CHƠI THỬ"
)";
    round += spins("3x5/bar/spin", 10);
    // The same tap that switched trial play on now switches it off, and `see-no` checks that its
    // label is gone before the slot is left.
    round += R"(tap 3x5/bar/trial/switch
see-no "CHƠI THỬ"
tap 3x5/top/back
see "SLOT 3x3"
wait 1
# Poker mini.
drag main/LobbyArena/GridListGame/view/content/game_768 -400 0
wait 1
tap main/LobbyArena/GridListGame/view/content/game_512
see "POKER MINI"
wait 1
)";
    round += spins("GameTop/games/GamePoker/Container/machine/bar/spin", 10);
    // The amount is typed as 100000 but the screen is expected to show 101.000 Xu, so the two have
    // to be changed together. The last line sees the login screen, from which the next round's
    // `sign-in` starts.
    round += R"(tap GameTop/games/GamePoker/Container/machine/close
wait 1
# A transfer to another player, then the logout.
tap "Chuyển Xu"
see "Còn có thể chuyển"
type main/BoxTransfer/wallet/transfer/left/name "bảo trâm"
tap "KIỂM TRA"
see "Bảo Trâm"
type main/BoxTransfer/wallet/transfer/left/amount "100000"
see "101.000 Xu"
wait 0.5
type main/BoxTransfer/wallet/transfer/code/input "123457"
wait 0.5
tap main/BoxTransfer/wallet/transfer/send
see "Chuyển khoản thành công!"
wait 4
tap "Đồng ý"
wait 0.5
key back
wait 1
tap main/top/settings
tap "ĐĂNG XUẤT"
tap "Đồng Ý"
see "ĐĂNG NHẬP"
)";
    return round;
}

} // namespace

// Built while the program's globals are set up, so another file's global must not read it in its
// own initialiser. `fullPokerTable` is a compile-time constant and therefore ready by then.
const std::string toTheFullPokerTable = "lobby\ntap GameTop/sicbo/table/close\nwait 1\n" + std::string(fullPokerTable);

// The text is put together once, at the first call, but parsed at each call, so the caller gets
// steps of its own to change.
std::vector<journey::Step> soakRound() {
    static const std::string text = soakText();
    return parseWay("soak round", text);
}

// Text that does not parse is taken as a mistake in the program, hence the `logic_error` with the
// parser's reason. The same holds for text that `journeyFile` read from disk.
std::vector<journey::Step> parseWay(std::string_view name, std::string_view text) {
    std::string why;
    auto steps = journey::parseJourney(std::string(name), std::string(text), why);
    if (!steps)
        throw std::logic_error(why);
    return *steps;
}

// The folder is fixed when the program is built, so the source tree must still be there when it
// runs. The full path serves as the journey's name, and a file that cannot be opened throws a
// `runtime_error`.
std::vector<journey::Step> journeyFile(std::string_view name) {
    const std::string path = fmt::format("{}/tests/journeys/{}.journey", ORVEX_SOURCE_DIR, name);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("no journey {}", path));
    std::stringstream text;
    text << in.rdbuf();
    return parseWay(path, text.str());
}

// Compares whole lines and returns the first match, or `steps.size()` when there is none, which
// the caller has to check before indexing. Only the step's text is trimmed, so `line` must come
// without spaces around it.
std::size_t findLine(const std::vector<journey::Step>& steps, std::string_view line) {
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (trimmed(steps[i].source) == line)
            return i;
    return steps.size();
}

// Keeps the matching line as the last step: a match at index 4 leaves 5 steps. Where a line occurs
// more than once, the first one decides. A line that is not found throws, so that an edited
// journey is noticed instead of being measured in the wrong place.
std::vector<journey::Step> cutThrough(std::vector<journey::Step> steps, std::string_view through) {
    const std::size_t at = findLine(steps, through);
    if (at == steps.size())
        throw std::runtime_error(fmt::format("{} has no line \"{}\"",
                                             steps.empty() ? std::string("a journey") : steps.front().file, through));
    steps.resize(at + 1);
    return steps;
}

// A row names either a journey file or, as the poker row does, a text of its own, then the line to
// cut at, the seconds to skip and the seconds that the motion lasts. The line must match the
// journey's own letter for letter, or `cutThrough` throws.
const std::vector<Moment>& busiestMoments() {
    // Each from the line where its motion starts: the reels' spin until the won line's light has run along it,
    // the bowl's shake, the showdown of the first match at the full table (the hands turned up, named and lit), the
    // deal of the piles, and the tournament's turn from its groups to the bracket.
    static const std::vector<Moment> moments = {
        {"frame_p99_ms.reels", "reels3x5", {}, R"(expect 4612 {"3": 1})", 0, 8},
        {"frame_p99_ms.baucua", "baucua-round", {}, R"(expect 13848 {"1": 1})", 0, 4},
        {"frame_p99_ms.poker", {}, toTheFullPokerTable, R"(see "Bàn 106")", 22, 8},
        {"frame_p99_ms.chan", "chan-match", {}, R"(expect 12824 {"1": 1})", 0, 4.5f},
        {"frame_p99_ms.tournament", "tournament-rounds", {}, R"(see "Diễn ra trong")", 0, 87},
    };
    return moments;
}

// For poker the cut drops nothing, since `see "Bàn 106"` is the last line of its text; then "wait
// 22" and "wait 8" follow. The other moments skip nothing and get a single wait.
std::vector<journey::Step> wayTo(const Moment& moment) {
    auto steps = cutThrough(moment.journey.empty() ? parseWay(moment.figure, moment.way) : journeyFile(moment.journey),
                            moment.through);
    std::string rest;
    // The skip and the motion stay two separate waits, so the last step is always exactly the
    // stretch of `seconds`.
    if (moment.skip > 0)
        rest += fmt::format("wait {}\n", moment.skip);
    rest += fmt::format("wait {}\n", moment.seconds);
    // The loop keeps the temporary list alive until it ends, so its steps can be moved out.
    for (journey::Step& step : parseWay(moment.figure, rest))
        steps.push_back(std::move(step));
    return steps;
}

// Some journeys here, such as `reels3x5`, `chan-match`, `baucua-round` and `tournament-rounds`,
// also serve `busiestMoments`, so a change to one of those files touches both tables. The table is
// built at the first call and stays for the life of the program, so the reference may be kept.
const std::vector<Screen>& surveyedScreens() {
    // Each screen from the line that opens it: its frames until the journey ends are its own.
    static const std::vector<Screen> screens = {
        {"login", "login", {}},
        {"register", "register", R"(tap "TẠO TÀI KHOẢN MỚI")"},
        {"lobby_sicbo", "sicbo-bet", {}},
        {"lobby", "lobby-tabs", "tap GameTop/sicbo/table/close"},
        {"lobby_mail", "lobby-mail", "tap main/top/mail"},
        {"lobby_news", "lobby-news", R"(tap "Sự kiện")"},
        {"lobby_leaderboards", "lobby-leaderboards", "tap main/top/tops"},
        {"lobby_settings", "lobby-settings", "tap main/top/settings"},
        {"lobby_avatars", "lobby-avatar", "tap main/top/BoxAva/avatar"},
        {"lobby_more", "lobby-more", R"(tap "Thêm")"},
        {"lobby_minigames", "lobby-minimenu", "tap overlay/miniGame"},
        {"lobby_banner", "lobby-banner-daily", {}},
        {"lobby_jackpots", "lobby-jackpots", "tap GameTop/sicbo/table/close"},
        {"account_pin", "account-security", R"(tap "TẠO MÃ PIN")"},
        {"profile", "wallet-profile-password", "tap main/top/profileOpen"},
        {"samloc", "samloc-match", "tap main/LobbyArena/GridListGame/view/content/game_8"},
        {"chan", "chan-match", "tap main/LobbyArena/GridListGame/view/content/game_1"},
        {"maubinh", "maubinh-match", "tap main/LobbyArena/GridListGame/view/content/game_2"},
        {"lieng", "lieng-raise", "tap main/LobbyArena/GridListGame/view/content/game_4"},
        {"poker", "poker-allin", "tap main/LobbyArena/GridListGame/view/content/game_3"},
        {"baucua", "baucua-round", "tap main/LobbyArena/GridListGame/view/content/game_9"},
        {"xiangqi", "xiangqi-board", R"~(call overlay "TopLayer.openScene(\"xiangqi\")")~"},
        {"table_chat", "table-chat", R"(tap "101")"},
        {"tournament", "tournament-rounds", "tap main/bottom/tourn"},
        {"xocdia", "xocdia-gates", R"~(call overlay "TopLayer.openScene(\"xocdia\")")~"},
        {"caothap", "caothap-play", "tap main/LobbyArena/GridListGame/view/content/game_513"},
        {"lottery", "lottery-bet", "tap main/LobbyArena/GridListGame/view/content/game_1280"},
        {"ticketdraw", "ticketdraw-buy", R"~(call overlay "TopLayer.openScene(\"vezizozur\")")~"},
        {"slot3x3", "slot3x3-spins", "tap main/LobbyArena/GridListGame/view/content/game_768"},
        {"reels3x5", "reels3x5", "tap main/LobbyArena/GridListGame/view/content/game_769"},
        {"reels_free_spins", "reels-free-spins", "tap main/LobbyArena/GridListGame/view/content/game_770"},
        {"reels_machines", "reels-machines", "tap main/LobbyArena/GridListGame/view/content/game_772"},
        {"poker_mini", "poker-spin", "tap main/LobbyArena/GridListGame/view/content/game_512"},
        {"wallet_deposit", "wallet-deposit-bank", R"(tap "NẠP XU")"},
        {"wallet_card", "wallet-card", R"(tap "THẺ CÀO")"},
        {"wallet_packs", "wallet-packs", R"(tap "GÓI XU")"},
        {"wallet_withdraw", "wallet-withdraw", R"(tap "Rút Xu")"},
        {"wallet_transfer", "wallet-transfer-player", R"(tap "Chuyển Xu")"},
        {"wallet_safe", "wallet-safe", R"(tap "Két sắt")"},
        {"wallet_providers", "wallet-providers-games", R"(tap "BẮN CÁ")"},
    };
    return screens;
}

} // namespace orvex::bench
