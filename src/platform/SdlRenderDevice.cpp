/*
 * Draws triangle lists through an SDL renderer, with its textures kept in a table and known to
 * callers by number. A draw call looks up its texture, cuts the triangles to the visible box,
 * halves those with long edges and hands SDL a plain vertex list without indices. SDL's own clip
 * rectangle stays off, because the cutting has already done that work. The table and the scratch
 * vectors are shared between calls without a lock, which is why one thread must make them all.
 */
#include "platform/SdlRenderDevice.h"

#include "engine/base/Log.h"
#include "engine/draw/ClipTriangles.h"
#include "engine/draw/Image.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace orvex {

// Our vertices go to SDL as they are.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
// Equal size alone would not do: the cast in `draw` also needs position, colour and texture
// coordinates to begin at the same bytes.
static_assert(offsetof(DeviceVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DeviceVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

/// SDL's software renderer maps a texture wrongly across a triangle that spans much of a large output (a full
/// screen picture shows other parts of its atlas), so triangles longer than this, in pixels, are cut in halves
/// with the same mapping before they go to SDL.
constexpr float longestEdge = 256;

// Averages position and texture coordinates alike, so both halves keep the mapping of the whole.
// Colours round half up, 10 and 13 giving (10 + 13 + 1) / 2 = 12; the sum is made in int, so 255
// and 255 give 255 without wrapping.
DeviceVertex middle(const DeviceVertex& a, const DeviceVertex& b) {
    const auto mean = [](std::uint8_t x, std::uint8_t y) { return std::uint8_t((x + y + 1) / 2); };
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, mean(a.r, b.r),  mean(a.g, b.g),
            mean(a.b, b.b),  mean(a.a, b.a),  (a.u + b.u) / 2, (a.v + b.v) / 2};
}

// Left squared to spare a root, so it is compared with `longestEdge` squared, 65536.
float lengthSquared(const DeviceVertex& a, const DeviceVertex& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

/// Appends the triangle, halved across its longest edge until every edge is short enough.
void cut(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c, std::vector<DeviceVertex>& out,
         int depth = 0) {
    const float ab = lengthSquared(a, b), bc = lengthSquared(b, c), ca = lengthSquared(c, a);
    const float longest = std::max({ab, bc, ca});
    // A right triangle with legs of 1000 has a longest edge squared of 2,000,000, and here each
    // halving halves that: 1,000,000, 500,000, 250,000, 125,000, then 62,500, which passes at
    // depth 5 with 32 pieces. The depth limit ends the recursion whatever the coordinates are,
    // with at most 4096 pieces from one triangle.
    if (longest <= longestEdge * longestEdge || depth >= 12) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    // Comparing floats for equality is sound here, as `longest` is a copy of one of the three.
    // Each half takes the corners in their old order, so the winding does not change.
    if (longest == ab) {
        const DeviceVertex m = middle(a, b);
        cut(a, m, c, out, depth + 1);
        cut(m, b, c, out, depth + 1);
    } else if (longest == bc) {
        const DeviceVertex m = middle(b, c);
        cut(a, b, m, out, depth + 1);
        cut(a, m, c, out, depth + 1);
    } else {
        const DeviceVertex m = middle(c, a);
        cut(a, b, m, out, depth + 1);
        cut(m, b, c, out, depth + 1);
    }
}

} // namespace

struct SdlRenderDevice::Textures {
    std::unordered_map<TextureId, SDL_Texture*> byId;
    // The id given out last. Ids count up from 1 and are not reused after a texture is destroyed;
    // 0 stands for a failed creation and, in a draw call, for no texture.
    TextureId last = 0;
    // Room for the triangles of one call as they are cut, kept between calls.
    std::vector<DeviceVertex> clipped, pieces;
};

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : target(renderer), textures(std::make_unique<Textures>()) {}

SdlRenderDevice::~SdlRenderDevice() {
    expire(); // textures that outlive us must not call back
    // This has to happen while the renderer still lives, since SDL frees a renderer's textures
    // along with it.
    for (auto& [id, texture] : textures->byId)
        SDL_DestroyTexture(texture);
}

std::pair<int, int> SdlRenderDevice::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target, &width, &height);
    return {width, height};
}

