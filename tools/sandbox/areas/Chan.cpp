// Chắn at the table host: five piles and the two pile picks, a seeded deck of a hundred cards, turns of eating,
// drawing, passing and putting, the chíu and Ù chances, the call, and the end (a win or a drawn match). Opponents
// draw and pass, put the card the client holds three of when they have it, and never declare Ù; a client who lets
// its turn run out is played for. Any well-formed move of the client is taken.
#include "games/cards1/chan/ChanMessages.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "sandbox/areas/Areas.h"
#include "sandbox/areas/Tables.h"

#include <algorithm>
#include <map>
#include <memory>
#include <random>

namespace orvex::sandbox {
namespace {

using namespace ChanMessage;

// The table's own state. A match goes from PICK_DESK to PICK_FIRST to GAMING and then to ENDED, by
// way of BUZZING when the client declares Ù. The join snapshot sends these numbers to the client
// as they are, so they belong to the protocol.
enum : std::int32_t { WAIT = 0, ENDED = 1, PICK_DESK = 2, PICK_FIRST = 3, GAMING = 4, BUZZING = 5 };
// What the holder of the turn may do while the table is GAMING. EAT_1 is eat or draw, EAT_2 is eat
// or pass the card just drawn, PUT is put a card. A round runs put, next seat EAT_1, draw, same
// seat EAT_2, pass, next seat EAT_1; an eat leads straight to PUT.
enum : std::int32_t { NOTHING = 0, EAT_1 = 1, EAT_2 = 2, PUT = 3 };

// The time told to the client. The host's own timer for a client runs one second longer, so a move
// made at the last moment still arrives before the host plays for it.
constexpr std::int64_t turnSeconds = 15;
constexpr std::int64_t pickSeconds = 10;
constexpr std::int64_t resultSeconds = 6;
// Cards dealt to each seat in the match. The seat that plays first gets one more, the card turned
// up by the second pick.
constexpr std::size_t handSize = 19;
// Cards left to draw once play begins. Four hands of 19 take 76 of the hundred cards and leave 24:
// one to turn up for the first player and these 23.
constexpr std::size_t pileSize = 23;
/// The fifth table of each room draws from a pile of four: its matches soon end drawn.
constexpr std::int64_t shortPileTable = 5;
// Applies to table ids ending in 05, such as 105 or 205, since the test is on the id modulo 100.
constexpr std::size_t shortPile = 4;
constexpr double opponentDelay = 0.7;

/// The play of one table's match.
struct ChanPlay {
    std::int64_t match = 0;
    // Drawn from the back. Until the second pick it also holds the card that will be turned up, so
    // it is one longer than the pile the players draw from.
    std::vector<std::int64_t> pile;
    std::int32_t picker = -1;
    std::int32_t pickedDesk = -1;
    // Seat index, as are `picker` and `lastOwner`. It stays -1 until the second pick names the
    // first player, and the snapshot names the picker until then.
    std::int32_t turn = -1;
    std::int32_t state = NOTHING;
    /// The card that may be eaten now, and whose gate it lies in.
    std::int64_t lastCard = -1;
    // Needed to take an eaten card out of the right gate, and to mark it in the snapshot.
    std::int32_t lastOwner = -1;
    // By seat index: the cards each seat has put or drawn that nobody has eaten, oldest first.
    std::vector<std::vector<std::int64_t>> gates;
    // By seat index, then one entry for each eat: the cards from the hand followed by the card
    // eaten.
    std::vector<std::vector<std::vector<std::int64_t>>> groups;
    std::int32_t clientEats = 0;
    // While this is set an opponent holds back its move. An eat or a skip by the client clears it.
    bool waitingChiu = false;
    // On the area's clock, and only for telling a joining client how much time is left. The timers
    // are set separately, so changing this doesn't move them.
    double deadline = 0;
};

// Keeps the plays between messages, keyed by table id. ChanTable holds a reference into the map
// and timers hold a pointer to this host; a std::map leaves its elements where they are when
// others are added, which a vector would not.
struct ChanHost {
    Area* area = nullptr;
    std::map<std::int64_t, ChanPlay> plays;
};

Value codes(const std::vector<std::int64_t>& cards) {
    return Value::vector({cards.begin(), cards.end()});
}

/// A hundred cards: four of each of the ranks two to nine in three families, and four Chi chi.
std::vector<std::int64_t> deck(std::uint32_t seed) {
    // Codes are family * 9 + rank with rank 1 to 8, so the families take 1-8, 10-17 and 19-26, and
    // 27 stands alone. That makes 3 * 8 * 4 + 4 = 100 cards, and the code is the same for all four
    // copies of a card.
    std::vector<std::int64_t> cards;
    for (std::int64_t family = 0; family < 3; ++family)
        for (std::int64_t rank = 1; rank < 9; ++rank)
            for (int k = 0; k < 4; ++k)
                cards.push_back(family * 9 + rank);
    for (int k = 0; k < 4; ++k)
        cards.push_back(27);
    // The order depends on nothing but the seed, so the same table and match number give the same
    // deck again with the same standard library.
    std::mt19937 random(seed);
    std::shuffle(cards.begin(), cards.end(), random);
    return cards;
}

// The rules of one match, as a short-lived view over the host's table and its stored play. One is
// built for each message or timer and dropped afterwards, so anything that must last belongs in
// ChanPlay or HostTable. A move changes the play, broadcasts it and calls beginTurn, whose timer
// calls autoMove if no other move comes first.
class ChanTable {
public:
    // Looking the play up creates an empty one for a table not seen before, so a snapshot can be
    // asked for before the first match starts.
    ChanTable(ChanHost& host, HostTable& table) : host(host), table(table), play(host.plays[table.id]) {}

