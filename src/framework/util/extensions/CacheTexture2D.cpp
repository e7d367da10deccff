/*
 * Stores textures in a plain vector searched from the front, so a lookup slows as entries pile up;
 * each entry shares ownership and keeps its texture alive.
 */
#include "framework/util/extensions/CacheTexture2D.h"

#include <algorithm>

namespace orvex {

void CacheTexture2D::addTexture(std::string name, std::shared_ptr<Texture> texture) {
    _cacheTexture.push_back({std::move(name), std::move(texture)});
}

std::shared_ptr<Texture> CacheTexture2D::getTextureByName(std::string_view name) const {
    const auto found = std::ranges::find(_cacheTexture, name, &Entry::name);
    return found == _cacheTexture.end() ? nullptr : found->texture;
}

} // namespace orvex
