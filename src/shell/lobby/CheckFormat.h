#pragma once
/// Input checks for an account name and a password that answer with a localization key: the empty text when the
/// input is acceptable.

#include <string>
#include <string_view>

namespace orvex {

class CheckFormat {
public:
    /// "err_username_empty" when empty; the empty text for more than 6 ASCII letters and digits only; else
    /// "err_username_wrong_syntax".
    [[nodiscard]] static std::string checkFormatUserName(std::string_view username);
    /// "err_username_empty" when empty, "err_password_wrong_syntax" below 7 characters, else the empty text.
    [[nodiscard]] static std::string checkFormatPassword(std::string_view pass);
    /// The name's answer when it has one, else the password's.
    [[nodiscard]] static std::string checkFormatLogin(std::string_view username, std::string_view password);
};

} // namespace orvex
