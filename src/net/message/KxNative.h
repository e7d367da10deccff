#pragma once
/// The functions of the message library that the client calls, found by name when first needed. Only the value
/// model and `KxMessage` use it.

#include "kxmsg/kxmsg.h"

namespace orvex {

struct KxNative {
    decltype(&::msg_new) msg_new;
    decltype(&::msg_type) msg_type;
    decltype(&::msg_set) msg_set;
    decltype(&::msg_get) msg_get;
    decltype(&::msg_encode) msg_encode;
    decltype(&::msg_decode) msg_decode;
    decltype(&::msg_delete_all) msg_delete_all;
    decltype(&::kxptr_type) kxptr_type;
    decltype(&::kxptr_delete) kxptr_delete;
    decltype(&::number_new) number_new;
    decltype(&::number_to_int) number_to_int;
    decltype(&::string_new) string_new;
    decltype(&::string_len) string_len;
    decltype(&::string_to_cstring) string_to_cstring;
    decltype(&::vector_new) vector_new;
    decltype(&::vector_push) vector_push;
    decltype(&::vector_len) vector_len;
    decltype(&::vector_at) vector_at;
    decltype(&::table_new) table_new;
    decltype(&::table_column_count) table_column_count;
    decltype(&::table_column_get) table_column_get;
    decltype(&::table_column_set) table_column_set;
    decltype(&::table_row_add) table_row_add;
    decltype(&::table_row_count) table_row_count;
    decltype(&::table_row_set) table_row_set;
    decltype(&::table_row_get) table_row_get;
};

/// The library "libkxmsg.so", loaded on first use from the program's folder, or else from the library path. Throws
/// std::runtime_error, on this and every later call, when it or one of its functions cannot be found. Any thread.
[[nodiscard]] const KxNative& kxNative();

} // namespace orvex
