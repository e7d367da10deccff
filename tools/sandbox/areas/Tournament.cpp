// The tournaments: two quick ones on a clock of a few minutes (Sâm lốc and Chắn), whose clocks start when a client
// first lists them, and two that are over. Invented players fill the rounds; the client always goes through.
#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/ids/TournamentMessages.h"
#include "sandbox/areas/Areas.h"
#include "sandbox/areas/Tables.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvex::sandbox {
namespace {

using namespace TournamentsMessage;
using Msg = TournamentMsg;
using Ntf = TournamentMsgNtf;
using S = TournamentState;

/// One state of a tournament's clock and how long it lasts.
struct Phase {
    // One of the TournamentState numbers. roundsBegun and seatsOf compare these by size, so the
    // order in time has to be the numeric order too.
    std::int32_t state;
    double seconds;
};
/// Registration, check-in, the group round, the semi-final and the final: about seven minutes.
const std::vector<Phase> quickClock = {
    {S::STATE_REGISTER, 150}, {S::STATE_CHECKIN, 40},      {S::STARTING_GROUP_STATE, 10},
    {S::GROUP_STATE, 75},     {S::ENDING_GROUP_STATE, 10}, {S::STARTING_SEMI_FINAL, 10},
    {S::SEMI_FINAL, 75},      {S::ENDING_SEMI_FINAL, 10},  {S::STARTING_THE_FINALS, 10},
    {S::THE_FINALS, 75},
};
/// How long an ended quick tournament stays on the list before a new edition opens.
constexpr double restartAfter = 120;

// Invented players are picked from here by index. seatsOf wraps its indexes with % 11 and
// madeTours reaches field[10], so a change in the number of names has to be carried into both.
const char* const field[] = {"Bình", "Hùng", "Lan", "An", "Thảo", "Quân", "Vy", "Khoa", "Duy", "Ngọc", "Phúc"};
/// The names of the sandbox's own opponents at a table, as the table host seats them.
const char* const tableOpponents[] = {"Bình", "Hùng", "Lan", "An"};

/// Round tables have ids beyond 32 bits.
constexpr std::int64_t roundTableBase = (std::int64_t(1) << 40) + 11;

// One tournament with its clock and its people. madeTours fills the first six members by position,
// so moving them or putting a member between them changes what its braces set. Clients are told
// apart by account in registered and checkedIn, but by connection in room.
struct Tour {
    std::int32_t id = 0;
    std::string name;
    std::int64_t gameId = 0;
    std::int32_t picture = 0;
    std::int64_t reward = 0;
    std::string condition;
    /// Seconds added in front of the clock: a later start.
    double lead = 0;
    /// When the clock started; below 0 before a client listed it.
    double start = -1;
    /// Bumped when the clock restarts, so that the old clock's timers do nothing.
    int edition = 0;
    /// A tournament that is over from the start, with its results.
    bool past = false;
    // Passed on as it stands in the history answer; it is not compared with the area's clock.
    std::int64_t pastTime = 0;
    /// Display names of the invented players who registered.
    std::vector<std::string> invented;
    /// Accounts of the clients who registered, and those of them who checked in.
    std::set<std::string> registered, checkedIn;
    /// (account, display name) of the clients in the chat room.
    std::map<Peer*, std::string> room;
    // (display name, text), oldest first. The chat handler keeps at most 30 lines, and a new
    // edition takes over the lines of the last one.
    std::vector<std::pair<std::string, std::string>> chat;
};

// The state that the handlers, timers and hooks below share. A reset replaces the whole vector of
// tours, so code that runs later has to keep a tournament's id and look it up again, not hold a
// Tour pointer or reference.
struct TourState {
    Area* area = nullptr;
    std::shared_ptr<TournamentTables> tables;
    std::vector<Tour> tours;

