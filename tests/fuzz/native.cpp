// The message library's functions for the fuzzers that read through the value model: the library is compiled into
// the fuzzer with its coverage marks, so the value model calls it directly rather than loading it by name.
#include "kxmsg/kxmsg.h"
#include "net/message/KxNative.h"

namespace orvex {

// Fills the table on the first call and hands out the same one for the rest of the run; the
// initialisation of a local static is thread-safe, and the reference stays valid until the program
// ends.
const KxNative& kxNative() {
    static const KxNative native = [] {
        // The braces clear the table first, so a function pointer left unset below is null rather
        // than indeterminate.
        KxNative n{};
        // The lambdas capture nothing, so they convert to plain function pointers. The written
        // `void*` return type keeps a signature fixed whatever pointer type the library declares.
        n.msg_new = [](std::uint16_t type) -> void* { return msg_new(type); };
        n.msg_type = [](void* msg) { return msg_type(msg); };
        n.msg_set = [](void* msg, std::uint8_t index, void* value) { return msg_set(msg, index, value); };
        n.msg_get = [](void* msg, std::uint8_t index) -> void* { return msg_get(msg, index); };
        // The result is a separate string value that the caller frees with `kxptr_delete`, as
        // `wire` in message.cpp does.
        n.msg_encode = [](void* msg) -> void* { return msg_encode(msg); };
        // The library's result and the value model's are different types, so the fields are copied
        // over one by one, in the order `KxNativeDecodeResult` declares them.
        n.msg_decode = [](const void* bytes, std::uint32_t length) {
            const msg_decode_result_t got = msg_decode(bytes, length);
            return KxNativeDecodeResult{got.code, got.consumed, got.msg};
        };
        n.msg_delete_all = [](void* msg) { msg_delete_all(msg); };
        n.kxptr_type = [](void* value) { return kxptr_type(value); };
        n.kxptr_delete = [](void* value) { kxptr_delete(value); };
        n.number_new = [](std::int64_t number) -> void* { return number_new(number); };
        n.number_to_int = [](void* value) { return number_to_int(value); };
        n.string_new = [](const void* bytes, std::int32_t size) -> void* { return string_new(bytes, size); };
        n.string_len = [](void* value) { return string_len(value); };
        n.string_to_cstring = [](void* value) { return string_to_cstring(value); };
        n.vector_new = []() -> void* { return vector_new(); };
        n.vector_push = [](void* vector, void* value) { vector_push(vector, value); };
        n.vector_len = [](void* vector) { return vector_len(vector); };
        // Indexes pass through unchecked here and in the table functions, which leaves the
        // handling of a position past the end to the library.
        n.vector_at = [](void* vector, std::int32_t index) -> void* { return vector_at(vector, index); };
        n.table_new = [](std::uint32_t columns) -> void* { return table_new(columns); };
        n.table_column_count = [](void* table) { return table_column_count(table); };
        n.table_column_get = [](void* table, std::uint32_t column) { return table_column_get(table, column); };
        n.table_column_set = [](void* table, std::uint32_t column, const char* name) {
            return table_column_set(table, column, name);
        };
        n.table_row_add = [](void* table) { return table_row_add(table); };
        n.table_row_count = [](void* table) { return table_row_count(table); };
        n.table_row_set = [](void* table, std::uint32_t row, std::uint32_t column, void* value) {
            return table_row_set(table, row, column, value);
        };
        n.table_row_get = [](void* table, std::uint32_t row, std::uint32_t column) -> void* {
            return table_row_get(table, row, column);
        };
        n.table_row_width = [](void* table, std::uint32_t row) { return table_row_width(table, row); };
        return n;
    }();
    return native;
}

} // namespace orvex
