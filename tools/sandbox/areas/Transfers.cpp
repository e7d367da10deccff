// Moving Xu between accounts: transfers to players and to agents (the receiver's check, its fees, the transfer and
// the sender's notice), the agent list, the transfer history of the history service with its deletions, the safe,
// and the verification of a phone number or an e-mail by one-time code. The receivers and agents are invented; a
// transfer to one of the sandbox's own accounts lands in its balance.
//
// Codes: a player transfer and a take-out from the safe take any one-time code but "000000", or the account's
// two-factor code; verification codes are printed ("verification code NNNNNN sent to ...") and come in a fixed
// order, 314159, 628318, ..., each journey from the first.
#include "engine/base/Log.h"
#include "engine/values/Utf8.h"
#include "net/ids/MainMessages.h"
#include "net/session/MD5.h"
#include "net/session/SupportScripts.h"
#include "sandbox/Area.h"
#include "sandbox/Players.h"
#include "sandbox/areas/Areas.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace orvex::sandbox {
namespace {

/// Where the settings' history-deletion salt comes from: the sandbox's client settings.
constexpr std::string_view deleteSalt = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
// Joined in front of the four verification routes at the end of addTransfers(), so the client's
// paths and this prefix have to agree.
constexpr std::string_view securityPath = "/providers/api/v1/AccountSecurity/";

/// Someone Xu can be sent to, with the fees of a transfer to them in percent.
struct Receiver {
    // Lookups compare this after folding, and this spelling, not the one typed, goes into answers,
    // notices and history rows.
    std::string_view name;
    bool agent;
    // Whole percentages. taxSend is already inside the total the sender pays, while taxReceive is
    // cut from what reaches the other account.
    std::int64_t taxSend, taxReceive;
};
// No name here is also an agent's nickname, so a lookup in both tables finds at most one of them.
constexpr Receiver receivers[] = {
    {"Bảo Trâm", false, 1, 2},
    {"Hoàng Long", false, 0, 0},
    {"Thanh Tâm", false, 2, 0},
};

/// The agents of the list: nickname, level, phone, place, page, fee.
struct Agent {
    // Matched after folding, like a receiver's name, and sent back in this spelling.
    std::string_view nickname;
    std::int64_t level;
    // All three are passed on as written: phones with or without spaces, dots or a country prefix,
    // and an empty page for some agents.
    std::string_view phone, place, page;
    // Shown in the agent list only. A transfer takes agentTaxReceive instead, so a change to one
    // needs the same change to the other.
    std::int64_t fee;
};
constexpr Agent agents[] = {
    {"DaiLySongHan", 2, "0901 234 567", "Đà Nẵng", "https://127.0.0.1/fb/songhan", 1},
    {"DaiLyBenThanh", 3, "0902345678", "TP. Hồ Chí Minh", "https://127.0.0.1/fb/benthanh", 1},
    {"DaiLyHoGuom", 1, "+84903456789", "Hà Nội", "", 1},
    {"DaiLyTrangAn", 2, "0904.567.890", "Ninh Bình", "https://127.0.0.1/fb/trangan", 1},
    {"DaiLyCauRong", 3, "0905678901", "Đà Nẵng", "", 1},
    {"DaiLyPhoHien", 1, "0906789012", "Hưng Yên", "https://127.0.0.1/fb/phohien", 1},
    {"DaiLyBaChuc", 2, "0907890123", "An Giang", "", 1},
    {"DaiLyMuiNe", 3, "0908901234", "Bình Thuận", "https://127.0.0.1/fb/muine", 1},
    {"DaiLyHaTien", 1, "0909012345", "Kiên Giang", "", 1},
    {"DaiLySaPa", 2, "0910123456", "Lào Cai", "https://127.0.0.1/fb/sapa", 1},
    {"DaiLyDongVan", 3, "0911 234 567", "Hà Giang", "", 1},
    {"DaiLyConDao", 1, "0912345678", "Bà Rịa - Vũng Tàu", "https://127.0.0.1/fb/condao", 1},
};
// Percent taken from what an agent receives; sending to an agent costs the sender nothing on top.
constexpr std::int64_t agentTaxReceive = 1;

/// One row of the transfer history.
struct HistoryRow {
    std::int64_t id;
    // Seconds: a fixed base of 1,767,000,000 plus the sandbox's clock, cut to a whole number.
    std::int64_t created;
    std::string partner;
    // The amount is without the sender's fee and the tax is that fee, so for a sent row the two
    // add up to what left the account: 200,000 and 2,000 for a payment of 202,000.
    std::int64_t amount, tax;
};

// One instance is shared by the transfer, history and verification handlers. A reset assigns a new
// value into it rather than replacing the object, so handlers that hold the pointer see the fresh
// state.
struct Books {
    /// Per player id and transaction type (0 sent, 1 received), newest first.
    std::map<std::pair<std::int64_t, std::int64_t>, std::vector<HistoryRow>> history;
    // Shared by both transaction types and all players, so a row id is unique until a reset.
    // Seeding uses 9001 to 9005, and the first transfer after it gets 9006.
    std::int64_t nextId = 9001;
    // Counts the codes given out since the last reset; sendCode derives the next code from it.
    int codesSent = 0;
    /// The contact each verification code went to, by player id.
    std::map<std::int64_t, std::pair<std::string, std::string>> pending;
};

// Both sides of a name comparison have to pass through here, otherwise a typed name would have to
// match letter for letter.
std::string folded(std::string_view name) {
    return toLower(name);
}

// The pointer leads into the constant table, so it stays valid for the whole run. An unknown or
// empty name gives nullptr.
const Receiver* receiverNamed(std::string_view name) {
    for (const Receiver& receiver : receivers)
        if (folded(receiver.name) == folded(name))
            return &receiver;
    return nullptr;
}

const Agent* agentNamed(std::string_view name) {
    for (const Agent& agent : agents)
        if (folded(agent.nickname) == folded(name))
            return &agent;
    return nullptr;
}

// Walks the ids upwards from 1 and stops at the first one that has no player, so it relies on ids
// without gaps. Players with an empty full name are skipped, and of two equal names the lower id
// wins.
Player* playerNamed(Players& players, std::string_view fullName) {
    for (std::int64_t id = 1;; ++id) {
        Player* player = players.find(id);
        if (!player)
            return nullptr;
        if (!player->fullName.empty() && folded(player->fullName) == folded(fullName))
            return player;
    }
}

// Fills both lists of the demo account. The rows are written newest first, the order transfer()
// keeps when it adds one.
void seed(Books& books, const Player& demo, double now) {
    // Gives the moment a number of whole days back, at 86,400 seconds a day; at(1) is this time
    // yesterday.
    const auto at = [now](int daysAgo) { return std::int64_t(1'767'000'000 + now) - daysAgo * 86'400; };
    books.history[{demo.id, 0}] = {{books.nextId++, at(1), "Bảo Trâm", 200'000, 2'000},
                                   {books.nextId++, at(2), "DaiLySongHan", 1'000'000, 0},
                                   {books.nextId++, at(3), "Hoàng Long", 50'000, 0}};
    books.history[{demo.id, 1}] = {{books.nextId++, at(1), "Thanh Tâm", 300'000, 0},
                                   {books.nextId++, at(4), "DaiLyHoGuom", 500'000, 0}};
}

// The answer shape of the verification routes: code 0 with an empty message is success.
WebAnswer envelope(std::int64_t code, std::string_view message) {
    return WebAnswer::json({{"errorCode", code}, {"errorMessage", std::string(message)}});
}

/// Whether a money request's code holds: the two-factor code for kind 1, any one-time code but "000000" else.
const char* codeRefusal(const Player& player, std::int64_t kind, const std::string& code) {
    // Returns nullptr when the code holds and otherwise the text to show, so callers test the
    // pointer and pass it straight to refuse().
    if (kind == 1) {
        // Comes before the comparison, so an account without two-factor gets its own message and
        // no code is computed for it.
        if (!player.twoFactor)
            return "Tài khoản chưa bật Google 2FA.";
        return code == twoFactorCode(player) ? nullptr : "Mã Google 2FA không đúng.";
    }
    // An empty code is refused too, which covers a request that left the field blank.
    return code.empty() || code == "000000" ? "Mã xác nhận không đúng hoặc đã hết hạn." : nullptr;
}

// Returns nothing, so that a handler can refuse and leave in one return statement.
void refuse(Peer& peer, const Message& request, std::int64_t code, const char* text) {
    peer.reply(request, {{mACKBaseParam::ERRCODE, code}, {mACKBaseParam::ERRDES, text}});
}

// Every check comes before the first change, so a refused transfer leaves balances and history as
// they were. The order also decides which error is heard when several apply: receiver, code,
// amount, then balance.
void transfer(Area& area, Books& books, const Message& request, Peer& peer) {
    using T = mTransferMoneyREQ;
    // signedIn() has already made sure that there is a player.
    Player& sender = *peer.player;
    const std::string name = request.text(T::USER_RECEIVE);
    const Receiver* receiver = receiverNamed(name);
    const Agent* agent = agentNamed(name);
    if (!receiver && !agent)
        return refuse(peer, request, mTransferMoneyErr::RECEIVE_LOCKED, "Người nhận không tồn tại.");
    // An agent takes what the account's switches ask for: with neither, no code.
    if (receiver)
        if (const char* why = codeRefusal(sender, request.number(T::TAG_TYPE_OTP), request.text(T::TAG_OTP)))
            return refuse(peer, request, mTransferMoneyErr::VERIFY_REQUIRE, why);
    // The total is what leaves the sender, fee included. The lower bound matters for more than
    // small sums: a negative total would pass the balance check below and raise the sender's
    // money.
    const std::int64_t total = request.number(T::MONEY);
    if (total < 1'000 || total % 1'000 != 0)
        return refuse(peer, request, mTransferMoneyErr::MIN_TRANSFER, "Số Xu chuyển không hợp lệ.");
    if (sender.money < total)
        return refuse(peer, request, mTransferMoneyErr::NOT_ENOUGHT_MONEY, "Số dư không đủ để chuyển.");
    const std::int64_t taxSend = receiver ? receiver->taxSend : 0;
    const std::int64_t taxReceive = receiver ? receiver->taxReceive : agentTaxReceive;
    // Takes the fee out of the total instead of adding it on top. With a 1 percent fee, 101,000
    // gives 101,000 * 100 / 101 = 100,000 and a fee of 1,000. Division rounds down, so 10,000
    // gives 9,900 and the fee gets the remaining 100.
    const std::int64_t amount = total * 100 / (100 + taxSend);
    sender.money -= total;
    const std::string partner = receiver ? std::string(receiver->name) : std::string(agent->nickname);
    // Only a sandbox account whose full name equals the partner's is credited; for an invented
    // partner the money just leaves. At 2 percent an amount of 100,000 lands as 98,000.
    if (Player* other = playerNamed(area.players(), partner))
        other->money += amount - amount * taxReceive / 100;
    // Inserted at the front to keep the list newest first. The stored tax is the total minus the
    // amount, so rounding is never lost between the two.
    books.history[{sender.id, 0}].insert(
        books.history[{sender.id, 0}].begin(),
        {books.nextId++, std::int64_t(1'767'000'000 + area.now()), partner, amount, total - amount});
    // The reply settles the request, and the notice after it carries the new balance. MONEY there
    // is the full total, unlike the history row, which holds the amount without the fee.
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0}, {mACKBaseParam::ERRDES, ""}});
    peer.send({MSG_TRANSFER_MONEY_NTF,
               {{mACKBaseParam::ERRCODE, 0},
                {mTransferMoneyNTF::TRANSFER_TYPE, 0},
                {mTransferMoneyNTF::USER_PARTNER, partner},
                {mTransferMoneyNTF::MONEY, total},
                {mTransferMoneyNTF::CURRENT_MONEY, sender.money},
                {mTransferMoneyNTF::MESSAGE, request.text(T::MESSAGE)}}});
}

// Serves both listing and deletion. An unknown username gets an empty list in either case, and a
// missing transaction type counts as 0, the sent transfers.
nlohmann::json historyAnswer(Area& area, Books& books, const nlohmann::json& body) {
    Player* player = area.players().find(body.value("username", std::string()));
    const std::int64_t type = body.value("type_transaction", std::int64_t(0));
    nlohmann::json rows = nlohmann::json::array();
    if (!player)
        return {{"data", rows}};
    // Both desk entries lead here, so the message number inside the body tells a deletion from a
    // listing.
    if (body.value("request_msg_type", 0) == ComonMsg::MSG_DELETE_TRANSACTION) {
        // The client sends a hash, not the password: MD5 over the password followed by the salt,
        // in that order.
        if (body.value("password", std::string()) != MD5::ComputeHash(player->password + std::string(deleteSalt)))
            return {{"error", 401}, {"message", "Mật khẩu không đúng."}};
        // A reference, so the erasing below works on the stored list. Without an id the whole list
        // of this type goes; with one only that row, and an id that is not there still answers
        // success.
        auto& list = books.history[{player->id, type}];
        if (!body.contains("id"))
            list.clear();
        else
            std::erase_if(list, [&](const HistoryRow& row) { return row.id == body.value("id", std::int64_t(-1)); });
        return {{"error", 0}};
    }
    // Indexing creates an empty list for a type without transfers, so the answer is then an empty
    // array. Partner names travel as Base64.
    for (const HistoryRow& row : books.history[{player->id, type}])
        rows.push_back({{"created", row.created},
                        {"name", SupportScripts::Base64Encode(row.partner)},
                        {"amount", row.amount},
                        {"tax", row.tax},
                        {"id", row.id}});
    return {{"data", rows}};
}

} // namespace

// Handlers hold the area by reference and the books by shared pointer: the area has to outlive
// them, while the books live as long as any handler does.
void addTransfers(Area& area, HistoryDesk& desk) {
    auto books = std::make_shared<Books>();
    // Clears everything, the count of codes included, and then seeds the demo account if it
    // exists; without it the books start empty.
    const auto open = [&area, books] {
        *books = Books();
        if (const Player* demo = area.players().find(Players::demoUsername))
            seed(*books, *demo, area.now());
    };
    // Run once by hand, since the registration below only covers later resets.
    open();
    area.onReset(open);
    // Wraps a handler so that it runs only for a signed-in peer, and may then use peer.player
    // without a test. Other requests are dropped without a reply.
    const auto signedIn = [](MessageHandler handler) {
        return [handler = std::move(handler)](const Message& request, Peer& peer) {
            if (peer.player)
                handler(request, peer);
        };
    };

    // --- Transfers ---
    area.on(MSG_VALIDATE_FULLNAME_REQ, signedIn([&area](const Message& request, Peer& peer) {
                const std::string name = request.text(mValidateFullnameREQ::TAG_FULLNAME);
                const Receiver* receiver = receiverNamed(name);
                const Agent* agent = agentNamed(name);
                if (!receiver && !agent)
                    return refuse(peer, request, ErrorValidateFullnameACK::ERR_FULLNAME_NOT_EXISTS,
                                  "Tên hiển thị không tồn tại.");
                // Sends back the table's spelling, so a name typed in another case is corrected on
                // the client.
                peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                                     {mValidateFullnameACK::TAG_EXACTLY_FULLNAME,
                                      std::string(receiver ? receiver->name : agent->nickname)},
                                     {mValidateFullnameACK::TAG_IS_DEALER, agent ? 1 : 0}});
            }));
    area.on(MSG_LOAD_TRANSFER_CONFIG_REQ, signedIn([](const Message& request, Peer& peer) {
                const std::string name = request.text(mLoadTransferConfigREQ::TAG_USER_RECEIVE);
                const Receiver* receiver = receiverNamed(name);
                const Agent* agent = agentNamed(name);
                if (!receiver && !agent)
                    return refuse(peer, request, 1, "Người nhận không tồn tại.");
                using T = mLoadTransferConfigACK;
                // The limits are the same for every receiver; only the two fees depend on who it
                // is, chosen the same way as in transfer().
                peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                                     {T::TAG_LEFT_AFTER_TRANSFER, 10'000},
                                     {T::TAG_MAX_TODAY_TRANSFER, 500'000'000},
                                     {T::TAG_MIN_TRANSFER, 10'000},
                                     {T::TAG_MAX_TRANSFER, 200'000'000},
                                     {T::TAG_TAX_SEND, receiver ? receiver->taxSend : 0},
                                     {T::TAG_TAX_RECEIVE, receiver ? receiver->taxReceive : agentTaxReceive},
                                     {T::TAG_YOUR_LEFT_TODAY_TRANSFER, 500'000'000}});
            }));
    area.on(MSG_TRANSFER_MONEY_REQ,
            signedIn([&area, books](const Message& request, Peer& peer) { transfer(area, *books, request, peer); }));
    // Not wrapped in signedIn(), so the list also answers a peer without an account. The values of
    // a row have to follow the order of the column names given to the table.
    area.on(MSG_LOAD_DEALER_REQ, [](const Message& request, Peer& peer) {
        std::vector<std::vector<Value>> rows;
        for (const Agent& agent : agents)
            rows.push_back({std::string(agent.nickname), agent.level, std::string(agent.phone),
                            std::string(agent.place), std::string(agent.page), agent.fee});
        peer.reply(request,
                   {{mACKBaseParam::ERRCODE, 0},
                    {mLoadDealerACK::LIST_DEALERS,
                     Value::table({"nickname", "level", "phone", "place", "facebook", "fee"}, std::move(rows))},
                    {mLoadDealerACK::FEE, 0}});
    });

    // --- The history service's transfers ---
    const auto history = [&area, books](const nlohmann::json& body) { return historyAnswer(area, *books, body); };
    // The desk is keyed by the negated message number. Both keys share one function, which reads
    // the kind of request from the body.
    desk[-std::int64_t(ComonMsg::MSG_LOAD_TRANSACTION)] = history;
    desk[-std::int64_t(ComonMsg::MSG_DELETE_TRANSACTION)] = history;

    // --- The safe ---
    area.on(
        MSG_GET_SAFE_INFO_REQ, signedIn([](const Message& request, Peer& peer) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, 0}, {mGetInfoBankACK::TAG_SAFE_MONEY, peer.player->safe}});
        }));
    // Reads the balances from the player, so it has to be called after the money has moved.
    const auto moved = [](const Message& request, Peer& peer, std::int64_t amount) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mPutMoneyACK::TAG_CHANGE_MONEY, amount},
                             {mPutMoneyACK::TAG_CURRENT_MONEY, peer.player->money},
                             {mPutMoneyACK::TAG_SAFE_MONEY, peer.player->safe}});
    };
    area.on(MSG_SAFE_PUT_MONEY_REQ, signedIn([moved](const Message& request, Peer& peer) {
                const std::int64_t amount = request.number(mPutMoneyREQ::TAG_MONEY);
                // Also keeps negative amounts out, which would otherwise pass the balance check
                // and move money the other way.
                if (amount < 1'000 || amount % 1'000 != 0)
                    return refuse(peer, request, 1, "Số Xu gửi không hợp lệ.");
                if (peer.player->money < amount)
                    return refuse(peer, request, 2, "Số dư không đủ để gửi vào két.");
                // The two lines belong together: the sum of balance and safe stays the same.
                peer.player->money -= amount;
                peer.player->safe += amount;
                moved(request, peer, amount);
            }));
    area.on(MSG_SAFE_TAKE_MONEY_REQ, signedIn([moved](const Message& request, Peer& peer) {
                using T = mTakeMoneyREQ;
                const std::int64_t amount = request.number(T::TAG_MONEY);
                // Taking out needs a code where putting in does not, and it is checked first, so a
                // wrong code is reported even when the amount is wrong too.
                if (const char* why =
                        codeRefusal(*peer.player, request.number(T::TAG_TYPE_GETOTP), request.text(T::TAG_OTP)))
                    return refuse(peer, request, 7, why);
                if (amount < 1'000 || amount % 1'000 != 0)
                    return refuse(peer, request, 1, "Số Xu rút không hợp lệ.");
                if (peer.player->safe < amount)
                    return refuse(peer, request, 2, "Số Xu trong két không đủ để rút.");
                peer.player->safe -= amount;
                peer.player->money += amount;
                moved(request, peer, amount);
            }));

    // --- Verifying a phone number or an e-mail ---
    const std::string security(securityPath);
    // Builds the handler for one kind of contact; the key is the body field that holds it. The
    // pointer is kept as it is, so it has to be a string literal or something that lives as long.
    const auto sendCode = [&area, books](const char* key) {
        return [&area, books, key](const WebRequest& request) {
            const nlohmann::json body = request.json();
            Player* player = area.tokenOwner(body);
            if (!player)
                return envelope(401, "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.");
            const std::string contact = body.value(key, std::string());
            if (contact.empty())
                return envelope(2, "Thông tin kích hoạt không hợp lệ.");
            // Counted only after the checks, so a refused request does not use up a code.
            ++books->codesSent;
            // Multiples of 314159 cut to six digits: the fourth is 1,256,636 and becomes 256636.
            // Padding keeps leading zeros, as in the sixteenth, 026544, and the LL factor keeps
            // the product from overflowing an int.
            const std::string code = fmt::format("{:06}", (314'159LL * books->codesSent) % 1'000'000);
            // One entry per player, so a new request replaces the earlier contact and its code.
            books->pending[player->id] = {contact, code};
            logInfo("sandbox: verification code {} sent to {}", code, contact);
            return envelope(0, "");
        };
    };
    // Stores the contact on the account only if both it and the code equal the pending entry. A
    // missing entry, another contact and a wrong code all give the same answer.
    const auto confirm = [&area, books](bool email) {
        return [&area, books, email](const WebRequest& request) {
            const nlohmann::json body = request.json();
            Player* player = area.tokenOwner(body);
            if (!player)
                return envelope(401, "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.");
            const auto pending = books->pending.find(player->id);
            const std::string contact = body.value(email ? "email" : "phoneNumber", std::string());
            if (pending == books->pending.end() || pending->second.first != contact ||
                pending->second.second != body.value("code", std::string()))
                return envelope(3, "Mã OTP không đúng. Vui lòng kiểm tra lại.");
            (email ? player->email : player->phone) = contact;
            // Erased on success, so a code works once; a failed attempt leaves it in place for
            // another try.
            books->pending.erase(pending);
            return envelope(0, "");
        };
    };
    // The key given here has to match the field that confirm() reads for the same kind of contact.
    area.post(security + "RequestPhoneNumberOTPInit", sendCode("phoneNumber"));
    area.post(security + "RequestEmailOTPInit", sendCode("email"));
    area.post(security + "ConfirmPhoneNumberInit", confirm(false));
    area.post(security + "ConfirmEmailInit", confirm(true));
}

} // namespace orvex::sandbox
