// Sâm lốc at the table host: the deal, the sâm question, turns of puts and skips, and the payment at the end.
// Opponents play the weakest single or pair that beats the desk and skip otherwise; the client's puts are taken
// as long as the cards are its own.
#include "games/cards1/samloc/SamlocMessages.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "sandbox/areas/Areas.h"
#include "sandbox/areas/Tables.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace orvex::sandbox {
namespace {

using namespace SamLocGame;

// Sent to the client as the turn's length and also used for the deadline, so the countdown and the
// timers come from one number. A client's timer fires at this plus one second.
constexpr std::int64_t turnSeconds = 20;
// Both the time announced at the start and the delay after which start() closes the sâm question.
constexpr std::int64_t samSeconds = 6;
// Goes out with the result and is also handed to endMatch(), so the time the client is told
// matches the one the table is given.
constexpr std::int64_t resultSeconds = 5;
/// The fifth table of each room deals the four twos to the first client in the match: an instant win.
constexpr std::int64_t instantWinTable = 5;

/// Reasons of a result, as the wire codes them.
enum : std::int64_t { CONG = 0, THOI_2 = 1, THOI_TUQUY = 2, THANG_SAM = 5, THUA_SAM = 6, TOI_TRANG_TUQUY2 = 9 };

/// The play of one table's match.
struct SamMatch {
    std::int64_t match = 0;
    // Seat index, -1 until beginTurn() first runs. During the sâm question it is still -1, and
    // snapshot() then sends an empty name.
    std::int32_t turn = -1;
    // The cards to beat. Empty means the seat in turn leads: an opponent then plays any single,
    // and a client may not skip.
    std::vector<std::int64_t> desk;
    // The seat that put last, -1 before the first put. It stays set when skip() clears the desk,
    // so check `desk` and not this field to learn whether a lead is free.
    std::int32_t deskOwner = -1;
    // One flag per seat for the current round. start() sizes it, so nothing may index it on an
    // entry that has not been started. skip() clears it when a new round opens.
    std::vector<bool> skipped;
    /// When the running turn or phase ends, on the sandbox's clock.
    double deadline = 0;
    /// Who has put a card in this match, and who declared sâm (-1: nobody).
    std::vector<bool> put;
    // Kept until the end of the match, because reasons() compares it with the winner to tell a sâm
    // won from a sâm lost.
    std::int32_t declarer = -1;
};

// State shared by all tables of the script, keyed by table id. SamTable holds a reference to its
// map entry; std::map keeps such references valid when other tables are added, which a vector or a
// hash map with values stored in place might not.
struct SamHost {
    Area* area = nullptr;
    std::map<std::int64_t, SamMatch> matches;
};

/// 3..13, the ace 14, the two 15.
std::int64_t strength(std::int64_t code) {
    // The remainder drops the suit, as each suit takes 13 codes. Code 0 gives number 1 and so 14,
    // codes 1 and 14 give number 2 and so 15, and code 2 gives 3.
    const std::int64_t number = code % 13 + 1;
    return number == 1 ? 14 : number == 2 ? 15 : number;
}

Value codes(const std::vector<std::int64_t>& cards) {
    std::vector<Value> items(cards.begin(), cards.end());
    return Value::vector(std::move(items));
}

// A seat can be taken without being in the match, and then it gets no turn and pays nothing.
// `index` must be a real seat: callers test for -1 first, since the cast would turn it into a huge
// index.
bool playing(const HostTable& table, std::int32_t index) {
    const HostSeat& seat = table.seats[std::size_t(index)];
    return seat.taken() && seat.inMatch;
}

/// The next seat after `from` still in the round, or -1.
std::int32_t nextActive(const HostTable& table, const SamMatch& play, std::int32_t from) {
    const auto count = std::int32_t(table.seats.size());
    // Steps stop one short of a full circle, so `from` itself is never returned. With four seats
    // and `from` 2 the order is 3, 0, 1.
    for (std::int32_t step = 1; step < count; ++step) {
        const std::int32_t index = (from + step) % count;
        if (playing(table, index) && !play.skipped[std::size_t(index)])
            return index;
    }
    return -1;
}

/// The weakest single or pair of `hand` that beats `desk` (any single on an empty desk); nothing otherwise.
std::vector<std::int64_t> opponentMove(std::vector<std::int64_t> hand, const std::vector<std::int64_t>& desk) {
    // Sorts a copy, so the seat's own order is untouched. Cards of equal strength become
    // neighbours, which the pair search below depends on.
    std::sort(hand.begin(), hand.end(), [](auto a, auto b) { return strength(a) < strength(b); });
    if (hand.empty())
        return {};
    // A free desk is led with one single, even when the hand holds pairs. A hand with cards
    // therefore always has a lead.
    if (desk.empty())
        return {hand.front()};
    // The beating card must be strictly stronger, as suits do not count here. Against an ace (14)
    // only a two (15) will do.
    if (desk.size() == 1) {
        for (const std::int64_t card : hand)
            if (strength(card) > strength(desk[0]))
                return {card};
    } else if (desk.size() == 2 && strength(desk[0]) == strength(desk[1])) {
        // The first matching neighbours are the weakest pair that wins. Sorted strengths 4, 6, 6,
        // 9 against a pair of fives give the two sixes. Comparing `i + 1` with the size also keeps
        // a one-card hand out of the loop.
        for (std::size_t i = 0; i + 1 < hand.size(); ++i)
            if (strength(hand[i]) == strength(hand[i + 1]) && strength(hand[i]) > strength(desk[0]))
                return {hand[i], hand[i + 1]};
    }
    // Reached when nothing is strong enough, and also for desks of three or more cards or of two
    // unequal ones, which opponents do not try to answer.
    return {};
}

// A short-lived view over one table and its stored match, built anew for each request, snapshot
// and timer. start() opens the sâm question, endSamQuestion() picks the leader, and beginTurn()
// then passes control between put() and skip() until finishWith() closes the match. Whatever must
// survive between calls belongs in SamMatch or HostTable, not in this class.
class SamTable {
public:
    // operator[] creates an empty entry the first time a table is seen, so `play` always refers to
    // something, though its vectors have no elements until start() runs.
    SamTable(SamHost& host, HostTable& table) : host(host), table(table), play(host.matches[table.id]) {}

