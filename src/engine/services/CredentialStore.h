#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// The platform's protected store for the one remembered password of each user name. When the device has no
/// store (no keyring), nothing is remembered: `store` answers false and `lookup` nothing. It never falls back
/// to a file.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// Remembers `password` for `user`, replacing any earlier one. False when nothing could be stored.
    [[nodiscard]] virtual bool store(std::string_view user, std::string_view password) = 0;
    [[nodiscard]] virtual std::optional<std::string> lookup(std::string_view user) = 0;
    /// Forgets the password of `user`, if any.
    virtual void clear(std::string_view user) = 0;
    /// False once the store has found that the device has nowhere to keep passwords, so that a form offering to
    /// remember one can say it will not.
    [[nodiscard]] virtual bool keeps() const { return true; }
};

} // namespace orvex
