#pragma once
// Hands written as the card tests read them.
#include "table/model/CardInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace orvex::testing {

/// Cards written as "3s Td Ah 2c": number A 2..9 T J Q K, suit s c d h (0..3). A word outside them fails the test.
inline std::vector<CardInfo> cards(const std::string& text) {
    static const std::string numbers = "A23456789TJQK";
    static const std::string suits = "scdh";
    std::vector<CardInfo> result;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        const auto number = numbers.find(word.at(0));
        const auto suit = suits.find(word.at(1));
        EXPECT_TRUE(number != std::string::npos && suit != std::string::npos) << word;
        result.emplace_back(std::int32_t(number + 1), std::int32_t(suit));
    }
    return result;
}

} // namespace orvex::testing