    void start() {
        // Assigns through the reference, so the map entry itself is replaced and nothing of the
        // previous match remains. `declarer` is not listed and takes its default of -1.
        play = SamMatch{table.match,
                        -1,
                        {},
                        -1,
                        std::vector<bool>(table.seats.size(), false),
                        0,
                        std::vector<bool>(table.seats.size(), false)};
        // The id's last two digits are the table's place in its room, so 205 qualifies. The change
        // must come before the hands are sent below, or the client would see cards it no longer
        // holds.
        if (table.id % 100 == instantWinTable)
            giveTwosToClient();
        table.state = BAO_SAM;
        for (Peer* watcher : table.watchers) {
            // A tournament table counts its matches by the table's own.
            std::map<std::uint8_t, Value> fields{{mStartGameNTF::TIME_PLAY, samSeconds},
                                                 {mStartGameNTF::TAG_MATCH_ID, table.match},
                                                 {mStartGameNTF::TAG_TOURNAMENT_CURRENT_ROUND, table.match}};
            // Each watcher's message is built separately so that it carries only that watcher's
            // own hand. Someone watching without a seat in the match gets no card list.
            for (const HostSeat& seat : table.seats)
                if (seat.peer == watcher && seat.inMatch)
                    fields[mStartGameNTF::LIST_CARD] = codes(seat.cards);
            watcher->send(Message{START_GAME_NTF, std::move(fields)});
        }
        play.deadline = host.area->now() + double(samSeconds);
        // Returning here means no timer is set for the sâm question, and the table goes straight
        // to its end state.
        for (std::int32_t i = 0; i < std::int32_t(table.seats.size()); ++i)
            if (playing(table, i) && holdsFourTwos(i))
                return instantWin(i);
        // The timer is not cancelled when somebody declares earlier. It still fires, and the state
        // test in endSamQuestion() makes it do nothing.
        later(double(samSeconds), [](SamTable& self) { self.endSamQuestion(-1); });
    }

