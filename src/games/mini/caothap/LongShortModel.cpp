/*
 * Turns the JSON of the game's replies into the model structs. The public from_json functions name
 * the members and leave the work to read and readList, which share one rule through member: an
 * absent or null entry leaves the target as it was, and a wrong kind throws std::invalid_argument.
 * Nested structs go back through from_json, so an error inside one card ends the whole conversion.
 * Fields read before a throw keep their new values, so a caller must drop the half-filled struct.
 */
#include "games/mini/caothap/LongShortModel.h"

#include <limits>
#include <stdexcept>

namespace LongShortModel {
namespace {

using orvex::Json;

// The pointer refers into `object` and holds only while that JSON lives unchanged. A parent that
// is not an object throws, so a card sent as 5 is an error and not an empty card.
const Json* member(const Json& object, std::string_view key) {
    if (!object.is_object())
        throw std::invalid_argument("not an object");
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

void read(const Json& object, std::string_view key, std::int64_t& out) {
    if (const Json* value = member(object, key)) {
        // The test is strict: 5.0 is refused, where get alone would convert it.
        if (!value->is_number_integer())
            throw std::invalid_argument("not a whole number");
        out = value->get<std::int64_t>();
    }
}

void read(const Json& object, std::string_view key, std::int32_t& out) {
    // Starts from the current value, so an absent member passes the range check and writes the
    // same number back. Going through 64 bits makes 3000000000 throw instead of being cut to a
    // wrong 32-bit number.
    std::int64_t wide = out;
    read(object, key, wide);
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        throw std::invalid_argument("outside 32 bits");
    out = static_cast<std::int32_t>(wide);
}

void read(const Json& object, std::string_view key, std::string& out) {
    if (const Json* value = member(object, key)) {
        if (!value->is_string())
            throw std::invalid_argument("not a text");
        out = value->get<std::string>();
    }
}

template <class T>
void read(const Json& object, std::string_view key, T& out) {
    if (const Json* value = member(object, key))
        from_json(*value, out);
}

/// The non-null entries of an array member, in order.
template <class T>
void readList(const Json& object, std::string_view key, std::vector<T>& out) {
    const Json* value = member(object, key);
    if (!value)
        return;
    if (!value->is_array())
        throw std::invalid_argument("not a list");
    // Appends without clearing `out`. Null entries leave no gap, so positions can differ from the
    // service's list.
    for (const Json& entry : *value)
        if (!entry.is_null())
            from_json(entry, out.emplace_back());
}

} // namespace

void from_json(const Json& json, CardLongShortInfo& out) {
    read(json, "faceCard", out.faceCard);
    read(json, "suitCard", out.suitCard);
}

void from_json(const Json& json, Item& out) {
    read(json, "id", out.id);
    read(json, "value", out.value);
}

void from_json(const Json& json, ConfigInfoModel& out) {
    readList(json, "items", out.items);
}

void from_json(const Json& json, PlayInfoModel& out) {
    read(json, "code", out.code);
    read(json, "card", out.card);
    read(json, "uuidMatch", out.uuidMatch);
    read(json, "winHight", out.winHight);
    read(json, "winLow", out.winLow);
    read(json, "faceCardHighest", out.faceCardHighest);
    read(json, "faceCardLowest", out.faceCardLowest);
    read(json, "timeEnd", out.timeEnd);
}

void from_json(const Json& json, ChoooseGateInfoModel& out) {
    read(json, "card", out.card);
    read(json, "betType", out.betType);
    read(json, "state", out.state);
    read(json, "winAmount", out.winAmount);
    read(json, "bingoAmount", out.bingoAmount);
    read(json, "winHight", out.winHight);
    read(json, "winLow", out.winLow);
    read(json, "faceHighest", out.faceHighest);
    read(json, "faceLowest", out.faceLowest);
    read(json, "timeEnd", out.timeEnd);
}

void from_json(const Json& json, BingoInfoModel& out) {
    read(json, "value", out.value);
}

void from_json(const Json& json, ItemHistory& out) {
    read(json, "uuid", out.uuid);
    read(json, "code", out.code);
    read(json, "betAmount", out.betAmount);
    read(json, "state", out.state);
    read(json, "winAmount", out.winAmount);
    readList(json, "matchDetail", out.matchDetail);
    read(json, "userId", out.userId);
    read(json, "timeBingo", out.timeBingo);
}

void from_json(const Json& json, HistoryInfoModel& out) {
    readList(json, "items", out.items);
    if (const Json* pages = member(json, "pagination"))
        read(*pages, "totalPage", out.totalPage);
}

void from_json(const Json& json, ItemBingoList& out) {
    read(json, "betAmount", out.betAmount);
    read(json, "bingoValue", out.bingoValue);
}

void from_json(const Json& json, BingoListInfoModel& out) {
    readList(json, "items", out.items);
}

} // namespace LongShortModel
