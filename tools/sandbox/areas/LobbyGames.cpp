// The lobby: the list of games that the lobby's grid shows, every game of the client in an order that pairs the
// single tiles, and the lobby's entry and leave messages, which are not answered.
#include "net/ids/MainMessages.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"

namespace orvex::sandbox {

void addLobbyGames(Area& area) {
    area.post(std::string(lobbyGamesPath), [](const WebRequest&) {
        struct Game {
            int id, type, animation;
            const char* name;
        };
        // Double tiles (animation 1) take a column; the single ones go two to a column.
        static constexpr Game games[] = {
            {256, 100, 1, "Tài xỉu"},  {513, 100, 1, "Cao thấp"}, {2, 100, 0, "Mậu binh"},  {3, 100, 0, "Poker"},
            {768, 100, 1, "Slot 3x3"}, {4, 100, 0, "Liêng"},      {8, 100, 0, "Sâm lốc"},   {512, 100, 1, "Poker mini"},
            {1, 100, 0, "Chắn"},       {9, 100, 0, "Bầu cua"},    {11, 100, 1, "Tá lả"},    {770, 100, 1, "Nổ hũ 777"},
            {769, 100, 1, "Slot 3x5"}, {772, 100, 1, "Thần tài"}, {773, 100, 1, "Tứ linh"}, {774, 100, 1, "Kho báu"},
            {1280, 100, 1, "Xổ số"},   {2000, 0, 1, "Thể thao"},  {2001, 1, 1, "Casino"},   {2002, 3, 1, "Bắn cá"},
            {2003, 7, 1, "Slot game"},
        };
        nlohmann::json list = nlohmann::json::array();
        for (const Game& game : games)
            list.push_back({{"gameId", game.id},
                            {"gameTypeId", game.type},
                            {"gameProviderId", 1},
                            {"gameName", game.name},
                            {"animType", game.animation}});
        return WebAnswer::json({{"errorCode", 0}, {"msg", ""}, {"data", list}});
    });
    // The lobby tells the server where the player is; nothing comes back.
    for (std::uint16_t type : {MSG_GET_LIST_GAME_REQ, MSG_JOIN_LOBBY_REQ, MSG_LOGOUT_REQ})
        area.on(type, [](const Message&, Peer&) {});
}

} // namespace orvex::sandbox
