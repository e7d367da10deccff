// The message library: values, messages and their wire form, a length prefix and a MessagePack body. The wire form
// is described for server writers in docs/protocol.md; keep the two in step.
#include "kxmsg/kxmsg.h"

#include <msgpack.hpp>

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

/// The longest body that is encoded or decoded. The prefix is not counted.
constexpr std::uint32_t maxBody = 1u << 20;
/// How deeply vectors and tables may nest inside a field; a field holding a vector is at depth 1.
constexpr int maxDepth = 32;
constexpr std::size_t prefixSize = 4;

// The base of all values behind a handle. `kind` is fixed at construction and must match the
// derived type, since `as` casts on its word alone. The virtual destructor lets `kxptr_delete`
// free a vector or table with everything in it.
struct Value {
    explicit Value(std::int32_t kind) : kind(kind) {}
    virtual ~Value() = default;
    const std::int32_t kind;
};

using Owned = std::unique_ptr<Value>;

struct Number : Value {
    explicit Number(std::int64_t number) : Value(KXMSG_NUMBER), number(number) {}
    std::int64_t number;
};

// Holds any bytes, zeros included. `msg_encode` also returns its finished message as one of these.
struct String : Value {
    explicit String(std::string bytes) : Value(KXMSG_STRING), bytes(std::move(bytes)) {}
    std::string bytes;
};

struct Vector : Value {
    Vector() : Value(KXMSG_VECTOR) {}
    std::vector<Owned> items; // null for an empty slot
};

// The number of names is the table's width. It is set here and does not change afterwards; a
// column without a name holds none.
struct Table : Value {
    explicit Table(std::uint32_t columns) : Value(KXMSG_TABLE), names(columns) {}
    std::vector<std::optional<std::string>> names;
    /// Each row holds the cells up to its last one set, so a row costs what it carries rather than the table's
    /// width; a cell past a row's end is empty, as is a null one.
    std::vector<std::vector<Owned>> rows;
};

// A message with up to 256 fields, which it owns through raw pointers; copying is deleted because
// two copies would free the same values. It is no `Value`, so its handle belongs to the `msg_`
// functions and must not reach `kxptr_type` or `kxptr_delete`.
struct Message {
    explicit Message(std::uint16_t type) : type(type) {}
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;
    /// Frees the fields that hold a value, found by their marks rather than by a walk of all 256.
    ~Message() {
        // Field 70 has its mark in word 1, bit 6, and 1 * 64 + 6 leads back to it. `marks & (marks
        // - 1)` drops the lowest mark, as 1100 becomes 1000, so the loop runs once per field set.
        for (std::size_t word = 0; word < present.size(); ++word)
            for (std::uint64_t marks = present[word]; marks != 0; marks &= marks - 1)
                delete fields[word * 64 + std::size_t(__builtin_ctzll(marks))];
    }

    /// Stores the value, or clears the field for none, freeing what was there.
    void set(std::uint8_t index, Owned value) {
        // A pointer that `msg_get` gave out for this index is dead from here on.
        delete fields[index];
        fields[index] = value.release();
        const std::uint64_t mark = std::uint64_t(1) << (index % 64);
        // The marks must stay in step with `fields`: the destructor frees only marked fields, so a
        // value without its mark would leak.
        present[index / 64] = fields[index] ? present[index / 64] | mark : present[index / 64] & ~mark;
    }

    std::uint16_t type;
    std::array<Value*, 256> fields{};
    std::array<std::uint64_t, 4> present{};
};

Value* value(kxptr handle) {
    return static_cast<Value*>(handle);
}

// The checked way from a handle to a kind. Null and a value of another kind both give null, from
// which the C functions below derive their default results.
template <class T>
T* as(kxptr handle, std::int32_t kind) {
    Value* v = value(handle);
    return v && v->kind == kind ? static_cast<T*>(v) : nullptr;
}

Message* message(kxptr handle) {
    return static_cast<Message*>(handle);
}

