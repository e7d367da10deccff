/*
 * Finds clips by name, decoding each on its first request and keeping the result, misses included.
 * Clips are shared, so one already handed out outlives `forget`.
 */
#include "engine/audio/AudioClips.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

#include <fmt/format.h>

namespace orvex {

AudioClips& audioClips() {
    return runLocal<AudioClips>();
}

// The pointer is borrowed, so `files` must outlive its use here. Kept clips and misses came from
// the old source and are dropped with it.
void AudioClips::setSource(const AssetSource* files) {
    source = files;
    forget();
}

std::shared_ptr<const AudioClip> AudioClips::find(std::string_view name) {
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    const AssetSource& files = source ? *source : assets();
    const std::string path = fmt::format("sounds/{}.wav", name);
    std::shared_ptr<const AudioClip> clip;
    if (const auto bytes = files.read(path)) {
        std::string error;
        clip = decodeWav(std::string(name), *bytes, error);
        if (!clip)
            logError("The sound {} cannot be read: {}", path, error);
    } else {
        logError("There is no sound {}", path);
    }
    // A miss is kept too, so that it is reported once.
    loaded.emplace(std::string(name), clip);
    return clip;
}

} // namespace orvex