    void start() {
        // Nothing of the previous match may stay behind. The gates and groups are then sized to
        // the seats, because the moves index them by seat without a check.
        play = ChanPlay{};
        play.match = table.match;
        play.gates.assign(table.seats.size(), {});
        play.groups.assign(table.seats.size(), {});
        auto cards = deck(std::uint32_t(table.id * 131 + table.match));
        const std::int32_t client = clientSeat();
        for (std::int32_t i = 0; i < seatCount(); ++i) {
            seat(i).cards.clear();
            // Each seat's old hand is cleared, but only seats in the match are dealt to, from the
            // back of the deck.
            for (std::size_t k = 0; inMatch(i) && k < handSize && !cards.empty(); ++k) {
                seat(i).cards.push_back(cards.back());
                cards.pop_back();
            }
        }
        // A chíu to be had: the client holds three of a code whose fourth an opponent holds.
        if (client >= 0)
            plantTriple(client, cards);
        const std::size_t pile = table.id % 100 == shortPileTable ? shortPile : pileSize;
        // Cut after plantTriple, which trades cards with the rest of the deck. The extra card is
        // the one turned up for the first player: the short table cuts 5 and leaves 4 to draw.
        // With fewer players the cards beyond the cut stay out of the match.
        play.pile.assign(cards.begin(), cards.begin() + std::ptrdiff_t(std::min(cards.size(), pile + 1)));
        play.picker = client >= 0 ? client : firstInMatch();
        table.state = PICK_DESK;
        table.broadcast(Message{START_GAME_NTF,
                                {{mStartGameNTF::TAG_PLAYER_TURN, seat(play.picker).username},
                                 {mStartGameNTF::TAG_TIME, pickSeconds},
                                 {mStartGameNTF::TAG_MATCH_ID, table.match}}});
        // A seat without a peer is an opponent played by the host; the same test serves throughout
        // this class.
        const bool opponent = seat(play.picker).peer == nullptr;
        play.deadline = host.area->now() + double(pickSeconds);
        // An opponent picks once the piles are dealt (about five seconds), so that the deal is seen whole.
        later(opponent ? 6.0 : double(pickSeconds + 1), [](ChanTable& self) {
            // The timer isn't cancelled when the client picks in time, so the state has to be
            // looked at again before picking for it.
            if (self.table.state == PICK_DESK)
                self.pickDesk(2);
        });
    }

    // First pick: sets one of the five piles, 0 to 4, aside as the one to draw from. A late or
    // out-of-range pick is dropped without a word, and the timer set at the start still makes the
    // choice.
    void pickDesk(std::int32_t pile) {
        if (table.state != PICK_DESK || pile < 0 || pile > 4)
            return;
        play.pickedDesk = pile;
        table.state = PICK_FIRST;
        table.broadcast(Message{PICK_DESK_NTF, {{mChooseDeskNTF::TAG_DESK_ID, pile}, {mChooseDeskNTF::TAG_TIME, 8}}});
        const bool opponent = seat(play.picker).peer == nullptr;
        // The automatic second pick must differ from the first or pickFirst would ignore it and
        // the match would stand still: pile 0, or pile 1 when 0 is already taken.
        later(opponent ? 2.5 : double(pickSeconds + 1), [](ChanTable& self) {
            if (self.table.state == PICK_FIRST)
                self.pickFirst(self.play.pickedDesk == 0 ? 1 : 0);
        });
    }

    // Second pick: the chosen pile decides who plays first, and that seat gets the card turned up.
    // It must be another pile than the first pick.
    void pickFirst(std::int32_t pile) {
        if (table.state != PICK_FIRST || pile < 0 || pile > 4 || pile == play.pickedDesk)
            return;
        // Numbers the four piles that are left from 0 to 3 by closing the gap of the first pick.
        // With pile 2 taken, piles 0, 1, 3 and 4 become 0, 1, 2 and 3; among three players, pile 4
        // then gives 3 % 3 = 0, the first of them.
        const std::int32_t among = play.pickedDesk < pile ? pile - 1 : pile;
        std::vector<std::int32_t> players;
        for (std::int32_t i = 0; i < seatCount(); ++i)
            if (inMatch(i))
                players.push_back(i);
        const std::int32_t first = players[std::size_t(among) % players.size()];
        // This is the extra card of the cut. Taking it leaves the pile at its proper size and the
        // first player with 20 cards, ready to put one without drawing.
        const std::int64_t turned = play.pile.back();
        play.pile.pop_back();
        seat(first).cards.push_back(turned);
        table.state = GAMING;
        play.turn = first;
        play.state = PUT;
        // Sent to each watcher separately rather than broadcast, because only a player's own hand
        // goes into its message. The turned card is already in the first player's hand by now, so
        // that player's list has it too.
        for (Peer* watcher : table.watchers) {
            std::map<std::uint8_t, Value> fields{{mChooseFirstNTF::TAG_USERNAME_FIRST, seat(first).username},
                                                 {mChooseFirstNTF::TAG_DESK_ID, pile},
                                                 {mChooseFirstNTF::TAG_CARD, turned},
                                                 {mChooseFirstNTF::TAG_TIME, turnSeconds}};
            for (const HostSeat& each : table.seats)
                if (each.peer == watcher && each.inMatch)
                    fields[mChooseFirstNTF::TAG_LIST_CARD] = codes(each.cards);
            watcher->send(Message{PICK_FIRST_NTF, std::move(fields)});
        }
        // An opponent that plays first waits 4 seconds instead of the usual delay.
        beginTurn(first, PUT, 4.0);
    }