// Takes over ownership of the handle's value; a null handle becomes an empty slot.
Owned adopt(kxptr handle) {
    return Owned(value(handle));
}

// ---- Encoding

/// Thrown inside the encoder when a message is beyond the limits.
struct TooBig {};

using Packer = msgpack::packer<msgpack::sbuffer>;

void pack(Packer& out, const Value* v, int depth);

// An empty slot travels as nil, so the items after it keep their positions.
void packCell(Packer& out, const Owned& cell, int depth) {
    if (cell)
        pack(out, cell.get(), depth);
    else
        out.pack_nil();
}

// Writes one value, going down into vectors and tables. A field starts at depth 0, so the 32nd
// nested level is checked with 31 and passes, while the 33rd is checked with 32 and throws.
// Numbers and strings add no level.
void pack(Packer& out, const Value* v, int depth) {
    switch (v->kind) {
    case KXMSG_NUMBER: out.pack_int64(static_cast<const Number*>(v)->number); return;
    case KXMSG_STRING: {
        const std::string& bytes = static_cast<const String*>(v)->bytes;
        // Tested before the size is narrowed to 32 bits, and before the bytes are copied into the
        // buffer.
        if (bytes.size() > maxBody)
            throw TooBig();
        // Written as binary, since the bytes need not be valid text. Column names below are
        // written as text, and the decoder insists on that for them.
        out.pack_bin(static_cast<std::uint32_t>(bytes.size()));
        out.pack_bin_body(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        return;
    }
    case KXMSG_VECTOR: {
        if (depth >= maxDepth)
            throw TooBig();
        const auto& items = static_cast<const Vector*>(v)->items;
        out.pack_array(static_cast<std::uint32_t>(items.size()));
        for (const Owned& item : items)
            packCell(out, item, depth + 1);
        return;
    }
    case KXMSG_TABLE: {
        if (depth >= maxDepth)
            throw TooBig();
        const auto* table = static_cast<const Table*>(v);
        // Exactly the two keys that `unpackTable` accepts; a further key here would make it refuse
        // the table.
        out.pack_map(2);
        out.pack_str(7);
        out.pack_str_body("columns", 7);
        out.pack_array(static_cast<std::uint32_t>(table->names.size()));
        for (const auto& name : table->names) {
            if (name) {
                out.pack_str(static_cast<std::uint32_t>(name->size()));
                out.pack_str_body(name->data(), static_cast<std::uint32_t>(name->size()));
            } else {
                out.pack_nil();
            }
        }
        out.pack_str(4);
        out.pack_str_body("rows", 4);
        out.pack_array(static_cast<std::uint32_t>(table->rows.size()));
        for (const auto& row : table->rows) {
            // Each row states its own length, so cells past its end are not sent at all.
            out.pack_array(static_cast<std::uint32_t>(row.size()));
            for (const Owned& cell : row)
                packCell(out, cell, depth + 1);
        }
        return;
    }
    }
}

// ---- Decoding

/// Thrown inside the decoder when a well-framed body breaks the rules of the wire form.
struct Malformed {};

Owned unpack(const msgpack::object& o, int depth);

// Nil is handled here and becomes an empty slot; `unpack` itself refuses it.
Owned unpackCell(const msgpack::object& o, int depth) {
    return o.type == msgpack::type::NIL ? nullptr : unpack(o, depth);
}

bool isKey(const msgpack::object& o, std::string_view key) {
    return o.type == msgpack::type::STR && std::string_view(o.via.str.ptr, o.via.str.size) == key;
}

// Takes the two keys in either order. An unknown key, a repeated one or a missing one makes the
// whole table malformed.
Owned unpackTable(const msgpack::object& o, int depth) {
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

    auto table = std::make_unique<Table>(columns->via.array.size);
    for (std::uint32_t c = 0; c < columns->via.array.size; ++c) {
        const msgpack::object& name = columns->via.array.ptr[c];
        // A nil name leaves the column unnamed.
        if (name.type == msgpack::type::STR)
            table->names[c].emplace(name.via.str.ptr, name.via.str.size);
        else if (name.type != msgpack::type::NIL)
            throw Malformed();
    }
    const std::size_t width = table->names.size();
    table->rows.reserve(rows->via.array.size);
    for (std::uint32_t r = 0; r < rows->via.array.size; ++r) {
        const msgpack::object& row = rows->via.array.ptr[r];
        // A row may be shorter than the table but not wider. With five columns a row of two cells
        // is kept as two, and `table_row_get` reads the other three as null.
        if (row.type != msgpack::type::ARRAY || row.via.array.size > width)
            throw Malformed();
        auto& cells = table->rows.emplace_back();
        cells.reserve(row.via.array.size);
        for (std::uint32_t c = 0; c < row.via.array.size; ++c)
            cells.push_back(unpackCell(row.via.array.ptr[c], depth + 1));
    }
    return table;
}

// Turns a decoded object into a value of its own, copying the bytes out of the caller's buffer.
// Types without a counterpart here, such as floats and booleans, are malformed.
Owned unpack(const msgpack::object& o, int depth) {
    switch (o.type) {
    case msgpack::type::POSITIVE_INTEGER:
        // A number from 2^63 upwards would turn negative in the signed field, so it is refused.
        if (o.via.u64 > static_cast<std::uint64_t>(INT64_MAX))
            throw Malformed();
        return std::make_unique<Number>(static_cast<std::int64_t>(o.via.u64));
    case msgpack::type::NEGATIVE_INTEGER: return std::make_unique<Number>(o.via.i64);
    // Text and binary both become a `String`; which of the two was sent is not kept.
    case msgpack::type::STR: return std::make_unique<String>(std::string(o.via.str.ptr, o.via.str.size));
    case msgpack::type::BIN: return std::make_unique<String>(std::string(o.via.bin.ptr, o.via.bin.size));
    case msgpack::type::ARRAY: {
        // The same bound as in `pack`, tested before going deeper, so that nesting in the input
        // cannot use up the stack.
        if (depth >= maxDepth)
            throw Malformed();
        auto vector = std::make_unique<Vector>();
        vector->items.reserve(o.via.array.size);
        for (std::uint32_t i = 0; i < o.via.array.size; ++i)
            vector->items.push_back(unpackCell(o.via.array.ptr[i], depth + 1));
        return vector;
    }
    case msgpack::type::MAP:
        if (depth >= maxDepth)
            throw Malformed();
        return unpackTable(o, depth);
    default: throw Malformed();
    }
}

// Reads the outer form: an array of the type number and a map from field index to value.
std::unique_ptr<Message> unpackMessage(const msgpack::object& o) {
    if (o.type != msgpack::type::ARRAY || o.via.array.size != 2)
        throw Malformed();
    const msgpack::object& type = o.via.array.ptr[0];
    const msgpack::object& fields = o.via.array.ptr[1];
    if (type.type != msgpack::type::POSITIVE_INTEGER || type.via.u64 > 0xffff || fields.type != msgpack::type::MAP)
        throw Malformed();

    // Held by a smart pointer, so a throw partway through frees the fields read so far.
    auto result = std::make_unique<Message>(static_cast<std::uint16_t>(type.via.u64));
    for (std::uint32_t i = 0; i < fields.via.map.size; ++i) {
        const msgpack::object_kv& kv = fields.via.map.ptr[i];
        // Checked before the cast, where 256 would wrap round to field 0.
        if (kv.key.type != msgpack::type::POSITIVE_INTEGER || kv.key.via.u64 > 255)
            throw Malformed();
        const auto index = static_cast<std::uint8_t>(kv.key.via.u64);
        // A field that already holds a value may not come a second time.
        if (result->fields[index])
            throw Malformed();
        result->set(index, unpackCell(kv.val, 0));
    }
    return result;
}

/// The room that a body's objects are decoded into, kept from one message to the next on each thread: cleared, it
/// keeps its first chunk, so that a small message costs no allocation for it.
msgpack::zone& scratch() {
    // One zone per thread, so decoding on several threads needs no lock.
    thread_local msgpack::zone zone;
    return zone;
}

/// Texts and byte strings stay in the caller's bytes while the body is turned into values, which copy them once.
bool inPlace(msgpack::type::object_type, std::size_t, void*) {
    return true;
}

// Reads the length with the highest byte first: 0, 0, 1, 2 gives 258. Each byte is widened before
// the shift, because a byte of 128 or more shifted by 24 would not fit a signed int.
std::uint32_t readPrefix(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
           std::uint32_t(bytes[3]);
}

} // namespace

