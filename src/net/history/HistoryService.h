#pragma once
/// The history and leaderboard service: the one signed request form of every list (its kinds are `ComonMsg`) of past
/// bets, jackpot winners, leaderboards and transactions. A request is a JSON POST to the session's history address
/// (`url_api`), its body the caller's keys in the caller's order, authenticated by two headers: "time", the Unix
/// seconds, and "token_id", the MD5 of that text followed by the service key of the settings. The rows come back in the
/// array "data".
///
/// `post` starts one exchange as a routine of the calling screen: no retry, no queue; a screen that is reopened
/// simply asks again. Main thread.

#include "net/ids/MainMessages.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvex {

class Component;
struct HttpRequest;

/// What a reply gave: the parsed object (null when no JSON object came) and its "data" rows.
struct HistoryReply {
    nlohmann::ordered_json body;
    /// The elements of "data" that are objects; empty when it is missing.
    std::vector<nlohmann::ordered_json> rows;
    /// False for a transport failure, an error status, a time-out or text that is no JSON object.
    bool ok = false;
};

class HistoryService {
public:
    HistoryService() = delete;

    /// The "time" and "token_id" headers for the Unix time `seconds`, signed with `key`.
    [[nodiscard]] static std::pair<std::string, std::string> signature(std::int64_t seconds, std::string_view key);
    /// The request as it goes out: the body, the three headers and the time-out.
    [[nodiscard]] static HttpRequest build(const nlohmann::ordered_json& body,
                                           std::chrono::milliseconds timeout = std::chrono::seconds(5));
    /// Reads a reply's text.
    [[nodiscard]] static HistoryReply parse(std::string_view text);

    /// Posts `body` and hands the reply to `onReply` in the frame it ends, unless `owner` stopped running first.
    /// A failure is logged as "WWW Error: " and why, and reaches `onReply` with `ok` false and no rows. With
    /// `logBody` the body and the address go to the information log (never for a body with a password digest).
    static void post(Component& owner, const nlohmann::ordered_json& body,
                     std::function<void(const HistoryReply&)> onReply, bool logBody = false,
                     std::chrono::milliseconds timeout = std::chrono::seconds(5));
};

} // namespace orvex
