/// The C interface of the message library, which the client loads by name at run time. An operator's library of
/// the same name and functions may take its place. Handles are opaque, 0 meaning none; names cross as
/// NUL-terminated UTF-8, byte strings as address and length. Calls on different messages may run on different
/// threads at once; one message and its values are used by one thread at a time.
#ifndef ORVEX_KXMSG_H
#define ORVEX_KXMSG_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KXMSG_API __attribute__((visibility("default")))

/// A message or a value. A value stored into a message, vector or table belongs to it from then on.
typedef void* kxptr;

/// What `msg_decode` found at the front of the bytes.
typedef struct {
    /// 1: a message, whose wire form is `consumed` bytes long. 0: only part of one; more bytes are needed.
    /// Negative: the front cannot be decoded (see below).
    int32_t code;
    int32_t consumed;
    /// With code 1, a new message that the caller frees with `msg_delete_all`; otherwise 0.
    kxptr msg;
} msg_decode_result_t;

/// Our library's rejection codes. With KXMSG_MALFORMED, `consumed` spans the rejected message, so that decoding can
/// go on behind it; with KXMSG_TOO_LARGE nothing is consumed, as the stream cannot be followed any further.
enum { KXMSG_DECODED = 1, KXMSG_INCOMPLETE = 0, KXMSG_MALFORMED = -1, KXMSG_TOO_LARGE = -2 };

/// Value kinds, as `kxptr_type` gives them.
enum { KXMSG_NUMBER = 1, KXMSG_STRING = 3, KXMSG_VECTOR = 4, KXMSG_TABLE = 6 };

/* Messages */
KXMSG_API kxptr msg_new(uint16_t type);
KXMSG_API uint16_t msg_type(kxptr msg);
/// Stores `value` (0 clears the field) and frees what was there. Gives 0.
KXMSG_API int32_t msg_set(kxptr msg, uint8_t index, kxptr value);
/// The field's value, owned by the message; 0 when absent.
KXMSG_API kxptr msg_get(kxptr msg, uint8_t index);
/// A new string value holding the whole wire form, freed with `kxptr_delete`; 0 when the message is beyond the
/// limits of the wire form.
KXMSG_API kxptr msg_encode(kxptr msg);
/// Decodes the front of `bytes` without reading past `length`.
KXMSG_API msg_decode_result_t msg_decode(const void* bytes, uint32_t length);
/// Frees the message with all its values.
KXMSG_API void msg_delete_all(kxptr msg);

/* Values */
/// KXMSG_NUMBER, KXMSG_STRING, KXMSG_VECTOR or KXMSG_TABLE; 0 for no value.
KXMSG_API int32_t kxptr_type(kxptr value);
/// Frees a value that belongs to nobody, with everything in it.
KXMSG_API void kxptr_delete(kxptr value);

KXMSG_API kxptr number_new(int64_t number);
KXMSG_API int64_t number_to_int(kxptr value);

/// A copy of `size` bytes, which may hold any byte.
KXMSG_API kxptr string_new(const void* bytes, int32_t size);
/// A copy of NUL-terminated text.
KXMSG_API kxptr string_new_text(const char* text);
KXMSG_API int32_t string_len(kxptr value);
/// The bytes, not terminated; valid while the value lives.
KXMSG_API const char* string_to_cstring(kxptr value);
/// Copies up to `size` bytes into `bytes` and gives how many it copied.
KXMSG_API uint32_t string_to_buffer(kxptr value, void* bytes, int32_t size);

KXMSG_API kxptr vector_new(void);
/// Appends `value`, which may be 0 for an empty slot.
KXMSG_API void vector_push(kxptr vector, kxptr value);
KXMSG_API int32_t vector_len(kxptr vector);
/// The element, owned by the vector; 0 for an empty slot or an index out of range.
KXMSG_API kxptr vector_at(kxptr vector, int32_t index);
KXMSG_API void vector_delete(kxptr vector);

/// A table of `columns` unnamed columns and no rows.
KXMSG_API kxptr table_new(uint32_t columns);
KXMSG_API uint32_t table_column_count(kxptr table);
/// The column's name, valid until it is set again; null for an unnamed column or one out of range.
KXMSG_API const char* table_column_get(kxptr table, uint32_t column);
/// Gives 0, or -1 for a column out of range.
KXMSG_API int32_t table_column_set(kxptr table, uint32_t column, const char* name);
/// Adds a row of empty cells and gives its index, counting from 0.
KXMSG_API uint32_t table_row_add(kxptr table);
KXMSG_API uint32_t table_row_count(kxptr table);
/// Stores `value` (0 empties the cell). Gives 0, or -1 for a cell out of range, in which case `value` is freed.
KXMSG_API int32_t table_row_set(kxptr table, uint32_t row, uint32_t column, kxptr value);
/// The cell, owned by the table; 0 when empty or out of range.
KXMSG_API kxptr table_row_get(kxptr table, uint32_t row, uint32_t column);
/// How many cells of the row may be set: every cell from there to the last column is empty. 0 for a row out of
/// range. A reader walks this far rather than the table's width, so that a wide table of short rows reads in
/// time linear in its size.
KXMSG_API uint32_t table_row_width(kxptr table, uint32_t row);
KXMSG_API void table_delete(kxptr table);

#ifdef __cplusplus
}
#endif

#endif
