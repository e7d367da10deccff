// Poker mini's server: the stakes, seeded five-card hands whose level comes from a real hand evaluation, a
// jackpot fund per stake, the play money of the accounts, and each player's hands and the big wins for the history
// service, with their cards.
#include "net/ids/MainMessages.h"
#include "net/ids/PokerMiniMessages.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"
#include "sandbox/areas/PokerHands.h"
#include "sandbox/areas/SlotSpins.h"

#include <algorithm>
#include <array>
#include <memory>
#include <random>

namespace orvex::sandbox {
namespace {

namespace P = PokerMiniMsg;

constexpr std::array<std::int64_t, 3> stakes = {100, 1'000, 10'000};
/// The fund a stake's jackpot starts again from.
constexpr std::array<std::int64_t, 3> seedFunds = {500'000, 5'000'000, 50'000'000};

struct State {
    explicit State(Area& area) : area(area), funds(area.jackpots()[P::GAME_ID]) { funds = seedFunds; }
    Area& area;
    std::mt19937 deck{5120};
    /// Kept in the sandbox's jackpot book, where the lobby's tile reads them.
    std::array<std::int64_t, 3>& funds;
    // A royal flush, four aces and kings full of twos of other days, so that a fresh machine has a board to show.
    SlotSpins hands{[](const SlotSpin& hand, std::int64_t bet) { return hand.bet == bet && hand.type != 0; },
                    {{"Tuấn Kiệt", 300, 2, "10,11,12,13,1"},
                     {"Thu Hà", 220, 1, "1,14,27,40,5"},
                     {"Bảo Long", 140, 1, "13,26,39,2,15"}}};
};

void play(State& state, const Message& request, Peer& peer) {
    Player* player = peer.player ? state.area.players().find(peer.player->username) : nullptr;
    const std::int64_t index = request.number(P::mPlayREQ::BET_IDX);
    if (!player || index < 0 || index >= std::int64_t(stakes.size())) {
        peer.reply(request,
                   {{mACKBaseParam::ERRCODE, P::INVALID_ACT}, {mACKBaseParam::ERRDES, "Mức cược không hợp lệ"}});
        return;
    }
    const std::int64_t bet = stakes[std::size_t(index)];
    if (player->money < bet) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, P::NOT_ENOUGH_MONEY},
                             {mACKBaseParam::ERRDES, "Số dư của bạn không đủ để quay"}});
        return;
    }
    player->money -= bet;
    std::int64_t& fund = state.funds[std::size_t(index)];
    fund += bet / 10;

    // Five cards off a fresh shuffle of the deck.
    std::array<std::int32_t, 52> deck{};
    for (std::size_t i = 0; i < deck.size(); ++i)
        deck[i] = std::int32_t(i + 1);
    std::shuffle(deck.begin(), deck.end(), state.deck);
    std::array<std::int32_t, 5> hand{};
    std::copy_n(deck.begin(), 5, hand.begin());

    const PokerLevel level = pokerLevel(hand);
    const bool jackpot = level == ROYAL_FLUSH;
    std::int64_t win = pokerPrize(level, bet);
    if (jackpot) {
        win += fund;
        fund = seedFunds[std::size_t(index)];
    }
    const bool bigWin = !jackpot && level >= FULL_HOUSE;
    player->money += win;

    std::string cards;
    std::vector<Value> result;
    for (const std::int32_t code : hand) {
        result.emplace_back(std::int64_t(code));
        cards += (cards.empty() ? "" : ",") + std::to_string(code);
    }
    state.hands.add({player->username, player->fullName, state.area.now(), bet, win,
                     jackpot  ? 2
                     : bigWin ? 1
                              : 0,
                     cards});
    peer.reply(request, {{P::mPlayACK::BET_IDX, index},
                         {P::mPlayACK::LIST_RESULT, Value::vector(std::move(result))},
                         {P::mPlayACK::LEVEL_RESULT, std::int64_t(level)},
                         {P::mPlayACK::MONEY_REWARD, win},
                         {P::mPlayACK::CURRENT_MONEY, player->money},
                         {P::mPlayACK::BINGO_FUND, fund},
                         {P::mPlayACK::IS_BIG_BINGO, jackpot ? 1 : 0},
                         {P::mPlayACK::IS_BIG_WIN, bigWin ? 1 : 0}});
}

} // namespace

void addPokerMini(Area& area, HistoryDesk& desk) {
    auto state = std::make_shared<State>(area);
    area.on(P::MSG_JOIN_REQ, [](const Message& request, Peer& peer) {
        peer.reply(request, {{P::mJoinACK::LIST_BET, Value::vector({stakes[0], stakes[1], stakes[2]})}});
    });
    area.on(P::MSG_PLAY_REQ, [state](const Message& request, Peer& peer) { play(*state, request, peer); });
    area.on(P::MSG_GET_INFO_REQ, [state](const Message& request, Peer& peer) {
        peer.reply(request,
                   {{P::mGetInfoACK::BINGO_FUND, Value::vector({state->funds[0], state->funds[1], state->funds[2]})}});
    });
    desk[P::GAME_ID] = [state](const nlohmann::json& body) { return state->hands.answer(body); };
}

} // namespace orvex::sandbox