extern "C" {

kxptr msg_new(uint16_t type) {
    return new Message(type);
}

uint16_t msg_type(kxptr msg) {
    return msg ? message(msg)->type : 0;
}

// Takes ownership of `v` whatever the outcome: without a message it is freed here, so the caller
// must not free it again. A null `v` clears the field.
int32_t msg_set(kxptr msg, uint8_t index, kxptr v) {
    if (!msg) {
        kxptr_delete(v);
        return -1;
    }
    message(msg)->set(index, adopt(v));
    return 0;
}

// The message still owns the result, which lasts until the field is set again or the message is
// deleted. Null means an empty field or no message.
kxptr msg_get(kxptr msg, uint8_t index) {
    return msg ? message(msg)->fields[index] : nullptr;
}

// Packs the message into a new string value, prefix included, which the caller must free. The
// message itself is left as it was. Null comes back for no message or one beyond the limits.
kxptr msg_encode(kxptr msg) {
    if (!msg)
        return nullptr;
    const Message& m = *message(msg);
    msgpack::sbuffer buffer;
    // Four bytes hold the place of the length, which is known only after the body has been packed.
    const char prefix[prefixSize] = {};
    buffer.write(prefix, prefixSize);
    Packer out(buffer);
    try {
        out.pack_array(2);
        out.pack_uint16(m.type);
        // A MessagePack map gives its size first, so the fields are counted before any is written.
        const auto present =
            std::count_if(m.fields.begin(), m.fields.end(), [](const Value* f) { return f != nullptr; });
        out.pack_map(static_cast<std::uint32_t>(present));
        for (std::size_t i = 0; i < m.fields.size(); ++i) {
            if (m.fields[i]) {
                out.pack_uint8(static_cast<std::uint8_t>(i));
                pack(out, m.fields[i], 0);
            }
        }
    } catch (const TooBig&) {
        return nullptr;
    }
    const std::size_t body = buffer.size() - prefixSize;
    // `pack` limits single strings and the nesting; many smaller values can still add up to too
    // much, which shows only here.
    if (body > maxBody)
        return nullptr;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    // Highest byte first, as `readPrefix` expects: a body of 300 bytes gives 0, 0, 1, 44.
    bytes[0] = static_cast<unsigned char>(body >> 24);
    bytes[1] = static_cast<unsigned char>(body >> 16);
    bytes[2] = static_cast<unsigned char>(body >> 8);
    bytes[3] = static_cast<unsigned char>(body);
    return new String(std::string(buffer.data(), buffer.size()));
}

// Decodes the first message of a byte stream. An incomplete or too large one reports 0 bytes
// consumed; a decoded or malformed one reports prefix plus body, so the caller can step over a bad
// message and go on with the next.
msg_decode_result_t msg_decode(const void* bytes, uint32_t length) {
    if (!bytes || length < prefixSize)
        return {KXMSG_INCOMPLETE, 0, nullptr};
    const auto* data = static_cast<const unsigned char*>(bytes);
    const std::uint32_t body = readPrefix(data);
    // Comes before the test for completeness, so an oversized length is refused at once instead of
    // being waited for. It also keeps the sum below well within 32 bits.
    if (body > maxBody)
        return {KXMSG_TOO_LARGE, 0, nullptr};
    // The subtraction cannot wrap, as `length` is at least 4 here. With 12 bytes present and a
    // body of 10, 8 < 10 means waiting for more.
    if (length - prefixSize < body)
        return {KXMSG_INCOMPLETE, 0, nullptr};

    const auto consumed = static_cast<int32_t>(prefixSize + body);
    try {
        // Each size is bounded by the body anyway; the depth allows for the message's own two levels and the three
        // that a table spends on each level of nesting.
        const msgpack::unpack_limit limits(body, body, body, body, body, 3 + 3 * maxDepth);
        std::size_t offset = 0;
        msgpack::zone& zone = scratch();
        // Clears the zone on every way out, a throw included. The decoded objects live in it, so
        // this must not happen before `unpackMessage` has made its copies.
        const struct Cleared {
            msgpack::zone& zone;
            ~Cleared() { zone.clear(); }
        } cleared{zone};
        const msgpack::object object = msgpack::unpack(zone, reinterpret_cast<const char*>(data + prefixSize), body,
                                                       offset, inPlace, nullptr, limits);
        // Bytes left over after the one object mean that prefix and body disagree.
        if (offset != body)
            return {KXMSG_MALFORMED, consumed, nullptr};
        return {KXMSG_DECODED, consumed, unpackMessage(object).release()};
    } catch (...) {
        // Covers `Malformed` as well as the library's own parse and limit errors; no exception may
        // cross into C callers.
        return {KXMSG_MALFORMED, consumed, nullptr};
    }
}

// Frees the message and every value still in it, so pointers got from `msg_get` end here too.
void msg_delete_all(kxptr msg) {
    delete message(msg);
}

int32_t kxptr_type(kxptr v) {
    return v ? value(v)->kind : 0;
}

// Only for values the caller owns. One that sits in a message, vector or table is freed by its
// holder, and deleting it here as well would free it twice.
void kxptr_delete(kxptr v) {
    delete value(v);
}

kxptr number_new(int64_t number) {
    return new Number(number);
}

// Null and other kinds also give 0, so where a real zero matters the kind must be asked first.
int64_t number_to_int(kxptr v) {
    const Number* n = as<Number>(v, KXMSG_NUMBER);
    return n ? n->number : 0;
}

// Copies the bytes. A null pointer or a size of zero or less gives an empty string, not a null
// handle.
kxptr string_new(const void* bytes, int32_t size) {
    if (!bytes || size <= 0)
        return new String(std::string());
    return new String(std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size)));
}

