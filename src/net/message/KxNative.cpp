/*
 * Loads the message library and fills a table with its functions. `kxNative` runs `load` on first
 * use, which opens the library and looks up each function by name; one missing name fails the
 * whole load, so a caller never sees a half-filled table.
 */
#include "net/message/KxNative.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace orvex {
namespace {

constexpr const char* libraryName = "libkxmsg.so";

void* openLibrary() {
    // With an error code a failed link read does not throw; the search then goes on by bare name.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::string beside = (program.parent_path() / libraryName).string();
        if (void* handle = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL))
            return handle;
    }
    // A name without a slash makes `dlopen` use the system's library search.
    if (void* handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL))
        return handle;
    const char* why = dlerror();
    throw std::runtime_error(std::string("cannot load the message library: ") + (why ? why : libraryName));
}

template <class Function>
void find(void* library, Function& function, const char* name) {
    // Looked up by text, so the pointer's declared type has to match the library's function:
    // nothing checks it.
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        throw std::runtime_error(std::string("the message library has no function ") + name);
}

KxNative load() {
    void* library = openLibrary();
    KxNative native{};
// One name serves as both field and symbol, so the two cannot drift apart.
#define ORVEX_FIND(name) find(library, native.name, #name)
    ORVEX_FIND(msg_new);
    ORVEX_FIND(msg_type);
    ORVEX_FIND(msg_set);
    ORVEX_FIND(msg_get);
    ORVEX_FIND(msg_encode);
    ORVEX_FIND(msg_decode);
    ORVEX_FIND(msg_delete_all);
    ORVEX_FIND(kxptr_type);
    ORVEX_FIND(kxptr_delete);
    ORVEX_FIND(number_new);
    ORVEX_FIND(number_to_int);
    ORVEX_FIND(string_new);
    ORVEX_FIND(string_len);
    ORVEX_FIND(string_to_cstring);
    ORVEX_FIND(vector_new);
    ORVEX_FIND(vector_push);
    ORVEX_FIND(vector_len);
    ORVEX_FIND(vector_at);
    ORVEX_FIND(table_new);
    ORVEX_FIND(table_column_count);
    ORVEX_FIND(table_column_get);
    ORVEX_FIND(table_column_set);
    ORVEX_FIND(table_row_add);
    ORVEX_FIND(table_row_count);
    ORVEX_FIND(table_row_set);
    ORVEX_FIND(table_row_get);
    ORVEX_FIND(table_row_width);
#undef ORVEX_FIND
    return native;
}

} // namespace

const KxNative& kxNative() {
    // Process-wide rather than run-local: it holds only the library's code, which stays loaded for the life of the
    // process, and it is reached from the socket's threads. A failed load is retried by the next call.
    static const KxNative native = load();
    // While one thread initialises the static, others calling in wait for it.
    return native;
}

} // namespace orvex
