// What the tables do socially: chat and voice, thrown items, kicks, settings, requests to sit, invitations and the
// players' details. Opponents answer a line now and then; players in the area wait to be invited.
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "sandbox/areas/Tables.h"

#include <algorithm>

namespace orvex::sandbox {
namespace {

// Chat lines a table remembers; the thirty-first pushes out the first.
constexpr std::size_t historyLines = 30;
/// A second client throw within this many seconds of the last is refused as spam.
constexpr double throwGap = 1.0;

/// Players who wait in the area to be invited, and who ask to sit where asking to join is on.
const HostSeat areaPlayers[] = {
    {"thuha_99", "Thu Hà", 820000, 5},
    {"quang.le", "Quang", 1250000, 6},
    {"mai_anh7", "Mai Anh", 310000, 7},
};
const char* const answers[] = {"Chào cả bàn!", "Chơi hay lắm #12", "Hôm nay bài đỏ quá #16", "Nhanh lên nào #02"};

// Rows run oldest first, as `remember` appends at the back. Each row's cells must keep the order
// of the column names.
Value chatRows(const HostTable& table) {
    std::vector<std::vector<Value>> rows;
    for (const ChatLine& line : table.history)
        rows.push_back({line.fullName, line.text});
    return Value::table({"name", "text"}, std::move(rows));
}

// Serves both the waiting askers and the players of the area. Cells are matched to the column
// names by position, so a new column needs its cell at the same place in each row; "social" is
// sent empty.
Value playerRows(const std::vector<HostSeat>& players) {
    std::vector<std::vector<Value>> rows;
    for (const HostSeat& player : players)
        rows.push_back({player.username, player.fullName, player.avatar, "", player.money});
    return Value::table({"user", "name", "avatar", "social", "money"}, std::move(rows));
}

// The one place that adds to the history, which keeps it at `historyLines` at most: one line in,
// at most one out.
void remember(HostTable& table, std::string fullName, std::string text) {
    table.history.push_back({std::move(fullName), std::move(text)});
    if (table.history.size() > historyLines)
        table.history.erase(table.history.begin());
}

// Speaks for an opponent, who has no request whose message base could be reused, so the notice is
// built by `tableNotice`. Type 0 marks a text line.
void say(HostTable& table, const std::string& fullName, const std::string& text) {
    remember(table, fullName, text);
    table.broadcast(
        tableNotice(table, GameBaseMsgNTF::CHAT_BASE_NTF,
                    {{mChatBaseNTF::FULLNAME, fullName}, {mChatBaseNTF::CONTENT, text}, {mChatBaseNTF::TYPE, 0}}));
}

/// Tells the host at the table how many wait for its approval.
void tellRequests(const HostTable& table) {
    // Only a seat that is both host and held by a connected client is told. At a table hosted by
    // an opponent the count goes to nobody.
    for (const HostSeat& seat : table.seats)
        if (seat.peer && seat.host)
            seat.peer->send(tableNotice(table, GameBaseMsgNTF::REQUEST_JOIN_GAME_NTF,
                                        {{mRequestJoinGameNTF::TAG_REQUEST_COUNT, std::int64_t(table.askers.size())}}));
}

// A refusal is an ordinary reply to the request with a code and a text to show. It doesn't end the
// handler, so callers return right after it.
void refuse(Peer& peer, const Message& request, std::int64_t code, std::string text) {
    peer.reply(request, {{mACKBaseParam::ERRCODE, code}, {mACKBaseParam::ERRDES, std::move(text)}});
}

/// The seat of a client that hosts the table; a refusal with `code` otherwise.
HostSeat* hostOnly(HostTable* table, Peer& peer, const Message& request, std::int64_t code) {
    // A client without a table has no seat here and is refused like a guest. A non-null result
    // therefore also proves that `table` is not null, which callers rely on when they use it
    // without a check of their own.
    HostSeat* seat = table ? seatOfPeer(*table, peer) : nullptr;
    if (!seat || !seat->host) {
        refuse(peer, request, code, "Bạn không phải chủ bàn.");
        return nullptr;
    }
    return seat;
}

} // namespace

// Registers the handlers on `area`. The table messages are registered once for each base, at base
// plus a fixed offset; the area list, invitations and player details have one number each and are
// registered once, after the loop.
void addTableSocial(Area& area, TableHostState& state, const std::vector<std::uint16_t>& bases) {
    // The handlers and the delayed calls keep this pointer, and some a reference to `area`, so
    // both objects must outlive them.
    TableHostState* host = &state;
    // The time of each client's last throw, by table and user name.
    auto lastThrow = std::make_shared<std::map<std::string, double>>();
    for (const std::uint16_t base : bases) {
        area.on(base + GameBaseMsg::LOAD_HITORY_CHAT_REQ, [host](const Message& request, Peer& peer) {
            HostTable* table = tableOfPeer(*host, peer);
            // A client at no table still gets a successful reply, with an empty value in place of
            // the rows.
            peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                                 {mGetChatHistoryBaseACK::LIST_HISTORY_CHAT, table ? chatRows(*table) : Value()}});
        });
        area.on(base + GameBaseMsg::CHAT_REQ, [host, &area](const Message& request, Peer& peer) {
            HostTable* table = tableOfPeer(*host, peer);
            // Without a table there is nobody to hear the line, and no reply is sent.
            if (!table)
                return;
            const HostSeat* seat = seatOfPeer(*table, peer);
            // A client at the table without a seat speaks under its account's full name, or an
            // empty one if it has no account.
            const std::string sender = seat ? seat->fullName : (peer.player ? peer.player->fullName : "");
            const std::int64_t type = request.number(mChatReq::TYPE);
            const std::string text = request.text(mChatReq::CONTENT);
            // Voice and text go to everyone at the table, the sender too, on the message base they came on.
            std::map<std::uint8_t, Value> fields{
                {mChatBaseNTF::FULLNAME, sender}, {mChatBaseNTF::CONTENT, text}, {mChatBaseNTF::TYPE, type}};
            // Type 1 is voice: its number in DATA is passed on and the line stays out of the
            // history. Lines of other types are remembered, so a client that loads the history
            // later sees them.
            if (type == 1)
                fields[mChatBaseNTF::DATA] = request.number(mChatReq::DATA);
            else
                remember(*table, sender, text);
            // Taking CHAT_REQ off the request's type leaves the base it came on, and adding
            // CHAT_BASE_NTF gives the notice's number on that base. The sum is an int, so it has
            // to be cast back to 16 bits for the braces.
            const Message line{std::uint16_t(request.type - GameBaseMsg::CHAT_REQ + GameBaseMsgNTF::CHAT_BASE_NTF),
                               std::move(fields)};
            table->broadcast(line);
            if (type != 0)
                return;
            // An opponent answers a text line.
            const TableKey key = table->key();
            // The line just remembered is already counted: with 5 lines in the history, 5 % 4
            // picks answer 1, the second.
            const std::size_t pick = table->history.size() % std::size(answers);
            // Two seconds later the table may be gone, so the call keeps its key and looks it up
            // again rather than holding a pointer.
            area.after(2.0, [host, key, pick] {
                HostTable* found = findTable(*host, key);
                if (!found)
                    return;
                // A taken seat without a peer is an opponent. The first one found speaks, and the
                // return keeps the others quiet.
                for (HostSeat& other : found->seats)
                    if (other.taken() && !other.peer) {
                        say(*found, other.fullName, answers[pick]);
                        return;
                    }
            });
        });
        area.on(base + GameBaseMsg::SEND_ICON_REQ, [host, &area, lastThrow](const Message& request, Peer& peer) {
            HostTable* table = tableOfPeer(*host, peer);
            const HostSeat* seat = table ? seatOfPeer(*table, peer) : nullptr;
            const std::string from = seat ? seat->username : (peer.player ? peer.player->username : "");
            // The first use of a key creates a time of 0, which the check below reads as no throw
            // yet. The reference stays valid because a std::map doesn't move its entries.
            double& last = (*lastThrow)[std::to_string(table ? table->id : 0) + "/" + from];
            if (last > 0 && area.now() - last < throwGap) {
                refuse(peer, request, mSendIconACK::ERROR_SPAM, "Bạn ném quá nhanh, hãy chờ một chút.");
                return;
            }
            // Set only for accepted throws, so a refused one doesn't extend the wait: after a
            // throw at 10.0, one at 10.6 is refused and one at 11.1 passes.
            last = area.now();
            peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
            if (table)
                table->broadcast(
                    tableNotice(*table, GameBaseMsgNTF::SEND_ICON_NTF,
                                {{mSendIconNTF::TAG_USERNAME_FROM, from},
                                 {mSendIconNTF::TAG_USERNAME_TO, request.text(mSendIconREQ::TAG_USERNAME_TO)},
                                 {mSendIconNTF::TAG_ICON_IDX, request.number(mSendIconREQ::TAG_ICON_IDX)}}));
        });
        area.on(base + GameBaseMsg::KICK_REQ, [host](const Message& request, Peer& peer) {
            HostTable* table = tableOfPeer(*host, peer);
            HostSeat* own = hostOnly(table, peer, request, mKickUserBaseACK::ERROR_PERMISSION_DENIED);
            if (!own)
                return;
            // Seats are emptied only while the table waits (state 0), so nobody vanishes from a
            // running round.
            if (table->state != 0) {
                refuse(peer, request, mKickUserBaseACK::STATE_INVALID, "Không thể mời ra khi ván đang diễn ra.");
                return;
            }
            HostSeat* target = table->seatOf(request.text(mKickUserBaseREQ::TAG_USERNAME));
            // The host's own seat counts as not found: a host can't kick itself, and the notice
            // below can leave NEW_HOST empty since the host stays.
            if (!target || target == own) {
                refuse(peer, request, mKickUserBaseACK::ERROR_USER_NOT_EXISTS, "Người chơi không còn ở bàn.");
                return;
            }
            peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
            // The name is copied first, because resetting the seat wipes it and the notice still
            // has to say who left.
            const std::string who = target->username;
            *target = HostSeat();
            table->broadcast(tableNotice(*table, GameBaseMsgNTF::LEAVE_GAME_BASE_NTF,
                                         {{mLeaveGameBaseNTF::USERNAME, who},
                                          {mLeaveGameBaseNTF::REASON, LeaveReason::KICK_BY_HOST},
                                          {mLeaveGameBaseNTF::NEW_HOST, ""}}));
        });
        area.on(base + GameBaseMsg::CHANGE_SETTING_REQ, [host, &area](const Message& request, Peer& peer) {
            HostTable* table = tableOfPeer(*host, peer);
            if (!hostOnly(table, peer, request, 1))
                return;
            if (table->state != 0) {
                refuse(peer, request, 1, "Chỉ thay đổi được thiết lập khi bàn đang chờ.");
                return;
            }
            // Only 1 turns asking on; any other number counts as off.
            table->askToGame = request.number(mChangeSettingBaseREQ::TAG_ASK_TO_GAME) == 1 ? 1 : 0;
            peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
            table->broadcast(tableNotice(*table, GameBaseMsgNTF::CHANGE_SETTING_BASE_NTF,
                                         {{mChangeSettingBaseNTF::TAG_ASK_TO_GAME, table->askToGame}}));
            // Either change starts with an empty list. Switching off reports the count of 0 at
            // once; switching on reports when the askers arrive.
            table->askers.clear();
            if (table->askToGame == 0) {
                tellRequests(*table);
                return;
            }
            // Two players of the area ask to sit a moment later.
            const TableKey key = table->key();
            area.after(2.0, [host, key] {
                HostTable* found = findTable(*host, key);
                // The host may have switched asking off again during the two seconds; then nobody
                // may be added.
                if (!found || found->askToGame == 0)
                    return;
                // `assign` replaces the list, so switching on twice in a row still leaves two
                // askers, thuha_99 and quang.le, and not four.
                found->askers.assign(std::begin(areaPlayers), std::begin(areaPlayers) + 2);
                tellRequests(*found);
            });
        });
        area.on(base + GameBaseMsg::LOAD_LIST_REQUEST_JOIN_GAME_REQ, [host](const Message& request, Peer& peer) {
            HostTable* table = tableOfPeer(*host, peer);
            peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                                 {mLoadListRequestJoinGameACK::TAG_LIST_USER_REQUEST,
                                  playerRows(table ? table->askers : std::vector<HostSeat>())}});
        });
        // Accepting and rejecting share one handler, which captures `accept` by value. Both read
        // the name through the accept request's key and differ only after the asker has left the
        // list.
        for (const bool accept : {true, false})
            area.on(base + (accept ? GameBaseMsg::ACCEPT_JOIN_GAME_REQ : GameBaseMsg::REJECT_JOIN_GAME_REQ),
                    [host, accept](const Message& request, Peer& peer) {
                        HostTable* table = tableOfPeer(*host, peer);
                        if (!hostOnly(table, peer, request, mAcceptJoinGameACK::ERROR_INVALID_PERMISSION))
                            return;
                        const std::string who = request.text(mAcceptJoinGameREQ::TAG_USERNAME);
                        const auto asker = std::ranges::find(table->askers, who, &HostSeat::username);
                        if (asker == table->askers.end()) {
                            refuse(peer, request, mAcceptJoinGameACK::ERROR_USER_NOT_EXISTS,
                                   "Người chơi không còn chờ vào bàn.");
                            return;
                        }
                        // Copied out before the erase, which destroys the entry and invalidates
                        // the iterator.
                        HostSeat newcomer = *asker;
                        table->askers.erase(asker);
                        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
                        // Sent after the erase, so the host sees the count without this asker: 2
                        // becomes 1.
                        tellRequests(*table);
                        if (!accept)
                            return;
                        const auto free =
                            std::ranges::find_if(table->seats, [](const HostSeat& s) { return !s.taken(); });
                        if (free == table->seats.end())
                            return;
                        // Set before the copy into the seat, so that the table's own record agrees
                        // with the ready notice sent below.
                        newcomer.ready = true;
                        *free = newcomer;
                        // The join notice goes out before the ready notice, which names the
                        // newcomer by user name alone. POSITION is the seat index plus one, so
                        // index 0 is sent as 1.
                        table->broadcast(tableNotice(*table, GameBaseMsgNTF::JOIN_GAME_BASE_NTF,
                                                     {{mJoinGameBaseNTF::USERNAME, newcomer.username},
                                                      {mJoinGameBaseNTF::FULLNAME, newcomer.fullName},
                                                      {mJoinGameBaseNTF::POSITION, table->seatIndex(*free) + 1},
                                                      {mJoinGameBaseNTF::BALANCE, newcomer.money},
                                                      {mJoinGameBaseNTF::AVATAR_ID, newcomer.avatar},
                                                      {mJoinGameBaseNTF::SOCID, ""}}));
                        table->broadcast(
                            tableNotice(*table, GameBaseMsgNTF::READY_BASE_NTF,
                                        {{mReadyBaseNTF::USERNAME, newcomer.username}, {mReadyBaseNTF::IS_READY, 1}}));
                    });
    }
    area.on(MSG_LOAD_PLAYERS_IN_AREA_REQ, [](const Message& request, Peer& peer) {
        // The list is fixed: each client gets the same three players, even when one of them
        // already sits at a table.
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mLoadPlayersInAreaACK::TAG_LIST_PLAYERS,
                              playerRows(std::vector<HostSeat>(std::begin(areaPlayers), std::end(areaPlayers)))}});
    });
    area.on(MSG_INVITE_JOIN_GAME_REQ, [](const Message& request, Peer& peer) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
    });
    area.on(MSG_GET_INFO_REQ, [host, &area](const Message& request, Peer& peer) {
        const std::string who = request.text(mGetInfoREQ::USERNAME);
        const HostSeat* found = nullptr;
        // The loop runs on after a match, but `!found` keeps the first seat.
        for (auto& [id, table] : tablesOf(*host))
            if (const HostSeat* seat = table.seatOf(who); seat && !found)
                found = seat;
        // Tried only when no seat matched. An accepted asker has both a seat and an entry here,
        // and the seat is the one that counts.
        for (const HostSeat& player : areaPlayers)
            if (!found && player.username == who)
                found = &player;
        // An account comes before any seat, so a client at a table is described by its account's
        // balances and not by the seat's money.
        if (const Player* account = area.players().find(who)) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                                 {mGetInfoACK::FULLNAME, account->fullName},
                                 {mGetInfoACK::COIN_BALANCE, account->gold},
                                 {mGetInfoACK::GOLD_BALANCE, account->money},
                                 {mGetInfoACK::AVATAR_ID, account->avatar},
                                 {mGetInfoACK::SOCIAL_ID, ""}});
        } else if (found) {
            // A seat has no second balance, so COIN_BALANCE is 0. Its money goes into
            // GOLD_BALANCE, the field that carries an account's `money` above.
            peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                                 {mGetInfoACK::FULLNAME, found->fullName},
                                 {mGetInfoACK::COIN_BALANCE, 0},
                                 {mGetInfoACK::GOLD_BALANCE, found->money},
                                 {mGetInfoACK::AVATAR_ID, found->avatar},
                                 {mGetInfoACK::SOCIAL_ID, ""}});
        } else {
            refuse(peer, request, 1, "Người chơi không tồn tại.");
        }
    });
}

} // namespace orvex::sandbox
