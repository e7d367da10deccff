/*
 * Imitates shader effects by rewriting triangles in the display list. applyMaterial looks up the
 * effect for the material's shader name and hands it the range of items to work on, with a
 * MaterialValues that resolves each property from the block, then the material, then a fallback.
 * Cropping cuts each triangle against half-planes and replaces the item's geometry, while the tint
 * and the glow add blended copies. The effect objects hold no state, so one instance of each
 * serves all materials.
 */
#include "engine/draw/MaterialEffect.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <set>

namespace orvex {

// The block may be null. A value set in it wins even when it is 0, since only a missing name falls
// through to the material.
float MaterialValues::getFloat(std::string_view name, float fallback) const {
    if (block)
        if (auto value = block->getFloat(name))
            return *value;
    return material.getFloat(name).value_or(fallback);
}

Color MaterialValues::getColor(std::string_view name, Color fallback) const {
    if (block)
        if (auto value = block->getColor(name))
            return *value;
    return material.getColor(name).value_or(fallback);
}

glm::vec4 MaterialValues::getVector(std::string_view name, glm::vec4 fallback) const {
    if (block)
        if (auto value = block->getVector(name))
            return *value;
    return material.getVector(name).value_or(fallback);
}

namespace {

/// Shader names already reported as having no effect.
struct UnknownShaders {
    std::set<std::string, std::less<>> names;
};

// Position, texture coordinates and colour move together, so the picture does not shift where a
// triangle is cut.
Vertex mix(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, a.color + (b.color - a.color) * t};
}

using Polygon = std::vector<Vertex>;
using Side = std::function<float(const Vertex&)>;

/// The part of a convex polygon where `side` is not negative.
Polygon clip(const Polygon& in, const Side& side) {
    Polygon out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % in.size()];
        const float da = side(a), db = side(b);
        if (da >= 0)
            out.push_back(a);
        // The signs differ here, so da - db is not 0. With da = 3 and db = -1 the cut lies at t =
        // 0.75. A corner exactly on the line may be added twice, which costs only a triangle
        // without area.
        if ((da >= 0) != (db >= 0))
            out.push_back(mix(a, b, da / (da - db)));
    }
    return out;
}

