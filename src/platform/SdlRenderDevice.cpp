#include "platform/SdlRenderDevice.h"

#include "engine/base/Log.h"
#include "engine/draw/Image.h"

#include <SDL2/SDL.h>

#include <cstddef>
#include <unordered_map>

namespace orvex {

// Our vertices go to SDL as they are.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DeviceVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DeviceVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

struct SdlRenderDevice::Textures {
    std::unordered_map<TextureId, SDL_Texture*> byId;
    TextureId last = 0;
};

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : target(renderer), textures(std::make_unique<Textures>()) {}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::headless(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logError("Cannot make a picture of {}x{} to draw on: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        logError("Cannot make the software renderer: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto device = std::make_unique<SdlRenderDevice>(renderer);
    device->surface = surface;
    device->ownsRenderer = true;
    return device;
}

SdlRenderDevice::~SdlRenderDevice() {
    expire(); // textures that outlive us must not call back
    for (auto& [id, texture] : textures->byId)
        SDL_DestroyTexture(texture);
    if (ownsRenderer)
        SDL_DestroyRenderer(target);
    if (surface)
        SDL_FreeSurface(surface);
}

std::pair<int, int> SdlRenderDevice::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target, &width, &height);
    return {width, height};
}

TextureId SdlRenderDevice::createTexture(int width, int height) {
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
    if (found == textures->byId.end() || pixels.empty())
        return;
    const SDL_Rect rect{x, y, pixels.width, pixels.height};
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
    if (call.texture) {
        const auto found = textures->byId.find(call.texture);
        if (found == textures->byId.end())
            return;
        texture = found->second;
    }
    const SDL_BlendMode blend = call.blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderDrawBlendMode(target, blend);
    if (call.clip) {
        const SDL_Rect clip{call.clip->x, call.clip->y, call.clip->width, call.clip->height};
        SDL_RenderSetClipRect(target, &clip);
    } else {
        SDL_RenderSetClipRect(target, nullptr);
    }
    if (SDL_RenderGeometry(target, texture, reinterpret_cast<const SDL_Vertex*>(call.vertices.data()),
                           int(call.vertices.size()), call.indices.data(), int(call.indices.size())) != 0)
        logError("Cannot draw: {}", SDL_GetError());
}

void SdlRenderDevice::present() {
    if (surface)
        SDL_RenderFlush(target);
    else
        SDL_RenderPresent(target);
}

Image SdlRenderDevice::readPixels() {
    const auto [width, height] = outputSize();
    Image image(width, height);
    SDL_RenderSetClipRect(target, nullptr);
    if (SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0)
        logError("Cannot read what was drawn: {}", SDL_GetError());
    return image;
}

} // namespace orvex
