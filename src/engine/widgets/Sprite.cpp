/*
 * Builds a sprite's triangles in local units with texture coordinates, then maps them to the
 * canvas and adds them to the draw list. The picture is the sprite's own one when it holds one,
 * otherwise it is looked up by name at each use. Setters report a change through `markChanged`;
 * the public fill fields have no setter, so `fill` records what it drew with and `keepsItems`
 * compares that with the present state.
 */
#include "engine/widgets/Sprite.h"

#include "engine/base/Log.h"
#include "engine/types/Type.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace orvex {

template <>
struct EnumNames<SpriteKind> {
    static constexpr std::pair<SpriteKind, std::string_view> entries[] = {
        {SpriteKind::Simple, "simple"}, {SpriteKind::Sliced, "sliced"}, {SpriteKind::Filled, "filled"}};
    static constexpr std::span<const std::pair<SpriteKind, std::string_view>> list{entries};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, std::string_view> entries[] = {
        {FillMethod::Horizontal, "horizontal"}, {FillMethod::Vertical, "vertical"}, {FillMethod::Radial360, "radial"}};
    static constexpr std::span<const std::pair<FillMethod, std::string_view>> list{entries};
};
template <>
struct EnumNames<Flip> {
    static constexpr std::pair<Flip, std::string_view> entries[] = {{Flip::Nothing, "none"},
                                                                    {Flip::Horizontally, "horizontal"},
                                                                    {Flip::Vertically, "vertical"},
                                                                    {Flip::Both, "both"}};
    static constexpr std::span<const std::pair<Flip, std::string_view>> list{entries};
};

void Sprite::describe(Type<Sprite>& type) {
    type.property("picture", &Sprite::pictureName, &Sprite::setPicture)
        .property("kind", &Sprite::kind, &Sprite::setKind)
        .property("fillAmount", &Sprite::fillAmount, &Sprite::setFillAmount)
        .property("flip", &Sprite::flip, &Sprite::setFlip)
        .field("fillMethod", &Sprite::fillMethod)
        .field("invertFill", &Sprite::invertFill)
        .action("makePixelPerfect", &Sprite::makePixelPerfect);
}
ORVEX_TYPE(Sprite, Widget);

void Sprite::setPicture(std::string picture) {
    // The same name is no change only while no picture of its own hides it; otherwise the call has
    // to go on and drop that picture.
    if (picture == name && !own)
        return;
    name = std::move(picture);
    own.reset();
    // A new name gets its own single log line if it is not found.
    warned = false;
    markChanged();
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    // Null lets go of the sprite's own picture, so the named one shows again.
    if (!texture) {
        setSharedPicture(std::shared_ptr<const Picture>());
        return;
    }
    // The picture refers to its texture by a raw pointer, so the two are kept in one shared block.
    struct Shown {
        std::shared_ptr<Texture> texture;
        Picture picture;
    };
    const Vec2 pixels{float(texture->width()), float(texture->height())};
    // Taken before the move below leaves `texture` empty.
    Texture* drawn = texture.get();
    auto shown = std::make_shared<Shown>(Shown{std::move(texture), Picture{drawn, {0, 0}, {1, 1}, pixels, {}, 1}});
    // The pointer leads to the picture but shares ownership of the whole block, so the texture
    // lives as long as anyone holds the picture.
    setSharedPicture(std::shared_ptr<const Picture>(shown, &shown->picture));
}

void Sprite::setSharedPicture(std::shared_ptr<const Picture> picture) {
    own = std::move(picture);
    markChanged();
}

const Picture* Sprite::picture() const {
    if (own)
        return own.get();
    if (name.empty())
        return nullptr;
    // A miss is not remembered, so a picture that is added later under this name is found by the
    // next call.
    const Picture* found = pictures().find(name);
    if (!found && !warned) {
        warned = true;
        logError("No picture named {}", name);
    }
    return found;
}

void Sprite::makePixelPerfect() {
    if (const Picture* shown = picture())
        setSize(shown->size());
}

void Sprite::setKind(SpriteKind kind) {
    spriteKind = kind;
    markChanged();
}

void Sprite::setFillAmount(float amount) {
    amount = clamp01(amount);
    // Compared after clamping, so going from 1 to 1.5 causes no new draw.
    if (amount == fill_)
        return;
    fill_ = amount;
    markChanged();
}

void Sprite::setFlip(Flip flip) {
    flipped = flip;
    markChanged();
}

