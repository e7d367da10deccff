#include "engine/draw/SoftwareDevice.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

namespace orvex {
namespace {

/// x * y / 255, rounded, for bytes.
inline std::uint32_t scale(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// A pixel's bytes read as a word put red lowest.
static_assert(std::endian::native == std::endian::little);

/// The bytes 0 and 2 of a word, each the low byte of a 16-bit lane.
constexpr std::uint32_t lanes = 0x00ff00ffu;

/// `scale` for both lanes of a word at once; each lane holds at most 255.
inline std::uint32_t scaleLanes(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = x * y + 0x00800080u;
    return (t + (t >> 8 & lanes)) >> 8 & lanes;
}

/// The pixels that a call may touch: its clip within the output.
struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom excluded

    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
};

/// Puts one texel, already tinted, over a pixel of the output as the blend mode says.
template <BlendMode Mode>
inline void blend(std::uint8_t* to, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    if (a == 0)
        return;
    if constexpr (Mode == BlendMode::Add) {
        to[0] = std::uint8_t(std::min<std::uint32_t>(255, to[0] + scale(r, a)));
        to[1] = std::uint8_t(std::min<std::uint32_t>(255, to[1] + scale(g, a)));
        to[2] = std::uint8_t(std::min<std::uint32_t>(255, to[2] + scale(b, a)));
    } else if (a == 255) {
        const std::uint32_t pixel = r | g << 8 | b << 16 | 0xff000000u;
        std::memcpy(to, &pixel, 4);
    } else {
        // The four channels as two pairs in 16-bit lanes of a word, each pair scaled by one multiply; the lanes
        // round as `scale` does and hold a sum past 255 without touching their neighbour, so every byte comes out
        // as the channel-by-channel sum, cut to a byte, would.
        const std::uint32_t rest = 255 - a;
        std::uint32_t pixel;
        std::memcpy(&pixel, to, 4);
        const std::uint32_t redBlue = scaleLanes(r | b << 16, a) + scaleLanes(pixel & lanes, rest);
        const std::uint32_t greenAlpha = (scaleLanes(g, a) | a << 16) + scaleLanes(pixel >> 8 & lanes, rest);
        pixel = (redBlue & lanes) | (greenAlpha & lanes) << 8;
        std::memcpy(to, &pixel, 4);
    }
}

/// A texel tinted by a colour; no texture reads as white.
struct Tint {
    std::uint32_t r, g, b, a;
    [[nodiscard]] bool white() const { return (r & g & b & a) == 255; }
};

template <BlendMode Mode>
inline void put(std::uint8_t* to, const std::uint8_t* texel, const Tint& tint) {
    if (!texel)
        blend<Mode>(to, tint.r, tint.g, tint.b, tint.a);
    else if (texel[3] == 0)
        return; // most of a glyph's quad: nothing to tint, nothing put
    else if (tint.white())
        blend<Mode>(to, texel[0], texel[1], texel[2], texel[3]);
    else
        blend<Mode>(to, scale(texel[0], tint.r), scale(texel[1], tint.g), scale(texel[2], tint.b),
                    scale(texel[3], tint.a));
}

/// The column (or row) of the texel under a pixel centre, from a texture coordinate.
inline int texelOf(float coordinate, int size) {
    return std::clamp(int(std::floor(coordinate * float(size))), 0, size - 1);
}

/// The first pixel whose centre lies at or past `edge`.
inline int firstCentreFrom(float edge) {
    // Far outside any output, and never a number that does not convert.
    const float kept = std::isnan(edge) ? 0.0f : std::clamp(edge, -1e7f, 1e7f);
    return int(std::ceil(kept - 0.5f));
}

/// Two triangles that make an upright rectangle of one colour, whose texture runs along its sides.
struct Quad {
    float left, top, right, bottom;
    float uLeft, uRight, vTop, vBottom;
    Tint tint;
};

std::optional<Quad> quadOf(std::span<const DeviceVertex> vertices, std::span<const int> six) {
    std::array<int, 4> corners{};
    int count = 0;
    for (const int index : six) {
        if (std::find(corners.begin(), corners.begin() + count, index) != corners.begin() + count)
            continue;
        if (count == 4)
            return std::nullopt;
        corners[std::size_t(count++)] = index;
    }
    if (count != 4)
        return std::nullopt;
    // The corners that both triangles use must be opposite: they differ in x and in y.
    std::array<int, 2> shared{};
    int both = 0;
    for (int k = 0; k < 3; ++k)
        if (std::find(six.begin() + 3, six.end(), six[std::size_t(k)]) != six.end()) {
            if (both == 2)
                return std::nullopt;
            shared[std::size_t(both++)] = six[std::size_t(k)];
        }
    if (both != 2)
        return std::nullopt;
    const DeviceVertex& s0 = vertices[std::size_t(shared[0])];
    const DeviceVertex& s1 = vertices[std::size_t(shared[1])];
    if (s0.x == s1.x || s0.y == s1.y)
        return std::nullopt;

    const DeviceVertex& first = vertices[std::size_t(corners[0])];
    Quad quad{std::min(s0.x, s1.x),
              std::min(s0.y, s1.y),
              std::max(s0.x, s1.x),
              std::max(s0.y, s1.y),
              0,
              0,
              0,
              0,
              Tint{first.r, first.g, first.b, first.a}};
    bool seen[2][2] = {};
    for (const int index : corners) {
        const DeviceVertex& v = vertices[std::size_t(index)];
        if (v.r != first.r || v.g != first.g || v.b != first.b || v.a != first.a)
            return std::nullopt;
        const bool right = v.x == quad.right, bottom = v.y == quad.bottom;
        if ((!right && v.x != quad.left) || (!bottom && v.y != quad.top) || seen[right][bottom])
            return std::nullopt;
        seen[right][bottom] = true;
        float& u = right ? quad.uRight : quad.uLeft;
        float& w = bottom ? quad.vBottom : quad.vTop;
        u = v.u;
        w = v.v;
    }
    // The texture must not turn: u follows x alone and v follows y alone.
    for (const int index : corners) {
        const DeviceVertex& v = vertices[std::size_t(index)];
        if (v.u != (v.x == quad.right ? quad.uRight : quad.uLeft) ||
            v.v != (v.y == quad.bottom ? quad.vBottom : quad.vTop))
            return std::nullopt;
    }
    return quad;
}

template <BlendMode Mode>
void fillQuad(Image& output, const Bounds& bounds, const Quad& quad, const Image* texture) {
    const int x0 = std::max(bounds.left, firstCentreFrom(quad.left));
    const int x1 = std::min(bounds.right, firstCentreFrom(quad.right));
    const int y0 = std::max(bounds.top, firstCentreFrom(quad.top));
    const int y1 = std::min(bounds.bottom, firstCentreFrom(quad.bottom));
    if (x1 <= x0 || y1 <= y0)
        return;
    const float uStep = (quad.uRight - quad.uLeft) / (quad.right - quad.left);
    const float vStep = (quad.vBottom - quad.vTop) / (quad.bottom - quad.top);
    // The texel column of each pixel of a row, worked out once for all rows, in a buffer kept between quads, since
    // a frame draws hundreds of glyphs and each would otherwise allocate its own.
    thread_local std::vector<int> columnBuffer;
    std::span<int> columns;
    if (texture) {
        if (columnBuffer.size() < std::size_t(x1 - x0))
            columnBuffer.resize(std::size_t(x1 - x0));
        columns = std::span(columnBuffer).first(std::size_t(x1 - x0));
        for (int x = x0; x < x1; ++x)
            columns[std::size_t(x - x0)] =
                texelOf(quad.uLeft + (float(x) + 0.5f - quad.left) * uStep, texture->width) * 4;
    }
    // The choice between plain colour, texels as they are and tinted texels is made once a quad, not a pixel.
    const Tint tint = quad.tint;
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* to = output.at(x0, y);
        if (!texture) {
            for (int x = x0; x < x1; ++x, to += 4)
                blend<Mode>(to, tint.r, tint.g, tint.b, tint.a);
            continue;
        }
        const int row = texelOf(quad.vTop + (float(y) + 0.5f - quad.top) * vStep, texture->height);
        const std::uint8_t* texels = texture->at(0, row);
        if (tint.white()) {
            for (const int column : columns) {
                const std::uint8_t* texel = texels + column;
                blend<Mode>(to, texel[0], texel[1], texel[2], texel[3]);
                to += 4;
            }
        } else {
            for (const int column : columns) {
                put<Mode>(to, texels + column, tint);
                to += 4;
            }
        }
    }
}

template <BlendMode Mode>
void fillTriangle(Image& output, const Bounds& bounds, DeviceVertex a, DeviceVertex b, DeviceVertex c,
                  const Image* texture) {
    const auto edge = [](const DeviceVertex& from, const DeviceVertex& to, float x, float y) {
        return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
    };
    float area = edge(a, b, c.x, c.y);
    if (area == 0 || !std::isfinite(area))
        return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    // Top-left rule, for y down and clockwise-on-screen order: a pixel centre on an edge belongs to the triangle
    // when the edge is a top edge or a left edge, so that two triangles that share an edge fill it once.
    const auto owns = [](const DeviceVertex& from, const DeviceVertex& to) {
        const float dy = to.y - from.y;
        return dy < 0 || (dy == 0 && to.x > from.x);
    };
    const bool ownsBC = owns(b, c), ownsCA = owns(c, a), ownsAB = owns(a, b);
    // A triangle of one colour (a ring's, a panel's) has that colour at every pixel: nothing to mix.
    const bool oneColour =
        a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b && a.a == b.a && a.a == c.a;
    const int x0 = std::max(bounds.left, firstCentreFrom(std::min({a.x, b.x, c.x})));
    const int x1 = std::min(bounds.right, firstCentreFrom(std::max({a.x, b.x, c.x})) + 1);
    const int y0 = std::max(bounds.top, firstCentreFrom(std::min({a.y, b.y, c.y})));
    const int y1 = std::min(bounds.bottom, firstCentreFrom(std::max({a.y, b.y, c.y})) + 1);
    // Each row visits only the pixels near the span that the three edges leave, found from the edges' lines and
    // widened by a pixel each side; the exact test below still decides every pixel.
    const auto span = [&](float py, int& from, int& to) {
        float low = float(x0), high = float(x1);
        for (const auto& [p, q] : {std::pair{&b, &c}, std::pair{&c, &a}, std::pair{&a, &b}}) {
            const float dy = q->y - p->y;
            const float rest = (q->x - p->x) * (py - p->y); // the edge function is rest - dy * (px - p->x)
            if (dy > 0)
                high = std::min(high, p->x + rest / dy);
            else if (dy < 0)
                low = std::max(low, p->x + rest / dy);
            else if (rest < 0)
                return false;
        }
        if (!(low <= high))
            return false;
        from = std::max(x0, int(std::floor(low - 0.5f)) - 1);
        to = std::min(x1, int(std::ceil(high - 0.5f)) + 2);
        return from < to;
    };
    for (int y = y0; y < y1; ++y) {
        const float py = float(y) + 0.5f;
        int from = x0, to = x1;
        if (!span(py, from, to))
            continue;
        for (int x = from; x < to; ++x) {
            const float px = float(x) + 0.5f;
            const float wa = edge(b, c, px, py), wb = edge(c, a, px, py), wc = edge(a, b, px, py);
            if (wa < 0 || wb < 0 || wc < 0 || (wa == 0 && !ownsBC) || (wb == 0 && !ownsCA) || (wc == 0 && !ownsAB))
                continue;
            const float la = wa / area, lb = wb / area, lc = wc / area;
            const auto mix = [&](std::uint8_t p, std::uint8_t q, std::uint8_t r) {
                return std::uint32_t(std::clamp(std::lround(la * p + lb * q + lc * r), 0L, 255L));
            };
            const Tint tint =
                oneColour ? Tint{a.r, a.g, a.b, a.a}
                          : Tint{mix(a.r, b.r, c.r), mix(a.g, b.g, c.g), mix(a.b, b.b, c.b), mix(a.a, b.a, c.a)};
            const std::uint8_t* texel = nullptr;
            if (texture)
                texel = texture->at(texelOf(la * a.u + lb * b.u + lc * c.u, texture->width),
                                    texelOf(la * a.v + lb * b.v + lc * c.v, texture->height));
            put<Mode>(output.at(x, y), texel, tint);
        }
    }
}

template <BlendMode Mode>
void drawCall(Image& output, const Bounds& bounds, const DrawCall& call, const Image* texture) {
    const auto& vertices = call.vertices;
    const auto& indices = call.indices;
    const auto valid = [&](std::size_t from, std::size_t count) {
        for (std::size_t k = from; k < from + count; ++k)
            if (indices[k] < 0 || std::size_t(indices[k]) >= vertices.size())
                return false;
        return true;
    };
    // Triangles wholly outside the bounds are passed over before anything else is worked out for them: a frame
    // that draws a small area goes through every call that reaches it.
    const auto outside = [&](std::size_t from, std::size_t count) {
        float left = std::numeric_limits<float>::max(), top = left;
        float right = std::numeric_limits<float>::lowest(), bottom = right;
        for (std::size_t i = from; i < from + count; ++i) {
            const DeviceVertex& v = vertices[std::size_t(indices[i])];
            left = std::min(left, v.x);
            right = std::max(right, v.x);
            top = std::min(top, v.y);
            bottom = std::max(bottom, v.y);
        }
        return right <= float(bounds.left) || left >= float(bounds.right) || bottom <= float(bounds.top) ||
               top >= float(bounds.bottom);
    };
    std::size_t k = 0;
    while (k + 3 <= indices.size()) {
        if (k + 6 <= indices.size() && valid(k, 6) && outside(k, 6)) {
            k += 6;
            continue;
        }
        if (k + 6 <= indices.size() && valid(k, 6))
            if (const auto quad = quadOf(vertices, indices.subspan(k, 6))) {
                fillQuad<Mode>(output, bounds, *quad, texture);
                k += 6;
                continue;
            }
        if (valid(k, 3))
            fillTriangle<Mode>(output, bounds, vertices[std::size_t(indices[k])], vertices[std::size_t(indices[k + 1])],
                               vertices[std::size_t(indices[k + 2])], texture);
        k += 3;
    }
}

} // namespace