    // --- Moves, by whoever holds the turn ---

    void put(std::int32_t index, std::int64_t code) {
        // Moves one copy of the card from the hand to the putter's own gate, makes it the card
        // that may be eaten, and gives the next seat the turn. Callers make sure the card is in
        // the hand: the client's request is checked first, and autoMove chooses from the hand.
        HostSeat& putter = seat(index);
        if (const auto at = std::find(putter.cards.begin(), putter.cards.end(), code); at != putter.cards.end())
            putter.cards.erase(at);
        play.gates[std::size_t(index)].push_back(code);
        play.lastCard = code;
        play.lastOwner = index;
        const std::int32_t next = nextInMatch(index);
        table.broadcast(Message{PUT_CARD_NTF,
                                {{mPutCardNTF::TAG_USERNAME, putter.username},
                                 {mPutCardNTF::TAG_CARD_ID, code},
                                 {mPutCardNTF::TAG_WANTED, 0},
                                 {mPutCardNTF::TAG_WANTED_DESC, ""},
                                 {mPutCardNTF::TAG_TIME, turnSeconds},
                                 {mPutCardNTF::TAG_NEXT_USER, seat(next).username},
                                 {mPutCardNTF::TAG_USER_GATE_PUT, putter.username},
                                 {mPutCardNTF::TAG_USER_NEXT_STATE, EAT_1}}});
        // Comes after the broadcast, so the client is told of the card before it is told that it
        // may chíu it.
        offerChiu(index, code);
        beginTurn(next, EAT_1);
    }

    // Draws for the seat in EAT_1. The card goes to the drawer's gate, not its hand, and the same
    // seat goes on in EAT_2 to eat it or pass. An empty pile ends the match drawn.
    void take(std::int32_t index) {
        if (play.pile.empty())
            return finishDrawn();
        const std::int64_t code = play.pile.back();
        play.pile.pop_back();
        const bool last = play.pile.empty();
        play.gates[std::size_t(index)].push_back(code);
        play.lastCard = code;
        play.lastOwner = index;
        table.broadcast(Message{TAKE_CARD_NTF,
                                {{mTakeCardNTF::TAG_USERNAME, seat(index).username},
                                 {mTakeCardNTF::TAG_CARD_ID, code},
                                 {mTakeCardNTF::TAG_TIME, turnSeconds},
                                 {mTakeCardNTF::TAG_LASTCARD, last ? 1 : 0}}});
        offerChiu(index, code);
        if (last) {
            // Nobody here declares Ù on the last card: the match ends drawn after a moment.
            ++table.actId;
            // The client can still declare Ù in this moment. That moves the table to BUZZING, and
            // the check below then leaves the match to the call.
            later(2.5, [](ChanTable& self) {
                if (self.table.state == GAMING)
                    self.finishDrawn();
            });
            return;
        }
        beginTurn(index, EAT_2);
    }

    // Passes the drawn card on. The last card and its owner are left as they are, so the following
    // seat may eat that same card in EAT_1. With an empty pile that seat would have nothing to
    // draw, so the match ends drawn here.
    void next(std::int32_t index) {
        if (play.pile.empty())
            return finishDrawn();
        const std::int32_t following = nextInMatch(index);
        table.broadcast(Message{
            NEXT_NTF, {{mNextNTF::TAG_NEXT_USERNAME, seat(following).username}, {mNextNTF::TAG_TIME, turnSeconds}}});
        beginTurn(following, EAT_1);
    }

