#include "sandbox/WireCodec.h"

#include <msgpack.hpp>

#include <stdexcept>

namespace orvex::sandbox {
namespace {

/// The longest body, and the deepest nesting of vectors and tables inside a field, that the wire form allows.
constexpr std::uint32_t maxBody = 1u << 20;
constexpr int maxDepth = 32;
constexpr std::size_t prefixSize = 4;

using Packer = msgpack::packer<msgpack::sbuffer>;

void pack(Packer& out, const Value& value, int depth);

void packText(Packer& out, const std::string& text) {
    out.pack_str(std::uint32_t(text.size()));
    out.pack_str_body(text.data(), std::uint32_t(text.size()));
}

void pack(Packer& out, const Value& value, int depth) {
    if (depth > maxDepth)
        throw std::length_error("a message nests deeper than the wire form allows");
    switch (value.kind) {
    case Value::Kind::Empty: out.pack_nil(); return;
    case Value::Kind::Number: out.pack_int64(value.number); return;
    case Value::Kind::String:
        if (value.text.size() > maxBody)
            throw std::length_error("a string longer than the wire form allows");
        out.pack_bin(std::uint32_t(value.text.size()));
        out.pack_bin_body(value.text.data(), std::uint32_t(value.text.size()));
        return;
    case Value::Kind::Vector:
        out.pack_array(std::uint32_t(value.items.size()));
        for (const Value& item : value.items)
            pack(out, item, depth + 1);
        return;
    case Value::Kind::Table:
        out.pack_map(2);
        packText(out, "columns");
        out.pack_array(std::uint32_t(value.columns.size()));
        for (const auto& name : value.columns) {
            if (name)
                packText(out, *name);
            else
                out.pack_nil();
        }
        packText(out, "rows");
        out.pack_array(std::uint32_t(value.rows.size()));
        for (const auto& row : value.rows) {
            out.pack_array(std::uint32_t(row.size()));
            for (const Value& cell : row)
                pack(out, cell, depth + 1);
        }
        return;
    }
}

/// Thrown inside the decoder when a well-framed body breaks the rules.
struct Malformed {};

Value unpack(const msgpack::object& o, int depth);

bool isKey(const msgpack::object& o, std::string_view key) {
    return o.type == msgpack::type::STR && std::string_view(o.via.str.ptr, o.via.str.size) == key;
}

Value unpackTable(const msgpack::object& o, int depth) {
    const msgpack::object* columns = nullptr;
    const msgpack::object* rows = nullptr;
    for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
        const msgpack::object_kv& kv = o.via.map.ptr[i];
        if (isKey(kv.key, "columns") && !columns)
            columns = &kv.val;
        else if (isKey(kv.key, "rows") && !rows)
            rows = &kv.val;
        else
            throw Malformed();
    }
    if (!columns || !rows || columns->type != msgpack::type::ARRAY || rows->type != msgpack::type::ARRAY)
        throw Malformed();
    std::vector<std::optional<std::string>> names;
    for (std::uint32_t c = 0; c < columns->via.array.size; ++c) {
        const msgpack::object& name = columns->via.array.ptr[c];
        if (name.type == msgpack::type::STR)
            names.emplace_back(std::string(name.via.str.ptr, name.via.str.size));
        else if (name.type == msgpack::type::NIL)
            names.emplace_back();
        else
            throw Malformed();
    }
    std::vector<std::vector<Value>> cells;
    for (std::uint32_t r = 0; r < rows->via.array.size; ++r) {
        const msgpack::object& row = rows->via.array.ptr[r];
        if (row.type != msgpack::type::ARRAY || row.via.array.size > names.size())
            throw Malformed();
        auto& line = cells.emplace_back();
        for (std::uint32_t c = 0; c < row.via.array.size; ++c)
            line.push_back(unpack(row.via.array.ptr[c], depth + 1));
    }
    return Value::table(std::move(names), std::move(cells));
}

Value unpack(const msgpack::object& o, int depth) {
    if (depth > maxDepth)
        throw Malformed();
    switch (o.type) {
    case msgpack::type::NIL: return Value();
    case msgpack::type::POSITIVE_INTEGER:
        if (o.via.u64 > std::uint64_t(INT64_MAX))
            throw Malformed();
        return Value(std::int64_t(o.via.u64));
    case msgpack::type::NEGATIVE_INTEGER: return Value(std::int64_t(o.via.i64));
    case msgpack::type::STR: return Value(std::string(o.via.str.ptr, o.via.str.size));
    case msgpack::type::BIN: return Value(std::string(o.via.bin.ptr, o.via.bin.size));
    case msgpack::type::ARRAY: {
        std::vector<Value> items;
        for (std::uint32_t i = 0; i < o.via.array.size; ++i)
            items.push_back(unpack(o.via.array.ptr[i], depth + 1));
        return Value::vector(std::move(items));
    }
    case msgpack::type::MAP: return unpackTable(o, depth);
    default: throw Malformed();
    }
}

Message unpackMessage(const msgpack::object& o) {
    if (o.type != msgpack::type::ARRAY || o.via.array.size != 2)
        throw Malformed();
    const msgpack::object& type = o.via.array.ptr[0];
    const msgpack::object& fields = o.via.array.ptr[1];
    if (type.type != msgpack::type::POSITIVE_INTEGER || type.via.u64 > 0xffff || fields.type != msgpack::type::MAP)
        throw Malformed();
    Message message{.type = std::uint16_t(type.via.u64)};
    for (std::uint32_t i = 0; i < fields.via.map.size; ++i) {
        const msgpack::object_kv& kv = fields.via.map.ptr[i];
        if (kv.key.type != msgpack::type::POSITIVE_INTEGER || kv.key.via.u64 > 255 ||
            message.fields.count(std::uint8_t(kv.key.via.u64)))
            throw Malformed();
        Value value = unpack(kv.val, 0);
        if (!value.empty())
            message.fields[std::uint8_t(kv.key.via.u64)] = std::move(value);
    }
    return message;
}

} // namespace

