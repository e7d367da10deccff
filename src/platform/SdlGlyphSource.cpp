/*
 * Turns faces and code points into metrics and pixels with SDL_ttf. A request first picks a font
 * file and a style to draw over it, then takes that file's open font for the style, sets its size
 * and measures or renders the glyph. The file list owns the files, while the face map and the
 * fallback list only point to them, so a file must stay in the list as long as the source is in
 * use. Open fonts are shared and keep the last size they were set to, so the size is set anew
 * before a font is measured or drawn.
 */
#include "platform/SdlGlyphSource.h"

#include "engine/base/Log.h"
#include "engine/draw/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace orvex {

struct SdlGlyphSource::File {
    std::string path;  // empty when the font is in `bytes`
    std::string bytes; // kept for as long as fonts read from it are open
    bool fixedSize = false;
    struct Opened {
        TTF_Font* font = nullptr;
        int size = 0; // the size it is set to
    };
    std::map<int, Opened> opened; // by style

    ~File() {
        // The fonts are closed in the destructor's body, before the members go, because a font
        // opened from memory still reads from the bytes.
        for (auto& [style, open] : opened)
            TTF_CloseFont(open.font);
    }

    TTF_Font* load(int size) const {
        // The 1 hands the stream to SDL_ttf, which closes it along with the font. The bytes are
        // not copied, so they must not move or change after this.
        if (path.empty())
            return TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, size);
        return TTF_OpenFont(path.c_str(), size);
    }
};

namespace {

/// Fixed-size fonts (colour emoji) have one strike; it is drawn scaled so that its line is as tall as a line of
/// the usual faces, whose height is about 1.17 of their size.
constexpr float lineToSize = 1.17f;
constexpr int fixedStrikeRequest = 109;

// The factor from strike pixels to wanted pixels. For size 20 the line should be 23.4 high, so a
// strike whose height is 117 is scaled by 0.2. The lower bound of 1 prevents a division by zero.
float fixedScale(TTF_Font* font, int pixelSize) {
    return lineToSize * float(pixelSize) / float(std::max(1, TTF_FontHeight(font)));
}

} // namespace

SdlGlyphSource::SdlGlyphSource() {
    // A failure is only logged: fonts then fail to open, and metrics falls back to its fixed
    // proportions.
    if (TTF_Init() != 0)
        logError("The font library did not start: {}", TTF_GetError());
}

SdlGlyphSource::~SdlGlyphSource() {
    // The fonts have to be closed while the library still runs; left to the member's own
    // destruction, they would be closed after TTF_Quit.
    files.clear();
    TTF_Quit();
}

bool SdlGlyphSource::add(std::unique_ptr<File> file) {
    // Opening at two sizes serves as a test: a scalable font is taller at 40 than at 20, while one
    // with a single strike has the same height at both.
    TTF_Font* small = file->load(20);
    TTF_Font* large = small ? file->load(40) : nullptr;
    if (!small || !large) {
        logError("Cannot read the font {}: {}", file->path.empty() ? "from memory" : file->path, TTF_GetError());
        if (small)
            TTF_CloseFont(small);
        return false;
    }
    file->fixedSize = TTF_FontHeight(small) == TTF_FontHeight(large);
    TTF_CloseFont(large);
    // The first font of the file stays open as its plain style: opening a large file costs a few milliseconds.
    TTF_SetFontHinting(small, TTF_HINTING_LIGHT);
    // The size noted here must be the one the font was opened at, because open skips the resize
    // when the two agree.
    file->opened.emplace(TTF_STYLE_NORMAL, File::Opened{small, 20});
    files.push_back(std::move(file));
    return true;
}

bool SdlGlyphSource::addFace(const FontFace& face, const std::string& path) {
    auto file = std::make_unique<File>();
    file->path = path;
    if (!add(std::move(file)))
        return false;
    // If the face is already known, emplace keeps the earlier file for it. The pointer stays good
    // when the file list grows, since the list holds pointers to the files and not the files
    // themselves.
    faces.emplace(face, files.back().get());
    return true;
}

bool SdlGlyphSource::addFaceData(const FontFace& face, std::string bytes) {
    auto file = std::make_unique<File>();
    file->bytes = std::move(bytes);
    if (!add(std::move(file)))
        return false;
    faces.emplace(face, files.back().get());
    return true;
}

bool SdlGlyphSource::addFallback(const std::string& path) {
    auto file = std::make_unique<File>();
    file->path = path;
    if (!add(std::move(file)))
        return false;
    // The order of these calls is the order in which fileFor asks the files.
    fallbacks.push_back(files.back().get());
    return true;
}