    /// Eats the last card with `count` hand cards of `code` (three for a chíu).
    void eat(std::int32_t index, std::int64_t code, bool chiu) {
        // For a plain eat `code` is the hand card laid with the last card, and the two may differ:
        // eating 14 with 5 makes the group {5, 14}. A chíu takes three copies from the hand, so 5
        // makes {5, 5, 5, 5}.
        HostSeat& eater = seat(index);
        std::vector<std::int64_t> group;
        for (int k = 0; k < (chiu ? 3 : 1); ++k)
            if (const auto at = std::find(eater.cards.begin(), eater.cards.end(), code); at != eater.cards.end()) {
                eater.cards.erase(at);
                group.push_back(code);
            }
        group.push_back(play.lastCard);
        // The eaten card is the newest in its owner's gate: put and take are the only moves that
        // add to a gate, and both set the owner and last card as they do. Removing the back is
        // therefore enough.
        if (play.lastOwner >= 0 && !play.gates[std::size_t(play.lastOwner)].empty())
            play.gates[std::size_t(play.lastOwner)].pop_back();
        play.groups[std::size_t(index)].push_back(group);
        // With no last card, another eat is refused until a card is put or drawn.
        play.lastCard = -1;
        play.waitingChiu = false;
        table.broadcast(Message{EAT_CARD_NTF,
                                {{mEatCardNTF::TAG_USERNAME, eater.username},
                                 {mEatCardNTF::TAG_IS_CHIU, chiu ? 1 : 0},
                                 {mEatCardNTF::TAG_CARD_EAT_ONHAND, code},
                                 {mEatCardNTF::TAG_NEXT_USERNAME, eater.username},
                                 {mEatCardNTF::TAG_WANTED, 0},
                                 {mEatCardNTF::TAG_WANTED_DESC, ""},
                                 {mEatCardNTF::TAG_TIME, turnSeconds}}});
        // A chíu can come out of turn, so the turn jumps to the eater. The new act number makes
        // the timer of the seat that had the turn lapse.
        beginTurn(index, PUT);
        // Only eats by a client's seat are counted. The chance to declare Ù is sent at the second
        // eat and again at each one after it.
        if (eater.peer && ++play.clientEats >= 2)
            eater.peer->send(Message{CHANCE_BUZZ_NTF, {{mChanceBuzzNTF::TAG_TIME, 10}}});
    }

    /// The client declared Ù: its call comes next.
    void buzz(std::int32_t index) {
        // Leaving GAMING stops the turn: the timers and the moves that go through turnOf all ask
        // for that state.
        table.state = BUZZING;
        ++table.actId;
        HostSeat& winner = seat(index);
        table.broadcast(Message{
            NOTICE_BUZZ_NTF, {{mNoticeBuzzingNTF::TAG_USERNAME, winner.username}, {mNoticeBuzzingNTF::TAG_TIME, 3}}});
        // The winner's whole hand as shown for the call: the cards still held, then those laid
        // down in its groups.
        std::vector<std::int64_t> hand = winner.cards;
        for (const auto& group : play.groups[std::size_t(index)])
            hand.insert(hand.end(), group.begin(), group.end());
        table.broadcast(Message{CALL_BUZZ_NTF,
                                {{mCallBuzzNTF::TAG_WINNER, winner.username},
                                 {mCallBuzzNTF::TAG_TIME, 30},
                                 {mCallBuzzNTF::TAG_LIST_CARD_BUZZ, codes(hand)},
                                 {mCallBuzzNTF::TAG_LIST_CARD_DESK_LEFT, codes(play.pile)}}});
        // One second beyond the time told to the client. If no call has come by then, the match is
        // won with a single id, which makes 3 points.
        later(31, [index](ChanTable& self) {
            if (self.table.state == BUZZING)
                self.finishWon(index, {0}, "");
        });
    }

    /// The match is won by `winner` with that call.
    void finishWon(std::int32_t winner, const std::vector<std::int64_t>& ids, const std::string& /*text*/) {
        std::vector<std::vector<Value>> payments;
        std::int64_t pot = 0;
        // Two points and one more for each id called. With a bet of 1000 and two ids, each loser
        // owes 4 * 1000 = 4000.
        const std::int64_t points = std::int64_t(ids.size()) + 2;
        for (std::int32_t i = 0; i < seatCount(); ++i) {
            if (!inMatch(i) || i == winner)
                continue;
            // A loser never pays more than it has: owing 4000 with 2500 left, it pays 2500. The
            // winner gets the sum of what was really paid, not points times losers.
            const std::int64_t owed = std::min(seat(i).money, table.bet * points);
            pay(*host.area, seat(i), -owed);
            pot += owed;
            payments.push_back({seat(i).username, -owed, seat(i).money});
        }
        pay(*host.area, seat(winner), pot);
        // The winner can be paid only when the pot is complete, yet its row goes first in the
        // list.
        payments.insert(payments.begin(), {seat(winner).username, pot, seat(winner).money});
        finish(payments, false, ids, points, "Cước hợp lệ");
    }

    void finishDrawn() {
        // Every player in the match gets a row with a change of 0 and its present balance, so the
        // client receives the same table as after a win.
        std::vector<std::vector<Value>> payments;
        for (std::int32_t i = 0; i < seatCount(); ++i)
            if (inMatch(i))
                payments.push_back({seat(i).username, 0, seat(i).money});
        finish(payments, true, {}, 0, "");
    }

    [[nodiscard]] bool holds(std::int32_t index, std::int64_t code) const {
        const auto& cards = table.seats[std::size_t(index)].cards;
        return std::find(cards.begin(), cards.end(), code) != cards.end();
    }
    // True if the seat holds the turn and play is under way. A negative `wanted` accepts any
    // player state; otherwise it must be that one.
    [[nodiscard]] bool turnOf(const HostSeat* who, std::int32_t wanted) const {
        return who && table.state == GAMING && play.turn == table.seatIndex(*who) &&
               (wanted < 0 || play.state == wanted);
    }
    [[nodiscard]] std::int32_t state() const { return table.state; }
    [[nodiscard]] std::int32_t playerState() const { return play.state; }
    [[nodiscard]] std::int64_t lastCard() const { return play.lastCard; }
    [[nodiscard]] bool waitingChiu() const { return play.waitingChiu; }
    // Nothing is restarted here: an opponent that was holding back finds the flag cleared the next
    // time it looks.
    void skipChiu() { play.waitingChiu = false; }