// Ends at the first zero byte; bytes that may contain zeros need `string_new`.
kxptr string_new_text(const char* text) {
    return new String(text ? std::string(text) : std::string());
}

int32_t string_len(kxptr v) {
    const String* s = as<String>(v, KXMSG_STRING);
    return s ? static_cast<int32_t>(s->bytes.size()) : 0;
}

// Points into the value and lasts only as long as it does. The bytes may contain zeros, so the
// length comes from `string_len`.
const char* string_to_cstring(kxptr v) {
    const String* s = as<String>(v, KXMSG_STRING);
    return s ? s->bytes.data() : nullptr;
}

// Copies what fits, adds no terminator and returns the count: ten bytes into room for four copies
// four and gives 4.
uint32_t string_to_buffer(kxptr v, void* bytes, int32_t size) {
    const String* s = as<String>(v, KXMSG_STRING);
    if (!s || !bytes || size <= 0)
        return 0;
    const std::size_t count = std::min(s->bytes.size(), static_cast<std::size_t>(size));
    std::memcpy(bytes, s->bytes.data(), count);
    return static_cast<uint32_t>(count);
}

kxptr vector_new(void) {
    return new Vector();
}

// Takes ownership of `v` even when the target is no vector, in which case it is freed. A null `v`
// adds an empty slot.
void vector_push(kxptr vector, kxptr v) {
    if (Vector* target = as<Vector>(vector, KXMSG_VECTOR))
        target->items.push_back(adopt(v));
    else
        kxptr_delete(v);
}

