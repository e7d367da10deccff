#pragma once
/// The rules of a withdrawal as plain functions: what a channel code asks for, the check of the form, and the
/// fields of request 292.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// What the form asks for on a channel.
struct WithdrawChannel {
    std::string kind;        ///< the channel kind (`channelKind`)
    std::string addressHint; ///< the address input's placeholder
    std::string amountHint;  ///< the amount input's placeholder
    bool asksName = true;    ///< the account holder's name is asked (not for crypto)
};

[[nodiscard]] WithdrawChannel withdrawChannel(std::string_view code);

/// What the player filled in.
struct WithdrawForm {
    std::string code;    ///< the chosen channel's code
    std::string address; ///< blanks already removed
    std::string name;
    std::int64_t amount = 0;
    /// The amount's cost in Xu at the current rates; nothing while they are unknown.
    std::optional<std::int64_t> cost;
    /// The cost is known but past any balance.
    bool tooLarge = false;
    std::int64_t balance = 0;
};

/// The address with every blank removed, as the form shows and sends it.
[[nodiscard]] std::string withoutBlanks(std::string_view text);

/// The first reason the form cannot be sent, or nothing.
[[nodiscard]] std::optional<std::string> withdrawRefusal(const WithdrawForm& form);

/// Field 3 of request 292: "bank_code" for a bank, "address", and "name" but for crypto.
[[nodiscard]] std::string withdrawData(std::string_view kind, std::string_view code, std::string_view address,
                                       std::string_view name);

} // namespace orvex