    /// The sâm question is over; a declarer leads, otherwise the holder of the weakest card.
    void endSamQuestion(std::int32_t declarer) {
        // Only the first call gets through, whether it comes from a declaration or from the timer.
        // A second one would hand out the lead again in the middle of play.
        if (table.state != BAO_SAM)
            return;
        table.state = START_GAME;
        std::int32_t leader = declarer;
        // Takes the first seat in the match as a starting point, so that the next loop has a valid
        // hand to compare with. Both loops are skipped when there is a declarer.
        for (std::int32_t i = 0; leader < 0 && i < std::int32_t(table.seats.size()); ++i)
            if (playing(table, i))
                leader = i;
        for (std::int32_t i = 0; declarer < 0 && i < std::int32_t(table.seats.size()); ++i)
            if (playing(table, i) && weakest(i) < weakest(leader))
                leader = i;
        if (leader < 0)
            return finish(-1);
        // Must run before the broadcast, because it raises the action id the message carries. With
        // the old id, the leader's put would be refused by isTurnOf().
        beginTurn(leader);
        table.broadcast(Message{END_NOTICE_SAM_STATE_NTF,
                                {{mEndNoticeSamNTF::TIME_PLAY, turnSeconds},
                                 {mEndNoticeSamNTF::TAG_NEXT_USERNAME, seat(leader).username},
                                 {mEndNoticeSamNTF::TAG_NEXT_ACT_ID, table.actId},
                                 {mEndNoticeSamNTF::TAG_IS_NOTICE_SAM, declarer >= 0 ? 1 : 0}}});
    }

    void noticeSam(HostSeat& who, bool declare) {
        table.broadcast(
            Message{NOTICE_SAM_NTF,
                    {{mNoticeSamNTF::USERNAME, who.username}, {mNoticeSamNTF::IS_NOTICE_SAM, declare ? 1 : 0}}});
        // Declining is only announced. The question stays open for the others until its timer,
        // even if every player declines.
        if (declare) {
            play.declarer = table.seatIndex(who);
            endSamQuestion(play.declarer);
        }
    }

    // Expects the caller to have checked the turn and that the cards are in the hand. The move
    // handler does so for clients, and opponentMove() picks from the hand itself.
    void put(std::int32_t index, const std::vector<std::int64_t>& cards) {
        HostSeat& putter = seat(index);
        // Spares the seat the cóng reason at the end, however many cards it still holds.
        play.put[std::size_t(index)] = true;
        for (const std::int64_t card : cards)
            std::erase(putter.cards, card);
        play.desk = cards;
        play.deskOwner = index;
        // An empty hand wins at once, so no turn is opened and the final put goes out with no next
        // player.
        if (putter.cards.empty())
            return finishAfterPut(index, cards);
        // Seats that skipped earlier in this round are passed over and rejoin only when skip()
        // opens a new one.
        const std::int32_t next = nextActive(table, play, index);
        if (next < 0)
            return finish(index);
        beginTurn(next);
        table.broadcast(Message{PUT_CARD_NTF,
                                {{mPutCardNTF::USERNAME, putter.username},
                                 {mPutCardNTF::ONE_CARD_LEFT, putter.cards.size() == 1 ? 1 : 0},
                                 {mPutCardNTF::LIST_CARD_SET, codes(cards)},
                                 {mPutCardNTF::NEXT_USERNAME, seat(next).username},
                                 {mPutCardNTF::TIME_PLAY, turnSeconds},
                                 {mPutCardNTF::NEXT_ACT_ID, table.actId}}});
    }