    /// Chắn's part of the join snapshot.
    void snapshot(std::map<std::uint8_t, Value>& fields) {
        // A fourth player sits down at a fresh table, so that a match has all four seats.
        if (table.state == WAIT && table.match == 0 && seatCount() == 4 && !seat(3).taken()) {
            // One of these who is not at the table yet.
            static const char* const fourth[][2] = {{"an.le", "An"}, {"binh88", "Bình"}, {"hungvn", "Hùng"}};
            // Takes the first name not already at the table, so no username sits there twice.
            for (const auto& [user, name] : fourth)
                if (std::none_of(table.seats.begin(), table.seats.end(),
                                 [&](const HostSeat& each) { return each.username == user; })) {
                    seat(3) = HostSeat{user, name, 800000, 4, true, false, false, nullptr, {}};
                    break;
                }
            // Both lists are built after the seat is filled, so that they include the new player.
            fields[mJoinTableBaseACK::LIST_PLAYER_INFO] = playerRows(table);
            fields[mJoinTableBaseACK::LIST_PLAYER_ALREADY] = readyRows(table);
        }
        fields[mJoinTableACK::TAG_IS_CHICKEN] = 1;
        fields[mJoinTableACK::TAG_GAME_MODE] = 1;
        fields[mJoinTableACK::TAG_TIME_PER_TURN] = turnSeconds;
        // Everything below needs a match under way: the gates and groups are sized only by start,
        // and indexing them before that would read past their end.
        if (table.state == WAIT || table.state == ENDED)
            return;
        fields[mJoinTableBaseACK::STATE] = table.state;
        // Whole seconds, rounded down and at least 1: 7.9 seconds left is sent as 7, and a
        // deadline already past as 1.
        fields[mJoinTableBaseACK::TIME_LEFT] =
            std::max<std::int64_t>(1, std::int64_t(play.deadline - host.area->now()));
        std::vector<std::vector<Value>> statuses;
        std::vector<std::vector<Value>> unders;
        for (std::int32_t i = 0; i < seatCount(); ++i) {
            if (!seat(i).taken())
                continue;
            statuses.push_back({seat(i).username, inMatch(i) ? 1 : 0});
            std::vector<std::vector<Value>> gate;
            // The third value marks the card that may be eaten. Its owner is compared as well as
            // its code, because another copy of the same code may lie in a different gate.
            for (const std::int64_t code : play.gates[std::size_t(i)])
                gate.push_back({code, 0, code == play.lastCard && i == play.lastOwner ? 1 : 0});
            std::vector<Value> groups;
            for (const auto& group : play.groups[std::size_t(i)]) {
                std::vector<std::vector<Value>> rows;
                for (const std::int64_t code : group)
                    rows.push_back({code, 0});
                groups.push_back(Value::table({"code", "type"}, std::move(rows)));
            }
            unders.push_back({seat(i).username, Value::table({"code", "type", "last"}, std::move(gate)),
                              Value::vector(std::move(groups))});
        }
        fields[mJoinTableACK::LIST_PLAYER_STATUS] = Value::table({"user", "status"}, std::move(statuses));
        // The hands of the client's seats, and what the client is to do: a join in mid-match (a resume among
        // them) picks the turn up where it was.
        std::vector<std::vector<Value>> hands;
        // Only seats with a peer are listed, so the opponents' hands aren't sent.
        for (std::int32_t i = 0; i < seatCount(); ++i)
            if (inMatch(i) && seat(i).peer)
                hands.push_back({seat(i).username, codes(seat(i).cards)});
        fields[mJoinTableACK::LIST_PLAYER_CARD] = Value::table({"user", "hand"}, std::move(hands));
        if (play.turn >= 0 && seat(play.turn).peer) {
            fields[mJoinTableACK::TAG_PLAYER_STATE] = play.state;
        }
        if (play.waitingChiu) {
            fields[mJoinTableACK::TAG_WAITING_CHIU] = 1;
            fields[mJoinTableACK::TAG_TIME_SPECIAL] = fields[mJoinTableBaseACK::TIME_LEFT];
        }
        fields[mJoinTableACK::LIST_PLAYER_CARD_UNDER] = Value::table({"user", "gate", "groups"}, std::move(unders));
        fields[mJoinTableACK::TAG_DESK_ID] = play.pickedDesk;
        fields[mJoinTableACK::CURRENT_PLAYER] = play.turn >= 0 ? seat(play.turn).username : seat(play.picker).username;
        // During the two picks the pile still holds the card to be turned up, 24 in all. The cap
        // keeps the count at the 23 that can be drawn.
        fields[mJoinTableACK::TAG_CARD_DESK_LEFT] = std::int64_t(std::min(play.pile.size(), pileSize));
    }

private:
    // No range check: a caller must test the -1 of clientSeat, or a turn not yet given, before
    // passing it here.
    [[nodiscard]] HostSeat& seat(std::int32_t index) { return table.seats[std::size_t(index)]; }
    [[nodiscard]] std::int32_t seatCount() const { return std::int32_t(table.seats.size()); }
    [[nodiscard]] bool inMatch(std::int32_t index) const {
        const HostSeat& each = table.seats[std::size_t(index)];
        return each.taken() && each.inMatch;
    }
    // The first seat in the match with a peer behind it, or -1 when the host plays them all.
    [[nodiscard]] std::int32_t clientSeat() const {
        for (std::int32_t i = 0; i < seatCount(); ++i)
            if (inMatch(i) && table.seats[std::size_t(i)].peer)
                return i;
        return -1;
    }
    [[nodiscard]] std::int32_t firstInMatch() const {
        for (std::int32_t i = 0; i < seatCount(); ++i)
            if (inMatch(i))
                return i;
        return 0;
    }
    // Goes round the table and skips seats not in the match. The last step comes back to `from`,
    // so a player left alone is its own next: from seat 3 of four it tries 0, 1, 2 and then 3.
    [[nodiscard]] std::int32_t nextInMatch(std::int32_t from) const {
        for (std::int32_t step = 1; step <= seatCount(); ++step)
            if (const std::int32_t index = (from + step) % seatCount(); inMatch(index))
                return index;
        return from;
    }