const std::vector<SdlGlyphSource::StandardFont>& SdlGlyphSource::standardFonts() {
    // The order of the table counts: withFonts adds from the top, so the first entry found becomes
    // the last resort for unknown families, and the emoji font is asked before the one after it.
    static const char* const roboto = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF";
    static const std::vector<StandardFont> table = {
        {"Roboto", false, false, "Roboto-Regular.ttf", roboto},
        {"Roboto", true, false, "Roboto-Bold.ttf", roboto},
        {"Roboto", false, true, "Roboto-Italic.ttf", roboto},
        {"Roboto", true, true, "Roboto-BoldItalic.ttf", roboto},
        {"Roboto Medium", false, false, "Roboto-Medium.ttf", roboto},
        {"Roboto Medium", true, false, "Roboto-Bold.ttf", roboto},
        {"Roboto Medium", false, true, "Roboto-MediumItalic.ttf", roboto},
        {"Roboto Medium", true, true, "Roboto-BoldItalic.ttf", roboto},
        {"Roboto Black", false, false, "Roboto-Black.ttf", roboto},
        {"Roboto Black", true, false, "Roboto-Black.ttf", roboto},
        {"Roboto Black", false, true, "Roboto-BlackItalic.ttf", roboto},
        {"Roboto Black", true, true, "Roboto-BlackItalic.ttf", roboto},
        {nullptr, false, false, "NotoColorEmoji.ttf", "/usr/share/fonts/truetype/noto"},
        {nullptr, false, false, "wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy"},
    };
    return table;
}

std::shared_ptr<SdlGlyphSource> SdlGlyphSource::withFonts(const std::filesystem::path& folder) {
    auto source = std::make_shared<SdlGlyphSource>();
    for (const StandardFont& font : standardFonts()) {
        std::error_code error;
        std::filesystem::path path = folder / font.file;
        // An empty folder must be ruled out first, as the bare file name would otherwise be looked
        // up in the current directory. The error argument keeps the check from throwing.
        if (folder.empty() || !std::filesystem::is_regular_file(path, error))
            path = std::filesystem::path(font.systemDir) / font.file;
        if (!std::filesystem::is_regular_file(path, error))
            continue;
        // The results can be dropped because add logs a font that cannot be read, and the
        // remaining fonts are still tried.
        if (font.family)
            (void)source->addFace({font.family, font.bold, font.italic}, path.string());
        else
            (void)source->addFallback(path.string());
    }
    return source;
}

TTF_Font* SdlGlyphSource::styled(File& file, int style) {
    auto found = file.opened.find(style);
    if (found == file.opened.end()) {
        // Any size would do here, since open sets the wanted one before the font is measured or
        // drawn.
        const int size = 20;
        TTF_Font* font = file.load(size);
        if (!font)
            return nullptr;
        TTF_SetFontStyle(font, style);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        found = file.opened.emplace(style, File::Opened{font, size}).first;
    }
    return found->second.font;
}

TTF_Font* SdlGlyphSource::open(File& file, int pixelSize, int style) {
    // A fixed-size font is asked for the same strike whatever the pixel size; its results are
    // scaled afterwards. Other sizes are held to 1 through 2048.
    const int size = file.fixedSize ? fixedStrikeRequest : std::clamp(pixelSize, 1, 2048);
    TTF_Font* font = styled(file, style);
    File::Opened& open = file.opened[style];
    // Setting the size makes SDL_ttf drop its cached glyphs, so it is done only when the size
    // changes.
    if (font && open.size != size) {
        if (TTF_SetFontSize(font, size) != 0)
            return nullptr;
        open.size = size;
    }
    return font;
}

SdlGlyphSource::Choice SdlGlyphSource::faceFor(const FontFace& face) {
    // The file has the weight and slant of its own, so nothing is drawn over it.
    if (const auto found = faces.find(face); found != faces.end())
        return {found->second, 0};
    // The family's regular file with the style drawn over it, else the first face's.
    const int style = (face.bold ? TTF_STYLE_BOLD : 0) | (face.italic ? TTF_STYLE_ITALIC : 0);
    if (const auto found = faces.find(FontFace{face.family}); found != faces.end())
        return {found->second, style};
    // A family with no regular file gets the Roboto file of the same weight and slant. Only when
    // there is none does the first file added serve, with the style drawn over it.
    for (const auto& [known, file] : faces)
        if (known.bold == face.bold && known.italic == face.italic && known.family == "Roboto")
            return {file, 0};
    return {files.empty() ? nullptr : files.front().get(), style};
}

SdlGlyphSource::Choice SdlGlyphSource::fileFor(const FontFace& face, char32_t codePoint, bool& found) {
    const Choice primary = faceFor(face);
    found = true;
    if (primary.file) {
        // Whether a font has a glyph does not depend on its size, so the font is used at the size
        // it happens to have, which spares a resize.
        if (TTF_Font* font = styled(*primary.file, primary.style); font && TTF_GlyphIsProvided32(font, codePoint))
            return primary;
    }
    const int style = (face.bold ? TTF_STYLE_BOLD : 0) | (face.italic ? TTF_STYLE_ITALIC : 0);
    for (File* file : fallbacks) {
        // Strikes are drawn plain; this also reuses the font that add left open.
        const int drawn = file->fixedSize ? 0 : style;
        if (TTF_Font* font = styled(*file, drawn); font && TTF_GlyphIsProvided32(font, codePoint))
            return {file, drawn};
    }
    // The primary choice is still returned, so that the caller can draw the replacement mark from
    // it.
    found = false;
    return primary;
}

