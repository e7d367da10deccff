// The high-low game service of Cao thap: three levels, seeded cards, a match of 100 s per start, prizes that follow
// the odds of the card in sight, a jackpot per level that grows with time, as the lobby's list shows it, and pays on a
// third ace, each player's matches and the jackpot winners. Matches are known by their id, the player by the session id
// of the start (the service signs nothing). Deadlines are in UTC by the client's wall clock (`Area::wallNow`).
#include "net/ids/MainMessages.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <random>

namespace orvex::sandbox {
namespace {

// Runs guessing matches over web requests: `play` takes the stake and deals the first card,
// `guess` draws the next one and changes the prize, and `stop` ends the match and pays. The
// handlers share one `State` with the matches, the card generator and what the jackpots have paid.
// A match ends through `settle`, after which `guess` and `stop` refuse its id. Money leaves the
// balance in `play` and comes back in `settle`, and both report it to the game client through
// `moneyMoved`.
constexpr std::string_view base = "/highlow/api/v1/Main/";
// The index here is the level, and `seedJackpots`, `growth` and `State::paid` are read by the same
// index, so all four must keep one order and length.
constexpr std::array<std::int64_t, 3> levels = {1'000, 10'000, 50'000};
/// The jackpots at the start and how much each grows a second: the lobby's jackpot list (areas/LobbyBoxes.cpp)
/// shows the same pots, so the tile's two sources agree.
constexpr std::array<std::int64_t, 3> seedJackpots = {960'500, 8'125'000, 5'252'400'000};
constexpr std::array<std::int64_t, 3> growth = {35, 310, 1'975};
constexpr double matchSeconds = 100;
constexpr std::int32_t ace = 12;

struct Card {
    std::int32_t face = 0, suit = 0;
};

// While the match runs, `prize` is what a stop would pay; `card` is the last of `cards`, and
// `aces` counts the aces among them, the first card included.
struct Match {
    std::string uuid, code, username;
    std::int64_t bet = 0, prize = 0;
    Card card;
    std::vector<Card> cards;
    int aces = 0;
    double ends = 0;
    bool over = false;
    std::string state = "Đang chơi";
    double started = 0;
};

struct State {
    explicit State(Area& area) : area(area) {}
    Area& area;
    // One generator deals to all matches, so the cards of a match also depend on the draws of
    // others in between. Seeding it again on a reset brings the same series back.
    std::mt19937 deck{513};
    /// What the payouts took off each pot since the start.
    std::array<std::int64_t, 3> paid{};
    std::map<std::string, Match> matches;
    // Match ids, newest first. Each must be a key of `matches`, since `history` looks them up with
    // `at`, which throws on a missing key.
    std::deque<std::string> order;
    int next = 1;
};

nlohmann::json ok(nlohmann::json data) {
    return {{"error", {{"code", 0}, {"message", ""}}}, {"data", std::move(data)}};
}

nlohmann::json refused(int code, std::string_view message) {
    return {{"error", {{"code", code}, {"message", message}}}, {"data", nullptr}};
}

nlohmann::json card(const Card& c) {
    return {{"faceCard", c.face}, {"suitCard", c.suit}};
}

/// The deadline as the service writes it: UTC, "Z" at the end.
std::string utcText(double sandboxSeconds, const Area& area) {
    // The distance from the sandbox's now is added to the wall clock, so a deadline 100 s ahead
    // reads as the wall time plus 100 s. Multiplying before the cast keeps the milliseconds until
    // the floor.
    const auto at = area.wallNow() + std::chrono::milliseconds(std::int64_t((sandboxSeconds - area.now()) * 1000));
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", std::chrono::floor<std::chrono::seconds>(at));
}

/// The prize of a right guess from `card`: the running prize times the odds against it, less a tenth.
std::int64_t prizeIf(std::int64_t prize, std::int32_t winning) {
    // No face can win, as for higher on an ace or lower on face 0; leaving here also keeps the
    // division below from dividing by zero.
    if (winning <= 0)
        return 0;
    // 13 faces over the winning ones, times 9/10, cut down to whole hundreds. With 1'000 on face
    // 5, higher has 7 winning faces: 117'000 / 70 = 1'671, so 1'600; lower has 5: 117'000 / 50 =
    // 2'340, so 2'300.
    return prize * 13 * 9 / (winning * 10) / 100 * 100;
}

std::int64_t winHigh(const Match& m) {
    return prizeIf(m.prize, ace - m.card.face);
}

std::int64_t winLow(const Match& m) {
    return prizeIf(m.prize, m.card.face);
}

std::int64_t jackpotOf(const State& state, std::size_t level) {
    return seedJackpots[level] + growth[level] * std::int64_t(state.area.now()) - state.paid[level];
}

Card draw(State& state) {
    std::uniform_int_distribution<int> face(0, 12), suit(0, 3);
    // The braces evaluate left to right, so the face is drawn before the suit. No card leaves the
    // deck, so the same one can come again within a match.
    return {face(state.deck), suit(state.deck)};
}

Player* playerOfSession(Area& area, const std::string& token) {
    // "sandbox-session-ID-TIME", as the login gives it.
    const std::string prefix = "sandbox-session-";
    if (!token.starts_with(prefix))
        return nullptr;
    // In "sandbox-session-42-1700" the id is 42. Without a second dash `find` gives npos and the
    // whole rest is parsed. `stoll` throws on text that starts with no number or on one too large,
    // and the catch makes that no player.
    const std::size_t dash = token.find('-', prefix.size());
    try {
        return area.players().find(std::int64_t(std::stoll(token.substr(prefix.size(), dash - prefix.size()))));
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::size_t levelOf(std::int64_t bet) {
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i] == bet)
            return i;
    // One past the last level stands for a stake that is no level; callers must test for it before
    // they index the arrays.
    return levels.size();
}

/// Tells the player's client of a change of its balance, as the game server does for what a web service moves.
void moneyMoved(State& state, const Player& player, std::int64_t change) {
    // The new balance is read from the player, so it must be changed before this call.
    state.area.sendTo(player.username, Message{MSG_MONEY_CHANGE_NTF,
                                               {{mMoneyChangeNTF::ACTION, 0},
                                                {mMoneyChangeNTF::MONEY_CHANGE, change},
                                                {mMoneyChangeNTF::CURRENT_MONEY, player.money}}});
}

void settle(State& state, Match& m, std::string outcome, bool pay) {
    // A loss comes with `pay` false: the match closes without a payment, which lets `guess` settle
    // it a second time, with the jackpot, when the losing card is the third ace.
    m.over = true;
    m.state = std::move(outcome);
    if (!pay)
        return;
    if (Player* player = state.area.players().find(m.username); player && m.prize > 0) {
        player->money += m.prize;
        moneyMoved(state, *player, m.prize);
    }
}

nlohmann::json play(State& state, const nlohmann::json& body) {
    Player* player = playerOfSession(state.area, body.value("tokeId", std::string()));
    const std::int64_t bet = body.value("bet", std::int64_t(0));
    const std::size_t level = levelOf(bet);
    if (!player)
        return refused(401, "Phiên đăng nhập đã hết hạn");
    if (level == levels.size())
        return refused(2, "Mức cược không hợp lệ");
    if (player->money < bet)
        return refused(3, "Bạn không đủ tiền để đặt cược.");
    // The refusals all come before this line, so a refused start leaves the balance, the match
    // number and the card series untouched.
    player->money -= bet;
    moneyMoved(state, *player, -bet);
    Match m;
    m.uuid = fmt::format("hl-{:06}", state.next);
    m.code = fmt::format("{:06}", 130'000 + state.next);
    ++state.next;
    m.username = player->username;
    // The prize starts at the stake, so a stop before the first guess gives the stake back.
    m.bet = m.prize = bet;
    m.card = draw(state);
    m.cards.push_back(m.card);
    m.aces = m.card.face == ace;
    m.started = state.area.now();
    m.ends = state.area.now() + matchSeconds;
    nlohmann::json data = {{"code", m.code},
                           {"card", card(m.card)},
                           {"uuidMatch", m.uuid},
                           {"winHight", winHigh(m)},
                           {"winLow", winLow(m)},
                           {"timer", std::int64_t(matchSeconds)},
                           {"faceCardHighest", ace},
                           {"faceCardLowest", 0},
                           {"timeStart", utcText(m.started, state.area)},
                           {"timeEnd", utcText(m.ends, state.area)}};
    state.order.push_front(m.uuid);
    state.matches[m.uuid] = std::move(m);
    return ok(std::move(data));
}

nlohmann::json guess(State& state, const nlohmann::json& body) {
    const auto found = state.matches.find(body.value("uuid", std::string()));
    if (found == state.matches.end() || found->second.over)
        return refused(4, "Lượt chơi đã kết thúc");
    Match& m = found->second;
    // No timer ends a match here: the deadline is compared when a guess arrives, before a card is
    // drawn. A late guess draws nothing, and the prize won so far is paid.
    if (state.area.now() > m.ends) {
        settle(state, m, "Hết giờ", true);
        return refused(5, "Đã hết thời gian của lượt chơi");
    }
    const std::int32_t action = body.value("action", 0);
    const Card next = draw(state);
    // Kept because the prize of this guess follows the odds of the old card, while `m.card`
    // already holds the new one.
    const Card was = m.card;
    m.card = next;
    m.cards.push_back(next);
    std::int32_t outcome = 0;
    const std::size_t level = levelOf(m.bet);
    // Equal faces are tested before the guess is looked at, so a tie cannot lose. On unequal faces
    // an `action` other than 1 (lower) or 2 (higher) loses.
    if (next.face == was.face) {
        outcome = 3; // a tie: the prize stays
    } else if ((action == 2 && next.face > was.face) || (action == 1 && next.face < was.face)) {
        m.prize = action == 2 ? prizeIf(m.prize, ace - was.face) : prizeIf(m.prize, was.face);
        outcome = 2;
    } else {
        outcome = 1;
        m.prize = 0;
        settle(state, m, "Thua", false);
    }
    std::int64_t bingo = 0;
    // `&&` skips the increment for other faces, so `aces` rises on an ace alone, be the guess won,
    // tied or lost.
    if (next.face == ace && ++m.aces == 3 && level < levels.size()) {
        bingo = jackpotOf(state, level);
        m.prize += bingo;
        // Takes off the growth alone, so the pot falls back to its seed: at level 0 a pot of
        // 964'000 adds 3'500 to `paid` and then reads 960'500 again.
        state.paid[level] += bingo - seedJackpots[level];
        // The jackpot replaces the outcome: 6 when the guess itself was lost, where the prize is
        // the pot alone, otherwise 5, where the pot comes on top of the running prize.
        outcome = outcome == 1 ? 6 : 5;
        settle(state, m, "Nổ hũ", true);
    }
    return ok({{"card", card(next)},
               {"betTypeAmount", m.bet},
               {"betType", action},
               {"state", outcome},
               {"betAmount", body.value("betAmount", std::int64_t(0))},
               {"refund", 0},
               {"turnOver", 0},
               {"winAmount", m.prize},
               {"bingoAmount", bingo},
               {"winHight", winHigh(m)},
               {"winLow", winLow(m)},
               {"round", std::int32_t(m.cards.size() - 1)},
               {"timer", std::int64_t(m.ends - state.area.now())},
               {"faceHighest", ace},
               {"faceLowest", 0},
               {"timeEnd", utcText(m.ends, state.area)}});
}

nlohmann::json stop(State& state, const nlohmann::json& body) {
    const auto found = state.matches.find(body.value("uuid", std::string()));
    if (found == state.matches.end() || found->second.over)
        return refused(4, "Lượt chơi đã kết thúc");
    settle(state, found->second, "Dừng", true);
    return ok(nullptr);
}

nlohmann::json history(const State& state, const nlohmann::json& body) {
    const std::string user = body.value("userId", std::string());
    const std::int64_t limit = std::max<std::int64_t>(1, body.value("limit", 10));
    const std::int64_t page = std::max<std::int64_t>(1, body.value("page", 1));
    std::vector<const Match*> mine;
    for (const std::string& uuid : state.order)
        if (const Match& m = state.matches.at(uuid); m.username == user)
            mine.push_back(&m);
    nlohmann::json items = nlohmann::json::array();
    // Pages count from 1: with 23 matches and a limit of 10, page 3 takes the indexes 20 to 22,
    // and `pages` below is (23 + 9) / 10 = 3.
    for (std::size_t i = std::size_t((page - 1) * limit); i < mine.size() && i < std::size_t(page * limit); ++i) {
        const Match& m = *mine[i];
        nlohmann::json cards = nlohmann::json::array();
        for (const Card& c : m.cards)
            cards.push_back(card(c));
        items.push_back({{"uuid", m.uuid},
                         {"code", m.code},
                         {"betAmount", m.bet},
                         {"state", m.state},
                         {"winAmount", m.over ? m.prize : 0},
                         {"matchDetail", cards},
                         {"userId", m.username}});
    }
    const std::int64_t pages = std::max<std::int64_t>(1, (std::int64_t(mine.size()) + limit - 1) / limit);
    return ok({{"items", items}, {"pagination", {{"totalCount", mine.size()}, {"totalPage", pages}}}});
}

nlohmann::json leaderboard(const nlohmann::json& body) {
    const std::int64_t bet = body.value("betTypeAmount", std::int64_t(0));
    const char* names[] = {"tuankiet88", "thuha_2k", "baolong"};
    const char* times[] = {"29/12 21:14", "27/12 09:40", "20/12 18:02"};
    nlohmann::json items = nlohmann::json::array();
    const std::size_t level = levelOf(bet);
    // The wins are 4/3, 3/3 and 2/3 of the seed pot, cut to whole numbers: 1'280'666, 960'500 and
    // 640'333 at level 0. A stake that is no level leaves the list empty.
    for (std::size_t i = 0; level < levels.size() && i < 3; ++i)
        items.push_back({{"code", ""},
                         {"betAmount", bet},
                         {"state", "Nổ hũ"},
                         {"winAmount", seedJackpots[level] * std::int64_t(4 - i) / 3},
                         {"matchDetail", nlohmann::json::array()},
                         {"userId", names[i]},
                         {"timeBingo", times[i]}});
    return ok({{"items", items}, {"pagination", {{"totalCount", items.size()}, {"totalPage", 1}}}});
}

} // namespace

void addHighLow(Area& area) {
    // The handlers hold the state by shared pointer, so it outlives this function; it keeps a
    // reference to `area`, which must live as long as they do.
    auto state = std::make_shared<State>(area);
    area.onReset([state] {
        state->matches.clear();
        state->order.clear();
        state->paid = {};
        state->deck.seed(513);
        state->next = 1;
    });
    const auto path = [](std::string_view name) { return std::string(base) + std::string(name); };
    area.get(path("get-money-value"), [](const WebRequest&) {
        nlohmann::json items = nlohmann::json::array();
        for (std::size_t i = 0; i < levels.size(); ++i)
            items.push_back({{"id", i + 1}, {"value", levels[i]}});
        return WebAnswer::json(ok({{"items", items}}));
    });
    area.get(path("get-bingo"), [state](const WebRequest& request) {
        const auto amount = request.query.find("amount");
        const std::size_t level =
            amount == request.query.end() ? levels.size() : levelOf(std::strtoll(amount->second.c_str(), nullptr, 10));
        if (level == levels.size())
            return WebAnswer::json(refused(2, "Mức cược không hợp lệ"));
        return WebAnswer::json(ok({{"value", jackpotOf(*state, level)}}));
    });
    area.get(path("get-list-bingo"), [state](const WebRequest&) {
        nlohmann::json items = nlohmann::json::array();
        for (std::size_t i = 0; i < levels.size(); ++i)
            items.push_back({{"betAmount", levels[i]}, {"bingoValue", jackpotOf(*state, i)}});
        return WebAnswer::json(ok({{"items", items}}));
    });
    area.post(path("play"),
              [state](const WebRequest& request) { return WebAnswer::json(play(*state, request.json())); });
    area.post(path("place-bet"),
              [state](const WebRequest& request) { return WebAnswer::json(guess(*state, request.json())); });
    area.post(path("end-match"),
              [state](const WebRequest& request) { return WebAnswer::json(stop(*state, request.json())); });
    area.post(path("get-histories"),
              [state](const WebRequest& request) { return WebAnswer::json(history(*state, request.json())); });
    area.post(path("get-top-bingo"),
              [](const WebRequest& request) { return WebAnswer::json(leaderboard(request.json())); });
}

} // namespace orvex::sandbox
