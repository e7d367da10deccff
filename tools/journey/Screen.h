#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Label;
class Node;

namespace journey {

/// A label that a player can see now: active, not transparent, and at least partly on the canvas and inside
/// every clip above it.
struct VisibleText {
    Label* label = nullptr;
    std::string text; // markup aside
    Rect bounds;      // canvas units
};

[[nodiscard]] std::vector<VisibleText> visibleTexts();
/// The first visible label whose text contains `text`, topmost first.
[[nodiscard]] const VisibleText* findVisibleText(const std::vector<VisibleText>& shown, std::string_view text);
/// One line per visible node that draws something, for `dump` and for failures.
[[nodiscard]] std::string describeScreen();

} // namespace journey
} // namespace orvex
