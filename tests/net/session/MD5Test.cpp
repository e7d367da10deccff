#include "net/session/MD5.h"
#include "net/ids/GameConfig.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(MD5, HashesTheUtf8BytesInLowerCaseHex) {
    EXPECT_EQ(MD5::ComputeHash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5::ComputeHash("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // "ễ" is three bytes: the digest is of the UTF-8 bytes, as md5sum gives it.
    EXPECT_EQ(MD5::ComputeHash("Nguyễn"), "de6a7572388a4e567839bb02de3a3405");
}

TEST(GameConfig, GivesABaseToTheSixTableGamesOnly) {
    EXPECT_EQ(GameConfig::StartDefineMsg(GameConfig::GAME_CHAN), 12800);
    EXPECT_EQ(GameConfig::StartDefineMsg(GameConfig::GAME_BAUCUA), 13824);
    for (std::int64_t game : {5, 6, 7, 10, 11, 256, 513, 1280})
        EXPECT_FALSE(GameConfig::StartDefineMsg(game)) << game;
}

} // namespace
} // namespace orvex
