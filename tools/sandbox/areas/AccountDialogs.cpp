// The account dialogs and the account-security service: the nickname, the e-mail and phone changes, the PIN, the
// password change, gift codes, money back from an old account, forgotten credentials, one-time codes and the
// password recovery. One-time codes are not sent anywhere: the sandbox prints each one, and they come in a fixed
// order (123457, 246914, ...) so that a journey can type them.
#include "engine/base/Log.h"
#include "net/ids/MainMessages.h"
#include "net/session/MD5.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace orvex::sandbox {
namespace {

/// The account-security service lives on the casino address of the bootstrap answer.
constexpr std::string_view securityPath = "/providers/api/v1/AccountSecurity/";

/// The gift codes on offer and what each gives; a code works once per run.
struct GiftCode {
    std::string_view code;
    std::int64_t amount;
};
constexpr GiftCode giftCodes[] = {{"CHAOMUNG", 50'000}, {"ORVEX2024", 200'000}};

/// The old account whose money can be called back, with its password and PIN.
constexpr std::string_view oldAccount = "taikhoancu";
constexpr std::string_view oldPassword = "Matkhau9";
constexpr std::string_view oldPin = "123456";
constexpr std::int64_t oldMoney = 1'250'000;

/// Display names that are taken.
constexpr std::array takenNames = {std::string_view("Bảo Trâm"), std::string_view("Hoàng Long")};

struct Security {
    int codesSent = 0;
    std::string lastCode;
    /// The recovery in progress: the account found, and the key the code check gave.
    std::string recoveringUser, accountUuid, accessKey;
    std::vector<std::string> usedGiftCodes;
};

std::string nextCode(Security& state, std::string_view where) {
    ++state.codesSent;
    state.lastCode = fmt::format("{:06}", (123'457LL * state.codesSent) % 1'000'000);
    logInfo("sandbox: one-time code {} sent to {}", state.lastCode, where);
    return state.lastCode;
}

WebAnswer answer(int code, std::string_view message, nlohmann::json data = nullptr) {
    nlohmann::json body = {{"errorCode", code}, {"errorMessage", std::string(message)}};
    if (!data.is_null())
        body["data"] = std::move(data);
    return WebAnswer::json(body);
}

std::string textOf(const nlohmann::json& body, const char* key) {
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Player* byEmailOrPhone(Players& players, std::string_view email, std::string_view phone) {
    // The sandbox knows only the demo account's addresses.
    Player* demo = players.find(Players::demoUsername);
    if (demo && ((!email.empty() && demo->email == email) || (!phone.empty() && demo->phone == phone)))
        return demo;
    return nullptr;
}

void changeInfo(const Message& request, Peer& peer) {
    Player& player = *peer.player;
    const std::string name = request.text(mChangeInfoREQ::FULLNAME);
    const std::string phone = request.text(mChangeInfoREQ::TAG_PHONENUMBER);
    const std::string email = request.text(mChangeInfoREQ::TAG_EMAIL);
    if (!name.empty()) {
        if (std::ranges::find(takenNames, name) != takenNames.end()) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, mChangeInfoErrCode::FULLNAME_EXIST},
                                 {mACKBaseParam::ERRDES, "Tên nhân vật đã có người dùng. Mời bạn chọn tên khác."}});
            return;
        }
        player.fullName = name;
    }
    if (!phone.empty())
        player.phone = phone;
    if (!email.empty()) {
        if (MD5::ComputeHash(player.password) != request.text(mChangeInfoREQ::TAG_VERIFY_PASSWORD)) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, mChangeInfoErrCode::ERROR_NOT_FOUND},
                                 {mACKBaseParam::ERRDES, "Mật khẩu không đúng."}});
            return;
        }
        player.email = email;
    }
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mChangeInfoACK::FULLNAME, player.fullName},
                         {mChangeInfoACK::PHONE_NUMBER, player.phone},
                         {mChangeInfoACK::EMAIL, player.email}});
}

