#include "journey/Screen.h"

#include "engine/base/RunLocal.h"
#include "engine/core/World.h"
#include "engine/draw/Coverage.h"
#include "engine/draw/Texture.h"
#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace orvex::journey {

namespace {

/// What lets less than this much of a spot through hides it.
constexpr float hiddenBelow = 0.1f;

/// The pixels of the textures that hide text, read once a run of the client: an atlas page is read from its
/// bundle, since the device may hold none of it.
std::map<const Texture*, Image>& texelCache() {
    return runLocal<std::map<const Texture*, Image>>();
}

const Image* texelsOf(const Texture* texture) {
    if (!texture)
        return nullptr;
    if (!texture->image().empty())
        return &texture->image();
    auto& cache = texelCache();
    auto found = cache.find(texture);
    if (found == cache.end())
        found = cache.emplace(texture, texture->readPixels(2)).first;
    return &found->second;
}

/// The display list as the world stands, with each item's place in the drawing order and its box.
struct Drawn {
    DisplayList list;
    std::vector<Canvas::DrawnBy> drawnBy;
    std::vector<int> order;
    std::vector<int> rank; // by item: its place in `order`
    std::vector<Rect> boxes;

    Drawn() {
        canvas().build(list, drawnBy);
        order = drawOrder(list);
        rank.resize(order.size());
        for (std::size_t at = 0; at < order.size(); ++at)
            rank[std::size_t(order[at])] = int(at);
        boxes.resize(order.size());
        for (int item = 0; item < list.size(); ++item)
            boxes[std::size_t(item)] = itemBounds(list, item);
    }

    /// How much of a spot of item `own` shows through what is drawn after it, leaving out the items `first` to
    /// `end` (the label's own).
    [[nodiscard]] float through(Vec2 spot, int own, int first, int end) const {
        float left = 1;
        for (std::size_t at = std::size_t(rank[std::size_t(own)]) + 1; at < order.size() && left >= hiddenBelow; ++at) {
            const int item = order[at];
            if (item >= first && item < end)
                continue;
            if (const Rect& box = boxes[std::size_t(item)]; !box.empty() && box.contains(spot))
                left *= 1 - opacityAt(list, item, spot, texelsOf(list.item(item).texture));
        }
        return left;
    }
};

struct Seen {
    VisibleText text;
    int topRank = -1; // of its last item in the drawing order
};

/// Whether at least half of a label's spots (the middles of its glyphs' triangles) are on the canvas, inside
/// their clips and not hidden; `topRank` is set to the place of its last item.
bool drawnOnTop(const Drawn& drawn, const Canvas::DrawnBy& own, int& topRank) {
    const Rect screen = Rect::around({0, 0}, canvasSize);
    int spots = 0, shown = 0;
    for (int item = own.first; item < own.end; ++item) {
        topRank = std::max(topRank, drawn.rank[std::size_t(item)]);
        const DisplayList::ItemView view = drawn.list.item(item);
        for (std::size_t i = 0; i + 2 < view.indices.size(); i += 3) {
            const Vec2 spot = (view.vertices[std::size_t(view.indices[i])].position +
                               view.vertices[std::size_t(view.indices[i + 1])].position +
                               view.vertices[std::size_t(view.indices[i + 2])].position) /
                              3.0f;
            ++spots;
            if (screen.contains(spot) && (!view.clip || view.clip->contains(spot)) &&
                drawn.through(spot, item, own.first, own.end) >= hiddenBelow)
                ++shown;
        }
    }
    return spots > 0 && 2 * shown >= spots;
}

} // namespace

std::vector<VisibleText> visibleTexts(std::string_view containing) {
    std::vector<VisibleText> candidates;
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
            std::string text = label->shownText();
            if (!bounds.empty() && !text.empty() && text.find(containing) != std::string::npos)
                candidates.push_back({label, std::move(text), bounds});
            return false;
        });
    if (candidates.empty())
        return {};

    const Drawn drawn;
    std::unordered_map<const Widget*, const Canvas::DrawnBy*> byWidget;
    for (const Canvas::DrawnBy& one : drawn.drawnBy)
        byWidget.emplace(one.widget, &one);
    std::vector<Seen> seen;
    for (VisibleText& candidate : candidates) {
        const auto found = byWidget.find(candidate.label);
        if (found == byWidget.end())
            continue;
        int topRank = -1;
        if (drawnOnTop(drawn, *found->second, topRank))
            seen.push_back({std::move(candidate), topRank});
    }
    // Topmost first: what draws last covers what draws first.
    std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.topRank > b.topRank; });
    std::vector<VisibleText> shown;
    shown.reserve(seen.size());
    for (Seen& one : seen)
        shown.push_back(std::move(one.text));
    return shown;
}

const VisibleText* findVisibleText(const std::vector<VisibleText>& shown, std::string_view text) {
    // "CHÍU" is the button of that name before "BỎ CHÍU".
    for (const auto& one : shown)
        if (one.text == text)
            return &one;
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

std::vector<Vec2> tappableControls() {
    const Rect onCanvas = Rect::around({}, canvasSize);
    std::vector<std::pair<const Node*, Vec2>> candidates;
    for (Node* root : world().roots())
        root->walk(false, [&](const Node& node) {
            if (const auto* collider = node.get<Collider>(); collider && collider->activeAndEnabled()) {
                const Vec2 local = collider->localBox().centre();
                const Vec2 at = Canvas::worldToCanvas(Vec3(node.worldMatrix() * glm::vec4(local, 0, 1)));
                if (onCanvas.contains(at))
                    candidates.emplace_back(&node, at);
            }
            return false;
        });
    std::vector<Vec2> reachable;
    for (const auto& [node, at] : candidates)
        if (reaches(*node, at))
            reachable.push_back(at);
    return reachable;
}

Node* tappedAt(Vec2 at) {
    Collider* hit = inputSystem().hitTest(at);
    return hit ? &hit->node() : nullptr;
}

bool reaches(const Node& target, Vec2 at) {
    const Node* hit = tappedAt(at);
    return hit && (hit == &target || target.isAncestorOf(*hit) || hit->isAncestorOf(target));
}

} // namespace orvex::journey
