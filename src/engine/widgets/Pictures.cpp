/*
 * Turns atlas indexes, loose images and downloaded ones into pictures that can be drawn. `mount`
 * reads each index with only the first bytes of its page, and leaves the page itself to a closure
 * that the texture calls for its pixels. Entries in `byName` point at textures held in `textures`,
 * so the two are filled and emptied together, and the canvas is told to forget what it kept when a
 * name may mean another picture. `share` stands apart: its pictures have no name and live as long
 * as their holders. A codec must be installed before an atlas can be mounted.
 */
#include "engine/widgets/Pictures.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/widgets/Canvas.h"

#include <nlohmann/json.hpp>

namespace orvex {

Pictures& pictures() {
    return runLocal<Pictures>();
}

namespace {

struct CodecHolder {
    std::shared_ptr<PictureCodec> codec;
};

} // namespace

PictureCodec* pictureCodec() {
    return runLocal<CodecHolder>().codec.get();
}

void setPictureCodec(std::shared_ptr<PictureCodec> codec) {
    runLocal<CodecHolder>().codec = std::move(codec);
}

namespace {

/// The width and height in a PNG's header; none for bytes that do not start as a PNG does.
std::optional<std::pair<int, int>> pngSize(std::string_view bytes) {
    static constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    // Eight bytes of signature, four of chunk length, four of chunk type, then width and height at
    // four bytes each: 24 in all, which is just what `mount` reads.
    if (bytes.size() < 24 || !bytes.starts_with(signature) || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        // PNG stores the high byte first: 00 00 04 00 gives 1024. The unsigned cast keeps a byte
        // above 127 from spreading its sign over the others.
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | std::uint8_t(bytes[at + i]);
        return value;
    };
    const std::uint32_t width = number(16), height = number(20);
    if (width == 0 || height == 0 || width > 16384 || height > 16384)
        return std::nullopt;
    return std::pair{int(width), int(height)};
}

} // namespace

bool Pictures::mount(const std::shared_ptr<const AssetSource>& from, std::string& error) {
    const AssetSource& source = *from;
    for (const auto& path : source.list("atlases/")) {
        if (!path.ends_with(".json"))
            continue;
        // Cuts the 8 characters of "atlases/" and the 5 of ".json": "atlases/lobby.json" has 18,
        // which leaves the 5 of "lobby".
        const std::string name = path.substr(8, path.size() - 13);
        const auto index = source.read(path);
        const auto png = source.readStart("atlases/" + name + ".png", 24);
        if (!index || !png) {
            error = fmt::format("{}: the atlas has no picture", path);
            return false;
        }
        // With exceptions turned off, malformed text gives a discarded value, which ends in the
        // same error as an index without frames.
        const nlohmann::json frames = nlohmann::json::parse(*index, nullptr, false);
        if (frames.is_discarded() || !frames.contains("frames") || !frames["frames"].is_object()) {
            error = fmt::format("{} is not an atlas index", path);
            return false;
        }
        // The page is read when first drawn: an atlas of a game that is never opened costs only its file.
        const auto size = pngSize(*png);
        if (!size || !pictureCodec()) {
            error = fmt::format("atlases/{}.png cannot be read", name);
            return false;
        }
        const Vec2 pageSize{float(size->first), float(size->second)};
        // The page's file stays in its bundle until it is drawn; the reader may run on another thread.
        const std::string halfPath = fmt::format("atlases/{}{}", name, halfPageSuffix);
        // This runs after `mount` has returned, so it shares ownership of the source and carries
        // its names by value. Where the source has no half page, a reduction of 2 reads the full
        // one.
        auto read = [from, name, half = source.contains(halfPath) ? halfPath : std::string(),
                     codec = pictureCodec()](int reduction) {
            const auto bytes = from->read(reduction == 2 && !half.empty() ? half : fmt::format("atlases/{}.png", name));
            auto image = bytes ? codec->decode(std::as_bytes(std::span(bytes->data(), bytes->size()))) : std::nullopt;
            if (!image) {
                logError("atlases/{}.png cannot be read", name);
                return Image();
            }
            return std::move(*image);
        };
        // Each texture has its own allocation, so the address that the pictures keep holds while
        // the vector grows.
        Texture& page = *textures.emplace_back(
            std::make_unique<Texture>(size->first, size->second, std::move(read), Picture{}.pixelsPerUnit, &budget));
        for (const auto& [frame, box] : frames["frames"].items()) {
            const Vec2 at{box.value("x", 0.0f), box.value("y", 0.0f)};
            const Vec2 pixels{box.value("w", 0.0f), box.value("h", 0.0f)};
            // A frame of 256 by 256 at (512, 0) on a page of 1024 by 1024 gets the corners (0.5,
            // 0) and (0.75, 0.25).
            Picture picture{&page, at / pageSize, (at + pixels) / pageSize, pixels};
            if (const auto border = box.find("border");
                border != box.end() && border->is_array() && border->size() == 4)
                picture.border = {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(),
                                  (*border)[3].get<float>()};
            byName[name + "/" + frame] = picture;
        }
    }
    // A sprite's picture of that name may be another now.
    canvas().forgetKept();
    return true;
}

// A texture replaced under the same name stays in `textures` until `clear`. The returned reference
// is to the map's entry, so adding that name again changes what it shows.
const Picture& Pictures::add(std::string name, Image image) {
    const Vec2 pixels{float(image.width), float(image.height)};
    Texture& texture = *textures.emplace_back(std::make_unique<Texture>(std::move(image)));
    canvas().forgetKept();
    return byName[std::move(name)] = Picture{&texture, {0, 0}, {1, 1}, pixels};
}

namespace {

/// A block of a shared page, given back when the last holder lets go.
struct SharedBlock {
    SharedBlock(const AtlasRegion& region, Vec2 pixels, std::weak_ptr<TextureAtlas> pages)
        : picture{region.texture, region.uvMin, region.uvMax, pixels, {}, 1}, region(region), pages(std::move(pages)) {}
    // A copy would release the same region a second time.
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;
    ~SharedBlock() {
        if (const auto atlas = pages.lock())
            atlas->release(region);
    }

    Picture picture;
    AtlasRegion region;
    std::weak_ptr<TextureAtlas> pages;
};

/// A picture with a texture of its own.
struct OwnTexture {
    // The picture points at the texture beside it, so `texture` has to be declared first, and the
    // object must stay where `share` creates it.
    explicit OwnTexture(Image image)
        : texture(std::move(image)), picture{&texture, {0, 0},
                                             {1, 1},   {float(texture.width()), float(texture.height())},
                                             {},       1} {}

    Texture texture;
    Picture picture;
};

} // namespace

std::shared_ptr<const Picture> Pictures::share(Image image) {
    if (const auto region = sharedPages->add(image)) {
        auto block = std::make_shared<SharedBlock>(*region, Vec2{float(image.width), float(image.height)}, sharedPages);
        // The pointer aims at the picture but owns the whole block, so dropping the last copy runs
        // the destructor that frees the region.
        return {block, &block->picture};
    }
    auto own = std::make_shared<OwnTexture>(std::move(image));
    return {own, &own->picture};
}

const Picture* Pictures::find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

// Ends the life of what `find` and `add` handed out; pictures from `share` are not touched.
void Pictures::clear() {
    canvas().forgetKept();
    byName.clear();
    textures.clear();
}

} // namespace orvex
