#pragma once
/// The texts a player reads. They live in the bundles' text tables ("texts/*.json"), never in the code, so that
/// a wording changes with no build; only names that a rule builds (cards, hands) are made in code.

#include "engine/assets/Assets.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace orvex {

/// The text of `key` in the mounted tables. A key that no table holds shows as itself, and the log names it once.
[[nodiscard]] std::string uiText(std::string_view key);
/// The text of `key` with "{0}", "{1}" … filled in. A table text whose items do not fit is shown as written, and
/// logged.
[[nodiscard]] std::string uiText(std::string_view key, std::initializer_list<std::string_view> arguments);

/// Adds the text tables of `source` to `services().texts`. Empty on success, else what was wrong with which table;
/// the other tables are read all the same.
std::string loadTextTables(const AssetSource& source);

} // namespace orvex