    void skip(std::int32_t index) {
        play.skipped[std::size_t(index)] = true;
        std::int32_t next = nextActive(table, play, index);
        bool newTurn = false;
        // The index test comes first because nobody owns the desk before the first put. A leader
        // who leaves at that point still reaches this method through the turn timer.
        const bool ownerPlays = play.deskOwner >= 0 && playing(table, play.deskOwner);
        // With four players, seat 0 puts and 1, 2 and 3 skip: the search from 3 finds seat 0, the
        // owner, so the round is over and seat 0 leads on an empty desk. Had seat 2 put in
        // between, the owner would be 2 and the round would go on.
        if (next < 0 || next == play.deskOwner || !ownerPlays) {
            // Everyone else has passed (or the last putter has gone): the last putter leads afresh.
            newTurn = true;
            next = ownerPlays ? play.deskOwner : next;
            std::fill(play.skipped.begin(), play.skipped.end(), false);
            play.desk.clear();
            // The first search ran with the old skip flags and may have found nobody. With the
            // flags cleared, players who had passed can be found again.
            if (next < 0)
                next = nextActive(table, play, index);
            if (next < 0)
                return finish(-1);
        }
        beginTurn(next);
        table.broadcast(Message{SKIP_NTF,
                                {{mSkipNTF::USERNAME, seat(index).username},
                                 {mSkipNTF::NEXT_USERNAME, seat(next).username},
                                 {mSkipNTF::TIME_PLAY, turnSeconds},
                                 {mSkipNTF::NEXT_ACT_ID, table.actId},
                                 {mSkipNTF::IS_NEW_TURN, newTurn ? 1 : 0}}});
    }

    // The action id ties a request to one turn. If the timer has moved the table from id 7 to 8, a
    // late put carrying 7 is refused even if the same player has the turn again. A null `who`
    // gives false, so handlers may use the seat after this test.
    [[nodiscard]] bool isTurnOf(const HostSeat* who, std::int64_t actId) const {
        return who && table.state == START_GAME && play.turn == table.seatIndex(*who) && actId == table.actId;
    }
    [[nodiscard]] bool deskEmpty() const { return play.desk.empty(); }

    /// Sâm lốc's part of the join snapshot: hands, statuses, the turn and the desk.
    void snapshot(std::map<std::uint8_t, Value>& fields) {
        // Between matches there is no turn or desk to describe, so the base snapshot is left as it
        // is.
        if (table.state == WAIT_START || table.state == END_GAME)
            return;
        // Cut to whole seconds, so 9.7 left is sent as 9. A client's timer runs a second past the
        // deadline, and the lower limit keeps that second from showing as a negative time.
        fields[mJoinTableBaseACK::TIME_LEFT] =
            std::max<std::int64_t>(0, std::int64_t(play.deadline - host.area->now()));
        std::vector<std::vector<Value>> hands;
        std::vector<std::vector<Value>> statuses;
        for (std::int32_t i = 0; i < std::int32_t(table.seats.size()); ++i) {
            if (!seat(i).taken())
                continue;
            // A player in the match can have several statuses at once, such as gaming, one card
            // left and skipped, so a list is sent for each seat.
            std::vector<Value> status;
            if (!playing(table, i))
                status.push_back(NOT_PLAY);
            else {
                hands.push_back({seat(i).username, codes(seat(i).cards)});
                status.push_back(GAMING);
                if (seat(i).cards.size() == 1)
                    status.push_back(NOTICE_ONE_CARD);
                if (play.skipped[std::size_t(i)])
                    status.push_back(SKIPPED);
            }
            statuses.push_back({seat(i).username, Value::vector(std::move(status))});
        }
        fields[mJoinTableACK::LIST_PLAYER_CARD] = Value::table({"user", "cards"}, std::move(hands));
        fields[mJoinTableACK::LIST_PLAYER_STATUS] = Value::table({"user", "status"}, std::move(statuses));
        fields[mJoinTableACK::TAG_NEXT_ACT_ID] = table.actId;
        fields[mJoinTableACK::CURRENT_TURN] = play.turn >= 0 ? seat(play.turn).username : std::string();
        fields[mJoinTableACK::LIST_CARD_ON_TABLE] = codes(play.desk);
    }

private:
    [[nodiscard]] HostSeat& seat(std::int32_t index) { return table.seats[std::size_t(index)]; }

    [[nodiscard]] bool holdsFourTwos(std::int32_t index) {
        // Remainder 1 marks a two in any suit: codes 1, 14, 27 and 40.
        return std::count_if(seat(index).cards.begin(), seat(index).cards.end(),
                             [](std::int64_t card) { return card % 13 == 1; }) == 4;
    }

