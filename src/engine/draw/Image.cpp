/*
 * Copies, crops and scales RGBA8 pictures held in memory. Pasting and cropping first clip the
 * wanted block to the pictures' bounds, then move it row by row with memcpy, so no pixel outside
 * either buffer is touched. Scaling gives each target pixel the alpha-weighted mean of the source
 * area beneath it, with an integer path for exact halving and a floating-point one for other
 * sizes.
 */
#include "engine/draw/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orvex {

void Image::paste(const Image& source, int x, int y) {
    const int left = std::max(0, -x), top = std::max(0, -y);
    const int right = std::min(source.width, width - x), bottom = std::min(source.height, height - y);
    // A negative width would become a huge byte count once cast to size_t. Rows need no such test,
    // as the loop does not run when bottom is not below top.
    if (right <= left)
        return;
    for (int row = top; row < bottom; ++row)
        std::memcpy(at(x + left, y + row), source.at(left, row), std::size_t(right - left) * 4);
}

Image Image::cropped(int x, int y, int w, int h) const {
    const int left = std::clamp(x, 0, width), top = std::clamp(y, 0, height);
    // Clamping to `left` and `top` keeps the size from going negative. With x = -3, w = 10 and
    // width 100, columns 0 to 7 are kept, so the result is 7 wide.
    const int right = std::clamp(x + w, left, width), bottom = std::clamp(y + h, top, height);
    Image result(right - left, bottom - top);
    for (int row = 0; row < result.height; ++row)
        std::memcpy(result.at(0, row), at(left, top + row), std::size_t(result.width) * 4);
    return result;
}

Image Image::resized(int w, int h) const {
    Image result(std::max(w, 0), std::max(h, 0));
    if (result.empty() || empty())
        return result;
    // Colour is averaged premultiplied, so that transparent pixels give no dark fringe.
    if (w * 2 == width && h * 2 == height) {
        // Halving, the common case (atlas pages on a small output), in whole numbers: four pixels of equal weight.
        for (int ty = 0; ty < h; ++ty) {
            const std::uint8_t* upper = at(0, 2 * ty);
            const std::uint8_t* lower = at(0, 2 * ty + 1);
            std::uint8_t* out = result.at(0, ty);
            for (int tx = 0; tx < w; ++tx, upper += 8, lower += 8, out += 4) {
                const std::uint8_t* p[4] = {upper, upper + 4, lower, lower + 4};
                std::uint32_t sum[3] = {0, 0, 0}, alpha = 0;
                for (const std::uint8_t* q : p) {
                    for (int c = 0; c < 3; ++c)
                        sum[c] += std::uint32_t(q[c]) * q[3];
                    alpha += q[3];
                }
                // Adding half the divisor rounds to nearest. One opaque pixel of value 255 among
                // three transparent ones gives (130050 + 255) / 510 = 255, while its alpha becomes
                // 257 / 4 = 64.
                for (int c = 0; c < 3; ++c)
                    out[c] = alpha > 0 ? std::uint8_t((2 * sum[c] + alpha) / (2 * alpha)) : 0;
                out[3] = std::uint8_t((alpha + 2) / 4);
            }
        }
        return result;
    }
    // Source pixels per target pixel; below 1 when enlarging. From 3 wide to 2 it is 1.5, so
    // target 1 takes half of source pixel 1 and all of pixel 2.
    const double scaleX = double(width) / w, scaleY = double(height) / h;
    for (int ty = 0; ty < h; ++ty) {
        const double y0 = ty * scaleY, y1 = y0 + scaleY;
        for (int tx = 0; tx < w; ++tx) {
            const double x0 = tx * scaleX, x1 = x0 + scaleX;
            double sum[4] = {0, 0, 0, 0}, area = 0;
            for (int sy = int(y0); sy < std::min(height, int(std::ceil(y1))); ++sy) {
                const double wy = std::min(y1, sy + 1.0) - std::max(y0, double(sy));
                for (int sx = int(x0); sx < std::min(width, int(std::ceil(x1))); ++sx) {
                    const double weight = wy * (std::min(x1, sx + 1.0) - std::max(x0, double(sx)));
                    const std::uint8_t* p = at(sx, sy);
                    const double alpha = p[3] / 255.0;
                    sum[0] += p[0] * alpha * weight;
                    sum[1] += p[1] * alpha * weight;
                    sum[2] += p[2] * alpha * weight;
                    sum[3] += p[3] * weight;
                    area += weight;
                }
            }
            std::uint8_t* out = result.at(tx, ty);
            // The colour sums carry alpha as 0 to 1, so the alpha sum is brought to that scale
            // before dividing it out.
            const double alphaSum = sum[3] / 255.0;
            for (int c = 0; c < 3; ++c)
                out[c] = alphaSum > 0 ? std::uint8_t(std::clamp(std::lround(sum[c] / alphaSum), 0L, 255L)) : 0;
            out[3] = area > 0 ? std::uint8_t(std::clamp(std::lround(sum[3] / area), 0L, 255L)) : 0;
        }
    }
    return result;
}

} // namespace orvex