    // Returns null for an unknown id. The pointer leads into the vector and holds only until the
    // next reset, so use it within one handler or timer call.
    Tour* find(std::int64_t id) {
        for (Tour& tour : tours)
            if (tour.id == id)
                return &tour;
        return nullptr;
    }
};

// Builds the list afresh for the start and for each reset, which is how a reset drops
// registrations, rooms, chat and running clocks. The two quick tournaments come out with start at
// -1 and wait for a client to list them.
std::vector<Tour> madeTours() {
    std::vector<Tour> tours(4);
    tours[0] = {101, "Sâm Lốc Chớp Nhoáng", GameConfig::GAME_SAM, 0, 5000000, "Chơi đủ 3 ván Sâm lốc trong ngày"};
    tours[0].invented = {field[0], field[1], field[2], field[3], field[4], field[5], field[6], field[7], field[8]};
    tours[1] = {102, "Chắn Vàng Cuối Tuần", GameConfig::GAME_CHAN, 1, 12000000, "Chơi đủ 5 ván Chắn trong tuần"};
    // Lengthens registration from 150 to 240 seconds. Both quick clocks start with the same
    // listing, so check-in opens here 90 seconds after the first tournament's.
    tours[1].lead = 90;
    // Fourteen names, more than the ten that one page of the registration list holds, so this
    // tournament has a second page.
    tours[1].invented = {field[0], field[2], field[4], field[6], field[8], field[10], field[1],
                         field[3], field[5], field[7], field[9], "Tú",     "Hằng",    "Sơn"};
    tours[2] = {91, "Sâm Lốc Mùa Đông", GameConfig::GAME_SAM, 2, 3000000, "Chơi đủ 3 ván Sâm lốc"};
    tours[2].past = true;
    tours[2].pastTime = 1766000000;
    // The order counts: the history answer names the first three as the best players and reads
    // them without looking at the size, so a past tournament needs at least three names.
    tours[2].invented = {field[3], field[5], field[0], field[9], field[2], field[6], field[1], field[4]};
    tours[3] = {92, "Chắn Đầu Xuân", GameConfig::GAME_CHAN, 3, 8000000, "Chơi đủ 5 ván Chắn"};
    tours[3].past = true;
    tours[3].pastTime = 1765000000;
    tours[3].invented = {field[7], field[2], field[10], field[0], field[6], field[8], field[4], field[1]};
    return tours;
}

/// The state of a tournament's clock now, and the seconds left in it.
std::pair<std::int32_t, double> clockOf(const Tour& tour, double now) {
    // Has to come before the test of start, since a past tournament's start stays at -1 and would
    // otherwise read as open for registration.
    if (tour.past)
        return {S::ENDED, 0};
    if (tour.start < 0)
        return {S::STATE_REGISTER, quickClock[0].seconds + tour.lead};
    double at = now - tour.start;
    // Takes off each phase's length until the rest falls inside one. With a lead of 90, 300
    // seconds after the start leaves 60 after registration, 20 after check-in and 10 after the
    // starting state, so the group round is running with 65 seconds left. A moment exactly on a
    // border belongs to the later phase.
    for (std::size_t i = 0; i < quickClock.size(); ++i) {
        const double length = quickClock[i].seconds + (i == 0 ? tour.lead : 0);
        if (at < length)
            return {quickClock[i].state, length - at};
        at -= length;
    }
    return {S::ENDED, 0};
}

/// When the clock enters phase i, in seconds from its start.
double phaseStart(const Tour& tour, std::size_t i) {
    // An i equal to quickClock.size() is allowed and gives the length of the whole clock: 465
    // seconds without a lead, 555 with a lead of 90. The lead belongs to phase 0 alone, as in
    // clockOf; the two have to agree, or notices would go out at other times than the states
    // change.
    double at = 0;
    for (std::size_t k = 0; k < i; ++k)
        at += quickClock[k].seconds + (k == 0 ? tour.lead : 0);
    return at;
}

/// The rounds that have begun, by their running state: group 7, semi-final 16, final 19.
std::vector<std::int32_t> roundsBegun(std::int32_t state) {
    std::vector<std::int32_t> rounds;
    // A round counts from the state numbered one below it, so its tables can be listed while it is
    // about to start. At 16 the tests are 16 >= 6, 16 >= 15 and 16 >= 18, which gives the group
    // round and the semi-final.
    for (const std::int32_t round : {S::GROUP_STATE, S::SEMI_FINAL, S::THE_FINALS})
        if (state >= round - 1)
            rounds.push_back(round);
    return rounds;
}
/// Tables in a round: three in the group round, two in the semi-final, one in the final.
std::int32_t tablesIn(std::int32_t round) {
    return round == S::GROUP_STATE ? 3 : round == S::SEMI_FINAL ? 2 : 1;
}
// Packs tournament, round and table into decimal places, so one id stands for one table:
// tournament 101, group round 7, table 0 lies 101070 above the base. That holds while tables stay
// below 10 and rounds below 100. The invitations, the table list, the dismissals and roundOf all
// have to build the id here to mean the same table.
std::int64_t roundTableId(const Tour& tour, std::int32_t round, std::int32_t table) {
    return roundTableBase + std::int64_t(tour.id) * 1000 + round * 10 + table;
}

/// Whether the client's account plays the rounds: registered and checked in.
bool plays(const Tour& tour, const std::string& username) {
    // Looking in one set is enough: an account gets into checkedIn only if it is in registered,
    // and a new edition clears both.
    return tour.checkedIn.count(username) != 0;
}

// A player's line at a round's table, used again by ranking for a line of the standings. A status
// of 2 marks a player who is out.
struct Seat {
    std::string name;
    std::int64_t points;
    std::int32_t status;
};

/// The players of a round's table: at the client's own table (table 0) the client and the table's opponents.
std::vector<Seat> seatsOf(const Tour& tour, std::int32_t round, std::int32_t table, const std::string& self,
                          std::int32_t state, double left) {
    std::vector<std::string> names;
    const std::int64_t id = roundTableId(tour, round, table);
    // self is a display name, empty when the client does not play; table 0 then gets invented
    // players like the others.
    if (table == 0 && !self.empty()) {
        names.push_back(self);
        // The id picks two neighbours in the list, wrapping at its end. In the group round of
        // tournament 101 the id leaves 1 when divided by 4, so Hùng and Lan sit down beside the
        // client.
        names.push_back(tableOpponents[id % 4]);
        names.push_back(tableOpponents[(id + 1) % 4]);
        names.push_back(field[(round + 4) % 11]);
    } else {
        // Four names in a row from the list, wrapping after the eleventh, so nobody sits twice at
        // one table. Group round 7, table 1 starts at (21 + 4 + 0 + 4) % 11 = 7 and seats Khoa,
        // Duy, Ngọc and Phúc.
        for (std::int32_t k = 0; k < 4; ++k)
            names.push_back(field[(round * 3 + table * 4 + k + 4) % 11]);
    }
    const bool over = state > round;
    // Seconds of the round played so far, from which the points grow. A finished round counts in
    // full and ignores left. The 75 repeats the length of the rounds in quickClock, and the two
    // have to change together; the max keeps points from going down if left is ever above 75.
    const double played = std::max(0.0, over ? 75.0 : 75.0 - left);
    std::vector<Seat> seats;
    // Points fall with every seat, so the seat index is also the place. After 10 seconds the four
    // have 800, 630, 460 and 290; at the end 3400, 2775, 2150 and 1525. That is why k >= 2 is
    // enough to mark the two who drop out, without sorting.
    for (std::size_t k = 0; k < names.size(); ++k) {
        // The client leads its table; the others trail by a little each.
        const std::int64_t points = std::int64_t(played * (40 - 7 * double(k))) + 100 * std::int64_t(4 - k);
        seats.push_back({names[k], points, over && k >= 2 ? 2 : 0});
    }
    return seats;
}

// Pages count from 1, and totalPage is an output. A page outside the range gives a table with no
// rows, not an error.
Value levelsTable(std::int64_t page, std::int64_t limit, std::int64_t& totalPage) {
    constexpr std::int64_t levels = 14;
    // Has to come before the division below, which a limit of 0 would break.
    limit = std::clamp<std::int64_t>(limit, 1, 100);
    // Rounds up: 14 levels at 10 a page give 23 / 10 = 2 pages.
    totalPage = (levels + limit - 1) / limit;
    std::vector<std::vector<Value>> rows;
    // Page 2 at 10 a page runs over k = 10 to 13. For page 0 the first k is negative and the loop
    // ends at once.
    for (std::int64_t k = (page - 1) * limit; k >= 0 && k < std::min(levels, page * limit); ++k) {
        // Level 1 comes out as bet "1000/4000" with ante "100"; every further level adds another
        // 1000 to the low bet.
        const std::int64_t low = 1000 * (k + 1);
        rows.push_back(
            {k + 1, std::to_string(low) + "/" + std::to_string(low * 4), std::to_string(low / 10), k < 6 ? 90 : 120});
    }
    return Value::table({"level", "bet", "ante", "time"}, rows);
}

} // namespace

