#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Texture;

/// Keeps textures made at run time (downloaded pictures, pixel blocks copied out of a page) under a name each, so
/// that a screen asks for one again instead of making it twice. A texture of ours has no name of its own, so the
/// name comes with it.
class CacheTexture2D {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<Texture> texture;
    };

    /// Appends it; a name may come twice, and the first one added is the one found.
    void addTexture(std::string name, std::shared_ptr<Texture> texture);
    /// The first texture cached under `name`; none when there is no such entry.
    [[nodiscard]] std::shared_ptr<Texture> getTextureByName(std::string_view name) const;

    std::vector<Entry> _cacheTexture;
};

} // namespace orvex