void changePassword(const Message& request, Peer& peer) {
    // The passwords come as typed (the profile's form, as at login) or as digests (the overlay's dialog). Typed, the
    // new one is the account's from now on; as a digest the sandbox cannot learn it and keeps the account's own.
    const std::string old = request.text(mChangePasswordREQ::OLDPASS);
    if (old == peer.player->password) {
        peer.player->password = request.text(mChangePasswordREQ::NEWPASS);
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
        return;
    }
    if (MD5::ComputeHash(peer.player->password) != old) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, mChangePasswordErr::OLDPASSWORD_WRONG},
                             {mACKBaseParam::ERRDES, "Mật khẩu cũ không đúng."}});
        return;
    }
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
}

void giftCode(Security& state, const Message& request, Peer& peer) {
    const std::string code = request.text(mSendGiftCodeREQ::CODE);
    const auto gift = std::ranges::find(giftCodes, code, &GiftCode::code);
    if (gift == std::end(giftCodes)) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, mSendGiftCodeERR::GIFTCODE_INVALID},
                             {mACKBaseParam::ERRDES, "Mã quà tặng không đúng."}});
        return;
    }
    if (std::ranges::find(state.usedGiftCodes, code) != state.usedGiftCodes.end()) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, mSendGiftCodeERR::GIFTCODE_USED},
                             {mACKBaseParam::ERRDES, "Mã quà tặng đã được sử dụng."}});
        return;
    }
    state.usedGiftCodes.push_back(code);
    peer.player->money += gift->amount;
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mSendGiftCodeACK::CHANGE, gift->amount},
                         {mSendGiftCodeACK::CURRENT_BALANCE, peer.player->money}});
}

void moneyBack(bool& claimed, const Message& request, Peer& peer) {
    const bool right = request.text(mGetMoneyBackREQ::USERNAME) == oldAccount &&
                       request.text(mGetMoneyBackREQ::PASSWORD) == MD5::ComputeHash(oldPassword) &&
                       request.text(mGetMoneyBackREQ::PIN) == MD5::ComputeHash(oldPin);
    if (!right || claimed) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, 1},
                             {mACKBaseParam::ERRDES,
                              claimed ? "Tài khoản này đã được thu hồi." : "Thông tin tài khoản cũ không đúng."}});
        return;
    }
    claimed = true;
    peer.player->money += oldMoney;
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mGetMoneyBackACK::MONEY_BACK, oldMoney},
                         {mGetMoneyBackACK::TAG_CURRENT_MONEY, peer.player->money}});
}

} // namespace

