/*
 * Turns a bundle's art into atlases and its SVG pictures into PNG files, as two pack steps that
 * rewrite the build's file map in place. The atlas step takes the files under art/ out of the map,
 * groups them by folder, and for each group reuses a cached result or draws the frames, packs them
 * on one page and encodes that page with its index. The pictures step swaps each SVG under
 * pictures/ for a PNG of the same name. Faults in the sources are gathered as problems of the
 * build, and a faulty atlas or picture gives no output and no cache entry.
 */
#include "pack/AtlasStep.h"

#include "engine/draw/AtlasPacker.h"
#include "engine/widgets/Pictures.h"
#include "pack/EmojiPainter.h"
#include "pack/StepCache.h"
#include "pack/SvgPicture.h"
#include "pack/Words.h"
#include "platform/SdlPictureCodec.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <set>

namespace orvex::pack {

namespace {

constexpr std::string_view artFolder = "art/";
// Compared with the path inside the atlas folder, so only a list directly in that folder counts; a
// deeper one is reported as a problem.
constexpr std::string_view emojiList = "emoji.txt";
/// Space left between frames, in pixels.
constexpr int gap = 2;
/// Changes when the drawing changes, so that cached atlases of an older packer are made again.
constexpr std::string_view drawingVersion = "atlas 3";

/// Gives transparent pixels near a frame's edge the colour of their covered neighbours, alpha left at zero.
void bleed(Image& image, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass reads `image` and writes `next`, so colour moves exactly one pixel a pass
        // whatever the order of the loops. Writing in place would smear it along the scan
        // direction.
        Image next = image;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                // Covered pixels are left alone. A transparent pixel that already has a colour is
                // too, so a later pass does not alter what an earlier one filled in.
                if (image.at(x, y)[3] != 0 || next.at(x, y)[0] | next.at(x, y)[1] | next.at(x, y)[2])
                    continue;
                int sum[3]{}, count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height)
                            continue;
                        const std::uint8_t* p = image.at(nx, ny);
                        // A neighbour gives its colour if it is covered, even when black, or if it
                        // was coloured by an earlier pass. Transparent black means not yet filled
                        // and would only darken the average.
                        if (p[3] == 0 && !(p[0] | p[1] | p[2]))
                            continue;
                        for (int c = 0; c < 3; ++c)
                            sum[c] += p[c];
                        ++count;
                    }
                if (count > 0)
                    for (int c = 0; c < 3; ++c)
                        next.at(x, y)[c] = std::uint8_t(sum[c] / count);
            }
        image = std::move(next);
    }
}

/// Reads "NAME CODEPOINT..." lines; problems go to `build` with their line.
std::vector<std::pair<std::string, std::u32string>> readEmojiList(BundleBuild& build, const std::string& path,
                                                                  std::string_view text) {
    std::vector<std::pair<std::string, std::u32string>> emoji;
    int line = 0;
    std::size_t start = 0;
    // The bound is inclusive: after a final newline `start` equals the size, which gives one more,
    // empty line that is skipped below. The next `start` is then past the size and ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string_view> words = wordsOf(withoutComment(text.substr(start, end - start)));
        start = end + 1;
        ++line;
        if (words.empty())
            continue;
        if (words.size() < 2) {
            build.problem(path, line, "a line names an emoji and gives its code points in hexadecimal");
            continue;
        }
        std::u32string codePoints;
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::string_view word = words[i];
            if (word.starts_with("U+") || word.starts_with("u+"))
                word.remove_prefix(2);
            std::uint32_t value = 0;
            const auto [next, failure] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
            // The whole word must be read as a number: 1F60G stops at the G and is refused, as are
            // a bare U+, zero and anything above 10FFFF.
            if (failure != std::errc() || next != word.data() + word.size() || value == 0 || value > 0x10ffff) {
                build.problem(path, line, fmt::format("{} is not a code point", words[i]));
                // One bad code point drops the whole emoji, but the reading goes on, so a single
                // run reports the faults of the other lines too.
                codePoints.clear();
                break;
            }
            codePoints += char32_t(value);
        }
        if (!codePoints.empty())
            emoji.emplace_back(std::string(words[0]), std::move(codePoints));
    }
    return emoji;
}