TextureId SoftwareDevice::createTexture(int width, int height) {
    return width > 0 && height > 0 ? adoptTexture(Image(width, height)) : 0;
}

TextureId SoftwareDevice::adoptTexture(Image pixels) {
    if (pixels.empty())
        return 0;
    textures.emplace(++last, Held{std::move(pixels)});
    return last;
}

TextureId SoftwareDevice::shareTexture(const Image& pixels) {
    if (pixels.empty())
        return 0;
    textures.emplace(++last, Held{{}, &pixels});
    return last;
}

void SoftwareDevice::updateTexture(TextureId texture, int x, int y, const Image& pixels) {
    if (const auto found = textures.find(texture); found != textures.end() && !found->second.shared)
        found->second.own.paste(pixels, x, y);
}

void SoftwareDevice::refreshTexture(TextureId texture, const Image& pixels, const PixelRect& block) {
    // A shared texture is drawn from the pixels themselves.
    if (const auto found = textures.find(texture); found != textures.end() && !found->second.shared)
        RenderDevice::refreshTexture(texture, pixels, block);
}

void SoftwareDevice::destroyTexture(TextureId texture) {
    textures.erase(texture);
}

void SoftwareDevice::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (output.pixels.size() < 4)
        return;
    const std::array<std::uint8_t, 4> pixel{r, g, b, a};
    std::memcpy(output.pixels.data(), pixel.data(), 4);
    // Each copy doubles the pixels set, from those set already.
    for (std::size_t done = 4, total = output.pixels.size() / 4 * 4; done < total;) {
        const std::size_t step = std::min(done, total - done);
        std::memcpy(output.pixels.data() + done, output.pixels.data(), step);
        done += step;
    }
}

