#pragma once
/// The sandbox's accounts and their play money, in memory for one run.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::sandbox {

struct Player {
    std::int64_t id = 0;
    std::string username;
    std::string password;
    std::string fullName;
    std::int64_t money = 0; ///< the main balance, in "Xu"
    std::int64_t gold = 0;
    std::int64_t safe = 0;   ///< the balance kept in the safe
    std::int32_t avatar = 1; ///< the avatar id that the lobby shows and the chooser changes
    std::string phone;       ///< where one-time codes go; empty when none
    std::string email;
    std::string pinDigest;  ///< the MD5 of the PIN; empty before one is made
    bool twoFactor = false; ///< Google two-factor codes are on
};

class Players {
public:
    /// Holds the demo account, `demoUsername` with `demoPassword`, shown as `demoFullName`.
    Players();

    static constexpr std::string_view demoUsername = "nguoichoi1";
    static constexpr std::string_view demoPassword = "Matkhau9";
    static constexpr std::string_view demoFullName = "Minh Anh";

    /// The account of that name, or null. Pointers stay valid for the sandbox's life.
    [[nodiscard]] Player* find(std::string_view username);
    /// The account with that id, or null.
    [[nodiscard]] Player* find(std::int64_t id);
    /// The account that a partner-service token names, or null for any other text.
    [[nodiscard]] Player* byToken(std::string_view token);
    /// The token that the login hands out for the partner services: "sandbox-3rd-" and the account's id.
    [[nodiscard]] static std::string token(const Player& player);
    /// Adds an account under the next free id; null when the name is taken.
    Player* add(Player player);

private:
    std::vector<std::unique_ptr<Player>> players;
};

} // namespace orvex::sandbox
