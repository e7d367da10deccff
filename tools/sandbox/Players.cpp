/*
 * Looks accounts up by scanning a vector in the order they were added, and turns an account's id
 * into a partner token and back. Each account has its own allocation, so adding one may move the
 * vector's storage without moving the accounts that callers hold pointers to.
 */
#include "sandbox/Players.h"

#include <charconv>

namespace orvex::sandbox {

Players::Players() {
    add({.username = std::string(demoUsername),
         .password = std::string(demoPassword),
         .fullName = std::string(demoFullName),
         .money = 25'000'000,
         .gold = 1'000,
         .safe = 0,
         .phone = "0900000001",
         .email = "minhanh@example.org"});
}

Player* Players::find(std::string_view username) {
    for (const auto& player : players)
        if (player->username == username)
            return player.get();
    return nullptr;
}

Player* Players::find(std::int64_t id) {
    for (const auto& player : players)
        if (player->id == id)
            return player.get();
    return nullptr;
}

namespace {
constexpr std::string_view tokenPrefix = "sandbox-3rd-";
}

Player* Players::byToken(std::string_view token) {
    if (!token.starts_with(tokenPrefix))
        return nullptr;
    token.remove_prefix(tokenPrefix.size());
    std::int64_t id = 0;
    const auto [end, fault] = std::from_chars(token.data(), token.data() + token.size(), id);
    // The whole rest must be one number: "sandbox-3rd-1" finds id 1, while "sandbox-3rd-1x" stops
    // at the x and gives null.
    return fault == std::errc() && end == token.data() + token.size() ? find(id) : nullptr;
}

std::string Players::token(const Player& player) {
    return std::string(tokenPrefix) + std::to_string(player.id);
}

Player* Players::add(Player player) {
    if (find(player.username))
        return nullptr;
    // Ids start at 1 and follow the last account's, so 0 names no account.
    player.id = players.empty() ? 1 : players.back()->id + 1;
    players.push_back(std::make_unique<Player>(std::move(player)));
    return players.back().get();
}

} // namespace orvex::sandbox
