#include "journey/Screen.h"

#include "engine/core/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

#include <fmt/format.h>

namespace orvex::journey {

std::vector<VisibleText> visibleTexts() {
    std::vector<VisibleText> shown;
    const Rect screen = Rect::around({0, 0}, canvasSize);
    for (Node* root : world().roots())
        root->walk(false, [&](const Node& node) {
            auto* label = node.get<Label>();
            if (!label || !label->activeAndEnabled() || label->finalAlpha() < 0.01f)
                return false;
            Rect bounds = label->canvasBounds().clipped(screen);
            if (const Panel* panel = label->panel())
                if (const auto clip = panel->canvasClip())
                    bounds = bounds.clipped(*clip);
            const std::string text = label->shownText();
            if (!bounds.empty() && !text.empty())
                shown.push_back({label, text, bounds});
            return false;
        });
    // Topmost first: what draws last covers what draws first.
    std::stable_sort(shown.begin(), shown.end(), [](const VisibleText& a, const VisibleText& b) {
        const auto key = [](const VisibleText& t) {
            const Panel* panel = t.label->panel();
            return std::pair(panel ? panel->depth() : 0, t.label->depth());
        };
        return key(a) > key(b);
    });
    return shown;
}

const VisibleText* findVisibleText(const std::vector<VisibleText>& shown, std::string_view text) {
    for (const auto& one : shown)
        if (one.text.find(text) != std::string::npos)
            return &one;
    return nullptr;
}

std::string describeScreen() {
    std::string lines;
    for (const auto& one : visibleTexts())
        lines += fmt::format("  \"{}\" at {:.0f},{:.0f} ({})\n", one.text, one.bounds.centre().x, one.bounds.centre().y,
                             one.label->node().path());
    return lines.empty() ? "  (no text on screen)\n" : lines;
}

} // namespace orvex::journey
