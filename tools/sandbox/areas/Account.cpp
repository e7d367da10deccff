// Accounts: login and registration on the game socket. Besides the demo account, a few accounts answer the login
// with the cases a client must handle: an update offered (508), an update required (509), a table to rejoin.
#include "net/ids/MainMessages.h"
#include "net/session/MD5.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvex::sandbox {
namespace {

constexpr std::int64_t updateOffered = 508;
constexpr std::int64_t updateRequired = 509;
constexpr std::string_view updateLink = "https://127.0.0.1/download/orvex";

/// The accounts that answer a login with a special case; each has the demo password.
struct CaseAccount {
    std::string_view username;
    std::string_view fullName;
    std::int64_t result = 0;
    /// A table to rejoin: game and table id; none when the table id is 0.
    std::int64_t gameId = 0, tableId = 0;
    /// Transfers to agents are confirmed with the PIN, which is `casePin`.
    bool pinTransfers = false;
    std::int64_t money = 5'000'000;
};

constexpr std::string_view casePin = "246810";

constexpr CaseAccount caseAccounts[] = {
    {"capnhat01", "Bảo Ngọc", updateOffered},
    {"batbuoc01", "Quốc Huy", updateRequired},
    {"vaolai01", "Thu Hà", 0, 1, 7},
    {"vaolai08", "Thu Trang", 0, 8, 106},
    // A first login: no display name yet.
    {"tenmoi01", "", 0},
    // No bank account saved for withdrawals.
    {"ruttien01", "Thanh Tâm", 0},
    // Transfers to agents ask for the PIN.
    {"chuyenxu01", "Gia Bảo", 0, 0, 0, true},
    // Little money: a table's bets soon take it all.
    {"ngheo01", "Tú Anh", 0, 0, 0, false, 40'000},
};

const CaseAccount* caseAccount(std::string_view username) {
    const auto found = std::ranges::find(caseAccounts, username, &CaseAccount::username);
    return found == std::end(caseAccounts) ? nullptr : found;
}

/// The account of that name; the case accounts are made on first use, so that they come back after a reset.
Player* account(Players& players, std::string_view username) {
    if (Player* player = players.find(username))
        return player;
    const CaseAccount* special = caseAccount(username);
    if (!special)
        return nullptr;
    return players.add({.username = std::string(special->username),
                        .password = std::string(Players::demoPassword),
                        .fullName = std::string(special->fullName),
                        .money = special->money,
                        .gold = 0,
                        .safe = 0,
                        .pinDigest = special->pinTransfers ? MD5::ComputeHash(casePin) : std::string()});
}

bool letterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// The rule the client checks too: 6 to 20 letters and digits.
bool wellFormedName(std::string_view name) {
    return name.size() >= 6 && name.size() <= 20 && std::ranges::all_of(name, letterOrDigit);
}

void login(Area& area, const Message& request, Peer& peer) {
    using T = mLoginACKParam;
    const std::string username = request.text(mLoginREQParam::USERNAME);
    Player* player = account(area.players(), username);
    if (!player) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, mLoginErrCode::USERNAME_INVALID},
                             {mACKBaseParam::ERRDES, "Tài khoản không tồn tại."}});
        return;
    }
    if (player->password != request.text(mLoginREQParam::PASSWORD)) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, mLoginErrCode::PASSWORD_INVALID},
                             {mACKBaseParam::ERRDES, "Mật khẩu không đúng. Mời bạn thử lại."}});
        return;
    }
    const CaseAccount* special = caseAccount(username);
    const std::int64_t result = special ? special->result : 0;
    if (result == updateRequired) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, updateRequired},
                             {mACKBaseParam::ERRDES, "Phiên bản của bạn đã cũ. Mời bạn cập nhật để tiếp tục chơi."},
                             {T::TAG_URL_NEW_VERSION, std::string(updateLink)}});
        return;
    }
    peer.player = player;
    std::map<std::uint8_t, Value> fields = {
        {mACKBaseParam::ERRCODE, result},
        {mACKBaseParam::ERRDES, result == updateOffered ? "Đã có phiên bản mới. Bạn có muốn cập nhật không?" : ""},
        {T::TAG_TOKENID, fmt::format("sandbox-session-{}-{}", player->id, std::int64_t(area.now() * 1000))},
        {T::TAG_USERNAME, player->username},
        {T::TAG_FULLNAME, player->fullName},
        {T::TAG_COIN, player->gold},
        {T::TAG_GOLD, player->money},
        {T::TAG_GOLD_SAFE, player->safe},
        {T::TAG_AVATAR_ID, player->avatar},
        {T::TAG_PHONENUMBER, player->phone},
        {T::TAG_EMAIL, player->email},
        {T::TAG_MAIL_UNREAD_COUNTER, 2},
        {T::TAG_FANPAGE, area.site().web + "/fanpage"},
        {T::TAG_HOTLINE, "1900 0000"},
        {T::TAG_ENABLE_EXCHANGE_CARD, 1},
        {T::TAG_ENABLE_PURCHASE_CARD, 1},
        {T::TAG_ENABLE_MONEY_TRANSFER, 1},
        {T::TAG_ENABLE_SHOW_DEALER_LIST, 1},
        {T::TAG_ENABLE_OTP, 0},
        {T::TAG_ENABLE_PIN, special && special->pinTransfers ? 1 : 0},
        {T::TAG_IS_PIN_CREATED, player->pinDigest.empty() ? 0 : 1},
        {T::TAG_WALLET_ADDRESS, fmt::format("OVX{:09}", player->id)},
        {T::TAG_3RD_TOKEN, Players::token(*player)},
        {T::TAG_HOMEPAGE_ADDRESS, area.site().web},
        {T::TAG_URL_API, area.site().web + std::string(historyServicePath)},
        {T::TAG_ENABLE_PURCHASE, 1},
        {T::TAG_TELEGRAM, area.site().web + "/telegram"},
        {T::TAG_USER_ID, 12344 + player->id},
        {T::TAG_GOOGLE_2FA_ENABLED, player->twoFactor ? 1 : 0},
        {T::TAG_ACCOUNT_TYPE, 0},
    };
    if (result == updateOffered)
        fields[T::TAG_URL_NEW_VERSION] = std::string(updateLink);
    if (special && special->tableId != 0) {
        fields[T::TAG_GAMEID] = special->gameId;
        fields[T::TAG_TABLEID] = special->tableId;
    }
    Message reply{.type = std::uint16_t(request.type + 1), .fields = std::move(fields)};
    peer.send(reply);
}

