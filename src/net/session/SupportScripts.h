#pragma once
/// The helpers that screens of every kind call: the requests to the web services and the one way to start them,
/// the signature of the lottery requests, the checks of what the player types, and the captions of games, cards
/// and tournament stages. Lengths count UTF-16 units, as a player counts them. Main thread.

#include "engine/services/Http.h"
#include "net/connection/ShellPorts.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace orvex {

class Component;

class SupportScripts {
public:
    SupportScripts() = delete;

    static constexpr std::string_view MoneyName = "Xu";
    /// The product's name in dialogs.
    static constexpr std::string_view GameName = "Orvex";
    /// The currency of withdrawals.
    static constexpr std::string_view CurrentMoney = "VND";
    /// The longest password, and the limit of the PIN input.
    static constexpr std::int32_t CharLimitPass = 25;

    // --- Web services ---

    /// A JSON POST to `url`, unsent: the body as given (none when empty), 30 s, with the headers the services
    /// expect. Throws std::invalid_argument for an empty address.
    [[nodiscard]] static HttpRequest baseSendApi(std::string url, std::string_view pBody);
    /// A GET of `url`, unsent, 30 s. Throws std::invalid_argument for an empty address.
    [[nodiscard]] static HttpRequest baseGetApi(std::string url);
    /// Starts the request: a routine waits with `co_await call;` and then reads `call->ok()` and `call->body()`.
    [[nodiscard]] static std::shared_ptr<HttpCall> callApi(HttpRequest request);
    /// Starts the request and hands its end to `onDone` in the frame it finishes, unless `owner` stopped running
    /// first (the wait is a routine of `owner`). A request that got no answer is logged as "WWW Error: " and why.
    static void callApi(Component& owner, HttpRequest request, std::function<void(const HttpCall& call)> onDone);

    /// The upper-case hexadecimal MD5 of the function name, the key and the decimal time stamp plus the
    /// deployment's signature addend.
    [[nodiscard]] static std::string MakeSignature(std::string_view FunctionName, std::int64_t TimeStamp,
                                                   std::string_view Key);
    /// The same with the deployment's lottery key.
    [[nodiscard]] static std::string MakeSignature(std::string_view FunctionName, std::int64_t TimeStamp);

    // --- Checks of typed text; each shows nothing ---

    /// An account name: 6 to 20 characters, lower-cased only a to z and 0 to 9.
    [[nodiscard]] static bool OnCheckUser(std::string_view index);
    /// A display name: no two spaces in a row, no space first or as the only last one, 6 to 20 characters, and
    /// without its marks and spaces an account name.
    [[nodiscard]] static bool OnCheckFullName(std::string_view index);
    /// A password: 6 to `CharLimitPass` characters, and before the first space both a digit and a non-digit.
    [[nodiscard]] static bool OnCheckPass(std::string_view pass);
    /// The password change: same as the old one, a bad new one, a confirmation that differs, or success.
    [[nodiscard]] static ErrorCodeClient OnCheckAllPass(std::string_view pass, std::string_view passnew,
                                                        std::string_view passconf);
    /// 6 to 25 characters.
    [[nodiscard]] static bool OnCheckLengthText(std::string_view pass);
    /// With the spaces removed, 10 to 13 digits, the first of which may be "+".
    [[nodiscard]] static bool OnCheckPhoneNumber(std::string_view index);
    /// The number as typed without its spaces, or "" when `OnCheckPhoneNumber` refuses it.
    [[nodiscard]] static std::string OnCheckPhone(std::string_view index);
    /// The quick rule: an "@" that is neither first nor last.
    [[nodiscard]] static bool OnCheckEmail(std::string_view index);
    /// The full rule for a new e-mail address, its domain compared in its ASCII (IDNA) form.
    [[nodiscard]] static bool IsValidEmail(std::string_view email);
    /// No two spaces in a row, and apart from spaces only a to z and A to Z.
    [[nodiscard]] static bool OnCheckName(std::string_view name);
    /// Only a to z, A to Z and 0 to 9.
    [[nodiscard]] static bool OnCheckString(std::string_view text);
    /// An optionally signed decimal number: "-12", "+.5", "3.25".
    [[nodiscard]] static bool IsNumber(std::string_view pText);

    // --- Texts ---

    /// Vietnamese without its marks.
    [[nodiscard]] static std::string convertToUnSign3(std::string_view index);
    /// The query of a link as keys and values; see the tests for the odd pieces.
    [[nodiscard]] static std::map<std::string, std::string> GetBrowserParameters(std::string_view Url);
    /// Every chat and dialog input passes through here.
    [[nodiscard]] static std::string ConvertChat(std::string_view contentChat) { return std::string(contentChat); }
    [[nodiscard]] static std::string Base64Encode(std::string_view plainText);
    /// Throws std::invalid_argument for text that is not Base64.
    [[nodiscard]] static std::string Base64Decode(std::string_view base64EncodedData);
    /// A text resource packed with the application ("texts/" and the name); "" when there is none, logged.
    [[nodiscard]] static std::string ReadFromFile(std::string_view fileName);
    /// The session's asset-bundle address followed by the name.
    [[nodiscard]] static std::string GetLinkAssetBundle(std::string_view sAssetName);
    /// The MD5 of the service name of `type` (0 to 5); "" for another value.
    [[nodiscard]] static std::string ApiNameMD5(int type);
    /// The platform code sent to the server.
    [[nodiscard]] static std::string getOs() { return "a"; }

    // --- Captions ---

    /// The caption of a table game by its `GameConfig` id; "" for the others.
    [[nodiscard]] static std::string OnGetGameName(std::int64_t index);
    /// The caption of a high-low card: its rank, then its suit word when the suit is 0 to 3.
    [[nodiscard]] static std::string OnConvertCardLongShort(std::int32_t numberCard, std::int32_t typeCard);
    /// The caption of a tournament stage.
    [[nodiscard]] static std::string GetNameRound(std::int32_t nRound);
    /// The coloured label in front of a stage's countdown; it depends on the game of the tournament screens.
    [[nodiscard]] static std::string GetNameState(std::int32_t nState);
    /// The phase of a stage: 0, 1 or 2.
    [[nodiscard]] static std::int32_t GetStateNow(std::int32_t nState);
};

} // namespace orvex