    /// Gives the client three cards of one code and its next opponent the fourth, from the other hands and the
    /// rest of the deck; every hand keeps its size.
    void plantTriple(std::int32_t client, std::vector<std::int64_t>& rest) {
        std::int32_t other = nextInMatch(client);
        if (other == client)
            return;
        // The code is that of the client's first card, so the client already has at least one
        // copy. The two sweeps below bring every copy outside the client's hand to the next
        // opponent. If the client was dealt one, the opponent then has three, and two of them
        // cross over.
        const std::int64_t code = seat(client).cards.front();
        auto gather = [&](HostSeat& from, HostSeat& to) {
            for (auto at = std::find(from.cards.begin(), from.cards.end(), code); at != from.cards.end();
                 at = std::find(from.cards.begin(), from.cards.end(), code)) {
                from.cards.erase(at);
                to.cards.push_back(code);
            }
        };
        for (std::int32_t i = 0; i < seatCount(); ++i)
            if (i != client && i != other)
                gather(seat(i), seat(other));
        for (auto at = std::find(rest.begin(), rest.end(), code); at != rest.end();
             at = std::find(rest.begin(), rest.end(), code)) {
            rest.erase(at);
            seat(other).cards.push_back(code);
        }
        // Three for the client, one for the next opponent; the cards they gave up go the other way.
        while (std::count(seat(client).cards.begin(), seat(client).cards.end(), code) < 3 &&
               std::count(seat(other).cards.begin(), seat(other).cards.end(), code) > 1) {
            seat(other).cards.erase(std::find(seat(other).cards.begin(), seat(other).cards.end(), code));
            seat(client).cards.push_back(code);
        }
        // Every hand back to its size: the cards over go, never one of that code, to a hand that is short.
        for (std::int32_t from = 0; from < seatCount(); ++from)
            for (std::int32_t to = 0; inMatch(from) && to < seatCount(); ++to)
                while (inMatch(to) && seat(from).cards.size() > handSize && seat(to).cards.size() < handSize) {
                    // Cards of the planted code are passed over here, or evening out the hands
                    // would undo the triple.
                    const auto spare = std::find_if(seat(from).cards.begin(), seat(from).cards.end(),
                                                    [&](std::int64_t c) { return c != code; });
                    if (spare == seat(from).cards.end())
                        break;
                    seat(to).cards.push_back(*spare);
                    seat(from).cards.erase(spare);
                }
        // What is still over goes back to the deck.
        for (std::int32_t i = 0; i < seatCount(); ++i)
            while (seat(i).cards.size() > handSize) {
                // A spare is sure to be found: the hand has more than 19 cards and at most four
                // are of the planted code.
                const auto spare =
                    std::find_if(seat(i).cards.begin(), seat(i).cards.end(), [&](std::int64_t c) { return c != code; });
                // Replaces what the sweep took from the deck, so the pile isn't cut short. It goes
                // to the back, and at a full table the whole rest becomes the pile, so the last
                // card returned is the one turned up for the first player.
                rest.push_back(*spare);
                seat(i).cards.erase(spare);
            }
    }

    /// The client may chíu a card of which it holds three, put or drawn by someone else.
    void offerChiu(std::int32_t from, std::int64_t code) {
        // There are four copies of each code, so a client holding three can only be waiting for
        // this one. No offer is made for a card the client put or drew itself.
        const std::int32_t client = clientSeat();
        if (client < 0 || client == from || std::count(seat(client).cards.begin(), seat(client).cards.end(), code) < 3)
            return;
        play.waitingChiu = true;
        seat(client).peer->send(Message{CHANCE_CHIU_NTF, {{mChanceChiuNTF::TAG_TIME, turnSeconds}}});
    }

    /// Runs `action` after `seconds` if the table still plays this match.
    void later(double seconds, std::function<void(ChanTable&)> action) {
        // Captures the host and table, not `this`: the ChanTable that sets the timer is gone when
        // it fires, and a new one is built then. The match number drops timers left from an
        // earlier match. Timers are never cancelled, so each action must check for itself that its
        // moment hasn't passed.
        ChanHost* owner = &host;
        HostTable* at = &table;
        const std::int64_t match = table.match;
        host.area->after(seconds, [owner, at, match, action] {
            if (at->match != match || at->state == ENDED || at->state == WAIT)
                return;
            ChanTable self(*owner, *at);
            action(self);
        });
    }