std::string encodeMessage(const Message& message) {
    msgpack::sbuffer buffer;
    const char prefix[prefixSize] = {};
    buffer.write(prefix, prefixSize);
    Packer out(buffer);
    out.pack_array(2);
    out.pack_uint16(message.type);
    std::uint32_t present = 0;
    for (const auto& [index, value] : message.fields)
        present += value.empty() ? 0 : 1;
    out.pack_map(present);
    for (const auto& [index, value] : message.fields) {
        if (value.empty())
            continue;
        out.pack_uint8(index);
        pack(out, value, 0);
    }
    const std::size_t body = buffer.size() - prefixSize;
    if (body > maxBody)
        throw std::length_error("a message longer than the wire form allows");
    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    bytes[0] = static_cast<unsigned char>(body >> 24);
    bytes[1] = static_cast<unsigned char>(body >> 16);
    bytes[2] = static_cast<unsigned char>(body >> 8);
    bytes[3] = static_cast<unsigned char>(body);
    return std::string(buffer.data(), buffer.size());
}

Decoded decodeMessage(std::string_view bytes) {
    if (bytes.size() < prefixSize)
        return {};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::uint32_t body = std::uint32_t(data[0]) << 24 | std::uint32_t(data[1]) << 16 |
                               std::uint32_t(data[2]) << 8 | std::uint32_t(data[3]);
    if (body > maxBody)
        return {.status = Decoded::Status::TooLarge};
    if (bytes.size() - prefixSize < body)
        return {};
    const std::size_t consumed = prefixSize + body;
    try {
        // Sizes are bounded by the body anyway; a table spends three levels on each of its own.
        const msgpack::unpack_limit limits(body, body, body, body, body, 3 + 3 * maxDepth);
        std::size_t offset = 0;
        const msgpack::object_handle handle =
            msgpack::unpack(bytes.data() + prefixSize, body, offset, nullptr, nullptr, limits);
        if (offset != body)
            return {.status = Decoded::Status::Malformed, .consumed = consumed};
        return {.status = Decoded::Status::Message, .consumed = consumed, .message = unpackMessage(handle.get())};
    } catch (...) {
        return {.status = Decoded::Status::Malformed, .consumed = consumed};
    }
}

} // namespace orvex::sandbox