int32_t vector_len(kxptr vector) {
    const Vector* v = as<Vector>(vector, KXMSG_VECTOR);
    return v ? static_cast<int32_t>(v->items.size()) : 0;
}

// The vector keeps ownership. Null stands both for an empty slot and for an index out of range;
// `vector_len` tells them apart.
kxptr vector_at(kxptr vector, int32_t index) {
    const Vector* v = as<Vector>(vector, KXMSG_VECTOR);
    if (!v || index < 0 || static_cast<std::size_t>(index) >= v->items.size())
        return nullptr;
    return v->items[static_cast<std::size_t>(index)].get();
}

void vector_delete(kxptr vector) {
    kxptr_delete(vector);
}

kxptr table_new(uint32_t columns) {
    return new Table(columns);
}

uint32_t table_column_count(kxptr table) {
    const Table* t = as<Table>(table, KXMSG_TABLE);
    return t ? static_cast<uint32_t>(t->names.size()) : 0;
}

// The text belongs to the table and may be gone once this column's name is set again.
const char* table_column_get(kxptr table, uint32_t column) {
    const Table* t = as<Table>(table, KXMSG_TABLE);
    if (!t || column >= t->names.size() || !t->names[column])
        return nullptr;
    return t->names[column]->c_str();
}

// Copies the name; null takes the column's name away.
int32_t table_column_set(kxptr table, uint32_t column, const char* name) {
    Table* t = as<Table>(table, KXMSG_TABLE);
    if (!t || column >= t->names.size())
        return -1;
    if (name)
        t->names[column] = name;
    else
        t->names[column].reset();
    return 0;
}