void registerAccount(Area& area, const Message& request, Peer& peer) {
    const std::string username = request.text(mRegisterREQParam::USERNAME);
    const std::string password = request.text(mRegisterREQParam::PASSWORD);
    if (!wellFormedName(username)) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, mRegisterErrCode::USERNAME_INVALID},
                             {mACKBaseParam::ERRDES, "Tên đăng nhập chỉ gồm 6 đến 20 chữ cái và chữ số."}});
        return;
    }
    if (password.size() < 6) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, mRegisterErrCode::PASSWORD_INVALID},
                             {mACKBaseParam::ERRDES, "Mật khẩu cần từ 6 ký tự trở lên."}});
        return;
    }
    if (account(area.players(), username)) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, mRegisterErrCode::USERNAME_EXIST},
                             {mACKBaseParam::ERRDES, "Tên đăng nhập đã có người dùng. Mời bạn chọn tên khác."}});
        return;
    }
    (void)area.players().add(
        {.username = username, .password = password, .fullName = username, .money = 50'000, .gold = 0, .safe = 0});
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0}, {mACKBaseParam::ERRDES, ""}});
}

} // namespace

void addAccount(Area& area) {
    area.on(MSG_LOGIN_REQ, [&area](const Message& request, Peer& peer) { login(area, request, peer); });
    area.on(MSG_REGISTER_REQ, [&area](const Message& request, Peer& peer) { registerAccount(area, request, peer); });
}

} // namespace orvex::sandbox