TextureId SdlRenderDevice::createTexture(int width, int height) {
    // SDL refuses a texture with an empty side, so a request for 0x0 makes one of 1x1.
    SDL_Texture* texture = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             std::max(1, width), std::max(1, height));
    if (!texture) {
        logError("Cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const TextureId id = ++textures->last;
    textures->byId.emplace(id, texture);
    return id;
}

void SdlRenderDevice::updateTexture(TextureId texture, int x, int y, const Image& pixels) {
    const auto found = textures->byId.find(texture);
    // An unknown id or an empty image is passed over without a log line.
    if (found == textures->byId.end() || pixels.empty())
        return;
    const SDL_Rect rect{x, y, pixels.width, pixels.height};
    // The last argument is the length of a row in bytes, at four bytes a pixel: 400 for an image
    // 100 wide.
    if (SDL_UpdateTexture(found->second, &rect, pixels.pixels.data(), pixels.width * 4) != 0)
        logError("Cannot update a texture: {}", SDL_GetError());
}

void SdlRenderDevice::destroyTexture(TextureId texture) {
    if (const auto found = textures->byId.find(texture); found != textures->byId.end()) {
        SDL_DestroyTexture(found->second);
        textures->byId.erase(found);
    }
}

void SdlRenderDevice::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    SDL_RenderSetClipRect(target, nullptr);
    SDL_SetRenderDrawColor(target, r, g, b, a);
    SDL_RenderClear(target);
}

void SdlRenderDevice::draw(const DrawCall& call) {
    SDL_Texture* texture = nullptr;
    // Id 0 draws with the vertex colours alone, while an id that is not in the table drops the
    // whole call.
    if (call.texture) {
        const auto found = textures->byId.find(call.texture);
        if (found == textures->byId.end())
            return;
        texture = found->second;
    }
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise,
    // so both are set. A texture keeps the mode of its last call, hence the setting at each draw.
    const SDL_BlendMode blend = call.blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderDrawBlendMode(target, blend);
    // The triangles are cut to the clip and the output here, so that SDL gets none that reach past them.
    const auto [width, height] = outputSize();
    ClipBox box{0, 0, float(width), float(height)};
    // The clip can only shrink the box. On an output 800 wide, a clip at x 700 with width 200
    // gives left 700 and right min(800, 900) = 800; a clip at x 900 gives left 900 and right 800,
    // an empty box, and nothing is drawn.
    if (call.clip) {
        box.left = std::max(box.left, float(call.clip->x));
        box.top = std::max(box.top, float(call.clip->y));
        box.right = std::min(box.right, float(call.clip->x + call.clip->width));
        box.bottom = std::min(box.bottom, float(call.clip->y + call.clip->height));
    }
    if (box.right <= box.left || box.bottom <= box.top)
        return;
    SDL_RenderSetClipRect(target, nullptr);
    std::vector<DeviceVertex>& clipped = textures->clipped;
    clipped.clear();
    clipTriangles(call.vertices, call.indices, box, clipped);
    if (clipped.empty())
        return;
    std::span<const DeviceVertex> vertices = clipped;
    bool cutting = false;
    // The search stops at the first triangle with a long edge. From then on the whole list goes
    // through `cut`, which copies the short ones unchanged; when none is long, `clipped` goes to
    // SDL without another copy.
    for (std::size_t i = 0; i + 2 < vertices.size() && !cutting; i += 3)
        cutting =
            std::max({lengthSquared(vertices[i], vertices[i + 1]), lengthSquared(vertices[i + 1], vertices[i + 2]),
                      lengthSquared(vertices[i + 2], vertices[i])}) > longestEdge * longestEdge;
    if (cutting) {
        std::vector<DeviceVertex>& pieces = textures->pieces;
        pieces.clear();
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
            cut(vertices[i], vertices[i + 1], vertices[i + 2], pieces);
        vertices = pieces;
    }
    if (SDL_RenderGeometry(target, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()), int(vertices.size()),
                           nullptr, 0) != 0)
        logError("Cannot draw: {}", SDL_GetError());
}

void SdlRenderDevice::present() {
    SDL_RenderPresent(target);
}

Image SdlRenderDevice::readPixels() {
    const auto [width, height] = outputSize();
    Image image(width, height);
    SDL_RenderSetClipRect(target, nullptr);
    // Must come before `present`, after which SDL no longer vouches for what the back buffer
    // holds. On failure the image is still returned at the full output size.
    if (SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0)
        logError("Cannot read what was drawn: {}", SDL_GetError());
    return image;
}

} // namespace orvex