    /// The deal of the instant-win table: the first client in the match gets the four twos.
    void giveTwosToClient() {
        // Opponents run by the sandbox have no peer, which is how a client's seat is told from
        // theirs.
        HostSeat* lucky = nullptr;
        for (HostSeat& each : table.seats)
            if (each.taken() && each.inMatch && each.peer && !lucky)
                lucky = &each;
        if (!lucky)
            return;
        for (const std::int64_t two : {1, 14, 27, 40}) {
            if (std::count(lucky->cards.begin(), lucky->cards.end(), two))
                continue;
            // Only a card that is not a two may be given away. Otherwise a later pass could push
            // out a two placed by an earlier one.
            const auto plain = std::find_if(lucky->cards.begin(), lucky->cards.end(),
                                            [](std::int64_t card) { return card % 13 != 1; });
            if (plain == lucky->cards.end())
                return;
            // From another hand the two changes places with the plain card; from the rest of the deck it replaces it.
            std::int64_t given = *plain;
            *plain = two;
            // Putting the plain card where the two was keeps every code unique among the hands and
            // leaves their sizes unchanged. If the client gives 7 for 14, the hand that held 14
            // now holds 7.
            for (HostSeat& other : table.seats)
                if (&other != lucky)
                    if (auto found = std::find(other.cards.begin(), other.cards.end(), two); found != other.cards.end())
                        std::exchange(*found, given);
        }
    }

    /// Four twos win at once, before the sâm question, with a result that may reach a client still dealing.
    void instantWin(std::int32_t winner) {
        // Passes its own single row instead of calling reasons(), so the losers are not marked
        // cóng for a match in which nobody could put a card. They still pay for their full hands.
        finishWith(winner, {{seat(winner).username, Value::vector({std::int64_t(TOI_TRANG_TUQUY2)})}}, true);
    }

    [[nodiscard]] std::int64_t weakest(std::int32_t index) {
        std::int64_t low = 99;
        // Strength decides first and the suit breaks ties: code 2 gives 3 * 4 + 0 = 12 and code 15
        // gives 13. The highest value, for code 40, is 63, so 99 stands only for an empty hand.
        for (const std::int64_t card : seat(index).cards)
            low = std::min(low, strength(card) * 4 + card / 13);
        return low;
    }

    [[nodiscard]] std::int32_t players() const {
        std::int32_t count = 0;
        for (std::int32_t i = 0; i < std::int32_t(table.seats.size()); ++i)
            count += playing(table, i) ? 1 : 0;
        return count;
    }
    // Returns the lowest seat in the match. beginTurn() calls it only when fewer than two players
    // remain, so it is either the sole one left or -1.
    [[nodiscard]] std::int32_t lastPlayer() const {
        for (std::int32_t i = 0; i < std::int32_t(table.seats.size()); ++i)
            if (playing(table, i))
                return i;
        return -1;
    }

    /// Runs `action` after `seconds` if the table still plays this match.
    void later(double seconds, std::function<void(SamTable&)> action) {
        // The SamTable that sets the timer is gone when it fires, so the callback takes pointers
        // to the host and the table, never `this`. Both must outlive the timer.
        SamHost* owner = &host;
        HostTable* at = &table;
        const std::int64_t match = table.match;
        host.area->after(seconds, [owner, at, match, action] {
            // Timers are never cancelled, so each checks that it still applies. The match number
            // catches one left over from an earlier match when a new one is already running.
            if (at->match != match || at->state == END_GAME || at->state == WAIT_START)
                return;
            SamTable self(*owner, *at);
            action(self);
        });
    }

    /// Hands the turn to `index`: opponents move after a second; a client who lets the time run out skips, or
    /// leads its weakest card on a free desk.
    void beginTurn(std::int32_t index) {
        play.turn = index;
        // Every turn gets a new id. That alone makes the timer of the previous turn stale, since
        // each callback compares the id it captured with the table's.
        const std::int32_t act = ++table.actId;
        const bool opponent = seat(index).peer == nullptr;
        play.deadline = host.area->now() + double(turnSeconds);
        // The client is told 20 seconds but its timer runs 21. isTurnOf() does not look at the
        // deadline, so a move that arrives in that last second still counts.
        later(opponent ? 1.0 : double(turnSeconds + 1), [index, act](SamTable& self) {
            // True once the player has moved in time. Without this test the old timer would play
            // or skip a second time, on somebody else's turn.
            if (self.table.actId != act || self.play.turn != index)
                return;
            // Players may have left while the turn was running, and whoever remains wins.
            if (self.players() < 2)
                return self.finish(self.lastPlayer());
            // A seat that left during its own turn is skipped, so the turn moves on instead of
            // stopping there.
            if (!playing(self.table, index))
                return self.skip(index);
            auto move = opponentMove(self.seat(index).cards, self.play.desk);
            // For a client the move found is used only on an empty desk. With cards to beat,
            // running out of time is a skip even if the hand could have won the round.
            if (!move.empty() && (self.seat(index).peer == nullptr || self.play.desk.empty()))
                self.put(index, move);
            else
                self.skip(index);
        });
    }

