#pragma once
/// The rules of moving Xu, as plain functions over values: the fees of a transfer, and the checks that the player
/// transfer, the agent transfer and the safe make before they send anything. Fees are whole percentages of the
/// amount, cut toward zero; every product and sum is checked, so an amount too large for 64 bits has no fees
/// rather than wrong ones.

#include "engine/values/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// What a transfer of `amount` costs the sender and gives the receiver.
struct TransferFees {
    std::int64_t amount = 0;
    std::int64_t sendFee = 0;
    std::int64_t receiveFee = 0;
    /// What the sender pays, and the figure the request carries: the amount and the sender's fee.
    std::int64_t total = 0;
    /// What the receiver gets, never below 0.
    std::int64_t received = 0;
};

/// The fees at `taxSend` and `taxReceive` percent; nothing when a figure leaves 64 bits.
[[nodiscard]] std::optional<TransferFees> transferFees(std::int64_t amount, std::int64_t taxSend,
                                                       std::int64_t taxReceive);

/// A transfer to a player as the form holds it.
struct PlayerTransfer {
    std::string receiver;
    std::string ownName;
    /// The amount and the sender's fee: what is sent.
    std::int64_t total = 0;
    /// What may still be moved today, -1 for no limit.
    Decimal validAmount = Decimal(-1);
    std::int64_t balance = 0;
};

/// The first reason a transfer to a player cannot go, or nothing.
[[nodiscard]] std::optional<std::string> playerTransferRefusal(const PlayerTransfer& transfer);

/// The first reason a transfer of `amount` (costing `total`) to an agent cannot go, or nothing.
[[nodiscard]] std::optional<std::string> agentTransferRefusal(std::int64_t amount, std::int64_t total,
                                                              std::int64_t balance);

/// The first reason `amount` cannot go into the safe from `balance`, or nothing.
[[nodiscard]] std::optional<std::string> safePutRefusal(std::int64_t amount, std::int64_t balance);
/// The first reason `amount` cannot come out of a safe that holds `safe`, or nothing.
[[nodiscard]] std::optional<std::string> safeTakeRefusal(std::int64_t amount, std::int64_t safe);

/// The level an agent's caption shows: the server's level mod 2, plus one; the remainder keeps the level's sign.
[[nodiscard]] std::int64_t agentLevelShown(std::int64_t level);

/// A "tel:" address for an agent's number: its digits, with a "+" allowed in front and blanks, dots and dashes
/// dropped; nothing when anything else is in it or no digit is, so that no text from the server reaches the dialler
/// as an address of another kind.
[[nodiscard]] std::optional<std::string> dialAddress(std::string_view number);

} // namespace orvex