// Correct for convex polygons only: five corners become three triangles around the first. Indices
// count from the vertices already gathered, as many pieces share one pair of arrays. Fewer than
// three corners means that nothing was left after clipping.
void fan(const Polygon& polygon, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    if (polygon.size() < 3)
        return;
    const int base = int(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    for (int i = 1; i + 1 < int(polygon.size()); ++i)
        indices.insert(indices.end(), {base, base + i, base + i + 1});
}

class Cropped final : public MaterialEffect {
public:
    void apply(DisplayList& list, int first, int end, const MaterialValues& values) const override {
        const int kind = int(std::lround(values.getFloat("_TypeFill")));
        const float amount = values.getFloat("_FillAmount", 1);
        const glm::vec4 mid = values.getVector("_MidPoint");
        // A full amount leaves the geometry untouched.
        if (amount >= 1)
            return;
        for (int at = first; at < end; ++at) {
            const auto shown = list.item(at);
            if (shown.vertices.empty())
                continue;
            // Picture coordinates, 0 to 1 across the texture coordinates the widget used, y up.
            Vec2 low = shown.vertices[0].uv, high = low;
            for (const Vertex& v : shown.vertices) {
                low = glm::min(low, v.uv);
                high = glm::max(high, v.uv);
            }
            // Keeps the division below finite when all corners share a texture coordinate; each
            // then counts as picture point (0, 1).
            const Vec2 span = glm::max(high - low, Vec2(1e-6f));
            const auto picture = [=](const Vertex& v) {
                return Vec2((v.uv.x - low.x) / span.x, 1 - (v.uv.y - low.y) / span.y);
            };

            std::vector<Side> keeps;
            // A triangle is cut once for each piece, and a piece is the area where all its sides
            // are not negative. With an amount of 0 or less there are no pieces, so the items are
            // reshaped to nothing.
            std::vector<std::vector<Side>> pieces;
            if (amount > 0 && (kind == 0 || kind == 1)) {
                const int axis = kind == 0 ? 0 : 1;
                // The hidden part is shared out around the middle point: an amount of 0.5 with a
                // middle of 0.5 shows 0.25 to 0.75, and with a middle of 0 it shows 0 to 0.5.
                const float from = mid[axis] * (1 - amount), to = from + amount;
                pieces.push_back({[=](const Vertex& v) { return picture(v)[axis] - from; },
                                  [=](const Vertex& v) { return to - picture(v)[axis]; }});
            } else if (amount > 0) {
                // Clockwise from the top, in wedges of at most a quarter turn so that each is convex.
                const float total = amount * 2 * std::numbers::pi_v<float>;
                // An amount of 0.6 is 216 degrees: wedges of 0 to 90, 90 to 180 and 180 to 216,
                // after which the loop stops. Angles are taken in picture coordinates, so 0.125
                // points at the top right corner whatever the widget's proportions.
                for (int quarter = 0; quarter < 4; ++quarter) {
                    const float a0 = float(quarter) * std::numbers::pi_v<float> / 2;
                    const float a1 = std::min(float(quarter + 1) * std::numbers::pi_v<float> / 2, total);
                    if (a1 <= a0)
                        break;
                    const Vec2 d0{std::sin(a0), std::cos(a0)}, d1{std::sin(a1), std::cos(a1)};
                    pieces.push_back({[=](const Vertex& v) {
                                          const Vec2 p = picture(v) - 0.5f;
                                          // Not negative on the clockwise side of the wedge's
                                          // start. For the first wedge d0 is (0, 1), which leaves
                                          // p.x: the right half.
                                          return d0.y * p.x - d0.x * p.y;
                                      },
                                      [=](const Vertex& v) {
                                          const Vec2 p = picture(v) - 0.5f;
                                          // The opposite sign keeps what comes before the wedge's
                                          // end. With d1 at (1, 0) it leaves p.y: the upper half.
                                          return d1.x * p.y - d1.y * p.x;
                                      }});
                }
            }

            std::vector<Vertex> vertices;
            std::vector<int> indices;
            for (std::size_t i = 0; i + 2 < shown.indices.size(); i += 3) {
                const Polygon triangle = {shown.vertices[std::size_t(shown.indices[i])],
                                          shown.vertices[std::size_t(shown.indices[i + 1])],
                                          shown.vertices[std::size_t(shown.indices[i + 2])]};
                for (const auto& sides : pieces) {
                    // Starts again from the whole triangle, since one triangle may reach into
                    // several wedges.
                    Polygon piece = triangle;
                    for (const Side& side : sides)
                        piece = clip(piece, side);
                    fan(piece, vertices, indices);
                }
            }
            list.reshape(at, vertices, indices);
        }
    }
};

class Fill final : public MaterialEffect {
public:
    void apply(DisplayList& list, int first, int end, const MaterialValues& values) const override {
        const float phase = clamp01(values.getFloat("_FillPhase"));
        const Color fill = values.getColor("_FillColor");
        if (phase <= 0)
            return;
        // Runs from white, which changes nothing, to the fill colour. Half a phase of pure red
        // gives (1, 0.5, 0.5). Both ends have alpha 1, so the tint leaves the picture's opacity
        // alone.
        const Color towards = Color{1, 1, 1, 1} + (fill.withAlpha(1) - Color{1, 1, 1, 1}) * phase;
        for (int at = first; at < end; ++at) {
            const auto shown = list.item(at);
            std::vector<Vertex> base(shown.vertices.begin(), shown.vertices.end());
            std::vector<int> indices(shown.indices.begin(), shown.indices.end());
            std::vector<Vertex> overlay = base;
            for (Vertex& v : base)
                v.color = v.color * towards;
            for (Vertex& v : overlay)
                v.color = fill.withAlpha(v.color.a * phase);
            // What the copy needs is taken from the item before reshape and add change the list.
            const auto key = shown.key;
            Texture* texture = shown.texture;
            const auto clipping = shown.clip;
            list.reshape(at, base, indices);
            list.add(key, texture, overlay, indices, {}, clipping, BlendMode::Add);
        }
    }
};

class Glow final : public MaterialEffect {
public:
    void apply(DisplayList& list, int first, int end, const MaterialValues& values) const override {
        const Color glow = values.getColor("_GlowColor");
        const float size = values.getFloat("_GlowSize", 4);
        for (int at = first; at < end; ++at) {
            const auto shown = list.item(at);
            if (shown.vertices.empty())
                continue;
            Vec2 low = shown.vertices[0].position, high = low;
            for (const Vertex& v : shown.vertices) {
                low = glm::min(low, v.position);
                high = glm::max(high, v.position);
            }
            const Vec2 centre = (low + high) / 2.0f;
            const Vec2 extent = high - low;
            // A 20 unit wide item with size 4 is scaled by 28 / 20 = 1.4, which moves each edge
            // out by 4. A flat extent keeps the factor 1 to avoid dividing by zero. Every item
            // grows about its own centre, not the widget's.
            const Vec2 grow{extent.x > 0 ? (extent.x + 2 * size) / extent.x : 1,
                            extent.y > 0 ? (extent.y + 2 * size) / extent.y : 1};
            std::vector<Vertex> copy(shown.vertices.begin(), shown.vertices.end());
            for (Vertex& v : copy) {
                v.position = centre + (v.position - centre) * grow;
                v.color = glow.withAlpha(v.color.a * glow.a);
            }
            const std::vector<int> indices(shown.indices.begin(), shown.indices.end());
            const auto key = shown.key;
            Texture* texture = shown.texture;
            const auto clipping = shown.clip;
            list.add(key, texture, copy, indices, {}, clipping, BlendMode::Add);
        }
    }
};

} // namespace

// Names are matched exactly, case included. The effects are static, so the pointer stays valid and
// the caller does not own it.
const MaterialEffect* findEffect(std::string_view shader) {
    static const Cropped cropped;
    static const Fill fill;
    static const Glow glow;
    if (shader == "Custom/Cropped")
        return &cropped;
    if (shader == "Custom/Fill")
        return &fill;
    if (shader == "Custom/Glow")
        return &glow;
    return nullptr;
}

void applyMaterial(DisplayList& list, int first, int end, const Material& material, const MaterialProperties* block) {
    // An empty name means plain drawing, so it returns before the lookup and is not reported as
    // unknown.
    if (material.shader.empty() || first >= end)
        return;
    const MaterialEffect* effect = findEffect(material.shader);
    if (!effect) {
        // insert() reports true only for a new name, so two materials with the same unknown shader
        // log one message, naming the first.
        if (runLocal<UnknownShaders>().names.insert(material.shader).second)
            logError("No effect for the shader {} of the material {}", material.shader, material.name());
        return;
    }
    effect->apply(list, first, end, MaterialValues(material, block));
}

} // namespace orvex