    void finishAfterPut(std::int32_t index, const std::vector<std::int64_t>& cards) {
        table.broadcast(Message{PUT_CARD_NTF,
                                {{mPutCardNTF::USERNAME, seat(index).username},
                                 {mPutCardNTF::ONE_CARD_LEFT, 0},
                                 {mPutCardNTF::LIST_CARD_SET, codes(cards)},
                                 {mPutCardNTF::NEXT_USERNAME, ""},
                                 {mPutCardNTF::TIME_PLAY, 0},
                                 {mPutCardNTF::NEXT_ACT_ID, ++table.actId}}});
        finish(index);
    }

    /// The reasons of a played match's result: the sâm won or lost, and for the others cóng (no card put), a two
    /// or a four of a kind still held.
    std::vector<std::vector<Value>> reasons(std::int32_t winner) {
        std::vector<std::vector<Value>> rows;
        for (std::int32_t i = 0; i < std::int32_t(table.seats.size()); ++i) {
            if (!playing(table, i))
                continue;
            std::vector<Value> found;
            // The declarer's code is sâm won or sâm lost. A winner who declared nothing gets no
            // row at all.
            if (i == play.declarer)
                found.emplace_back(std::int64_t(i == winner ? THANG_SAM : THUA_SAM));
            if (i != winner) {
                // Counting by strength answers both questions below: key 15 means a two is held,
                // and a count of 4 means a four of a kind. Four twos therefore give both codes,
                // and a hand that never put a card adds cóng as well.
                std::map<std::int64_t, int> byStrength;
                for (const std::int64_t card : seat(i).cards)
                    ++byStrength[strength(card)];
                if (!play.put[std::size_t(i)])
                    found.emplace_back(std::int64_t(CONG));
                if (byStrength.contains(15))
                    found.emplace_back(std::int64_t(THOI_2));
                if (std::any_of(byStrength.begin(), byStrength.end(),
                                [](const auto& each) { return each.second == 4; }))
                    found.emplace_back(std::int64_t(THOI_TUQUY));
            }
            if (!found.empty())
                rows.push_back({seat(i).username, Value::vector(std::move(found))});
        }
        return rows;
    }

    /// Ends a played match, with its reasons.
    void finish(std::int32_t winner) { finishWith(winner, reasons(winner), false); }

    /// Ends the match: every other player pays the bet for each card still held, the winner takes it all; `folds`
    /// are the rows of the result's reasons, and `instant` marks a result that may come during the deal.
    void finishWith(std::int32_t winner, std::vector<std::vector<Value>> folds, bool instant) {
        // Set first, so that timers of this match which fire later see the ended state and drop
        // out.
        table.state = END_GAME;
        std::vector<std::vector<Value>> hands;
        std::vector<std::vector<Value>> payments;
        std::int64_t pot = 0;
        for (std::int32_t i = 0; i < std::int32_t(table.seats.size()); ++i) {
            HostSeat& held = seat(i);
            if (!playing(table, i))
                continue;
            hands.push_back({held.username, codes(held.cards)});
            if (i == winner)
                continue;
            // Nobody pays more than they have. With a bet of 1,000 and 7 cards left, a player
            // holding 5,000 pays 5,000, and the pot grows by what was really paid, not by the
            // 7,000 due.
            const std::int64_t owed = std::min(held.money, table.bet * std::int64_t(held.cards.size()));
            pay(*host.area, held, -owed);
            pot += owed;
            // Built after pay(), so that the balance in the row is read once the payment has been
            // made.
            payments.push_back({held.username, -owed, held.money});
        }
        if (winner >= 0) {
            pay(*host.area, seat(winner), pot);
            payments.push_back({seat(winner).username, pot, seat(winner).money});
        }
        table.broadcast(
            Message{END_GAME_NTF,
                    {{mEndGameNTF::TIME_PURCHASE, resultSeconds},
                     {mEndGameNTF::LIST_PLAYER_CARDS, Value::table({"user", "cards"}, std::move(hands))},
                     {mEndGameNTF::LIST_PURCHASE, Value::table({"user", "change", "balance"}, std::move(payments))},
                     {mEndGameNTF::LIST_PLAYER_FOLD, Value::table({"user", "folds"}, std::move(folds))},
                     {mEndGameNTF::RESULT_TYPE, instant ? 1 : 0}}});
        endMatch(*host.area, table, double(resultSeconds));
    }