// Hooks the tournaments into the area: requests, timers, web pages and the link to the tables. The
// callbacks keep the shared state alive but hold area by reference, so area has to outlive them.
// tables may be null; rounds are then still announced, but no table is tied to them.
void addTournament(Area& area, std::shared_ptr<TournamentTables> tables) {
    auto state = std::make_shared<TourState>();
    state->area = &area;
    state->tables = tables;
    state->tours = madeTours();
    area.onReset([state] { state->tours = madeTours(); });
    // Rooms are keyed by the connection's address, so a closed one has to leave every room at
    // once, or the next notice would be sent through a dangling pointer. A client may be in
    // several rooms, hence the loop over all tournaments.
    area.onClosed([state](Peer& peer) {
        for (Tour& tour : state->tours)
            tour.room.erase(&peer);
    });

    // A connection without a player of its own acts as the demo account. The result may still be
    // null, and the handlers test for that.
    const auto selfOf = [&area](Peer& peer) -> const Player* {
        return peer.player ? peer.player : area.players().find(Players::demoUsername);
    };

    // The notices of a clock's states as it enters them: the check-in call, the table calls of each round, and
    // the players sent back to the lobby when their round ends.
    const auto startClock = [state, &area](Tour& tour) {
        // Sets the zero point for clockOf and for all the timers below, which are set in one go.
        // Phase 0 needs no timer, as registration is in force from here on, and the last index
        // stands for the end. Without a lead the first timer is due after 150 seconds and the last
        // after 465.
        tour.start = area.now();
        ++tour.edition;
        const std::int32_t id = tour.id;
        const int edition = tour.edition;
        for (std::size_t i = 1; i <= quickClock.size(); ++i) {
            const std::int32_t entered = i < quickClock.size() ? quickClock[i].state : S::ENDED;
            area.after(phaseStart(tour, i), [state, &area, id, edition, entered] {
                // Looked up by id when the timer fires, as the Tour that startClock was given may
                // be gone after a reset.
                Tour* tour = state->find(id);
                if (!tour || tour->edition != edition)
                    return;
                // Everyone in the room hears of each state, whether registered or not. The calls
                // further down go by account instead and do not depend on being in the room.
                for (const auto& [peer, name] : tour->room)
                    peer->send(Message{Ntf::MSG_CHANGE_STATE_NTF, {{1, id}, {2, entered}}});
                if (entered == S::STATE_CHECKIN)
                    for (const std::string& username : tour->registered)
                        area.sendTo(username, Message{Ntf::MSG_INVITE_CHECKIN_NTF,
                                                      {{mInviteCheckInNTF::TAG_TOURNAMENT_NAME, tour->name},
                                                       {mInviteCheckInNTF::TAG_TOURNAMENT_ID, id}}});
                // Only accounts that checked in are called, and all of them to table 0, the one
                // that seatsOf gives to the client.
                if (entered == S::GROUP_STATE || entered == S::SEMI_FINAL || entered == S::THE_FINALS)
                    for (const std::string& username : tour->checkedIn)
                        area.sendTo(username,
                                    Message{Ntf::MSG_INVITE_JOIN_TABLE_NTF,
                                            {{mInviteJoinTableNTF::TAG_TOURNAMENT_NAME, tour->name},
                                             {mInviteJoinTableNTF::TAG_GAME_ID, tour->gameId},
                                             {mInviteJoinTableNTF::TAG_TABLE_ID, roundTableId(*tour, entered, 0)},
                                             {mInviteJoinTableNTF::TAG_STATE, entered}}});
                // A round's end sends its players back; after the final the tournament is over.
                const std::int32_t ended = entered == S::ENDING_GROUP_STATE  ? S::GROUP_STATE
                                           : entered == S::ENDING_SEMI_FINAL ? S::SEMI_FINAL
                                           : entered == S::ENDED             ? S::THE_FINALS
                                                                             : 0;
                // The hook is tested when the round ends, not when the clock starts, so the table
                // host may set it later. The key is the pair of game and table id that roundOf
                // gets as well.
                if (ended != 0 && state->tables && state->tables->dismiss)
                    state->tables->dismiss({tour->gameId, roundTableId(*tour, ended, 0)},
                                           ended == S::THE_FINALS ? LeaveReason::TOURNAMENT_ENDED
                                                                  : LeaveReason::YOUR_ROUND_ENDED);
            });
        }
    };

    if (tables)
        // The state holds the tables' hooks, so this one holds the state weakly: a cycle would outlive the sandbox.
        tables->roundOf = [weak = std::weak_ptr<TourState>(state),
                           &area](TableKey key) -> std::optional<std::pair<std::int32_t, std::int32_t>> {
            const auto state = weak.lock();
            if (!state)
                return std::nullopt;
            // Finds the running tournament whose own table this key names, and returns its id and
            // the whole seconds left in the present state. Only table 0 is matched, since the
            // other tables exist just in the lists. The state before a round matches too, so a
            // player can sit down early; the seconds then run to the round's start.
            for (const Tour& tour : state->tours) {
                if (tour.gameId != key.first || tour.past)
                    continue;
                const auto [now, left] = clockOf(tour, area.now());
                for (const std::int32_t round : {S::GROUP_STATE, S::SEMI_FINAL, S::THE_FINALS})
                    if (key.second == roundTableId(tour, round, 0) && (now == round || now == round - 1))
                        return std::pair{tour.id, std::int32_t(left)};
            }
            return std::nullopt;
        };

    area.on(Msg::MSG_GET_TOURNAMENTS_REQ, [state, &area, startClock, selfOf](const Message& request, Peer& peer) {
        std::vector<std::vector<Value>> rows;
        const Player* self = selfOf(peer);
        // Listing is what drives the clocks: it starts those that have not begun and renews those
        // long over. Without a lead that takes more than 465 + 120 = 585 seconds from the start,
        // and an ended edition stays ended until some client asks for the list.
        for (Tour& tour : state->tours) {
            if (!tour.past && tour.start < 0)
                startClock(tour);
            // An edition that has been over for a while gives way to the next.
            if (!tour.past && area.now() - tour.start > phaseStart(tour, quickClock.size()) + restartAfter) {
                // The new edition opens with nobody signed up, so clients have to register and
                // check in again. The room and its chat carry over.
                tour.registered.clear();
                tour.checkedIn.clear();
                startClock(tour);
            }
            // Read after a possible restart, so that the row shows the new edition's state and
            // time.
            const auto [now, left] = clockOf(tour, area.now());
            const bool signedUp = self && tour.registered.count(self->username);
            rows.push_back({tour.id, tour.name, now, tour.picture, std::int64_t(left), signedUp ? 1 : 0});
        }
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mGetTournamentsACK::TAG_LIST_TOURNAMENTS,
                              Value::table({"id", "name", "state", "picture", "left", "signed"}, rows)}});
    });

    area.on(Msg::MSG_GET_TOURNAMENT_DETAILS_REQ, [state, &area, selfOf](const Message& request, Peer& peer) {
        // Asking for details does not start the clock: a quick tournament not yet listed reads as
        // open, with its whole registration time left.
        Tour* tour = state->find(request.number(mGetTournamentDetailsREQ::TAG_ID));
        if (!tour) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, 1}, {mACKBaseParam::ERRDES, "Giải đấu không tồn tại."}});
            return;
        }
        const auto [now, left] = clockOf(*tour, area.now());
        const Player* self = selfOf(peer);
        const bool signedUp = self && tour->registered.count(self->username);
        using T = mGetTournamentDetailsACK;
        // The player count takes in every registered account, whereas the name lists made by
        // entrants add only the client who asks.
        peer.reply(request,
                   {{mACKBaseParam::ERRCODE, 0},
                    {T::TAG_NAME, tour->name},
                    {T::TAG_GAME_ID, tour->gameId},
                    {T::TAG_CONDITION_REQUIRE, tour->condition},
                    {T::TAG_TIME_LEFT, std::int64_t(left)},
                    {T::TAG_TOTAL_REWARD, tour->reward},
                    {T::TAG_IS_REGISTERED, signedUp ? 1 : 0},
                    {T::TAG_STATE, now},
                    {T::TAG_SUBSTATE, 0},
                    {T::TAG_RULE, area.site().web + "/tournament/rules.html"},
                    {T::TAG_TOTAL_USER_QUALITIFIED, std::int64_t(tour->invented.size() + tour->registered.size())}});
    });

    area.on(Msg::MSG_REGISTER_REQ, [state, &area, selfOf](const Message& request, Peer& peer) {
        Tour* tour = state->find(request.number(mRegisterREQ::TAG_ID));
        const Player* self = selfOf(peer);
        if (!tour || !self) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, mRegisterACK::ERR_NOT_EXISTS},
                                 {mACKBaseParam::ERRDES, "Giải đấu không tồn tại."}});
            return;
        }
        // Passes before the clock has started as well, since clockOf then reports registration.
        // Past tournaments report their end and are turned away here.
        if (clockOf(*tour, area.now()).first != S::STATE_REGISTER) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, mRegisterACK::ERR_STATE_INVALID},
                                 {mACKBaseParam::ERRDES, "Giải đấu đã hết hạn đăng ký."}});
            return;
        }
        // A set, so registering twice succeeds and counts once.
        tour->registered.insert(self->username);
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
    });

    area.on(Msg::MSG_JOIN_CHATROOM_REQ, [state, &area, selfOf](const Message& request, Peer& peer) {
        Tour* tour = state->find(request.number(mJoinChatREQ::TAG_ID));
        const Player* self = selfOf(peer);
        if (!tour || !self) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, mJoinChatACK::ERROR_TOURNAMENT_NOT_EXIST},
                                 {mACKBaseParam::ERRDES, "Giải đấu không tồn tại."}});
            return;
        }
        // Only registration keeps the room shut. From check-in on anyone may enter and watch, past
        // tournaments included, but someone registered who comes after check-in has closed is no
        // longer added to checkedIn and does not play.
        const std::int32_t now = clockOf(*tour, area.now()).first;
        if (now == S::STATE_REGISTER) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, mJoinChatACK::ERROR_INVALID_STATE},
                                 {mACKBaseParam::ERRDES, "Giải đấu chưa tới giờ Check-in."}});
            return;
        }
        // Checking in is joining the room while check-in is open.
        if (now == S::STATE_CHECKIN && tour->registered.count(self->username) &&
            tour->checkedIn.insert(self->username).second)
            for (const auto& [other, name] : tour->room)
                other->send(Message{Ntf::MSG_CHECKIN_NTF, {{mCheckInNTF::TAG_FULLNAME, self->fullName}}});
        // Done after the check-in notice, so a client entering for the first time is not told of
        // its own check-in. Joining again just renews the name.
        tour->room[&peer] = self->fullName;
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mJoinChatACK::TAG_IS_QUALITIFIED, plays(*tour, self->username) ? 1 : 0}});
    });

    area.on(Msg::MSG_EXIT_CHATROOM_REQ, [state](const Message& request, Peer& peer) {
        // Leaving the room does not undo a check-in: the account still plays and still gets the
        // table calls. No answer is sent.
        if (Tour* tour = state->find(request.number(mExitChatRoomREQ::TAG_ID)))
            tour->room.erase(&peer);
    });

    area.on(Msg::MSG_CHAT_REQ, [state, &area, selfOf](const Message& request, Peer& peer) {
        Tour* tour = state->find(request.number(mChatREQ::TAG_TOURNAMENT_ID));
        const Player* self = selfOf(peer);
        const std::string text = request.text(mChatREQ::TAG_CONTENT);
        if (!tour || !self || text.empty())
            return;
        // Stores a line and sends it to the room, the sender included if it is there. It captures
        // nothing, so the timer below can hold its own copy and be handed whichever Tour exists by
        // then.
        const auto say = [](Tour& tour, const std::string& who, const std::string& what) {
            tour.chat.emplace_back(who, what);
            // Lines come in here one at a time, so dropping the oldest one is enough to stay at
            // 30.
            if (tour.chat.size() > 30)
                tour.chat.erase(tour.chat.begin());
            for (const auto& [other, name] : tour.room)
                other->send(Message{Ntf::MSG_CHAT_NTF, {{mChatNTF::TAG_FULLNAME, who}, {mChatNTF::TAG_CONTENT, what}}});
        };
        say(*tour, self->fullName, text);
        // Someone in the room answers a moment later.
        const std::int32_t id = tour->id;
        // Chosen after the client's line is stored, so a first message in an empty chat gives 1 %
        // 9 and the second of tournament 101's nine players answers. Once the chat is full its
        // size stays 30, and with it the player who answers.
        const std::string who =
            tour->invented.empty() ? field[0] : tour->invented[tour->chat.size() % tour->invented.size()];
        area.after(2, [state, id, who, say] {
            if (Tour* again = state->find(id))
                say(*again, who, "Chúc may mắn nhé #03");
        });
    });

    area.on(Msg::MSG_GET_CHAT_HISTORY_REQ, [state](const Message& request, Peer& peer) {
        Tour* tour = state->find(request.number(mGetChatHistoryREQ::TAG_ID));
        std::vector<std::vector<Value>> rows;
        if (tour) {
            // The first look at an empty chat writes two greetings into it. They are stored, so
            // later requests show the same lines and they count towards the 30.
            if (tour->chat.empty() && !tour->invented.empty()) {
                tour->chat.emplace_back(tour->invented[0], "Chào mọi người #01");
                // The remainder keeps the index valid when there is just one invented player, who
                // then says both lines.
                tour->chat.emplace_back(tour->invented[1 % tour->invented.size()], "Giải này thưởng to quá");
            }
            for (const auto& [who, what] : tour->chat)
                rows.push_back({who, what});
        }
        peer.reply(request, {{mACKBaseParam::ERRCODE, tour ? 0 : 1},
                             {mGetChatHistoryACK::LIST_CHAT_HISTORY, Value::table({"name", "text"}, rows)}});
    });

    area.on(Msg::MSG_GET_LIST_TABLE_REQ, [state, &area, selfOf](const Message& request, Peer& peer) {
        Tour* tour = state->find(request.number(mGetListTableREQ::TAG_TOURNAMENT_ID));
        if (!tour) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, mGetListTableACK::ERROR_TOURNAMENT_NOT_EXIST},
                                 {mACKBaseParam::ERRDES, "Giải đấu không tồn tại."}});
            return;
        }
        const auto [now, left] = clockOf(*tour, area.now());
        const Player* self = selfOf(peer);
        // Empty for a client who only watches, which tells seatsOf to fill table 0 with invented
        // players.
        const std::string own = self && plays(*tour, self->username) ? self->fullName : "";
        std::vector<std::vector<Value>> rounds;
        // A past tournament shows every round, played out.
        const std::int32_t shown = tour->past ? S::ENDED : now;
        for (const std::int32_t round : roundsBegun(shown)) {
            std::vector<std::vector<Value>> tablesOfRound;
            for (std::int32_t t = 0; t < tablesIn(round); ++t) {
                std::vector<std::vector<Value>> players;
                // left belongs to the present state, so it is handed only to the round that is
                // running; for a finished round seatsOf does not use it.
                for (const Seat& seat : seatsOf(*tour, round, t, own, shown, now == round ? left : 0))
                    players.push_back({seat.name, seat.points, seat.status});
                tablesOfRound.push_back({t, Value::table({"name", "points", "status"}, players), shown > round ? 1 : 0,
                                         roundTableId(*tour, round, t)});
            }
            rounds.push_back({round, Value::table({"number", "players", "status", "id"}, tablesOfRound)});
        }
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mGetListTableACK::TAG_LIST_RANK, Value::table({"round", "tables"}, rounds)},
                             {mGetListTableACK::TAG_STATE, shown},
                             {mGetListTableACK::TAG_SUB_STATE, 0},
                             {mGetListTableACK::TAG_TIME_LEFT, std::int64_t(left)}});
    });

    area.on(Msg::MSG_GET_TOURNAMENT_HISTORY_REQ, [state](const Message& request, Peer& peer) {
        std::vector<std::vector<Value>> rows;
        // Only tournaments built as past are listed. A quick one that has ended does not move
        // here.
        for (const Tour& tour : state->tours)
            if (tour.past)
                rows.push_back({tour.id, tour.gameId, tour.name,
                                Value::vector({tour.invented[0], tour.invented[1], tour.invented[2]}),
                                std::int64_t(tour.invented.size()), tour.pastTime});
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mGetTournamentHistoryACK::TAG_LIST_HISTORY,
                              Value::table({"id", "game", "name", "best", "players", "time"}, rows)}});
    });

    const auto entrants = [selfOf](const Tour& tour, Peer& peer) {
        // Works on a copy, with the asking client added at the end under its display name. Other
        // clients who registered are left out, so two clients can see different lists.
        std::vector<std::string> names = tour.invented;
        const Player* self = selfOf(peer);
        if (self && tour.registered.count(self->username))
            names.push_back(self->fullName);
        return names;
    };

    area.on(Msg::MSG_GET_LIST_REGISTER_REQ, [state, entrants](const Message& request, Peer& peer) {
        Tour* tour = state->find(request.number(mGetListRegisterREQ::TAG_TOURNAMENT_ID));
        const std::int64_t page = request.number(mGetListRegisterREQ::TAG_PAGE);
        constexpr std::int64_t perPage = 10;
        const std::vector<std::string> names = tour ? entrants(*tour, peer) : std::vector<std::string>{};
        // At least one page, so page 0 of an unknown tournament is answered with an empty list and
        // no error. Pages count from 0 here: 15 names make 2 pages, and page 1 holds the names at
        // 10 to 14.
        const std::int64_t pages = std::max<std::int64_t>(1, (std::int64_t(names.size()) + perPage - 1) / perPage);
        if (page < 0 || page >= pages) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, mGetListRegisterACK::ERROR_PAGE_INVALID},
                                 {mACKBaseParam::ERRDES, "Trang không tồn tại."}});
            return;
        }
        std::vector<Value> shown;
        for (std::int64_t k = page * perPage;
             k < std::min<std::int64_t>(std::int64_t(names.size()), (page + 1) * perPage); ++k)
            shown.push_back(names[std::size_t(k)]);
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mGetListRegisterACK::TAG_TOTAL_PAGE, pages},
                             {mGetListRegisterACK::TAG_LIST_REGISTER, Value::vector(shown)}});
    });

    // The ranking: every entrant with the points of the rounds played so far, best first.
    const auto ranking = [&area, entrants, selfOf](const Tour& tour, Peer& peer) {
        const auto [now, left] = clockOf(tour, area.now());
        const Player* self = selfOf(peer);
        std::vector<Seat> all;
        for (const std::string& name : entrants(tour, peer)) {
            const bool isSelf = self && name == self->fullName;
            // Spreads the invented players by the length of their names in bytes, so the same name
            // gets the same points at every request. The salt stays below 300, so an invented
            // player earns at most 799 a round against the client's 900. After two rounds Lan has
            // 2 * (500 + 111) = 1222 and the client 1800.
            const std::int64_t salt = std::int64_t(name.size()) * 37 % 300;
            const double played = tour.past ? 3 : std::max(0, int(roundsBegun(now).size()));
            all.push_back({name, std::int64_t(played * (isSelf ? 900 : 500 + salt)), 0});
        }
        // Stable, so equal points keep the order of entrants. Before the first round all have 0
        // and the client, added last, stays last.
        std::stable_sort(all.begin(), all.end(), [](const Seat& a, const Seat& b) { return a.points > b.points; });
        // Written after the sort because it depends on the place: once the group round has ended,
        // everyone below fourth place is marked as out.
        for (std::size_t k = 0; k < all.size(); ++k)
            all[k].status = now > S::STATE_CHECKIN && k >= 4 && now >= S::ENDING_GROUP_STATE ? 2 : std::int32_t(k % 2);
        return all;
    };
    // Pages count from 1 here. The ranking is worked out anew for each request, and pages is an
    // output that the callers put into their answer.
    const auto playerPage = [ranking](const Tour& tour, Peer& peer, std::int64_t page, std::int64_t limit,
                                      std::int64_t& pages) {
        const std::vector<Seat> all = ranking(tour, peer);
        limit = std::clamp<std::int64_t>(limit, 1, 1000);
        pages = std::max<std::int64_t>(1, (std::int64_t(all.size()) + limit - 1) / limit);
        std::vector<std::vector<Value>> rows;
        // Page 0 or below is read as page 1, and a page past the end gives no rows. Page 2 at 10 a
        // page of 15 players covers k = 10 to 14, and the rank goes on from 11.
        for (std::int64_t k = std::max<std::int64_t>(0, (page - 1) * limit);
             k < std::min<std::int64_t>(std::int64_t(all.size()), std::max<std::int64_t>(page, 1) * limit); ++k)
            rows.push_back({k + 1, all[std::size_t(k)].name, all[std::size_t(k)].points, all[std::size_t(k)].status});
        return Value::table({"rank", "name", "points", "status"}, rows);
    };

    area.on(Msg::MSG_GET_LIST_PLAYER_POINT_REQ, [state, playerPage](const Message& request, Peer& peer) {
        Tour* tour = state->find(request.number(mGetListPlayersREQ::TAG_TOURNAMENT_ID));
        std::int64_t pages = 1;
        // This request counts pages from 0 and playerPage from 1, hence the + 1. It has to run
        // before the answer is built, as it sets pages.
        const Value rows = tour ? playerPage(*tour, peer, request.number(mGetListPlayersREQ::TAG_PAGE) + 1, 10, pages)
                                : Value::table({}, {});
        peer.reply(request, {{mACKBaseParam::ERRCODE, tour ? 0 : 1},
                             {mGetListPlayersACK::TAG_TOTAL_PAGE, pages},
                             {mGetListPlayersACK::TAG_LIST_PLAYERS, rows}});
    });

    area.on(Msg::MSG_GET_TOURNAMENT_INFO_REQ, [state, &area, playerPage, ranking, entrants](const Message& request,
                                                                                            Peer& peer) {
        using R = mGetTournamentInfoREQ;
        Tour* tour = state->find(request.number(R::TAG_TOURNAMENT_ID));
        const std::int64_t index = request.number(R::TAG_INFO_IDX);
        if (!tour) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, 1},
                                 {mACKBaseParam::ERRDES, "Giải đấu không tồn tại."},
                                 {mGetTournamentInfo_Summary_ACK::TAG_INFO_IDX, index}});
            return;
        }
        const auto [now, left] = clockOf(*tour, area.now());
        // Starts out as a success that echoes the index; each case adds its own fields, and the
        // default case overwrites the error code.
        std::map<std::uint8_t, Value> fields{{mACKBaseParam::ERRCODE, 0},
                                             {mGetTournamentInfo_Summary_ACK::TAG_INFO_IDX, index}};
        std::int64_t pages = 1;
        switch (index) {
        case 0: {
            using T = mGetTournamentInfo_Summary_ACK;
            const std::size_t count = entrants(*tour, peer).size();
            fields[T::TAG_GAME_ID] = tour->gameId;
            fields[T::TAG_TOURNAMENT_NAME] = tour->name;
            fields[T::TAG_REWARD] = tour->reward;
            fields[T::TAG_STATE] = tour->past ? S::ENDED : now;
            fields[T::TAG_SUB_STATE] = 0;
            fields[T::TAG_TIME_LEFT] = std::int64_t(left);
            // These texts and the table below repeat the counts of tablesIn, the two who go on
            // from seatsOf and the 75 seconds of quickClock; nothing ties them together, so change
            // them along with those.
            fields[T::TAG_INFO] =
                Value::vector({"Người chơi: " + std::to_string(count), "Vòng loại: 3 bàn, 2 người đầu mỗi bàn đi tiếp",
                               "Bán kết: 2 bàn, Chung kết: 1 bàn"});
            fields[T::TAG_TABLE_INFO] = Value::table({"round", "tables", "time"}, {{"Vòng loại", "3 bàn", "75 giây"},
                                                                                   {"Bán kết", "2 bàn", "75 giây"},
                                                                                   {"Chung kết", "1 bàn", "75 giây"}});
            break;
        }
        case 1:
            fields[mGetTournamentInfo_ListPlayers_ACK::TAG_LIST_PLAYERS] =
                playerPage(*tour, peer, request.number(R::TAG_PAGE), request.number(R::TAG_LIMIT), pages);
            fields[mGetTournamentInfo_ListPlayers_ACK::TAG_TOTAL_PAGE] = pages;
            break;
        // The levels are the same for every tournament. As in the case above, the page comes from
        // the client counted from 1.
        case 2:
            fields[mGetTournamentInfo_List_Level_ACK::TAG_LIST_LEVEL] =
                levelsTable(request.number(R::TAG_PAGE), request.number(R::TAG_LIMIT), pages);
            fields[mGetTournamentInfo_List_Level_ACK::TAG_TOTAL_PAGE] = pages;
            break;
        case 3: {
            // The prizes of the first eight places; once the final is over, the players who won them.
            const std::vector<Seat> all = ranking(*tour, peer);
            const bool over = tour->past || now > S::THE_FINALS;
            std::vector<std::vector<Value>> rows;
            for (std::int64_t k = 0; k < 8; ++k) {
                // Multiplied before dividing, to stay exact in whole numbers. From a reward of
                // 5000000 the first three places get 2000000, 1250000 and 750000, and places four
                // to eight 250000 each.
                const std::int64_t amount = tour->reward * (k == 0 ? 40 : k == 1 ? 25 : k == 2 ? 15 : 5) / 100;
                const char* const prizes[] = {"Giải nhất", "Giải nhì", "Giải ba"};
                // Falls back to the name of the prize while the final is still to be decided, and
                // also for places beyond the number of entrants. prizes has three entries and is
                // read only for k < 3.
                const std::string who = over && std::size_t(k) < all.size() ? all[std::size_t(k)].name
                                        : k < 3                             ? prizes[k]
                                                                            : "Giải khuyến khích";
                rows.push_back({k + 1, who, amount, k < 3 ? "Kèm cúp giải" : "Thưởng Xu"});
            }
            fields[mGetTournamentInfo_List_Reward_ACK::TAG_LIST_REWARD] =
                Value::table({"rank", "name", "amount", "note"}, rows);
            fields[mGetTournamentInfo_List_Reward_ACK::TAG_TOTAL_PAGE] = 1;
            break;
        }
        default: fields[mACKBaseParam::ERRCODE] = 2; fields[mACKBaseParam::ERRDES] = "Yêu cầu không hợp lệ.";
        }
        peer.reply(request, std::move(fields));
    });

    // The rules page that the details name.
    area.get("/tournament/rules.html", [](const WebRequest&) {
        // Served at the path that the details answer appends to the site's address, so the two
        // have to be changed together.
        return WebAnswer::text(200, "Mỗi vòng đấu chơi trong 75 giây. Hai người điểm cao nhất mỗi bàn đi tiếp.");
    });
    area.get("/api/v1/Public/GetTournamentRules", [](const WebRequest&) {
        // The three rounds and the 75 seconds repeat quickClock, and the two best of each table
        // repeat the status set in seatsOf. Point 4 matches the chat room, which lets anyone in to
        // watch but checks in only those who registered.
        return WebAnswer::text(200, "1. Đăng ký trong thời gian mở đăng ký, rồi Check-in khi có lời mời.\n"
                                    "2. Giải đấu gồm vòng loại, bán kết và chung kết; mỗi vòng chơi trong 75 giây.\n"
                                    "3. Hai người có điểm cao nhất mỗi bàn vào vòng sau.\n"
                                    "4. Người không Check-in chỉ được xem các bàn đấu.\n"
                                    "5. Phần thưởng được cộng vào tài khoản khi giải kết thúc.");
    });
}

} // namespace orvex::sandbox
