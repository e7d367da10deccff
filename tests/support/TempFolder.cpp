/*
 * Gives a test its own folder on disk, deleted with its contents when the object goes, and helpers
 * that write and read whole files byte for byte.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace orvex::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // `mkdtemp` replaces the X's in place, so the string must be writable and holds the real path
    // afterwards.
    std::string pattern = (fs::temp_directory_path() / "orvex-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    root = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The overload with an error code reports a failed removal without throwing out of the
    // destructor.
    fs::remove_all(root, error);
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

} // namespace orvex::testing