    SamHost& host;
    HostTable& table;
    SamMatch& play;
};

// Handlers call this before changing anything, so a refused move leaves the table and its running
// turn as they were. Code 1 marks the refusal, where accepted moves answer 0.
void refuse(Peer& peer, const Message& request, const char* text) {
    peer.reply(request, {{mACKBaseParam::ERRCODE, 1}, {mACKBaseParam::ERRDES, std::string(text)}});
}

} // namespace

TableScript samlocScript(Area& area) {
    // Each callback captures this pointer by value, so the matches live as long as any of them
    // does. The area is held as a plain pointer and must outlive the script.
    auto host = std::make_shared<SamHost>();
    host->area = &area;
    TableScript script;
    script.gameId = GameConfig::GAME_SAM;
    script.seats = 4;
    script.handSize = 10;
    script.startMatch = [host](HostTable& table) { SamTable(*host, table).start(); };
    script.snapshot = [host](HostTable& table, std::map<std::uint8_t, Value>& fields) {
        SamTable(*host, table).snapshot(fields);
    };
    script.moves[PUT_CARD_REQ] = [host](HostTable& table, HostSeat* seat, const Message& request, Peer& peer) {
        SamTable sam(*host, table);
        if (!sam.isTurnOf(seat, request.number(mPutCardREQ::ACT_ID)))
            return refuse(peer, request, "Chưa đến lượt của bạn.");
        std::vector<std::int64_t> cards;
        // Keeps only numbers that are in the hand and not yet listed. Dropping an item makes the
        // size test below fail, so a list with one bad card is refused whole: [7, 7] leaves one
        // card against two requested.
        for (const Value& item : request.at(mPutCardREQ::LIST_CARD_REQUEST).items)
            if (item.kind == Value::Kind::Number && std::count(seat->cards.begin(), seat->cards.end(), item.number) &&
                !std::count(cards.begin(), cards.end(), item.number))
                cards.push_back(item.number);
        if (cards.empty() || cards.size() != request.at(mPutCardREQ::LIST_CARD_REQUEST).items.size())
            return refuse(peer, request, "Bài đánh không hợp lệ.");
        // Answered before put(), so the client has its reply before the broadcast about the same
        // move.
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
        sam.put(table.seatIndex(*seat), cards);
    };
    script.moves[SKIP_REQ] = [host](HostTable& table, HostSeat* seat, const Message& request, Peer& peer) {
        SamTable sam(*host, table);
        if (!sam.isTurnOf(seat, request.number(mSkipREQ::ACT_ID)))
            return refuse(peer, request, "Chưa đến lượt của bạn.");
        // Whoever leads a round must put a card. A skip here would open another round with nothing
        // on the desk.
        if (sam.deskEmpty())
            return refuse(peer, request, "Bạn phải đánh bài.");
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
        sam.skip(table.seatIndex(*seat));
    };
    script.moves[NOTICE_SAM_REQ] = [host](HostTable& table, HostSeat* seat, const Message& request, Peer& peer) {
        // Nobody has the turn during the sâm question, so isTurnOf() cannot be used. The seat and
        // the state are tested here instead, and the null test must come first.
        if (!seat || !seat->inMatch || table.state != BAO_SAM)
            return refuse(peer, request, "Không thể báo sâm lúc này.");
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
        SamTable(*host, table).noticeSam(*seat, request.number(mNoticeSamREQ::IS_NOTICE_SAM) == 1);
    };
    return script;
}

} // namespace orvex::sandbox
