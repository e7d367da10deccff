#pragma once

#include "engine/draw/GlyphSource.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct _TTF_Font;

namespace orvex {

/// Glyphs from font files through SDL_ttf. A face asked for that has no file of its own takes its family's
/// regular file with the style drawn over it; a code point that the face lacks comes from the fallback files in
/// the order added (emoji in colour, CJK), and one that no file has is drawn as the face's replacement mark.
class SdlGlyphSource : public GlyphSource {
public:
    SdlGlyphSource();
    ~SdlGlyphSource() override;
    SdlGlyphSource(const SdlGlyphSource&) = delete;
    SdlGlyphSource& operator=(const SdlGlyphSource&) = delete;

    /// The first face added is the one used for families that have none. False when the file cannot be read as a
    /// font.
    [[nodiscard]] bool addFace(const FontFace& face, const std::string& path);
    /// The same from font bytes held in memory (a bundle's).
    [[nodiscard]] bool addFaceData(const FontFace& face, std::string bytes);
    [[nodiscard]] bool addFallback(const std::string& path);

    /// A font file of the app: a face of a family, or a fallback (no family) for what the faces lack.
    struct StandardFont {
        const char* family; // null for a fallback
        bool bold, italic;
        const char* file;      // its name where the app's fonts are installed
        const char* systemDir; // the folder where Debian's font packages put it
    };
    /// Roboto (regular, medium and black, with their italics; bold), then Noto Color Emoji and WenQuanYi Micro
    /// Hei. Faces that share a file name it once each.
    [[nodiscard]] static const std::vector<StandardFont>& standardFonts();
    /// The standard fonts from `folder` (where the app installs them), or else from where the font packages put
    /// them. Files found in neither are left out.
    [[nodiscard]] static std::shared_ptr<SdlGlyphSource> withFonts(const std::filesystem::path& folder);
    [[nodiscard]] static std::shared_ptr<SdlGlyphSource> withSystemFonts() { return withFonts({}); }

    FontMetrics metrics(const FontFace& face, int pixelSize) override;
    GlyphMetrics glyph(const FontFace& face, char32_t codePoint, int pixelSize) override;
    GlyphBitmap rasterize(const FontFace& face, char32_t codePoint, int pixelSize) override;
    float kerning(const FontFace& face, char32_t left, char32_t right, int pixelSize) override;

private:
    struct File;
    struct Choice {
        File* file = nullptr;
        int style = 0; // drawn-over style, as SDL_ttf's flags
    };

    bool add(std::unique_ptr<File> file);
    Choice faceFor(const FontFace& face);
    /// The file that draws the code point, with the style to draw over it; `found` false when none has it.
    Choice fileFor(const FontFace& face, char32_t codePoint, bool& found);
    /// The file's font in `style`, at whatever size it was set to last: each file is opened once a style, since a
    /// font opened anew for each size holds its own tables.
    _TTF_Font* styled(File& file, int style);
    /// The same font, set to the size that draws `pixelSize`.
    _TTF_Font* open(File& file, int pixelSize, int style);

    std::vector<std::unique_ptr<File>> files;
    std::map<FontFace, File*> faces;
    std::vector<File*> fallbacks;
};

} // namespace orvex
