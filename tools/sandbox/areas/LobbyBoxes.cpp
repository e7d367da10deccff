// The lobby's surroundings: the jackpot amounts of the game tiles, which grow as the clock runs; the leaderboards;
// the lobby notices of the ticker; and the change of avatar.
#include "net/ids/MainMessages.h"
#include "sandbox/Area.h"
#include "sandbox/Players.h"
#include "sandbox/areas/Areas.h"

#include <array>

namespace orvex::sandbox {
namespace {

/// One game's three jackpots at the start, and how much each grows a second. The Cao thấp pots start past what
/// 32 bits hold, so that a count through 32 bits would show.
struct Jackpot {
    std::int64_t game;
    std::array<std::int64_t, 3> start;
    std::array<std::int64_t, 3> perSecond;
};
constexpr Jackpot jackpots[] = {
    {256, {0, 0, 48'250'000}, {0, 0, 1'250}},
    {513, {960'500, 8'125'000, 5'252'400'000}, {35, 310, 1'975}},
    {512, {1'502'000, 15'040'000, 120'300'000}, {60, 575, 4'650}},
    {768, {1'502'000, 15'040'000, 120'300'000}, {55, 530, 4'410}},
};

struct Leader {
    std::int32_t avatar;
    const char* name;
    std::int64_t rich, skilled, active;
};
constexpr Leader leaders[] = {
    {4, "Hoàng Long", 982'450'000, 1'240, 3'120}, {7, "Thu Trang", 756'300'500, 1'315, 2'870},
    {2, "Quốc Bảo", 610'000'000, 980, 2'455},     {9, "Ngọc Ánh", 455'125'000, 1'102, 2'310},
    {0, "Đức Minh", 398'760'000, 875, 2'080},     {5, "Phương Linh", 287'000'000, 1'020, 1'960},
    {3, "Gia Huy", 199'990'000, 760, 1'744},      {8, "Bích Ngọc", 154'300'000, 690, 1'605},
    {6, "Thanh Tùng", 98'450'000, 655, 1'420},    {1, "Khánh Vy", 76'000'000, 610, 1'388},
};

constexpr std::string_view noticesPath = "/api/v1/Public/LoadListNoticeLobby";

} // namespace

void addLobbyBoxes(Area& area) {
    area.on(MSG_LOAD_BINGO_FUNC_REQ, [&area](const Message& request, Peer& peer) {
        const auto seconds = std::int64_t(area.now());
        std::vector<std::vector<Value>> rows;
        for (const Jackpot& pot : jackpots) {
            std::vector<Value> row{pot.game};
            // A machine that keeps its funds is their one source; the others grow on the clock.
            const auto kept = area.jackpots().find(pot.game);
            for (std::size_t i = 0; i < 3; ++i)
                row.emplace_back(kept != area.jackpots().end() ? kept->second[i]
                                                               : pot.start[i] + pot.perSecond[i] * seconds);
            rows.push_back(std::move(row));
        }
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mLoadBingoFundACK::LIST_BINGO_FUND,
                              Value::table({"game", "fund1", "fund2", "fund3"}, std::move(rows))}});
    });

    // A board: its kind (0 the richest, 1 the most wins, 2 the most matches) and ten players, best first, as
    // avatar id, social id, display name and the figure of the board.
    area.on(MSG_GET_LEADERBOARD_REQ, [](const Message& request, Peer& peer) {
        const std::int64_t kind = request.number(mGetLeaderboardREQ::TYPE);
        std::vector<std::vector<Value>> rows;
        for (const Leader& leader : leaders)
            rows.push_back({leader.avatar, "", leader.name,
                            kind == 1   ? leader.skilled
                            : kind == 2 ? leader.active
                                        : leader.rich});
        std::ranges::stable_sort(rows, std::greater<>(), [](const std::vector<Value>& row) { return row[3].number; });
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mGetLeaderboardACK::TYPE, kind},
                             {mGetLeaderboardACK::GAME_ID, request.number(mGetLeaderboardREQ::GAME_ID)},
                             {mGetLeaderboardACK::LIST_PLAYER,
                              Value::table({"avatar", "social", "name", "money"}, std::move(rows))}});
    });

    // The server keeps the choice; the client reads no reply.
    area.on(MSG_CHANGE_AVATAR_REQ, [](const Message& request, Peer& peer) {
        if (peer.player)
            peer.player->avatar = std::int32_t(request.number(1));
    });

    area.get(std::string(noticesPath), [](const WebRequest&) {
        return WebAnswer::json({
            {"errorCode", 0},
            {"data",
             nlohmann::json::array({
                 {{"title", "Chào mừng"}, {"content", "Chào mừng bạn đến với Orvex, chúc bạn chơi vui!"}},
                 {{"title", "Sự kiện"}, {"content", "Nạp Xu cuối tuần nhận thêm 10% giá trị thẻ."}},
                 {{"title", "Giải đấu"}, {"content", "Giải Sâm lốc tối thứ Bảy lúc 20:00, đăng ký ngay tại sảnh."}},
             })},
        });
    });
}

} // namespace orvex::sandbox
