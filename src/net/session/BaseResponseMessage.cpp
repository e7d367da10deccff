/*
 * Checks and reads the JSON reply envelope. `parse` in the header calls `readError` first, then
 * takes "data" from the same parsed object; a `false` or an exception here makes it return
 * nothing.
 */
#include "net/session/BaseResponseMessage.h"

#include <limits>
#include <stdexcept>

namespace BaseModel {
namespace {

/// A member that must be a 32-bit whole number when present.
bool readInt32(const orvex::Json& object, std::string_view key, std::int32_t& out) {
    const auto found = object.find(key);
    // An absent or null member leaves `out` untouched, so the default of 0 stays.
    if (found == object.end() || found->is_null())
        return true;
    if (!found->is_number_integer())
        return false;
    const auto value = found->get<std::int64_t>();
    // The 64-bit read comes first so that 2147483648 is refused here instead of being cut to 32
    // bits.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

} // namespace

void from_json(const orvex::Json& json, Pagination& pagination) {
    if (!json.is_object() || !readInt32(json, "totalCount", pagination.totalCount) ||
        !readInt32(json, "totalPage", pagination.totalPage))
        throw std::invalid_argument("pagination is not of its form");
}

bool BaseResponseMessageBase::readError(std::string_view text, orvex::Json& parsed) {
    auto json = orvex::parseJson(text);
    if (!json || !json->is_object())
        return false;
    // Handed over before the error block is examined, because `parse` looks up "data" in it
    // afterwards.
    parsed = std::move(*json);
    const auto found = parsed.find("error");
    if (found == parsed.end() || found->is_null())
        return true;
    if (!found->is_object() || !readInt32(*found, "code", error.code))
        return false;
    if (const auto message = found->find("message"); message != found->end() && !message->is_null()) {
        if (!message->is_string())
            return false;
        error.message = message->get<std::string>();
    }
    return true;
}

} // namespace BaseModel
