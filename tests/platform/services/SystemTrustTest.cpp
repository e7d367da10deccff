/*
 * Checks how trustIn() judges a certificate folder: by file names of the hashed form OpenSSL looks
 * up, here eight lower-case hex digits, a dot and a decimal number.
 */
#include "platform/services/SystemTrust.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace orvex {
namespace {

TEST(SystemTrust, AFolderCountsOnlyWhenItHoldsHashedCertificateNames) {
    const auto folder = std::filesystem::temp_directory_path() / ("orvex-trust-" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        bool usable;
    };
    for (const Case& each :
         {Case{"5ad8a5d6.0", true}, Case{"5ad8a5d6.12", true}, Case{"ca-certificates.crt", false},
          Case{"5AD8A5D6.0", false}, Case{"5ad8a5d6.", false}, Case{"5ad8a5d.0", false}, Case{"5ad8a5d6.r0", false}}) {
        // Rebuilt for each case, so one name alone decides the result.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Not a real certificate, so a folder is accepted for its names and not its contents.
        std::ofstream(folder / each.name) << "a certificate";
        const SystemTrust trust = trustIn(folder);
        EXPECT_EQ(!trust.defaults(), each.usable) << each.name;
        if (each.usable) {
            EXPECT_EQ(trust.folder, folder.string());
        }
    }
    std::filesystem::remove_all(folder);
    // A missing folder gives the defaults and does not throw.
    EXPECT_TRUE(trustIn(folder).defaults()) << "a folder that is not there";
}

} // namespace
} // namespace orvex