void addAccountDialogs(Area& area) {
    auto state = std::make_shared<Security>();
    auto claimed = std::make_shared<bool>(false);
    // Each journey counts its codes from the first and finds the gift codes and the old account's money unused.
    area.onReset([state, claimed] {
        *state = Security();
        *claimed = false;
    });
    const auto signedIn = [](MessageHandler handler) {
        return [handler = std::move(handler)](const Message& request, Peer& peer) {
            if (peer.player)
                handler(request, peer);
        };
    };

    area.on(MSG_CHANGE_INFO_REQ, signedIn(changeInfo));
    area.on(MSG_CHANGE_PASSWORD_REQ, signedIn(changePassword));
    area.on(MSG_SEND_GIFTCODE_REQ, signedIn([state](const Message& r, Peer& p) { giftCode(*state, r, p); }));
    area.on(MSG_GET_MONEY_BACK_REQ, signedIn([claimed](const Message& r, Peer& p) { moneyBack(*claimed, r, p); }));
    area.on(MSG_CHANGE_PIN_REQ, signedIn([](const Message& request, Peer& peer) {
                peer.player->pinDigest = request.text(mChangePinREQ::TAG_NEWPIN);
                peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
            }));
    area.on(MSG_ACTIVE_ACCOUNT_REQ, [&area](const Message& request, Peer& peer) {
        Player* player = area.players().find(request.text(mActiveAccountREQ::USERNAME));
        const std::string phone = request.text(mActiveAccountREQ::PHONE_NUMBER);
        if (!player || phone.size() < 10) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, mActiveAccountACK::PHONE_NUMBER_INVALID},
                                 {mACKBaseParam::ERRDES, "Số điện thoại không hợp lệ."}});
            return;
        }
        player->phone = phone;
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
    });
    // A forgotten password is asked for an account by its name or e-mail; a forgotten PIN by the signed-in one.
    area.on(MSG_GET_AUTHOR_INFO_BY_EMAIL_REQ, [&area](const Message& request, Peer& peer) {
        using T = mGetAuthorInfoByEmailREQ;
        const std::string who = request.text(T::TAG_USERNAME_OR_EMAIL);
        const Player* demo = area.players().find(Players::demoUsername);
        const bool known = request.number(T::TAG_GET_BACK_PASSWORD) == 1
                               ? area.players().find(who) || (demo && !who.empty() && who == demo->email)
                               : peer.player != nullptr;
        if (!known) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, 1},
                                 {mACKBaseParam::ERRDES, "Không tìm thấy tài khoản hoặc email này."}});
            return;
        }
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
    });

    const std::string security(securityPath);
    area.post(security + "RequestOTP", [state, &area](const WebRequest& request) {
        const nlohmann::json body = request.json();
        Player* player = area.players().find(Players::demoUsername);
        if (!body.is_object() || !player)
            return answer(1, "Yêu cầu không hợp lệ.");
        const bool byPhone = body.value("otpService", 0) == 1;
        (void)nextCode(*state, byPhone ? player->phone : player->email);
        return answer(0, "");
    });
    area.post(security + "RequestOTPEmailForgetPassword", [state, &area](const WebRequest& request) {
        const nlohmann::json body = request.json();
        const std::string email = body.is_object() ? textOf(body, "email") : std::string();
        Player* player = byEmailOrPhone(area.players(), email, {});
        if (!player)
            return answer(2, "Email chưa đăng ký tài khoản nào");
        state->recoveringUser = player->username;
        state->accountUuid = fmt::format("uuid-{}-{}", player->id, state->codesSent + 1);
        (void)nextCode(*state, email);
        return answer(0, "", {{"accountUuid", state->accountUuid}});
    });
    area.post(security + "RequestOTPPhoneNumberForgetPassword", [state, &area](const WebRequest& request) {
        const nlohmann::json body = request.json();
        const std::string phone = body.is_object() ? textOf(body, "phoneNumber") : std::string();
        Player* player = byEmailOrPhone(area.players(), {}, phone);
        if (!player)
            return answer(2, "Số điện thoại chưa đăng ký tài khoản nào");
        state->recoveringUser = player->username;
        state->accountUuid = fmt::format("uuid-{}-{}", player->id, state->codesSent + 1);
        (void)nextCode(*state, phone);
        return answer(0, "", {{"accountUuid", state->accountUuid}});
    });
    area.post(security + "GetAuthToChangePassword", [state](const WebRequest& request) {
        const nlohmann::json body = request.json();
        if (!body.is_object() || state->accountUuid.empty() || textOf(body, "accountUuid") != state->accountUuid ||
            textOf(body, "code") != state->lastCode)
            return answer(3, "Mã OTP không đúng");
        state->accessKey = fmt::format("key-{}", state->lastCode);
        return answer(0, "", {{"keyAccessToken", state->accessKey}, {"username", state->recoveringUser}});
    });
    area.post(security + "ChangePasswordWithoutSession", [state](const WebRequest& request) {
        const nlohmann::json body = request.json();
        if (!body.is_object() || state->accessKey.empty() || textOf(body, "keyAccessToken") != state->accessKey ||
            textOf(body, "username") != state->recoveringUser)
            return answer(4, "Phiên đổi mật khẩu đã hết hạn");
        // The new password comes as a digest, which the sandbox cannot log in with: the account keeps its own.
        if (textOf(body, "newPassword").size() != 32)
            return answer(5, "Mật khẩu mới không hợp lệ");
        state->accessKey.clear();
        state->accountUuid.clear();
        return answer(0, "");
    });
}

} // namespace orvex::sandbox
