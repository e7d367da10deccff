#pragma once
/// A picture that a service hands out by address (banners, event pictures), downloaded into a texture.

#include <functional>
#include <memory>
#include <string>

namespace orvex {

class Component;
struct Picture;

/// Downloads `url` and decodes it onto the shared page of such pictures (`Pictures::share`); `done` gets the picture,
/// or null when the download or the decoding failed. The wait belongs to `owner`: nothing comes when it stops running
/// first.
void downloadPicture(Component& owner, const std::string& url,
                     std::function<void(std::shared_ptr<const Picture>)> done);

} // namespace orvex