/// Draws one atlas from its sources; nothing when a source is faulty, the problems being in `build`.
std::optional<std::map<std::string, std::string>> drawAtlas(BundleBuild& build, const std::string& atlas,
                                                            const std::map<std::string, std::string>& sources,
                                                            const ArtOptions& options, EmojiPainter& painter) {
    std::vector<AtlasFrame> frames;
    std::set<std::string> names;
    // The build may already hold problems from elsewhere, so this atlas is judged by whether the
    // count grows. That lets every source be looked at before giving up.
    const std::size_t before = build.problems.size();
    const auto add = [&](const std::string& path, int line, AtlasFrame frame) {
        // SVG files and the emoji list share one set of names, since the index is keyed by name:
        // heart.svg beside an emoji called heart is a fault.
        if (!names.insert(frame.name).second)
            return build.problem(path, line,
                                 fmt::format("{} names a picture twice in the atlas {}", frame.name, atlas));
        frames.push_back(std::move(frame));
    };
    const std::string prefix = fmt::format("{}{}/", artFolder, atlas);
    for (const auto& [path, text] : sources) {
        // Relies on every path starting with the prefix, which the grouping in `atlasStep`
        // ensures. From art/cards/back.svg it leaves back.svg, and the frame is named back.
        const std::string inside = path.substr(prefix.size());
        if (inside == emojiList) {
            for (auto& [name, codePoints] : readEmojiList(build, path, text)) {
                std::string error;
                auto image = painter.draw(codePoints, options.emojiHeight, error);
                if (!image)
                    build.problem(path, 0, fmt::format("{}: {}", name, error));
                else
                    add(path, 0, {name, std::move(*image)});
            }
        } else if (inside.ends_with(".svg")) {
            SvgPicture picture;
            std::string error;
            if (!picture.draw(text, options.scale, error))
                build.problem(path, 0, error);
            else
                add(path, 0, {inside.substr(0, inside.size() - 4), std::move(picture.pixels), picture.border});
        } else {
            build.problem(path, 0, "an art folder holds SVG files and emoji.txt");
        }
    }
    if (build.problems.size() != before)
        return std::nullopt;
    auto packed = packAtlas(std::move(frames));
    if (!packed) {
        build.problem(prefix, 0, "the pictures do not fit on one 4096x4096 page");
        return std::nullopt;
    }
    // The page at half size too, for outputs with at most a pixel a canvas unit: the client then reads a quarter
    // of the pixels and does not reduce them itself.
    SdlPictureCodec codec;
    const Image& page = packed->page;
    auto png = codec.encodePng(page);
    auto half = codec.encodePng(page.resized(std::max(1, page.width / 2), std::max(1, page.height / 2)));
    if (!png || !half) {
        build.problem(prefix, 0, "the atlas page cannot be written as PNG");
        return std::nullopt;
    }
    // There is one index for both pages, and it counts in pixels of the full page.
    return std::map<std::string, std::string>{{fmt::format("atlases/{}.png", atlas), std::move(*png)},
                                              {fmt::format("atlases/{}{}", atlas, halfPageSuffix), std::move(*half)},
                                              {fmt::format("atlases/{}.json", atlas), std::move(packed->index)}};
}

} // namespace

// Tries pages from small to large, 64x64, 128x64, 128x128, 256x128 and so on, and returns the
// first on which all frames fit, or nothing when 4096x4096 is too small. No frames at all give an
// empty 64x64 page.
std::optional<PackedAtlas> packAtlas(std::vector<AtlasFrame> frames) {
    // Tallest first keeps the skyline low.
    std::ranges::stable_sort(frames, [](const AtlasFrame& a, const AtlasFrame& b) {
        // The name settles equal heights, so the order does not hang on the order in which the
        // sources were read.
        return a.pixels.height != b.pixels.height ? a.pixels.height > b.pixels.height : a.name < b.name;
    });
    // The least area the frames can need, used to pass over hopeless pages without packing. Ten
    // frames of 100x100 need 10 * 102 * 102 = 104040 pixels, so 256x256 (65536) is skipped and
    // 512x256 (131072) is the first one tried.
    long long area = 0;
    for (const AtlasFrame& frame : frames)
        area += (long long)(frame.pixels.width + gap) * (frame.pixels.height + gap);
    for (int side = 64; side <= 4096; side *= 2)
        for (int height : {side / 2, side}) {
            if (height < 64 || (long long)side * height < area)
                continue;
            // Every size starts with a fresh packer, because places found on a smaller page mean
            // nothing on this one.
            AtlasPacker packer(side, height);
            std::vector<PixelRect> places;
            for (const AtlasFrame& frame : frames) {
                const auto place = packer.insert(frame.pixels.width + gap, frame.pixels.height + gap);
                if (!place)
                    break;
                places.push_back(*place);
            }
            // The check must come before the frames are used: the loop below moves their pixels
            // out, and a larger page could no longer be tried.
            if (places.size() != frames.size())
                continue;
            PackedAtlas atlas{Image(side, height), {}};
            nlohmann::json index = {{"frames", nlohmann::json::object()}};
            for (std::size_t i = 0; i < frames.size(); ++i) {
                Image pixels = std::move(frames[i].pixels);
                // The gap around the frame takes its edge colour.
                Image padded(pixels.width + gap, pixels.height + gap);
                // The frame sits one pixel in from each side of its place. A frame 30 wide placed
                // at x 10 takes 32 pixels there, and the index gives x 11 and w 30, so the
                // coloured rim stays outside the box.
                padded.paste(pixels, gap / 2, gap / 2);
                bleed(padded, gap);
                const int x = places[i].x, y = places[i].y;
                atlas.page.paste(padded, x, y);
                nlohmann::json box = {
                    {"x", x + gap / 2}, {"y", y + gap / 2}, {"w", pixels.width}, {"h", pixels.height}};
                const glm::vec4& border = frames[i].border;
                // Frames without a border have no such entry in the index.
                if (border != glm::vec4(0))
                    box["border"] = {border.x, border.y, border.z, border.w};
                index["frames"][frames[i].name] = std::move(box);
            }
            atlas.index = index.dump(1);
            return atlas;
        }
    return std::nullopt;
}

