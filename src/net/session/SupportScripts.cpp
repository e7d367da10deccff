/*
 * Helpers for web calls, input checks and display texts. A request is built by `baseSendApi` or
 * `baseGetApi` and then sent by one of the two `callApi` forms, which either hand back the call or
 * run a callback once it is over. The input checks work on UTF-8 text, but several measure length
 * in UTF-16 units, and the stricter ones build on the simpler ones. The remaining functions map
 * numbers to captions and mostly answer an unknown number with an empty string.
 */
#include "net/session/SupportScripts.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/services/Services.h"
#include "engine/values/Utf8.h"
#include "framework/settings/ClientSettings.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/GameConfig.h"
#include "net/session/DomainName.h"
#include "net/session/MD5.h"

#include <openssl/evp.h>
#include <utf8proc.h>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <vector>

namespace orvex {
namespace {

// Thirty seconds, for requests from both builders.
constexpr std::chrono::milliseconds timeout{30'000};

// Takes a whole code point, so decimal digits of other scripts fail.
bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool isAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiAlnum(char32_t c) {
    return isDigit(c) || isAsciiLetter(c);
}

// Working on bytes is enough: in UTF-8 the byte of a space never occurs inside a longer character.
std::string withoutSpaces(std::string_view text) {
    std::string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), [](char c) { return c != ' '; });
    return result;
}

/// A word character as the e-mail rule has it: a letter, a non-spacing mark, a decimal digit or a connector.
bool isWordCharacter(char32_t c) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_PC: return true;
    default: return false;
    }
}

/// The domain after the "@": a bracketed IPv4 literal, or labels of letters, digits and "-" (each starting with a
/// letter or digit) joined by dots, the last of 2 to 24 characters that starts and ends with a letter or digit.
bool isEmailDomain(std::u32string_view domain) {
    if (!domain.empty() && domain.front() == '[') {
        if (domain.back() != ']')
            return false;
        // A lone "[" has failed the test above, so there are two brackets here and `size() - 2`
        // cannot wrap.
        std::u32string_view inside = domain.substr(1, domain.size() - 2);
        for (int group = 0; group < 4; ++group) {
            std::size_t digits = 0;
            while (digits < inside.size() && isDigit(inside[digits]))
                ++digits;
            if (digits < 1 || digits > 3)
                return false;
            inside.remove_prefix(digits);
            if (group < 3) {
                if (inside.empty() || inside.front() != '.')
                    return false;
                inside.remove_prefix(1);
            }
        }
        // Anything left after the fourth group, such as a fifth one, makes the literal invalid.
        return inside.empty();
    }
    std::vector<std::u32string_view> labels;
    // Empty labels are kept, so that "a..com" is refused below for its empty middle label.
    for (std::size_t start = 0;;) {
        const std::size_t dot = domain.find('.', start);
        labels.push_back(domain.substr(start, dot == std::u32string_view::npos ? dot : dot - start));
        if (dot == std::u32string_view::npos)
            break;
        start = dot + 1;
    }
    if (labels.size() < 2)
        return false;
    const auto inner = [](char32_t c) { return isAsciiAlnum(c) || c == '-'; };
    // Covers each label but the last, which has the stricter rule below. An inner label may end
    // with "-".
    for (std::size_t i = 0; i + 1 < labels.size(); ++i)
        if (labels[i].empty() || !isAsciiAlnum(labels[i].front()) ||
            !std::all_of(labels[i].begin(), labels[i].end(), inner))
            return false;
    const std::u32string_view last = labels.back();
    return last.size() >= 2 && last.size() <= 24 && isAsciiAlnum(last.front()) && isAsciiAlnum(last.back()) &&
           std::all_of(last.begin(), last.end(), inner);
}

