#include "engine/widgets/Pictures.h"

#include "engine/assets/Assets.h"
#include "engine/base/RunLocal.h"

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

bool Pictures::mount(const AssetSource& source, std::string& error) {
    for (const auto& path : source.list("atlases/")) {
        if (!path.ends_with(".json"))
            continue;
        const std::string name = path.substr(8, path.size() - 13);
        const auto index = source.read(path);
        const auto png = source.read("atlases/" + name + ".png");
        if (!index || !png) {
            error = fmt::format("{}: the atlas has no picture", path);
            return false;
        }
        PictureCodec* codec = pictureCodec();
        if (!codec) {
            error = "no picture reader is installed";
            return false;
        }
        auto image = codec->decode(std::as_bytes(std::span(png->data(), png->size())));
        if (!image) {
            error = fmt::format("atlases/{}.png cannot be read", name);
            return false;
        }
        const nlohmann::json frames = nlohmann::json::parse(*index, nullptr, false);
        if (frames.is_discarded() || !frames.contains("frames") || !frames["frames"].is_object()) {
            error = fmt::format("{} is not an atlas index", path);
            return false;
        }
        const Vec2 pageSize{float(image->width), float(image->height)};
        Texture& page = *textures.emplace_back(std::make_unique<Texture>(std::move(*image)));
        for (const auto& [frame, box] : frames["frames"].items()) {
            const Vec2 at{box.value("x", 0.0f), box.value("y", 0.0f)};
            const Vec2 pixels{box.value("w", 0.0f), box.value("h", 0.0f)};
            Picture picture{&page, at / pageSize, (at + pixels) / pageSize, pixels};
            if (const auto border = box.find("border");
                border != box.end() && border->is_array() && border->size() == 4)
                picture.border = {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(),
                                  (*border)[3].get<float>()};
            byName[name + "/" + frame] = picture;
        }
    }
    return true;
}

const Picture& Pictures::add(std::string name, Image image) {
    const Vec2 pixels{float(image.width), float(image.height)};
    Texture& texture = *textures.emplace_back(std::make_unique<Texture>(std::move(image)));
    return byName[std::move(name)] = Picture{&texture, {0, 0}, {1, 1}, pixels};
}

const Picture* Pictures::find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

void Pictures::clear() {
    byName.clear();
    textures.clear();
}

} // namespace orvex