// Returns the new row's index. The 0 for a handle that is no table looks the same as that of a
// first row.
uint32_t table_row_add(kxptr table) {
    Table* t = as<Table>(table, KXMSG_TABLE);
    if (!t)
        return 0;
    t->rows.emplace_back();
    return static_cast<uint32_t>(t->rows.size() - 1);
}

uint32_t table_row_count(kxptr table) {
    const Table* t = as<Table>(table, KXMSG_TABLE);
    return t ? static_cast<uint32_t>(t->rows.size()) : 0;
}

// Takes ownership of `v` in every case and frees it when the place does not exist. The row must
// have been added before.
int32_t table_row_set(kxptr table, uint32_t row, uint32_t column, kxptr v) {
    Table* t = as<Table>(table, KXMSG_TABLE);
    if (!t || row >= t->rows.size() || column >= t->names.size()) {
        kxptr_delete(v);
        return -1;
    }
    auto& cells = t->rows[row];
    // A row grows only for a real value: setting column 4 in a row of two cells makes it five
    // long, with 2 and 3 empty. An empty value past the end changes nothing.
    if (column >= cells.size()) {
        if (!v)
            return 0;
        cells.resize(column + 1);
    }
    cells[column] = adopt(v);
    return 0;
}

// Counts the cells the row holds, which can be fewer than the table's columns.
uint32_t table_row_width(kxptr table, uint32_t row) {
    const Table* t = as<Table>(table, KXMSG_TABLE);
    return t && row < t->rows.size() ? static_cast<uint32_t>(t->rows[row].size()) : 0;
}

// Null covers a place outside the table, a cell past the row's end and an empty cell alike. The
// table keeps ownership of what is returned.
kxptr table_row_get(kxptr table, uint32_t row, uint32_t column) {
    const Table* t = as<Table>(table, KXMSG_TABLE);
    if (!t || row >= t->rows.size() || column >= t->names.size() || column >= t->rows[row].size())
        return nullptr;
    return t->rows[row][column].get();
}

void table_delete(kxptr table) {
    kxptr_delete(table);
}

} // extern "C"
