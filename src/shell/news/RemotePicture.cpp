/*
 * Fetches a picture's bytes and runs them through the picture codec, with success and failure of
 * the call both ending in `done`.
 */
#include "shell/news/RemotePicture.h"

#include "engine/draw/Texture.h"
#include "engine/widgets/Pictures.h"
#include "net/session/SupportScripts.h"

#include <span>

namespace orvex {

void downloadPicture(Component& owner, const std::string& url,
                     std::function<void(std::shared_ptr<const Picture>)> done) {
    // No request is made for an empty address: `done` runs before this function returns, so
    // callers must be ready for it by then.
    if (url.empty()) {
        done(nullptr);
        return;
    }
    SupportScripts::callApi(owner, SupportScripts::baseGetApi(url), [done = std::move(done)](const HttpCall& call) {
        PictureCodec* codec = pictureCodec();
        std::optional<Image> image;
        if (call.ok() && codec)
            image = codec->decode(std::as_bytes(std::span(call.body().data(), call.body().size())));
        done(image && !image->empty() ? pictures().share(std::move(*image)) : nullptr);
    });
}

} // namespace orvex