void SoftwareDevice::resize(int width, int height) {
    if (width != output.width || height != output.height)
        output = Image(std::max(0, width), std::max(0, height));
}

void SoftwareDevice::clearArea(const PixelRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const int left = std::max(0, area.x), top = std::max(0, area.y);
    const int right = std::min(output.width, area.x + area.width);
    const int bottom = std::min(output.height, area.y + area.height);
    if (right <= left || bottom <= top)
        return;
    const std::array<std::uint8_t, 4> pixel{r, g, b, a};
    std::uint8_t* first = output.at(left, top);
    for (int x = left; x < right; ++x)
        std::memcpy(first + std::size_t(x - left) * 4, pixel.data(), 4);
    const std::size_t row = std::size_t(right - left) * 4;
    for (int y = top + 1; y < bottom; ++y)
        std::memcpy(output.at(left, y), first, row);
}

void SoftwareDevice::draw(const DrawCall& call) {
    const Image* texture = nullptr;
    if (call.texture) {
        const auto found = textures.find(call.texture);
        if (found == textures.end())
            return;
        texture = &found->second.pixels();
    }
    Bounds bounds{0, 0, output.width, output.height};
    if (call.clip) {
        bounds.left = std::max(bounds.left, call.clip->x);
        bounds.top = std::max(bounds.top, call.clip->y);
        bounds.right = std::min(bounds.right, call.clip->x + call.clip->width);
        bounds.bottom = std::min(bounds.bottom, call.clip->y + call.clip->height);
    }
    if (bounds.empty())
        return;
    if (call.blend == BlendMode::Add)
        drawCall<BlendMode::Add>(output, bounds, call, texture);
    else
        drawCall<BlendMode::Alpha>(output, bounds, call, texture);
}

} // namespace orvex
