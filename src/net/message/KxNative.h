#pragma once
/// The functions of the message library that the client calls, found by name when first needed: the library's C
/// contract as the client relies on it, so that an operator's library can stand in. Only the value model and
/// `KxMessage` use it. Handles are opaque, null meaning none.

#include <cstdint>

namespace orvex {

/// The library's result of a decode, laid out as the library returns it.
struct KxNativeDecodeResult {
    std::int32_t code;
    std::int32_t consumed;
    void* msg;
};

struct KxNative {
    void* (*msg_new)(std::uint16_t type);
    std::uint16_t (*msg_type)(void* msg);
    std::int32_t (*msg_set)(void* msg, std::uint8_t index, void* value);
    void* (*msg_get)(void* msg, std::uint8_t index);
    void* (*msg_encode)(void* msg);
    KxNativeDecodeResult (*msg_decode)(const void* bytes, std::uint32_t length);
    void (*msg_delete_all)(void* msg);
    std::int32_t (*kxptr_type)(void* value);
    void (*kxptr_delete)(void* value);
    void* (*number_new)(std::int64_t number);
    std::int64_t (*number_to_int)(void* value);
    void* (*string_new)(const void* bytes, std::int32_t size);
    std::int32_t (*string_len)(void* value);
    const char* (*string_to_cstring)(void* value);
    void* (*vector_new)();
    void (*vector_push)(void* vector, void* value);
    std::int32_t (*vector_len)(void* vector);
    void* (*vector_at)(void* vector, std::int32_t index);
    void* (*table_new)(std::uint32_t columns);
    std::uint32_t (*table_column_count)(void* table);
    const char* (*table_column_get)(void* table, std::uint32_t column);
    std::int32_t (*table_column_set)(void* table, std::uint32_t column, const char* name);
    std::uint32_t (*table_row_add)(void* table);
    std::uint32_t (*table_row_count)(void* table);
    std::int32_t (*table_row_set)(void* table, std::uint32_t row, std::uint32_t column, void* value);
    void* (*table_row_get)(void* table, std::uint32_t row, std::uint32_t column);
    std::uint32_t (*table_row_width)(void* table, std::uint32_t row);
};

/// The library "libkxmsg.so", loaded on first use from the program's folder, or else from the library path. Throws
/// std::runtime_error, on this and every later call, when it or one of its functions cannot be found. Any thread.
[[nodiscard]] const KxNative& kxNative();

} // namespace orvex
