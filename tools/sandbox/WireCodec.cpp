/*
 * Translates between the sandbox's Message and Value types and the native objects of the message
 * library. encodeMessage builds a native message field by field through toNative, has the library
 * encode it and copies the bytes out; decodeMessage has the library parse the front of a buffer
 * and copies the fields back through fromNative. toNative gives its result away while fromNative
 * only reads, so each native message has one owner here, a NativeMessage.
 */
#include "sandbox/WireCodec.h"

#include "kxmsg/kxmsg.h"
#include "net/message/KxNative.h"

#include <memory>
#include <stdexcept>

namespace orvex::sandbox {
namespace {

// The sandbox speaks through the client's own message library, loaded by name as the client loads it, so that
// both ends agree on the wire form by construction.

/// A native value made from `value`, for a container to take over at once; null for an empty one.
void* toNative(const KxNative& lib, const Value& value) {
    switch (value.kind) {
    case Value::Kind::Empty: return nullptr;
    case Value::Kind::Number: return lib.number_new(value.number);
    case Value::Kind::String: return lib.string_new(value.text.data(), std::int32_t(value.text.size()));
    case Value::Kind::Vector: {
        void* vector = lib.vector_new();
        // An empty item is passed on as null, not skipped as an empty table cell is.
        for (const Value& item : value.items)
            lib.vector_push(vector, toNative(lib, item));
        return vector;
    }
    case Value::Kind::Table: {
        void* table = lib.table_new(std::uint32_t(value.columns.size()));
        // A column without a name keeps its index and is left unset; fromNative turns a null name
        // back into nullopt.
        for (std::uint32_t c = 0; c < value.columns.size(); ++c)
            if (value.columns[c])
                lib.table_column_set(table, c, value.columns[c]->c_str());
        for (const auto& row : value.rows) {
            const std::uint32_t r = lib.table_row_add(table);
            for (std::uint32_t c = 0; c < row.size(); ++c)
                if (!row[c].empty())
                    lib.table_row_set(table, r, c, toNative(lib, row[c]));
        }
        return table;
    }
    }
    return nullptr;
}

/// A copy of the native value, which stays its owner's.
Value fromNative(const KxNative& lib, void* native) {
    switch (lib.kxptr_type(native)) {
    case KXMSG_NUMBER: return Value(lib.number_to_int(native));
    case KXMSG_STRING: {
        // The length is asked for separately, so a zero byte inside the string does not cut it
        // short.
        const char* bytes = lib.string_to_cstring(native);
        return Value(bytes ? std::string(bytes, std::size_t(lib.string_len(native))) : std::string());
    }
    case KXMSG_VECTOR: {
        std::vector<Value> items;
        for (std::int32_t i = 0, n = lib.vector_len(native); i < n; ++i)
            items.push_back(fromNative(lib, lib.vector_at(native, i)));
        return Value::vector(std::move(items));
    }
    case KXMSG_TABLE: {
        std::vector<std::optional<std::string>> columns;
        for (std::uint32_t c = 0, n = lib.table_column_count(native); c < n; ++c) {
            const char* name = lib.table_column_get(native, c);
            columns.push_back(name ? std::optional<std::string>(name) : std::nullopt);
        }
        std::vector<std::vector<Value>> rows;
        for (std::uint32_t r = 0, n = lib.table_row_count(native); r < n; ++r) {
            auto& row = rows.emplace_back();
            // Rows come back as wide as the table: one written with 1 cell under 3 columns is read
            // as 3.
            for (std::uint32_t c = 0; c < columns.size(); ++c)
                row.push_back(fromNative(lib, lib.table_row_get(native, r, c)));
        }
        return Value::table(std::move(columns), std::move(rows));
    }
    default: return Value();
    }
}

// Carries the library's delete function as a pointer, because a unique_ptr to void has no default
// way to free it.
struct MessageFreer {
    void (*free)(void*);
    void operator()(void* message) const { free(message); }
};
using NativeMessage = std::unique_ptr<void, MessageFreer>;

} // namespace

std::string encodeMessage(const Message& message) {
    const KxNative& lib = kxNative();
    const NativeMessage native(lib.msg_new(message.type), {lib.msg_delete_all});
    // Empty fields are left out here and dropped in decodeMessage, so an empty field and an absent
    // one are the same to the receiver.
    for (const auto& [index, value] : message.fields)
        if (!value.empty())
            lib.msg_set(native.get(), index, toNative(lib, value));
    void* encoded = lib.msg_encode(native.get());
    if (!encoded)
        throw std::length_error("a message beyond the limits of the wire form");
    const char* bytes = lib.string_to_cstring(encoded);
    std::string wire = bytes ? std::string(bytes, std::size_t(lib.string_len(encoded))) : std::string();
    // The encoded string is a native object apart from the message, so it is freed by itself, and
    // only after its bytes are copied.
    lib.kxptr_delete(encoded);
    return wire;
}

// Reads one message per call: with messages of 12 and 20 bytes in the buffer, the first call
// reports 12 consumed and the next must start there.
Decoded decodeMessage(std::string_view bytes) {
    const KxNative& lib = kxNative();
    const KxNativeDecodeResult result = lib.msg_decode(bytes.data(), std::uint32_t(bytes.size()));
    // Clamped so that a caller dropping this many bytes stays inside its buffer: 14 reported for
    // 10 bytes becomes 10.
    const std::size_t consumed = result.consumed > 0 ? std::min(std::size_t(result.consumed), bytes.size()) : 0;
    // A message that consumed nothing is not accepted, as the caller would meet the same front
    // again without end.
    if (result.code == KXMSG_DECODED && result.msg && consumed > 0) {
        const NativeMessage native(result.msg, {lib.msg_delete_all});
        Message message{.type = lib.msg_type(native.get())};
        // The index is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
        // never finish.
        for (int index = 0; index < 256; ++index)
            if (void* field = lib.msg_get(native.get(), std::uint8_t(index)))
                if (Value value = fromNative(lib, field); !value.empty())
                    message.fields[std::uint8_t(index)] = std::move(value);
        return {.status = Decoded::Status::Message, .consumed = consumed, .message = std::move(message)};
    }
    if (result.msg)
        lib.msg_delete_all(result.msg);
    // The default Decoded is Incomplete with 0 consumed, so the bytes stay in the buffer until
    // more arrive.
    if (result.code == KXMSG_INCOMPLETE)
        return {};
    // A rejected front that says how long it is can be stepped over; one that does not cannot.
    if (consumed > 0)
        return {.status = Decoded::Status::Malformed, .consumed = consumed};
    return {.status = Decoded::Status::TooLarge};
}

} // namespace orvex::sandbox
