#pragma once
/// The scalar readers that every message handler applies to a field, a vector entry or a table cell: an absent or
/// null value reads as 0 or "", and a value of another kind throws KxCastError.

#include "net/message/KxObject.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvex {

class ConnectSupoort {
public:
    ConnectSupoort() = delete;

    [[nodiscard]] static std::int64_t getLong(const KxValue& value);
    /// The low 32 bits of the number, so 4294967297 reads as 1.
    [[nodiscard]] static std::int32_t getInt(const KxValue& value);
    /// As `getInt`, but tells whether a number was there; `out` is 0 otherwise, also when it throws.
    [[nodiscard]] static bool tryGetInt(const KxValue& value, std::int32_t& out);
    /// The bytes as UTF-8 text.
    [[nodiscard]] static std::string getString(const KxValue& value);

    // For replies that may be nonsense: they never throw.

    /// The number, or nothing when the value is absent or of another kind.
    [[nodiscard]] static std::optional<std::int64_t> numberOf(const KxValue& value);
    /// The text, or "" when the value is absent or of another kind.
    [[nodiscard]] static std::string textOf(const KxValue& value);
};

} // namespace orvex
