/*
 * Tests account names and passwords by length and, for names, by character, and stops at the first
 * failure, so a password goes unexamined until the name passes.
 */
#include "shell/lobby/CheckFormat.h"

#include "engine/values/Utf8.h"

#include <algorithm>

namespace orvex {

std::string CheckFormat::checkFormatUserName(std::string_view username) {
    if (username.empty())
        return "err_username_empty";
    const bool plain = std::all_of(username.begin(), username.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    // Seven characters pass and six do not. Counting bytes is enough here, since a name that is
    // `plain` has one byte per character.
    return plain && username.size() > 6 ? std::string() : std::string("err_username_wrong_syntax");
}

std::string CheckFormat::checkFormatPassword(std::string_view pass) {
    if (pass.empty())
        return "err_username_empty";
    // A length that a player sees counts UTF-16 units.
    return utf16Length(pass) < 7 ? std::string("err_password_wrong_syntax") : std::string();
}

std::string CheckFormat::checkFormatLogin(std::string_view username, std::string_view password) {
    std::string answer = checkFormatUserName(username);
    return answer.empty() ? checkFormatPassword(password) : answer;
}

} // namespace orvex