FontMetrics SdlGlyphSource::metrics(const FontFace& face, int pixelSize) {
    const Choice choice = faceFor(face);
    TTF_Font* font = choice.file ? open(*choice.file, pixelSize, choice.style) : nullptr;
    // With no font the line is made up from the size: 20 gives 18.6 above the baseline, 4.8 below
    // it and 23.4 in all.
    if (!font)
        return {0.93f * float(pixelSize), 0.24f * float(pixelSize), lineToSize * float(pixelSize)};
    // SDL_ttf gives the descent as a negative number below the baseline, hence the minus sign.
    return {float(TTF_FontAscent(font)), float(-TTF_FontDescent(font)), float(TTF_FontLineSkip(font))};
}

GlyphMetrics SdlGlyphSource::glyph(const FontFace& face, char32_t codePoint, int pixelSize) {
    bool found = false;
    const Choice choice = fileFor(face, codePoint, found);
    TTF_Font* font = choice.file ? open(*choice.file, pixelSize, choice.style) : nullptr;
    if (!font)
        return {};
    const char32_t drawn = found ? codePoint : U'\uFFFD';
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, drawn, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return {};
    const float scale = choice.file->fixedSize ? fixedScale(font, pixelSize) : 1.0f;
    // The advance is rounded to whole pixels after scaling: 136 in a strike scaled by 0.2 gives
    // 27.
    return {std::round(float(advance) * scale), found};
}

GlyphBitmap SdlGlyphSource::rasterize(const FontFace& face, char32_t codePoint, int pixelSize) {
    bool found = false;
    const Choice choice = fileFor(face, codePoint, found);
    TTF_Font* font = choice.file ? open(*choice.file, pixelSize, choice.style) : nullptr;
    GlyphBitmap bitmap;
    if (!font)
        return bitmap;
    const char32_t drawn = found ? codePoint : U'\uFFFD';
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, drawn, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return bitmap;
    // White is used so that the coverage ends up in alpha alone, and a pixel of another colour can
    // only come from a colour glyph.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, drawn, SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return bitmap;
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on every machine, which the
    // reads of p below depend on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba)
        return bitmap;

    // SDL_ttf puts the pen at -minX when the glyph reaches left of it, and the baseline at the ascent, lowered by
    // what the glyph rises above the ascent.
    const int ascent = TTF_FontAscent(font);
    // With minX -2 the pen is at column 2, so ink in column 0 gets a left offset of -2. With an
    // ascent of 19 and maxY 22 the baseline is at row 22, so ink in row 0 gets a top offset of 22.
    const int penX = std::max(0, -minX);
    const int baseline = ascent + std::max(0, maxY - ascent);

    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    bool colour = false;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + x * 4;
            if (p[3] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            colour = colour || p[0] != 255 || p[1] != 255 || p[2] != 255;
        }
    }
    // No pixel had any alpha, as with a space: the bitmap goes back without pixels.
    if (right < left) {
        SDL_FreeSurface(rgba);
        return bitmap;
    }

    // The bounds are inclusive, hence the 1 added to each side.
    Image block(right - left + 1, bottom - top + 1);
    for (int y = 0; y < block.height; ++y)
        std::memcpy(block.at(0, y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y + top) * rgba->pitch + left * 4,
                    std::size_t(block.width) * 4);
    SDL_FreeSurface(rgba);

    // Both offsets are measured in unscaled pixels and must be scaled along with the block. At 0.2
    // a block 120 wide becomes 24, and a top offset of 95 becomes 19.
    int offsetLeft = left - penX, offsetTop = baseline - top;
    if (choice.file->fixedSize) {
        const float scale = fixedScale(font, pixelSize);
        const int width = std::max(1, int(std::lround(float(block.width) * scale)));
        const int height = std::max(1, int(std::lround(float(block.height) * scale)));
        block = block.resized(width, height);
        offsetLeft = int(std::lround(float(offsetLeft) * scale));
        offsetTop = int(std::lround(float(offsetTop) * scale));
    }

    bitmap.width = block.width;
    bitmap.height = block.height;
    bitmap.left = offsetLeft;
    bitmap.top = offsetTop;
    bitmap.colour = colour;
    // A colour glyph keeps four bytes a pixel, any other only its alpha: a block of 10 by 12 takes
    // 480 bytes or 120.
    if (colour) {
        bitmap.pixels = std::move(block.pixels);
    } else {
        bitmap.pixels.resize(std::size_t(block.width) * block.height);
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
            bitmap.pixels[i] = block.pixels[i * 4 + 3];
    }
    return bitmap;
}

float SdlGlyphSource::kerning(const FontFace& face, char32_t left, char32_t right, int pixelSize) {
    bool leftFound = false, rightFound = false;
    const Choice a = fileFor(face, left, leftFound);
    const Choice b = fileFor(face, right, rightFound);
    // Kerning exists only within one font, so a letter beside an emoji from a fallback file gets
    // 0.
    if (a.file != b.file || !a.file || a.file->fixedSize)
        return 0;
    TTF_Font* font = open(*a.file, pixelSize, a.style);
    return font ? float(TTF_GetFontKerningSizeGlyphs32(font, left, right)) : 0.0f;
}

} // namespace orvex
