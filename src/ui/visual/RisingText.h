#pragma once
/// The amount a mini-game's result wins or loses, rising from under the plate and gone at the top: the label shows
/// its text at `from` fully opaque, moves to `to` over `seconds` and hides. A rise still running under the same id
/// (any label's) is cut short first, so a quick second result never leaves two on screen. Main thread.

#include "engine/base/Math.h"

#include <string>
#include <string_view>

namespace orvex {

class Label;

void riseText(Label& label, std::string text, Vec3 from, Vec3 to, float seconds, std::string_view id = "text_move");

} // namespace orvex
