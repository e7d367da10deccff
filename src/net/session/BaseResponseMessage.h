#pragma once
/// The envelope of the high-low game service's replies: an error block and a payload, `{"error": {"code": 0,
/// "message": "..."}, "data": {...}}`, and the paging block of its list replies.

#include "engine/values/Json.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace BaseModel {

/// The payload of a reply that carries none the caller reads.
struct BaseModel {};

inline void from_json(const orvex::Json&, BaseModel&) {}

/// How many rows the whole list has, and on how many pages.
struct Pagination {
    std::int32_t totalCount = 0;
    std::int32_t totalPage = 0;
};

void from_json(const orvex::Json& json, Pagination& pagination);

/// The part of the envelope that does not depend on the payload.
struct BaseResponseMessageBase {
    struct Error {
        /// 0 on success.
        std::int32_t code = 0;
        /// The service's explanation when `code` is not 0; "" when it gave none.
        std::string message;
    };

    /// A reply without an error block reads as success.
    Error error;

    [[nodiscard]] bool isSuccess() const { return error.code == 0; }

protected:
    /// False for text that is no JSON object, or whose error block is of the wrong form.
    [[nodiscard]] bool readError(std::string_view text, orvex::Json& parsed);
};

/// One reply of the service with its payload `T`, which `from_json(const Json&, T&)` reads; it throws for a
/// payload not of its form.
template <class T = BaseModel>
struct BaseResponseMessage : BaseResponseMessageBase {
    T data{};

    /// The reply in `text`, or nothing when it is no JSON object or its members are not of their forms. A reply
    /// without "data" keeps the empty payload.
    [[nodiscard]] static std::optional<BaseResponseMessage> parse(std::string_view text) {
        BaseResponseMessage reply;
        orvex::Json parsed;
        if (!reply.readError(text, parsed))
            return std::nullopt;
        if (const auto found = parsed.find("data"); found != parsed.end() && !found->is_null()) {
            try {
                from_json(*found, reply.data);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }
        return reply;
    }
};

} // namespace BaseModel