    /// Hands the turn to `index` in state `what`. Opponents move after a moment; a client who lets the time run
    /// out draws, passes or puts its first card.
    void beginTurn(std::int32_t index, std::int32_t what, double opponentWait = opponentDelay) {
        play.turn = index;
        play.state = what;
        // Names this turn. Any later turn, declared Ù or last draw raises the number, and the
        // timer set here then finds that it is out of date.
        const std::int32_t act = ++table.actId;
        const bool opponent = seat(index).peer == nullptr;
        play.deadline = host.area->now() + double(turnSeconds);
        later(opponent ? opponentWait : double(turnSeconds + 1), [index, act](ChanTable& self) {
            // The act number alone tells one turn from another, even when the same seat gets two
            // in a row, as it does when a draw leads from EAT_1 to EAT_2.
            if (self.table.actId != act || self.play.turn != index || self.table.state != GAMING)
                return;
            // An opponent waits while the client decides on a chíu.
            if (self.seat(index).peer == nullptr && self.play.waitingChiu)
                return self.later(1.0, [index, act](ChanTable& again) {
                    // The client may have used its chíu in that second, which starts a new turn;
                    // then this one must not come back. Otherwise the same turn begins again, and
                    // after the usual delay the opponent looks at the flag once more.
                    if (again.table.actId == act)
                        again.beginTurn(index, again.play.state);
                });
            self.autoMove(index);
        });
    }

    // Plays for an opponent, or for a client whose time is up, by the simplest move each state
    // allows. It never eats and never declares Ù.
    void autoMove(std::int32_t index) {
        switch (play.state) {
        case EAT_1: return take(index);
        case EAT_2: return next(index);
        case PUT: {
            const auto& cards = seat(index).cards;
            if (cards.empty())
                return finishDrawn();
            // Put the card the client holds three of, when there is one: a chíu for the client.
            const std::int32_t client = clientSeat();
            // The front card is what gets put if no card matches. The search doesn't stop at a
            // match, so of several matching codes the one furthest back in the hand is put.
            std::int64_t code = cards.front();
            for (const std::int64_t each : cards)
                if (client >= 0 && std::count(seat(client).cards.begin(), seat(client).cards.end(), each) >= 3)
                    code = each;
            return put(index, code);
        }
        default: return;
        }
    }

    void finish(std::vector<std::vector<Value>> payments, bool drawn, const std::vector<std::int64_t>& ids,
                std::int64_t points, const std::string& note) {
        // Set before anything is sent: from here on the pending timers of this match do nothing
        // when they fire.
        table.state = ENDED;
        std::vector<Value> list(ids.begin(), ids.end());
        table.broadcast(
            Message{END_GAME_NTF,
                    {{mEndGameNTF::TAG_TIME_PURCHASE, resultSeconds},
                     {mEndGameNTF::TAG_LIST_CARD_DESK_LEFT, codes(play.pile)},
                     {mEndGameNTF::TAG_LIST_PURCHASE, Value::table({"user", "change", "balance"}, std::move(payments))},
                     {mEndGameNTF::TAG_WANTED_NOTE, note},
                     {mEndGameNTF::TAG_IS_DRAW, drawn ? 1 : 0},
                     {mEndGameNTF::TAG_LIST_BUZZ, Value::vector(std::move(list))},
                     {mEndGameNTF::TAG_BUZZ_POINT, points}}});
        // Given the same number of seconds that the client was just told.
        endMatch(*host.area, table, double(resultSeconds));
    }

