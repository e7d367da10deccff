/*
 * Turns a list of points into a triangle mesh for one thick, coloured and optionally textured
 * line. The setters store their value and mark the widget changed; `fill` then builds the mesh
 * afresh from the stored state. It converts the points to canvas space, measures the whole length,
 * and walks the segments, emitting a quad for each and a bevel at each join. Distance along the
 * line drives both colour and texture, which is why the length is measured first.
 */
#include "ui/visual/Line.h"

#include "engine/base/Log.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pictures.h"

namespace orvex {

namespace {

// Shorter than this (in canvas units) a segment has no direction and draws nothing.
constexpr float shortest = 1e-4f;

// Blends every channel, alpha included: t = 0 gives `a`, t = 1 gives `b`.
Color mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}

} // namespace

void Line::describe(Type<Line>& type) {
    type.property("positions", &Line::positions, &Line::setPositions)
        .property("useWorldSpace", &Line::useWorldSpace, &Line::setUseWorldSpace)
        .property("width", &Line::lineWidth, &Line::setLineWidth)
        .property("startColor", &Line::startColor, &Line::setStartColor)
        .property("endColor", &Line::endColor, &Line::setEndColor)
        .property("picture", &Line::picture, &Line::setPicture)
        .property("renderQueue", &Line::renderQueue, &Line::setRenderQueue);
}
ORVEX_TYPE(Line, Widget);

Line::Line() {
    setSize({0, 0});
}

void Line::setPositions(std::vector<Vec3> positions) {
    points = std::move(positions);
    markChanged();
}

void Line::setPositionCount(int count) {
    // A negative count is taken as 0 and empties the line.
    points.resize(std::size_t(std::max(0, count)), Vec3(0));
    markChanged();
}

void Line::setPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount())
        return;
    // An unchanged position returns early, so setting the same point repeatedly does not mark the
    // widget changed.
    if (points[std::size_t(index)] == position)
        return;
    points[std::size_t(index)] = position;
    markChanged();
}

void Line::setUseWorldSpace(bool world) {
    worldSpace = world;
    markChanged();
}

void Line::setLineWidth(float width) {
    thickness = std::max(0.0f, width);
    markChanged();
}

void Line::setStartColor(Color color) {
    if (colors[0] == color)
        return;
    colors[0] = color;
    markChanged();
}

void Line::setEndColor(Color color) {
    if (colors[1] == color)
        return;
    colors[1] = color;
    markChanged();
}

void Line::setPicture(std::string name) {
    pictureName = std::move(name);
    // A new name earns a new warning; otherwise a missing picture is logged once, not at every
    // `fill`.
    warned = false;
    markChanged();
}

void Line::setRenderQueue(int renderQueue) {
    queue = renderQueue;
    markChanged();
}

void Line::fill(DrawContext& context) {
    if (points.size() < 2 || thickness <= 0)
        return;
    // The band is as wide as the node's scale makes `thickness`.
    const float half = thickness * glm::length(Vec3(context.toCanvas[0])) / 2;
    // All points are brought to canvas space first, so lengths and normals below are in the same
    // units as `half`. World points bypass the node's transform, though the band's width still
    // follows its scale.
    std::vector<Vec2> at;
    at.reserve(points.size());
    for (const Vec3& p : points)
        at.push_back(worldSpace ? Canvas::worldToCanvas(p) : Vec2(context.toCanvas * glm::vec4(p, 1)));

    float total = 0;
    for (std::size_t i = 1; i < at.size(); ++i)
        total += glm::length(at[i] - at[i - 1]);
    if (total < shortest)
        return;

    const Picture* shown = nullptr;
    if (!pictureName.empty()) {
        shown = pictures().find(pictureName);
        if (!shown && !warned) {
            warned = true;
            logError("No picture named {}", pictureName);
        }
    }
    const Vec2 uvMin = shown ? shown->uvMin : Vec2(0);
    const Vec2 uvMax = shown ? shown->uvMax : Vec2(1);
    // Builds a vertex from its distance along the line. At 30 of 120, t is 0.25: a quarter of the
    // way through the picture and the colour blend. `left` selects the edge across the band.
    const auto vertex = [&](Vec2 p, float along, bool left) {
        const float t = along / total;
        return Vertex{p, {uvMin.x + (uvMax.x - uvMin.x) * t, left ? uvMin.y : uvMax.y}, mix(colors[0], colors[1], t)};
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    float along = 0;
    std::optional<Vec2> lastNormal;
    for (std::size_t i = 1; i < at.size(); ++i) {
        const Vec2 a = at[i - 1], b = at[i];
        const float length = glm::length(b - a);
        // Skipping protects the division below from a zero length. `lastNormal` is kept, so the
        // next bevel joins the last band that was really drawn.
        if (length < shortest)
            continue;
        const Vec2 direction = (b - a) / length;
        // The direction turned a quarter circle and scaled to half the width: (1, 0) becomes (0,
        // `half`).
        const Vec2 normal = Vec2(-direction.y, direction.x) * half;
        const int base = int(vertices.size());
        if (lastNormal) {
            // A bevel fills the gap that two bands leave on the outside of a bend.
            vertices.push_back(vertex(a, along, true));
            vertices.push_back(vertex(a + *lastNormal, along, true));
            vertices.push_back(vertex(a + normal, along, true));
            vertices.push_back(vertex(a - *lastNormal, along, false));
            vertices.push_back(vertex(a - normal, along, false));
            // One triangle goes on each side of the shared point `a`, so the code need not work
            // out which side is the outside of the bend. Three distinct points give two quads and
            // one bevel: 13 vertices and 18 indices.
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 3, base + 4});
        }
        const int quad = int(vertices.size());
        vertices.push_back(vertex(a + normal, along, true));
        vertices.push_back(vertex(b + normal, along + length, true));
        vertices.push_back(vertex(b - normal, along + length, false));
        vertices.push_back(vertex(a - normal, along, false));
        // Two triangles share the diagonal from the left corner at `a` to the right corner at `b`.
        indices.insert(indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
        along += length;
        lastNormal = normal;
    }
    // Reached when every segment is too short although their sum is not, such as twenty segments
    // of 0.00006.
    if (indices.empty())
        return;
    // The key is copied, so the line's own queue does not alter the context's key.
    DrawKey key = context.key;
    if (queue != 0)
        key.renderQueue = queue;
    context.list.add(key, shown ? shown->texture : nullptr, vertices, indices, context.tint, context.clip);
}

} // namespace orvex
