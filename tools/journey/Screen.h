#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Label;
class Node;

namespace journey {

/// A label that a player can see now: active, not transparent, at least partly on the canvas and inside every clip
/// above it, and drawn on top at its place. A spot of its text is hidden where what is drawn after it (a sprite, a
/// panel, another text, not the label's own shadow) lets less than a tenth of it through, as an opaque picture does
/// and the dimming of a dialog over a box does not; the label is seen while at least half of its spots are not
/// hidden.
struct VisibleText {
    Label* label = nullptr;
    std::string text; // markup aside
    Rect bounds;      // canvas units
};

/// The labels seen now, topmost first; with `containing`, only those whose text contains it.
[[nodiscard]] std::vector<VisibleText> visibleTexts(std::string_view containing = {});
/// The topmost visible label whose text is `text`, else the topmost whose text contains it.
[[nodiscard]] const VisibleText* findVisibleText(const std::vector<VisibleText>& shown, std::string_view text);
/// One line per visible node that draws something, for `dump` and for failures.
[[nodiscard]] std::string describeScreen();

/// The centres of the controls a press can reach now, in the order of the tree: every active collider whose
/// centre lies on the canvas and takes a press there. Many controls show a picture and no text (a game's tile, a
/// close button, the mini-game button).
[[nodiscard]] std::vector<Vec2> tappableControls();

/// The node whose collider takes a press at `at` (the topmost), or null.
[[nodiscard]] Node* tappedAt(Vec2 at);
/// Whether a press at `at` reaches `target`: the topmost collider there is the target's, one of the nodes under
/// it or one of the nodes above it (the button that holds a label).
[[nodiscard]] bool reaches(const Node& target, Vec2 at);

} // namespace journey
} // namespace orvex
