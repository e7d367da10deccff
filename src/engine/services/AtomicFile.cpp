#include "engine/services/AtomicFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace orvex {
namespace {

bool fail(std::string* why, std::string_view step, const std::filesystem::path& path) {
    if (why)
        *why = fmt::format("{} {}: {}", step, path.string(), std::strerror(errno));
    return false;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* why) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        errno = made.value();
        return fail(why, "cannot make the folder of", path);
    }

    // A unique name per writer, in the same folder, so that the rename stays on one file system.
    std::string temporary = path.string() + ".XXXXXX";
    const int file = ::mkstemp(temporary.data());
    if (file < 0)
        return fail(why, "cannot create a file next to", path);
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    const int savedErrno = errno;
    ::close(file);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        errno = written ? errno : savedErrno;
        const bool result = fail(why, "cannot write", path);
        ::unlink(temporary.c_str());
        return result;
    }
    // Makes the rename itself durable.
    if (const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return std::move(content).str();
}

} // namespace orvex
