#pragma once

// Header-only, so that any test program can use it.

#include "support/TempFolder.h"

#include <zip.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvex::testing {

struct ZipEntry {
    std::string name;
    std::string bytes;
    /// Unix mode bits; a link gets S_IFLNK.
    std::uint32_t mode = 0100644;
    bool stored = false;
};

/// The bytes of a zip with these entries, made without any of the checks a bundle gets. The same entries make the
/// same bytes, since every entry has one fixed time: a hash taken of one making holds for the next.
[[nodiscard]] inline std::string makeZip(const std::vector<ZipEntry>& entries) {
    TempFolder folder;
    const auto file = folder / "made.zip";
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw std::runtime_error("cannot make a zip");
    for (const ZipEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            throw std::runtime_error(zip_strerror(archive));
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, entry.mode << 16);
        zip_file_set_mtime(archive, index, 1767225600, 0); // 2026-01-01
        if (entry.stored)
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot write a zip");
    return readFile(file);
}

} // namespace orvex::testing
