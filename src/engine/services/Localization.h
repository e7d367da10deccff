#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace orvex {

/// The table that turns a text key ("tovark/txt_errsv_12") into the text of the current language.
class Localization {
public:
    /// Adds the members of a JSON object of key-text pairs, replacing keys already known. On a fault the table is
    /// unchanged and the answer says what was wrong; on success it is empty.
    [[nodiscard]] std::string load(std::string_view jsonText);
    void clear();

    [[nodiscard]] bool has(std::string_view key) const { return texts.find(key) != texts.end(); }
    /// The text of `key`, or nothing when it has none.
    [[nodiscard]] std::optional<std::string> find(std::string_view key) const;
    /// The text of `key`. A missing key reports itself: the answer is the key, and the log names it once.
    [[nodiscard]] std::string text(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> texts;
    mutable std::set<std::string, std::less<>> reported;
};

/// The text of `key` in the running app's table (`services().texts`), or the empty text when it has none.
[[nodiscard]] std::string localized(std::string_view key);

} // namespace orvex