/// The whole address after its domain became ASCII.
bool isEmailAddress(std::u32string_view text) {
    if (text.empty())
        return false;
    if (text.front() == '"') {
        // A quoted local part of at least one character, closed by a quote that no backslash escapes, then "@".
        for (std::size_t close = 2; close + 1 < text.size(); ++close) {
            if (text[close - 1] == '\n')
                return false;
            if (text[close] == '"' && text[close - 1] != '\\' && text[close + 1] == '@' &&
                isEmailDomain(text.substr(close + 2)))
                return true;
        }
        return false;
    }
    const std::size_t at = text.find('@');
    if (at == std::u32string_view::npos || at == 0)
        return false;
    const std::u32string_view local = text.substr(0, at);
    // As both ends must be ASCII letters or digits, a dot at the start or end of the local part
    // fails here.
    if (!isAsciiAlnum(local.front()) || !isAsciiAlnum(local.back()))
        return false;
    static constexpr std::u32string_view others = U"-!#$%&'*+/=?^`{}|~";
    // The first character has been checked already. Between the ends, letters of other scripts are
    // allowed too, through `isWordCharacter`.
    for (std::size_t i = 1; i < local.size(); ++i) {
        const char32_t c = local[i];
        if (c == '.') {
            if (i + 1 < local.size() && local[i + 1] == '.')
                return false;
        } else if (others.find(c) == std::u32string_view::npos && !isWordCharacter(c)) {
            return false;
        }
    }
    return isEmailDomain(text.substr(at + 1));
}

// Both parameters are taken by value so that they live in the coroutine frame; references could
// dangle once the starter has returned. `onDone` runs after a failed call as well, so the callback
// has to look at `error()` itself.
Routine awaitCall(std::shared_ptr<HttpCall> call, std::function<void(const HttpCall&)> onDone) {
    co_await call;
    if (!call->error().empty())
        logError("WWW Error: {}", call->error());
    onDone(*call);
}

} // namespace

// Only builds the request; nothing is sent until `callApi` gets it. An empty address throws here,
// before any call exists.
HttpRequest SupportScripts::baseSendApi(std::string url, std::string_view pBody) {
    if (url.empty())
        throw std::invalid_argument("a web request without an address");
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = std::move(url);
    request.body = std::string(pBody);
    request.timeout = timeout;
    request.headers = {{"Content-Type", "application/json"}, {"Access-Control-Allow-Origin", "*"}};
    return request;
}

HttpRequest SupportScripts::baseGetApi(std::string url) {
    if (url.empty())
        throw std::invalid_argument("a web request without an address");
    HttpRequest request;
    request.method = HttpRequest::Method::Get;
    request.url = std::move(url);
    request.timeout = timeout;
    return request;
}

std::shared_ptr<HttpCall> SupportScripts::callApi(HttpRequest request) {
    return services().http->send(std::move(request));
}

// The call is sent while the arguments are evaluated, before the routine is started on `owner`.
// The routine's handle is dropped, so `onDone` is the caller's way to the result.
void SupportScripts::callApi(Component& owner, HttpRequest request, std::function<void(const HttpCall&)> onDone) {
    (void)owner.startRoutine(awaitCall(callApi(std::move(request)), std::move(onDone)));
}

// Hashes name, key and shifted time stamp joined without separators, in that order: "f", key "k",
// stamp 5 and an addend of 3 hash "fk8". Any change to the order or the format of the number gives
// another signature.
std::string SupportScripts::MakeSignature(std::string_view FunctionName, std::int64_t TimeStamp, std::string_view Key) {
    // Wraps as the service's 64-bit arithmetic does, rather than overflowing.
    const auto stamp = static_cast<std::int64_t>(static_cast<std::uint64_t>(TimeStamp) +
                                                 static_cast<std::uint64_t>(clientSettings().signatureAddend));
    std::string digest = MD5::ComputeHash(std::string(FunctionName) + std::string(Key) + std::to_string(stamp));
    // Raises the hexadecimal letters to upper case, since `ComputeHash` returns lower-case ones;
    // digits stay.
    std::transform(digest.begin(), digest.end(), digest.begin(),
                   [](char c) { return c >= 'a' && c <= 'f' ? c - 32 : c; });
    return digest;
}

std::string SupportScripts::MakeSignature(std::string_view FunctionName, std::int64_t TimeStamp) {
    return MakeSignature(FunctionName, TimeStamp, clientSettings().lotteryKey);
}

