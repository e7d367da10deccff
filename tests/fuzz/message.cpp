// Feeds bytes to the message decoder as the connection does, message after message, and checks that whatever
// it decodes can be walked, encodes again, and decodes to the same wire form.
#include "Proportion.h"
#include "kxmsg/kxmsg.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

/// Reads every value below `v`, as a screen reading its fields might.
void walk(kxptr v) {
    switch (kxptr_type(v)) {
    case KXMSG_NUMBER: (void)number_to_int(v); break;
    case KXMSG_STRING: {
        const int32_t size = string_len(v);
        std::string copy(static_cast<std::size_t>(size), '\0');
        if (string_to_buffer(v, copy.data(), size) != static_cast<uint32_t>(size) ||
            (size > 0 && std::memcmp(copy.data(), string_to_cstring(v), static_cast<std::size_t>(size)) != 0))
            std::abort();
        break;
    }
    case KXMSG_VECTOR:
        for (int32_t i = 0, n = vector_len(v); i <= n; ++i)
            walk(vector_at(v, i));
        break;
    case KXMSG_TABLE:
        for (uint32_t c = 0, n = table_column_count(v); c <= n; ++c)
            if (const char* name = table_column_get(v, c))
                (void)std::strlen(name);
        // Each row to the cells it holds and one past them, so that walking costs what the bytes hold.
        for (uint32_t r = 0, rows = table_row_count(v); r <= rows; ++r)
            for (uint32_t c = 0, n = r < rows ? table_row_width(v, r) : 0; c <= n; ++c)
                walk(table_row_get(v, r, c));
        break;
    case 0: break;
    default: std::abort();
    }
}

std::string wire(kxptr msg) {
    kxptr encoded = msg_encode(msg);
    if (!encoded)
        return {};
    std::string bytes(string_to_cstring(encoded), static_cast<std::size_t>(string_len(encoded)));
    kxptr_delete(encoded);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // A decoded message, with its copy decoded again, costs at most a few hundred times its bytes (a nil column
    // name of one byte is a name slot and the reader's object).
    const proportion::Scope held(size, 256);
    uint32_t offset = 0;
    const auto length = static_cast<uint32_t>(size);
    while (offset < length) {
        const msg_decode_result_t got = msg_decode(data + offset, length - offset);
        if (got.code == KXMSG_INCOMPLETE || got.code == KXMSG_TOO_LARGE)
            break;
        if (got.consumed <= 0 || static_cast<uint32_t>(got.consumed) > length - offset)
            std::abort(); // the stream would stall or run past the bytes
        offset += static_cast<uint32_t>(got.consumed);
        if (got.code != KXMSG_DECODED)
            continue;
        (void)msg_type(got.msg);
        for (int field = 0; field < 256; ++field)
            walk(msg_get(got.msg, static_cast<uint8_t>(field)));

        // What was decoded encodes again, and that wire form is stable.
        const std::string first = wire(got.msg);
        if (first.empty())
            std::abort();
        const msg_decode_result_t again = msg_decode(first.data(), static_cast<uint32_t>(first.size()));
        if (again.code != KXMSG_DECODED || static_cast<std::size_t>(again.consumed) != first.size() ||
            wire(again.msg) != first || msg_type(again.msg) != msg_type(got.msg))
            std::abort();
        msg_delete_all(again.msg);
        msg_delete_all(got.msg);
    }
    return 0;
}