    ChanHost& host;
    HostTable& table;
    ChanPlay& play;
};

void refuse(Peer& peer, const Message& request, const char* text) {
    peer.reply(request, {{mACKBaseParam::ERRCODE, 1}, {mACKBaseParam::ERRDES, std::string(text)}});
}
void accept(Peer& peer, const Message& request) {
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
}

} // namespace

// Builds the table script for this game. The host is shared by the lambdas stored in the script,
// so the plays live as long as the script does, and each call makes its own ChanTable from the
// host and the table.
TableScript chanScript(Area& area) {
    auto host = std::make_shared<ChanHost>();
    host->area = &area;
    TableScript script;
    script.gameId = GameConfig::GAME_CHAN;
    script.seats = 4;
    script.handSize = 0;
    script.startMatch = [host](HostTable& table) { ChanTable(*host, table).start(); };
    script.snapshot = [host](HostTable& table, std::map<std::uint8_t, Value>& fields) {
        ChanTable(*host, table).snapshot(fields);
    };
    using Move = std::function<void(ChanTable&, HostTable&, HostSeat&, const Message&, Peer&)>;
    // Wraps a move so that its body runs only for a seat in the match and can take that seat by
    // reference. Everyone else, such as a watcher without a seat, is refused here; turn and state
    // are left to each body.
    auto move = [host](Move body) {
        return [host, body](HostTable& table, HostSeat* seat, const Message& request, Peer& peer) {
            if (!seat || !seat->inMatch)
                return refuse(peer, request, "Bạn không ở trong ván chơi.");
            ChanTable chan(*host, table);
            body(chan, table, *seat, request, peer);
        };
    };
    script.moves[PICK_DESK_REQ] = move([](ChanTable& chan, HostTable&, HostSeat&, const Message& request, Peer&) {
        if (chan.state() == PICK_DESK)
            chan.pickDesk(std::int32_t(request.number(mPickDeskREQ::TAG_DESK_ID)));
    });
    script.moves[PICK_FIRST_REQ] = move([](ChanTable& chan, HostTable&, HostSeat&, const Message& request, Peer&) {
        if (chan.state() == PICK_FIRST)
            chan.pickFirst(std::int32_t(request.number(mPickDeskREQ::TAG_DESK_ID)));
    });
    script.moves[PUT_CARD_REQ] =
        move([](ChanTable& chan, HostTable& table, HostSeat& seat, const Message& request, Peer& peer) {
            const std::int64_t code = request.number(mPutCardREQ::TAG_CARD_ID);
            if (!chan.turnOf(&seat, PUT))
                return refuse(peer, request, "Chưa đến lượt của bạn.");
            // Checked before put is called, since put adds the card to the gate whether or not it
            // found it in the hand.
            if (!chan.holds(table.seatIndex(seat), code))
                return refuse(peer, request, "Bạn không có quân bài này.");
            accept(peer, request);
            chan.put(table.seatIndex(seat), code);
        });
    script.moves[EAT_CARD_REQ] =
        move([](ChanTable& chan, HostTable& table, HostSeat& seat, const Message& request, Peer& peer) {
            const bool chiu = request.number(mEatCardREQ::TAG_IS_CHIU) == 1;
            const std::int32_t index = table.seatIndex(seat);
            // A chíu doesn't ask for the turn, because the card may come from any other seat. What
            // counts is an open offer and the card itself in the hand.
            if (chiu) {
                if (!chan.waitingChiu() || !chan.holds(index, chan.lastCard()))
                    return refuse(peer, request, "Bạn không thể chíu lúc này.");
                accept(peer, request);
                return chan.eat(index, chan.lastCard(), true);
            }
            const std::int64_t code = request.number(mEatCardREQ::TAG_CARD_EAT);
            // Eating is allowed in two states, so the turn is checked with -1 for any state and
            // the two are then tested by hand.
            if (!chan.turnOf(&seat, -1) || (chan.playerState() != EAT_1 && chan.playerState() != EAT_2) ||
                chan.lastCard() < 0)
                return refuse(peer, request, "Chưa đến lượt của bạn.");
            if (!chan.holds(index, code))
                return refuse(peer, request, "Quân ăn không hợp lệ.");
            accept(peer, request);
            chan.eat(index, code, false);
        });
    script.moves[TAKE_CARD_REQ] =
        move([](ChanTable& chan, HostTable& table, HostSeat& seat, const Message& request, Peer& peer) {
            // Drawing belongs to EAT_1 only. After the draw the seat is in EAT_2, so it can't draw
            // a second card in the same turn.
            if (!chan.turnOf(&seat, EAT_1))
                return refuse(peer, request, "Chưa đến lượt của bạn.");
            chan.take(table.seatIndex(seat));
        });
    script.moves[NEXT_REQ] =
        move([](ChanTable& chan, HostTable& table, HostSeat& seat, const Message& request, Peer& peer) {
            // Passing is allowed only once a card has been drawn, which is what EAT_2 stands for.
            if (!chan.turnOf(&seat, EAT_2))
                return refuse(peer, request, "Chưa đến lượt của bạn.");
            accept(peer, request);
            chan.next(table.seatIndex(seat));
        });
    script.moves[BUZZING_REQ] =
        move([](ChanTable& chan, HostTable& table, HostSeat& seat, const Message& request, Peer& peer) {
            // The turn isn't asked for, so Ù can be declared while another seat is to move.
            if (chan.state() != GAMING)
                return refuse(peer, request, "Không thể báo ù lúc này.");
            accept(peer, request);
            chan.buzz(table.seatIndex(seat));
        });
    script.moves[CALL_BUZZING_REQ] =
        move([](ChanTable& chan, HostTable& table, HostSeat& seat, const Message& request, Peer&) {
            // A call that comes after the host has already closed the match is dropped, so the
            // winner isn't paid twice.
            if (chan.state() != BUZZING)
                return;
            // Only the number of ids affects the payment; the ids themselves are passed on in the
            // end message. Items that aren't numbers are left out and earn no points.
            std::vector<std::int64_t> ids;
            for (const Value& item : request.at(mCallBuzzingREQ::TAG_LIST_BUZZING).items)
                if (item.kind == Value::Kind::Number)
                    ids.push_back(item.number);
            chan.finishWon(table.seatIndex(seat), ids, request.text(mCallBuzzingREQ::TAG_BUZZ_TEXT));
        });
    script.moves[SKIP_CHIU_REQ] = move([](ChanTable& chan, HostTable&, HostSeat&, const Message&, Peer& peer) {
        chan.skipChiu();
        peer.send(Message{SKIP_CHIU_NTF, {}});
    });
    // Declining Ù changes nothing in the play: the turn goes on, and the sender just gets the
    // notice back.
    script.moves[SKIP_BUZZ_REQ] = move([](ChanTable&, HostTable&, HostSeat&, const Message&, Peer& peer) {
        peer.send(Message{SKIP_BUZZ_NTF, {}});
    });
    return script;
}

} // namespace orvex::sandbox