// Accepts 6 to 20 ASCII letters and digits. Lowering first lets capitals pass the one range test.
bool SupportScripts::OnCheckUser(std::string_view index) {
    const std::size_t length = utf16Length(index);
    if (length < 6 || length > 20)
        return false;
    const std::string lower = toLower(index);
    return std::all_of(lower.begin(), lower.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// The spacing rules look at the raw text, before the spaces are taken out for the last check.
bool SupportScripts::OnCheckFullName(std::string_view index) {
    if (index.find("  ") != std::string_view::npos)
        return false;
    if (!index.empty() && index.front() == ' ')
        return false;
    if (const std::size_t space = index.find(' '); space != std::string_view::npos && space + 1 == index.size())
        return false;
    const std::size_t length = utf16Length(index);
    if (length < 6 || length > 20)
        return false;
    // `OnCheckUser` applies its 6 to 20 limit again, now without spaces and diacritics. "ab cde"
    // passes the length test above with 6 but fails here with the 5 of "abcde".
    return OnCheckUser(withoutSpaces(convertToUnSign3(index)));
}

// Wants a digit and a non-digit before the first space: "abc123" passes, "abcdef" and "abc 123" do
// not.
bool SupportScripts::OnCheckPass(std::string_view pass) {
    const std::size_t length = utf16Length(pass);
    if (length < 6 || length > static_cast<std::size_t>(CharLimitPass))
        return false;
    const std::u32string points = codePoints(pass);
    // The length test guarantees a first character to read.
    const bool firstIsDigit = isDigit(points.front());
    for (const char32_t c : points) {
        // What follows a space is not looked at, so a mix has to be found before it.
        if (c == ' ')
            break;
        if (isDigit(c) != firstIsDigit)
            return true;
    }
    return false;
}

// The order decides which error is reported: a new password equal to the old one gives
// `ERR_LOCAL_SAME_PASS` even if it is also too short, and the confirmation is compared only once
// the new password is acceptable.
ErrorCodeClient SupportScripts::OnCheckAllPass(std::string_view pass, std::string_view passnew,
                                               std::string_view passconf) {
    if (passnew == pass)
        return ERR_LOCAL_SAME_PASS;
    if (!OnCheckPass(passnew))
        return ERR_LOCAL_PASS_NEW_WRONG;
    if (passconf != passnew)
        return ERR_LOCAL_NOTSAME_PASSNEW;
    return ERR_LOCAL_SUCCESS;
}

// Tests length alone, 6 to 25 UTF-16 units with both ends included; the kind of character does not
// matter.
bool SupportScripts::OnCheckLengthText(std::string_view pass) {
    const std::size_t length = utf16Length(pass);
    return length >= 6 && length <= 25;
}

bool SupportScripts::OnCheckPhoneNumber(std::string_view index) {
    // Any character beyond ASCII fails the digit test, so bytes count as characters here.
    const std::string number = withoutSpaces(index);
    // A leading "+" counts towards the 10 to 13: "+12 345 678 90" is 11 characters once its spaces
    // are gone.
    if (number.size() < 10 || number.size() > 13)
        return false;
    for (std::size_t i = 0; i < number.size(); ++i)
        if (!isDigit(static_cast<unsigned char>(number[i])) && !(i == 0 && number[i] == '+'))
            return false;
    return true;
}

// Gives the number as it was checked, without spaces, or "" when it is refused.
std::string SupportScripts::OnCheckPhone(std::string_view index) {
    return OnCheckPhoneNumber(index) ? withoutSpaces(index) : std::string();
}

// A loose test: the first "@" must be neither the first nor the last character, so "a@b" passes
// here though `IsValidEmail` refuses it for its single-label domain.
bool SupportScripts::OnCheckEmail(std::string_view index) {
    const std::size_t at = index.find('@');
    return at != std::string_view::npos && at != 0 && at + 1 != index.size();
}

bool SupportScripts::IsValidEmail(std::string_view email) {
    // `all_of` is true for an empty range, so this refuses "" along with text of nothing but white
    // space.
    if (std::all_of(email.begin(), email.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }))
        return false;
    std::string address(email);
    // With no "@", or nothing after it, the address goes on unchanged and `isEmailAddress` refuses
    // it.
    if (const std::size_t at = address.find('@'); at != std::string::npos && at + 1 < address.size()) {
        const auto domain = toAsciiDomain(std::string_view(address).substr(at + 1));
        if (!domain)
            return false;
        // The domain has to be ASCII before the final check, because `isEmailDomain` accepts no
        // other letters. The local part is kept as typed.
        address = address.substr(0, at + 1) + *domain;
    }
    return isEmailAddress(codePoints(address));
}

// Allows ASCII letters and single spaces, also at either end. An empty name passes.
bool SupportScripts::OnCheckName(std::string_view name) {
    if (name.find("  ") != std::string_view::npos)
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return c == ' ' || isAsciiLetter(static_cast<unsigned char>(c)); });
}

