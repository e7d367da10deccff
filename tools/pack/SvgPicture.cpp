/*
 * Draws SVG text into a straight RGBA image and works out its nine-slice border in pixels. The
 * text is parsed twice: pugixml checks the root and reads data-border, then librsvg reads the size
 * and renders through cairo. Size and border are checked before a surface is allocated, and the
 * drawn pixels are converted last.
 */
#include "pack/SvgPicture.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <memory>

namespace orvex::pack {

namespace {

// These deleters let unique_ptr release the C objects on every early return.
struct HandleFree {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceFree {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextFree {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

/// Reads "l b r t" (or one number for all four sides) from the root's data-border.
bool readBorder(std::string_view text, glm::vec4& border) {
    // Only one or four numbers are accepted: "4" sets all sides, "4 6" is refused. `border` is
    // left untouched on failure.
    float values[4]{};
    int count = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        while (at < end && (*at == ' ' || *at == ',' || *at == '\t'))
            ++at;
        if (at == end)
            break;
        if (count == 4)
            return false;
        const auto [next, failure] = std::from_chars(at, end, values[count]);
        if (failure != std::errc() || values[count] < 0)
            return false;
        ++count;
        at = next;
    }
    if (count == 1)
        border = glm::vec4(values[0]);
    else if (count == 4)
        border = {values[0], values[1], values[2], values[3]};
    else
        return false;
    return true;
}

} // namespace

// `border` is set before drawing and `pixels` after it, so use neither when this returns false.
bool SvgPicture::draw(std::string_view svg, float scale, std::string& error) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
        error = fmt::format("not XML: {}", parsed.description());
        return false;
    }
    const pugi::xml_node root = document.document_element();
    // The name is compared with its prefix, so a root written as "svg:svg" is refused.
    if (std::string_view(root.name()) != "svg") {
        error = "the file holds no <svg>";
        return false;
    }
    glm::vec4 units{0};
    if (const auto attribute = root.attribute("data-border"); attribute && !readBorder(attribute.value(), units)) {
        error = fmt::format("data-border=\"{}\" is not four sizes (left bottom right top)", attribute.value());
        return false;
    }

    GError* failure = nullptr;
    std::unique_ptr<RsvgHandle, HandleFree> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
    if (!handle) {
        error = failure ? failure->message : "cannot be read as SVG";
        if (failure)
            g_error_free(failure);
        return false;
    }
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 || height <= 0) {
        error = "the <svg> needs a width and a height in canvas units";
        return false;
    }
    // The small allowance absorbs float error: 20 units at scale 1.1f come to slightly over 22 and
    // would otherwise round up to 23. A true fraction such as 22.4 still gets its extra pixel.
    const int pixelWidth = int(std::ceil(width * scale - 0.01));
    const int pixelHeight = int(std::ceil(height * scale - 0.01));
    if (pixelWidth > 4096 || pixelHeight > 4096) {
        error = fmt::format("{}x{} is too large for an atlas", width, height);
        return false;
    }
    border = units * scale;
    // x and z are left and right, y and w bottom and top, so each pair is held against its own
    // dimension.
    if (border.x + border.z > float(pixelWidth) || border.y + border.w > float(pixelHeight)) {
        error = "the border is wider than the picture";
        return false;
    }

    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight));
    std::unique_ptr<cairo_t, ContextFree> context(cairo_create(surface.get()));
    // The viewport keeps the unrounded size, so rounding up the surface does not stretch the
    // picture.
    const RsvgRectangle viewport{0, 0, width * scale, height * scale};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &failure)) {
        error = failure ? failure->message : "cannot be drawn";
        if (failure)
            g_error_free(failure);
        return false;
    }
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied native-endian ARGB; pictures are straight RGBA.
    pixels = Image(pixelWidth, pixelHeight);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // The stride is in bytes and may exceed four times the width, so rows are found through it.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < pixelHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < pixelWidth; ++x) {
            const std::uint32_t argb = row[x];
            const unsigned a = argb >> 24;
            std::uint8_t* out = pixels.at(x, y);
            // Zero alpha holds no colour to recover and would divide by zero below; the pixel
            // stays as Image created it.
            if (a == 0)
                continue;
            // Undoes the premultiplying, rounding to nearest: a channel of 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. The cap keeps a channel larger than its alpha from
            // wrapping round.
            const auto straight = [a](unsigned c) { return std::uint8_t(std::min(255u, (c * 255 + a / 2) / a)); };
            out[0] = straight(argb >> 16 & 0xff);
            out[1] = straight(argb >> 8 & 0xff);
            out[2] = straight(argb & 0xff);
            out[3] = std::uint8_t(a);
        }
    }
    return true;
}

} // namespace orvex::pack
