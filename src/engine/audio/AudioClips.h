#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace orvex {

class AssetSource;

/// The sounds of the mounted bundles by name: "deal" is "sounds/deal.wav", read on first use and kept until
/// `forget`. Main thread only.
class AudioClips {
public:
    /// Null, logged once, when there is no such sound or it cannot be read.
    [[nodiscard]] std::shared_ptr<const AudioClip> find(std::string_view name);
    /// Reads from `files` instead of `assets()`; null goes back to them.
    void setSource(const AssetSource* files);
    /// Drops what was read, as after a new bundle is mounted.
    void forget() { loaded.clear(); }

private:
    const AssetSource* source = nullptr;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> loaded;
};

[[nodiscard]] AudioClips& audioClips();

} // namespace orvex