// An empty text passes, as there is no character to fail the test.
bool SupportScripts::OnCheckString(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return isAsciiAlnum(static_cast<unsigned char>(c)); });
}

bool SupportScripts::IsNumber(std::string_view pText) {
    // Static, so the pattern is compiled once, on first use. It takes "7", "-.5" and "+3.14", but
    // not "" or "5.", as a digit must come last.
    static const std::regex number(R"(^[-+]?[0-9]*\.?[0-9]+$)");
    return std::regex_match(pText.begin(), pText.end(), number);
}

std::string SupportScripts::convertToUnSign3(std::string_view index) {
    return removeDiacritics(index);
}

// Reads the pairs after the first "?", or the whole text when there is none. Nothing is
// percent-decoded. "page?a=1&b&&a=2" gives a = "2" and b = "": the empty piece is dropped and the
// later value replaces the earlier.
std::map<std::string, std::string> SupportScripts::GetBrowserParameters(std::string_view Url) {
    std::map<std::string, std::string> parameters;
    if (Url.empty())
        return parameters;
    const std::size_t question = Url.find('?');
    const std::string_view query = question == std::string_view::npos ? Url : Url.substr(question + 1);
    const auto split = [](std::string_view text, char separator) {
        std::vector<std::string_view> parts;
        for (std::size_t start = 0; start <= text.size();) {
            // For the last part `find` returns npos, which is cut to the text's size; `start` then
            // becomes size + 1 and ends the loop.
            const std::size_t end = std::min(text.find(separator, start), text.size());
            if (end > start)
                parts.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return parts;
    };
    for (const std::string_view piece : split(query, '&')) {
        const auto parts = split(piece, '=');
        // A piece that does not split into exactly two non-empty parts becomes a key as a whole,
        // with an empty value.
        if (parts.size() == 2)
            parameters[std::string(parts[0])] = std::string(parts[1]);
        else
            parameters[std::string(piece)] = std::string();
    }
    return parameters;
}

std::string SupportScripts::Base64Encode(std::string_view plainText) {
    // Four characters for each group of three bytes begun, so 5 bytes need 8. The encoder also
    // writes a closing zero, which falls on the string's own terminator.
    std::string encoded(4 * ((plainText.size() + 2) / 3), '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(plainText.data()), static_cast<int>(plainText.size()));
    encoded.resize(static_cast<std::size_t>(length));
    return encoded;
}

std::string SupportScripts::Base64Decode(std::string_view base64EncodedData) {
    // Padded Base64 comes in groups of four; the block decoder expects whole groups.
    if (base64EncodedData.size() % 4 != 0)
        throw std::invalid_argument("not Base64");
    std::string decoded(3 * (base64EncodedData.size() / 4), '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                                       reinterpret_cast<const unsigned char*>(base64EncodedData.data()),
                                       static_cast<int>(base64EncodedData.size()));
    if (length < 0)
        throw std::invalid_argument("not Base64");
    // The block decoder counts the padding as bytes of zero.
    std::size_t padding = 0;
    for (auto at = base64EncodedData.rbegin(); at != base64EncodedData.rend() && *at == '=' && padding < 2; ++at)
        ++padding;
    // Cuts off the zero bytes that stand for padding: 8 characters ending in one "=" decode to 6
    // bytes, of which 5 are kept.
    decoded.resize(static_cast<std::size_t>(length) - padding);
    return decoded;
}

// A missing resource is logged and read as "", which the caller cannot tell from an empty one.
std::string SupportScripts::ReadFromFile(std::string_view fileName) {
    const std::string path = "texts/" + std::string(fileName);
    if (auto text = assets().read(path))
        return std::move(*text);
    logError("no text resource {}", path);
    return {};
}

std::string SupportScripts::GetLinkAssetBundle(std::string_view sAssetName) {
    // Joined with no separator, so a slash between the two has to come from one of them.
    return ConnectManager::Instance().uri_asset_bundle + std::string(sAssetName);
}

// `type` is an index into the table, so the order of the names matters: 2 gives the digest of
// "apihmail". Outside 0 to 5 the result is "", not a digest.
std::string SupportScripts::ApiNameMD5(int type) {
    static constexpr std::string_view names[] = {"apihnohu",       "apihplaygmini", "apihmail",
                                                 "apihchuyentien", "apihnhantien",  "apihchitietphien"};
    if (type < 0 || type >= static_cast<int>(std::size(names)))
        return {};
    return MD5::ComputeHash(names[type]);
}

// The listed ids become text keys, 8 for instance "game/name_8"; any other id gives "".
std::string SupportScripts::OnGetGameName(std::int64_t index) {
    switch (index) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
    case 9: return uiText(fmt::format("game/name_{}", index));
    default: return {};
    }
}

// Numbers 0 to 8 give "2" to "10", and 9 to 12 give the faces, so 9 with suit 0 is "J CO   ". A
// suit outside 0 to 3 leaves the number alone.
std::string SupportScripts::OnConvertCardLongShort(std::int32_t numberCard, std::int32_t typeCard) {
    static constexpr std::string_view faces[] = {"J", "Q", "K", "A"};
    static constexpr std::string_view suits[] = {" CO   ", " RO   ", " TEP   ", " BICH   "};
    std::string caption = numberCard >= 9 && numberCard <= 12
                              ? std::string(faces[numberCard - 9])
                              : std::to_string(static_cast<std::int64_t>(numberCard) + 2);
    if (typeCard >= 0 && typeCard <= 3)
        caption += suits[typeCard];
    return caption;
}

// Several rounds share one caption, and a number without a case, such as 5, gives "". Round 2 is a
// fixed text that does not go through `uiText`.
std::string SupportScripts::GetNameRound(std::int32_t nRound) {
    const auto named = [](std::string_view round) { return uiText(fmt::format("tournament/round_{}", round)); };
    switch (nRound) {
    case 1: return named("registration");
    case 2: return "Check-In";
    case 3:
    case 4: return named("second_chance");
    case 6:
    case 7:
    case 8: return named("qualifying");
    case 9:
    case 10:
    case 11: return named("last_16");
    case 12:
    case 13:
    case 14: return named("quarter_final");
    case 15:
    case 16:
    case 17: return named("semi_final");
    case 18:
    case 19: return named("final");
    case 20:
    case 21: return named("ended");
    default: return {};
    }
}

std::string SupportScripts::GetNameState(std::int32_t nState) {
    switch (nState) {
    case 1:
    case 2:
    case 8:
    case 11:
    case 14:
    case 17: return uiText("tournament/ends_in");
    case 3:
    case 6:
    case 9:
    case 12:
    case 15:
    case 18: return uiText("tournament/starts_in");
    case 4:
    case 7:
    case 10:
    case 13:
    case 16:
    case 19: {
        // With no tournament port installed the pointer is null and the caption falls back to
        // "under_way".
        const TournamentPort* screens = shellPorts().tournaments.get();
        return uiText(screens && screens->GameID() == GameConfig::GAME_POKER ? "tournament/raise_in"
                                                                             : "tournament/under_way");
    }
    default: return {};
    }
}

// Looks up the phase of states 1 to 19; state 8 reads `phases[7]`, which is 2. The entries of 2
// are exactly the states that `GetNameState` captions "ends_in". Numbers outside the table give 0,
// as some states inside it do.
std::int32_t SupportScripts::GetStateNow(std::int32_t nState) {
    static constexpr std::int32_t phases[] = {2, 2, 0, 0, 0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1};
    return nState >= 1 && nState <= 19 ? phases[nState - 1] : 0;
}

} // namespace orvex