// The options are captured by value, since the step runs after this function has returned.
PackStep atlasStep(ArtOptions options) {
    return {.name = "atlases",
            .run =
                [options](BundleBuild& build) {
                    // The sources of each atlas, by path.
                    std::map<std::string, std::map<std::string, std::string>> atlases;
                    // The map is sorted, so the files of the folder stand together and the walk
                    // ends at the first path outside it. The loop head has no increment because
                    // erasing already yields the next file.
                    for (auto file = build.files.lower_bound(std::string(artFolder));
                         file != build.files.end() && file->first.starts_with(artFolder);) {
                        const std::string inside = file->first.substr(artFolder.size());
                        const auto slash = inside.find('/');
                        if (slash == std::string::npos) {
                            build.problem(file->first, 0, "art goes into a folder named after its atlas");
                            ++file;
                            continue;
                        }
                        // The file is copied to its atlas before it is erased, so the raw art does
                        // not stay in the bundle: art/cards/back.svg goes to the atlas cards.
                        atlases[inside.substr(0, slash)].insert(*file);
                        file = build.files.erase(file);
                    }
                    const StepCache cache(build.cache);
                    EmojiPainter painter(options.emojiFont);
                    for (const auto& [atlas, sources] : atlases) {
                        // The path and text of each source go into the key, together with the
                        // drawing version, the scale and the emoji height. A new setting that
                        // changes the drawing has to be added here too, or old atlases would be
                        // reused.
                        std::string joined;
                        for (const auto& [path, text] : sources)
                            joined += StepCache::keyOf({path, text});
                        const std::string key = StepCache::keyOf(
                            {drawingVersion, fmt::format("{} {}", options.scale, options.emojiHeight), joined});
                        const std::string entry = fmt::format("atlas {}", atlas);
                        auto made = cache.find(entry, key);
                        if (!made) {
                            made = drawAtlas(build, atlas, sources, options, painter);
                            // The problems are already in the build, and the other atlases are
                            // still made.
                            if (!made)
                                continue;
                            cache.keep(entry, key, *made);
                        }
                        for (auto& [path, bytes] : *made)
                            build.files[path] = std::move(bytes);
                    }
                },
            .inputs = {options.emojiFont}};
}

PackStep picturesStep() {
    return {.name = "pictures", .run = [](BundleBuild& build) {
                constexpr std::string_view folder = "pictures/";
                const StepCache cache(build.cache);
                // The PNGs are held back until the walk is over, because their paths fall in the
                // very range being walked. A made PNG replaces a file of the same path.
                std::map<std::string, std::string> made;
                for (auto file = build.files.lower_bound(std::string(folder));
                     file != build.files.end() && file->first.starts_with(folder);) {
                    if (!file->first.ends_with(".svg")) {
                        ++file;
                        continue;
                    }
                    const std::string png = file->first.substr(0, file->first.size() - 4) + ".png";
                    // Pictures are drawn at the fixed scale of 1, so the key needs no options.
                    const std::string key = StepCache::keyOf({drawingVersion, file->first, file->second});
                    auto bytes = cache.find("picture " + file->first, key);
                    if (!bytes) {
                        SvgPicture picture;
                        std::string error;
                        SdlPictureCodec codec;
                        std::optional<std::string> encoded;
                        if (picture.draw(file->second, 1, error))
                            encoded = codec.encodePng(picture.pixels);
                        if (!encoded) {
                            // An empty `error` is taken to mean that the drawing worked and the
                            // encoding did not. The SVG is removed in this case as well.
                            build.problem(file->first, 0, error.empty() ? "cannot be written as PNG" : error);
                            file = build.files.erase(file);
                            continue;
                        }
                        bytes = std::map<std::string, std::string>{{png, std::move(*encoded)}};
                        cache.keep("picture " + file->first, key, *bytes);
                    }
                    for (auto& [path, content] : *bytes)
                        made[path] = std::move(content);
                    file = build.files.erase(file);
                }
                for (auto& [path, content] : made)
                    build.files[path] = std::move(content);
            }};
}

} // namespace orvex::pack
