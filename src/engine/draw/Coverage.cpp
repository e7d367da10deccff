/*
 * Answers questions about a display list by reading its items, without changing them. The order is
 * a list of item numbers, which can be passed on as `item` to the other two functions. Bounds and
 * opacity both work from an item's indexed triangles and its optional clip, and opacity covers one
 * item at a time, so a caller combines several items itself.
 */
#include "engine/draw/Coverage.h"

#include "engine/draw/DisplayList.h"
#include "engine/draw/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace orvex {

std::vector<int> drawOrder(const DisplayList& list) {
    std::vector<int> order(std::size_t(list.size()));
    std::iota(order.begin(), order.end(), 0);
    // Must be stable: items with equal keys keep the ascending numbers from `iota`, which is the
    // order they were added.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return list.item(a).key < list.item(b).key; });
    return order;
}

Rect itemBounds(const DisplayList& list, int item) {
    const DisplayList::ItemView view = list.item(item);
    if (view.indices.empty())
        return {};
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const int index : view.indices) {
        const Vec2 p = view.vertices[std::size_t(index)].position;
        box = box.united({p, p});
    }
    if (view.clip)
        box = box.clipped(*view.clip);
    // Gives every empty result the same form, including what a clip leaves when it misses the
    // triangles.
    return box.empty() ? Rect{} : box;
}

float opacityAt(const DisplayList& list, int item, Vec2 point, const Image* texels) {
    const DisplayList::ItemView view = list.item(item);
    if (view.blend == BlendMode::Add || (view.clip && !view.clip->contains(point)))
        return 0;
    const Image* pixels = view.texture && texels && !texels->empty() ? texels : nullptr;
    // Triangles of one item may overlap (a glyph over its shadow): what comes through is what each lets through.
    float through = 1;
    for (std::size_t i = 0; i + 2 < view.indices.size(); i += 3) {
        const Vertex& a = view.vertices[std::size_t(view.indices[i])];
        const Vertex& b = view.vertices[std::size_t(view.indices[i + 1])];
        const Vertex& c = view.vertices[std::size_t(view.indices[i + 2])];
        const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
        const float area = cross(b.position - a.position, c.position - a.position);
        // A triangle with almost no area covers nothing, and dividing by it would blow up the
        // weights.
        if (std::abs(area) < 1e-6f)
            continue;
        // Barycentric weights, of either winding; a point on an edge is inside.
        const float wb = cross(point - a.position, c.position - a.position) / area;
        const float wc = cross(b.position - a.position, point - a.position) / area;
        const float wa = 1 - wb - wc;
        // Slightly below 0, so rounding does not lose a point that lies on an edge.
        constexpr float edge = -1e-4f;
        if (wa < edge || wb < edge || wc < edge)
            continue;
        float alpha = wa * a.color.a + wb * b.color.a + wc * c.color.a;
        if (pixels) {
            const Vec2 uv = wa * a.uv + wb * b.uv + wc * c.uv;
            // Scaling by the image's own size lets `texels` differ in size from the texture. At
            // width 4, a `u` of 0.5 reads column 2, and 1 would read column 4, so it is clamped to
            // 3.
            const int x = std::clamp(int(uv.x * float(pixels->width)), 0, pixels->width - 1);
            const int y = std::clamp(int(uv.y * float(pixels->height)), 0, pixels->height - 1);
            alpha *= float(pixels->at(x, y)[3]) / 255.0f;
        }
        // Two overlapping triangles of alpha 0.5 let through 0.5 * 0.5 = 0.25, so the result is
        // 0.75.
        through *= 1 - clamp01(alpha);
    }
    return 1 - through;
}

} // namespace orvex