namespace {

/// Geometry in local units with texture coordinates, before the transform.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    // Adds four corners in the order bottom-left, top-left, top-right, bottom-right, and two
    // triangles over them. Indices count from the vertices already there, so the second quad of a
    // mesh uses 4 to 7.
    void quad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1) {
        // p0 bottom-left, p1 top-right; uv0 goes with the top-left corner.
        const int base = int(vertices.size());
        vertices.push_back({{p0.x, p0.y}, {uv0.x, uv1.y}});
        vertices.push_back({{p0.x, p1.y}, {uv0.x, uv0.y}});
        vertices.push_back({{p1.x, p1.y}, {uv1.x, uv0.y}});
        vertices.push_back({{p1.x, p0.y}, {uv1.x, uv1.y}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
};

} // namespace

// True when another `fill` would use the same picture and the same fill fields as the last one.
// Changes of size, kind, amount or flip are not looked at here, since their setters call
// `markChanged`.
bool Sprite::keepsItems() const {
    // A picture can be found once its bundle is mounted; the fill's two fields may be set directly.
    return picture() == filled.picture && fillMethod == filled.method && invertFill == filled.inverted;
}

void Sprite::fill(DrawContext& context) {
    const Picture* shown = picture();
    // Recorded before the return for an empty rectangle, so that `keepsItems` has this pass to
    // compare with even when nothing is drawn.
    filled = {shown, fillMethod, invertFill};
    const Rect r = localRect();
    // `uvAt` divides by the size, so it must not be reached with an empty rectangle.
    if (r.empty())
        return;
    Vec2 uvTopLeft = shown ? shown->uvMin : Vec2(0);
    Vec2 uvBottomRight = shown ? shown->uvMax : Vec2(1);
    // Flipping swaps texture coordinates only, so a partial fill still grows from the same side of
    // the rectangle.
    if (flipped == Flip::Horizontally || flipped == Flip::Both)
        std::swap(uvTopLeft.x, uvBottomRight.x);
    if (flipped == Flip::Vertically || flipped == Flip::Both)
        std::swap(uvTopLeft.y, uvBottomRight.y);
    // Texture coordinates of a local point, for the whole rectangle: y up in the rectangle, down in the texture.
    const auto uvAt = [&](Vec2 p) {
        // With v from 0 at the top to 1 at the bottom, a point a quarter of the way up gives 1 +
        // (0 - 1) * 0.25 = 0.75.
        const Vec2 t = (p - r.min) / r.size();
        return Vec2(uvTopLeft.x + (uvBottomRight.x - uvTopLeft.x) * t.x,
                    uvBottomRight.y + (uvTopLeft.y - uvBottomRight.y) * t.y);
    };

    // `end` takes only the last, partial triangle of a radial fill.
    Mesh mesh, end;
    // A sliced sprite without a picture or without a border falls through to the plain quad at the
    // end.
    if (spriteKind == SpriteKind::Sliced && shown && shown->border != glm::vec4(0)) {
        // Border sizes in local units, shrunk when the rectangle is smaller than both borders.
        Vec2 lowBorder = Vec2(shown->border.x, shown->border.y) / shown->pixelsPerUnit;
        Vec2 highBorder = Vec2(shown->border.z, shown->border.w) / shown->pixelsPerUnit;
        const Vec2 total = lowBorder + highBorder;
        // Borders of 20 and 20 in a width of 30 give 30 / 40 = 0.75, so each becomes 15 and the
        // middle column vanishes. The factor stops at 1, so borders never grow, and the small
        // floor avoids dividing by zero on an axis without borders.
        const Vec2 squeeze = glm::min(Vec2(1), r.size() / glm::max(total, Vec2(1e-4f)));
        lowBorder *= squeeze;
        highBorder *= squeeze;
        const float xs[4] = {r.min.x, r.min.x + lowBorder.x, r.max.x - highBorder.x, r.max.x};
        const float ys[4] = {r.min.y, r.min.y + lowBorder.y, r.max.y - highBorder.y, r.max.y};
        const Vec2 uvSize = uvBottomRight - uvTopLeft;
        // Texture cuts come from the unsqueezed border, so a squeezed border is scaled down, not
        // cropped. A border of 16 in a picture 64 pixels wide, with u from 0 to 1, puts the first
        // cut at 0.25.
        const float us[4] = {uvTopLeft.x, uvTopLeft.x + uvSize.x * shown->border.x / shown->pixels.x,
                             uvBottomRight.x - uvSize.x * shown->border.z / shown->pixels.x, uvBottomRight.x};
        // v runs from the bottom row of the picture up.
        const float vs[4] = {uvBottomRight.y, uvBottomRight.y - uvSize.y * shown->border.y / shown->pixels.y,
                             uvTopLeft.y + uvSize.y * shown->border.w / shown->pixels.y, uvTopLeft.y};
        // Rows run from the bottom up. Cells without width or height, such as a middle that the
        // borders have used up, are left out.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                if (xs[x + 1] > xs[x] && ys[y + 1] > ys[y])
                    mesh.quad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y + 1]}, {us[x + 1], vs[y]});
    } else if (spriteKind == SpriteKind::Filled && fillMethod != FillMethod::Radial360) {
        // The rectangle is cut, not shrunk: at 0.3 a width of 100 keeps its left 30, or its right
        // 30 when inverted. Texture coordinates are taken at the cut, so the picture is cropped
        // and does not squash.
        Vec2 from = r.min, to = r.max;
        if (fillMethod == FillMethod::Horizontal) {
            const float cut = r.size().x * fill_;
            (invertFill ? from.x : to.x) = invertFill ? r.max.x - cut : r.min.x + cut;
        } else {
            const float cut = r.size().y * fill_;
            (invertFill ? from.y : to.y) = invertFill ? r.max.y - cut : r.min.y + cut;
        }
        if (to.x > from.x && to.y > from.y) {
            // `a` belongs to the bottom-left and `b` to the top-right, while `quad` wants top-left
            // and bottom-right, hence the crossed v values.
            const Vec2 a = uvAt(from), b = uvAt(to);
            mesh.quad(from, to, {a.x, b.y}, {b.x, a.y});
        }
    } else if (spriteKind == SpriteKind::Filled) {
        // A fan from the centre, swept from the top, clockwise unless inverted, with its spokes at whole
        // sixty-fourths of a turn and the last at the amount. While the amount runs down only that last triangle
        // moves, and it is an item of its own, so that a frame draws again the little that it covers.
        const float amount = std::clamp(fill_, 0.0f, 1.0f);
        // An amount of 0.3 is 19.2 sixty-fourths: 19 whole triangles go into `mesh`, and the
        // remaining 0.2 goes into `end`.
        const int whole = std::min(64, int(std::floor(amount * 64)));
        const Vec2 centre = r.centre();
        const Vec2 half = r.size() / 2.0f;
        const auto spoke = [&](float turns) {
            const float angle = turns * 2 * std::numbers::pi_v<float>;
            // No turn points up at (0, 1); a quarter turn points right at (1, 0), or left when
            // inverted.
            const Vec2 dir{invertFill ? -std::sin(angle) : std::sin(angle), std::cos(angle)};
            // Out to the rectangle's edge along the direction.
            const float reach = 1 / std::max(std::abs(dir.x), std::abs(dir.y));
            const Vec2 p = centre + dir * reach * half;
            return Vertex{p, uvAt(p)};
        };
        if (whole > 0) {
            mesh.vertices.push_back({centre, uvAt(centre)});
            // The centre is vertex 0 and spoke i is vertex i + 1. The first spoke only opens the
            // fan; each later one closes a triangle with the spoke before it.
            for (int i = 0; i <= whole; ++i) {
                mesh.vertices.push_back(spoke(float(i) / 64));
                if (i > 0)
                    mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
            }
        }
        // A remainder too thin to matter adds no item, and a full circle has none.
        if (const float rest = amount * 64 - float(whole); rest > 1e-4f && whole < 64) {
            end.vertices = {{centre, uvAt(centre)}, spoke(float(whole) / 64), spoke(amount)};
            end.indices = {0, 1, 2};
        }
    } else {
        mesh.quad(r.min, r.max, uvTopLeft, uvBottomRight);
    }
    // An empty part adds no item, so a fill amount of 0 draws nothing.
    for (Mesh* part : {&mesh, &end}) {
        if (part->indices.empty())
            continue;
        for (Vertex& v : part->vertices) {
            v.position = Vec2(context.toCanvas * glm::vec4(v.position, 0, 1));
            v.color = {};
        }
        context.list.add(context.key, shown ? shown->texture : nullptr, part->vertices, part->indices, context.tint,
                         context.clip);
    }
}

} // namespace orvex
