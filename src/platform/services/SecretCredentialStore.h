#pragma once

#include "engine/services/CredentialStore.h"

namespace orvex {

/// Remembered passwords in the desktop keyring (the Secret Service, through libsecret), one per user name. With no
/// keyring reachable nothing is remembered, and that is logged once, without the password.
class SecretCredentialStore final : public CredentialStore {
public:
    [[nodiscard]] bool store(std::string_view user, std::string_view password) override;
    [[nodiscard]] std::optional<std::string> lookup(std::string_view user) override;
    void clear(std::string_view user) override;
    [[nodiscard]] bool keeps() const override { return !reported; }

private:
    void report(const char* step, const char* why);

    bool reported = false;
};

} // namespace orvex
