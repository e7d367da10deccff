#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/RenderDevice.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace orvex {

class Texture;

/// Keeps the device copies of textures made from readers (atlas pages) within a number of bytes. When a frame
/// shows pages that must be read and the copies would go past it, those drawn longest ago, and not in this frame,
/// are let go; a page let go is read again if it shows again. A frame's own pages are always kept, so a screen
/// that shows more than the budget costs what it shows and no more. Main thread only; it must outlive its textures.
class PageBudget {
public:
    explicit PageBudget(std::size_t bytes) : limit(bytes) {}
    PageBudget(const PageBudget&) = delete;
    PageBudget& operator=(const PageBudget&) = delete;

    [[nodiscard]] std::size_t limitBytes() const { return limit; }
    /// The bytes of the device copies held now.
    [[nodiscard]] std::size_t heldBytes() const;

private:
    friend class Texture;

    /// Lets go of the copies drawn longest ago, outside frame `frame`, until `wanted` more bytes fit.
    void makeRoom(std::size_t wanted);

    std::size_t limit;
    std::uint64_t frame = 0;
    std::vector<Texture*> pages;
};

/// A picture that can be drawn. Its pixels stay here and the device shows them (`RenderDevice::shareTexture`): one
/// that draws from memory reads them where they lie, one that copies them makes its copy on first use and takes up
/// the blocks written since each time the texture is drawn. It may outlive the device, and moves to a new one when
/// asked.
///
/// A texture made from a reader (an atlas page of a bundle) holds no pixels: it reads them when first drawn and
/// hands them to the device, so only what is shown takes memory, and only once.
class Texture {
public:
    Texture(int width, int height) : size{width, height}, pixels(width, height), dirty{0, 0, width, height} {}
    explicit Texture(Image image);
    /// Gives the pixels for a device copy of 1/`reduction` the size each side, either at that size or whole.
    using Reader = std::function<Image(int reduction)>;
    /// `read` gives the pixels of a picture `width` by `height`; with `texelsPerUnit` (texels a canvas unit at the
    /// natural size) the device's copy is half the size while the output has at most half as many pixels a unit.
    /// With a `budget`, the device's copy is let go when the budget needs the room and this page is not drawn.
    Texture(int width, int height, Reader read, float texelsPerUnit, PageBudget* budget = nullptr);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    [[nodiscard]] int width() const { return size.first; }
    [[nodiscard]] int height() const { return size.second; }
    /// The pixels held here; empty for a texture made from a reader.
    [[nodiscard]] const Image& image() const { return pixels; }
    /// The pixels for a tool that looks at what is drawn: those held here, or those of a texture made from a reader,
    /// read afresh at 1/`reduction` the size each side (or whole when the reader has no smaller copy).
    [[nodiscard]] Image readPixels(int reduction = 1) const { return read ? read(reduction) : pixels; }

    /// Copies `block` in with its top-left corner at (x, y).
    void write(const Image& block, int x, int y);

    /// The device's texture, made or brought up to date first; 0 when the device cannot make one. `outputScale`
    /// is the output's pixels a canvas unit, 0 when unknown.
    [[nodiscard]] TextureId bind(RenderDevice& device, float outputScale = 0);

    /// Readies the pages of a frame, `textures`, before they are bound: marks them drawn, makes room in their
    /// budgets for those that must be read, and reads those side by side on threads of their own, so that a frame
    /// that first shows several pages waits for the slowest, not for their sum. The readers must not touch the main
    /// thread's state; the calling thread waits for them all.
    static void prepareFrame(std::span<Texture* const> textures, const RenderDevice& device, float outputScale);

    /// True while the device holds a copy of this texture made from a reader.
    [[nodiscard]] bool held() const { return read && id; }

    /// Tells this texture apart from every other of the process, one made later at the same address included.
    [[nodiscard]] std::uint64_t serial() const { return number; }
    /// Counts the writes to its pixels, so that a frame can tell that what shows them must be drawn again.
    [[nodiscard]] std::uint64_t revision() const { return writes; }

private:
    friend class PageBudget;

    [[nodiscard]] int reductionFor(float outputScale) const;
    [[nodiscard]] bool mustRead(const RenderDevice& target, float outputScale) const;
    /// The reader's pixels at the device copy's size.
    [[nodiscard]] Image readCopy(int wanted) const;
    [[nodiscard]] std::size_t copyBytes(int wanted) const;
    /// Destroys the device's copy; a texture made from a reader reads it again when next drawn.
    void letGo();

    std::pair<int, int> size;
    Image pixels;
    Reader read;
    std::optional<Image> readEarly; // what `prepareFrame` read for the next `bind`
    PageBudget* budget = nullptr;
    std::uint64_t lastDrawn = 0; // the budget's frame
    float texelsPerUnit = 0;
    int reduction = 1; // of the device's copy of a read texture
    PixelRect dirty;   // empty when the device's copy is current
    Ref<RenderDevice> device;
    TextureId id = 0;
    std::uint64_t number = nextSerial();
    std::uint64_t writes = 0;

    [[nodiscard]] static std::uint64_t nextSerial();
};

} // namespace orvex
