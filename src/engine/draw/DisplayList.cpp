#include "engine/draw/DisplayList.h"

#include "engine/draw/Texture.h"
#include "engine/draw/Viewport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

namespace orvex {
namespace {

std::uint8_t channel(float value) {
    // Rounded half up, as `lround` does for these, without its call: in double, the half is added exactly. A
    // value that is not a number gives 0.
    const float scaled = clamp01(value) * 255.0f;
    return scaled > 0 ? std::uint8_t(int(double(scaled) + 0.5)) : 0;
}

/// The pixels that a canvas rectangle covers, rounded to the nearest pixel edges.
PixelRect toPixels(const Rect& rect, const Viewport& viewport) {
    const Vec2 a = viewport.toPixels({rect.min.x, rect.max.y});
    const Vec2 b = viewport.toPixels({rect.max.x, rect.min.y});
    const int left = int(std::lround(a.x)), top = int(std::lround(a.y));
    const int right = int(std::lround(b.x)), bottom = int(std::lround(b.y));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

/// The pixels whose centres a triangle within these bounds (in pixels) may cover.
PixelRect coveredPixels(float left, float top, float right, float bottom) {
    if (!(left <= right) || !(top <= bottom))
        return {};
    const auto whole = [](float value) { return int(std::clamp(value, -1e7f, 1e7f)); };
    const int x0 = whole(std::floor(left)), y0 = whole(std::floor(top));
    const int x1 = whole(std::ceil(right)), y1 = whole(std::ceil(bottom));
    return {x0, y0, x1 - x0, y1 - y0};
}

/// A digest of bytes, a word at a time (FNV-1a over 32-bit words, then mixed).
struct Digest {
    std::uint64_t value = 1469598103934665603ull;

    void add(std::uint64_t word) {
        value ^= word;
        value *= 1099511628211ull;
    }
    template <class T>
    void addBytes(const T& thing) {
        static_assert(sizeof(T) % 4 == 0);
        std::uint32_t words[sizeof(T) / 4];
        std::memcpy(words, &thing, sizeof(T));
        for (const std::uint32_t word : words)
            add(word);
    }
    [[nodiscard]] std::uint64_t done() const {
        std::uint64_t x = value;
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        return x;
    }
};

} // namespace

void DisplayList::clear() {
    items.clear();
    vertices.clear();
    indices.clear();
}

int DisplayList::add(const DrawKey& key, Texture* texture, std::span<const Vertex> newVertices,
                     std::span<const int> newIndices, Color tint, std::optional<Rect> clip, BlendMode blend) {
    Item item{key,  texture, int(vertices.size()), int(newVertices.size()), int(indices.size()), int(newIndices.size()),
              clip, blend,   int(items.size())};
    for (Vertex v : newVertices) {
        v.color = v.color * tint;
        vertices.push_back(v);
    }
    for (int index : newIndices)
        indices.push_back(std::clamp(index, 0, std::max(0, int(newVertices.size()) - 1)));
    items.push_back(item);
    return item.order;
}

int DisplayList::addQuad(const DrawKey& key, Texture* texture, const Rect& rect, Vec2 uvMin, Vec2 uvMax, Color color,
                         std::optional<Rect> clip, BlendMode blend) {
    const Vertex corners[4] = {
        {{rect.min.x, rect.max.y}, {uvMin.x, uvMin.y}, color},
        {{rect.max.x, rect.max.y}, {uvMax.x, uvMin.y}, color},
        {{rect.max.x, rect.min.y}, {uvMax.x, uvMax.y}, color},
        {{rect.min.x, rect.min.y}, {uvMin.x, uvMax.y}, color},
    };
    static constexpr int quad[6] = {0, 1, 2, 0, 2, 3};
    return add(key, texture, corners, quad, Color{}, clip, blend);
}

void KeptItems::clear() {
    items.clear();
    vertices.clear();
    indices.clear();
}

void DisplayList::keep(int first, int end, KeptItems& kept) const {
    kept.clear();
    for (int index = first; index < end; ++index) {
        const Item& held = items[std::size_t(index)];
        kept.items.push_back({held.key, held.texture, held.vertexCount, held.indexCount, held.clip, held.blend});
        const auto from = vertices.begin() + held.firstVertex;
        kept.vertices.insert(kept.vertices.end(), from, from + held.vertexCount);
        const auto at = indices.begin() + held.firstIndex;
        kept.indices.insert(kept.indices.end(), at, at + held.indexCount);
    }
}

void DisplayList::add(const KeptItems& kept) {
    int vertex = 0, index = 0;
    for (const KeptItems::Item& held : kept.items) {
        items.push_back(Item{held.key, held.texture, int(vertices.size()), held.vertexCount, int(indices.size()),
                             held.indexCount, held.clip, held.blend, int(items.size())});
        vertices.insert(vertices.end(), kept.vertices.begin() + vertex,
                        kept.vertices.begin() + vertex + held.vertexCount);
        indices.insert(indices.end(), kept.indices.begin() + index, kept.indices.begin() + index + held.indexCount);
        vertex += held.vertexCount;
        index += held.indexCount;
    }
}

DisplayList::ItemView DisplayList::item(int index) const {
    const Item& held = items.at(std::size_t(index));
    return {held.key,
            held.texture,
            std::span(vertices).subspan(std::size_t(held.firstVertex), std::size_t(held.vertexCount)),
            std::span(indices).subspan(std::size_t(held.firstIndex), std::size_t(held.indexCount)),
            held.clip,
            held.blend};
}

void DisplayList::reshape(int index, std::span<const Vertex> newVertices, std::span<const int> newIndices) {
    Item& held = items.at(std::size_t(index));
    // The old triangles stay behind unused until the list is cleared.
    held.firstVertex = int(vertices.size());
    held.vertexCount = int(newVertices.size());
    held.firstIndex = int(indices.size());
    held.indexCount = int(newIndices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    for (int i : newIndices)
        indices.push_back(std::clamp(i, 0, std::max(0, int(newVertices.size()) - 1)));
}

int DisplayList::drawCallOf(int item) const {
    return item >= 0 && item < size() ? items[std::size_t(item)].drawCall : -1;
}

DisplayList::Stats DisplayList::render(RenderDevice& device, const Viewport& viewport) {
    batch(viewport);
    submit(device);
    return stats;
}

DisplayList::Stats DisplayList::batch(const Viewport& viewport) {
    stats = Stats{size(), 0, 0};
    outputScale = viewport.scale;
    order.resize(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return items[std::size_t(a)].key < items[std::size_t(b)].key; });

    // Each item joins the latest run of its texture, clip and blend, moved forward past the runs after it when
    // it overlaps none of their items: drawing non-overlapping triangles in another order gives the same picture, and
    // a label between two sprites of one atlas no longer splits them into three calls.
    constexpr std::size_t lookBack = 24;
    runs.clear();
    boxes.clear();
    runOf.assign(items.size(), -1);
    for (const int index : order) {
        Item& item = items[std::size_t(index)];
        item.drawCall = -1;
        std::optional<PixelRect> clip;
        if (item.clip) {
            clip = toPixels(*item.clip, viewport);
            if (clip->width <= 0 || clip->height <= 0)
                continue;
        }
        if (item.indexCount == 0 || item.vertexCount == 0)
            continue;
        Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (int i = 0; i < item.vertexCount; ++i) {
            const Vec2 p = vertices[std::size_t(item.firstVertex + i)].position;
            box = box.united({p, p});
        }
        if (clip) {
            // A clip that cuts nothing of the item is dropped, so that the item joins the calls of its texture
            // outside the clipped area: a list's rows in the open draw with what lies around the list.
            const Vec2 a = viewport.toPixels({box.min.x, box.max.y}), b = viewport.toPixels({box.max.x, box.min.y});
            const PixelRect reach = coveredPixels(a.x, a.y, b.x, b.y);
            const PixelRect kept = intersected(reach, *clip);
            if (isEmpty(kept))
                continue; // wholly clipped away
            if (kept == reach)
                clip.reset();
            else
                box = box.clipped(*item.clip);
        }
        // A run's bounds pass over what lies between its items; only its items' own boxes say it is overlapped.
        const auto overlaps = [&box](const Rect& other) {
            return other.min.x < box.max.x && box.min.x < other.max.x && other.min.y < box.max.y &&
                   box.min.y < other.max.y;
        };
        const auto covers = [&](const Run& run) {
            if (!overlaps(run.bounds))
                return false;
            for (int at = run.lastBox; at >= 0; at = boxes[std::size_t(at)].previous)
                if (overlaps(boxes[std::size_t(at)].box))
                    return true;
            return false;
        };
        int joined = -1;
        for (std::size_t back = 0; back < std::min(lookBack, runs.size()); ++back) {
            Run& run = runs[runs.size() - 1 - back];
            if (run.texture == item.texture && run.blend == item.blend && run.clip == clip) {
                joined = int(runs.size() - 1 - back);
                break;
            }
            if (covers(run))
                break;
        }
        if (joined < 0) {
            joined = int(runs.size());
            runs.push_back(Run{item.texture, clip, item.blend, box, -1});
        }
        Run& run = runs[std::size_t(joined)];
        run.bounds = run.bounds.united(box);
        boxes.push_back({box, run.lastBox});
        run.lastBox = int(boxes.size()) - 1;
        runOf[std::size_t(index)] = joined;
    }

    batches.clear();
    batchVertices.clear();
    batchIndices.clear();
    // The items grouped by run, each run's in drawing order.
    runStarts.assign(runs.size() + 1, 0);
    for (const int index : order)
        if (const int run = runOf[std::size_t(index)]; run >= 0)
            ++runStarts[std::size_t(run) + 1];
    std::partial_sum(runStarts.begin(), runStarts.end(), runStarts.begin());
    grouped.resize(runStarts.back());
    std::vector<int> next(runStarts.begin(), runStarts.end() - 1);
    for (const int index : order)
        if (const int run = runOf[std::size_t(index)]; run >= 0)
            grouped[std::size_t(next[std::size_t(run)]++)] = index;
    prints.clear();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::size_t firstVertex = batchVertices.size(), firstIndex = batchIndices.size();
        const Run& run = runs[r];
        // What decides the pixels of every item of the run besides its own triangles.
        Digest common;
        common.add(run.texture ? run.texture->serial() : 0);
        common.add(run.texture ? run.texture->revision() : 0);
        common.add(std::uint64_t(run.blend) + (run.clip ? 2 : 0));
        if (run.clip)
            common.addBytes(*run.clip);
        PixelRect callBounds{};
        for (int at = runStarts[r]; at < runStarts[r + 1]; ++at) {
            const int index = grouped[std::size_t(at)];
            Item& item = items[std::size_t(index)];
            item.drawCall = int(r);
            const std::size_t base = batchVertices.size() - firstVertex;
            Digest digest = common;
            float left = std::numeric_limits<float>::max(), top = left;
            float right = std::numeric_limits<float>::lowest(), bottom = right;
            for (int i = 0; i < item.vertexCount; ++i) {
                const Vertex& v = vertices[std::size_t(item.firstVertex + i)];
                const Vec2 p = viewport.toPixels(v.position);
                const DeviceVertex& made =
                    batchVertices.emplace_back(DeviceVertex{p.x, p.y, channel(v.color.r), channel(v.color.g),
                                                            channel(v.color.b), channel(v.color.a), v.uv.x, v.uv.y});
                digest.addBytes(made);
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
            }
            for (int i = 0; i < item.indexCount; ++i) {
                const int local = indices[std::size_t(item.firstIndex + i)];
                digest.add(std::uint64_t(local));
                batchIndices.push_back(int(base) + local);
            }
            PixelRect bounds = coveredPixels(left, top, right, bottom);
            if (run.clip)
                bounds = intersected(bounds, *run.clip);
            callBounds = united(callBounds, bounds);
            prints.push_back(Footprint{digest.done(), bounds});
        }
        batches.push_back(Batch{run.texture, firstVertex, batchVertices.size() - firstVertex, firstIndex,
                                batchIndices.size() - firstIndex, run.clip, run.blend, callBounds});
        stats.triangles += int((batchIndices.size() - firstIndex) / 3);
    }
    stats.drawCalls = int(batches.size());
    return stats;
}

void DisplayList::submit(RenderDevice& device) {
    // An area past anything an output holds: every call is drawn with its own clip.
    constexpr int far = 1 << 28;
    const PixelRect everything{-far, -far, 2 * far, 2 * far};
    submit(device, std::span(&everything, 1));
}

void DisplayList::submit(RenderDevice& device, std::span<const PixelRect> areas) {
    const auto touches = [&](const Batch& call) {
        return std::ranges::any_of(areas,
                                   [&](const PixelRect& area) { return !isEmpty(intersected(area, call.bounds)); });
    };
    // Every page the frame shows counts as drawn, so that the page budget lets none go that is still on screen.
    std::vector<Texture*> textures;
    textures.reserve(batches.size());
    for (const Batch& call : batches)
        textures.push_back(call.texture);
    Texture::prepareFrame(textures, device, outputScale);
    for (std::size_t r = 0; r < batches.size(); ++r) {
        const Batch& call = batches[r];
        if (!touches(call))
            continue;
        const TextureId texture = call.texture ? call.texture->bind(device, outputScale) : 0;
        for (const PixelRect& area : areas) {
            const PixelRect reached = intersected(area, call.bounds);
            if (isEmpty(reached))
                continue;
            // A call wholly in the area keeps its own clip (or none); one that reaches past it is cut to it.
            std::optional<PixelRect> clip = call.clip;
            if (reached != call.bounds)
                clip = call.clip ? intersected(reached, *call.clip) : reached;
            if (clip && isEmpty(*clip))
                continue;
            const auto drawIndices = [&](std::size_t first, std::size_t count) {
                device.draw(DrawCall{texture, std::span(batchVertices).subspan(call.firstVertex, call.vertexCount),
                                     std::span(batchIndices).subspan(first, count), clip, call.blend});
            };
            // (Items added since the batch would leave its runs unknown: then the call is drawn whole, cut.)
            if (reached == call.bounds || stats.items != size()) {
                drawIndices(call.firstIndex, call.indexCount);
                continue;
            }
            // Only the items that reach the area are drawn, each run of them that follow each other as one call.
            // The call's items are the run's, in order, their triangles one after the other, and so their prints.
            std::size_t runFirst = 0, runEnd = 0, next = call.firstIndex;
            for (int at = runStarts[r]; at < runStarts[r + 1]; ++at) {
                const std::size_t first = next;
                next += std::size_t(items[std::size_t(grouped[std::size_t(at)])].indexCount);
                if (isEmpty(intersected(prints[std::size_t(at)].bounds, reached)))
                    continue;
                if (runEnd != runFirst && first != runEnd) {
                    drawIndices(runFirst, runEnd - runFirst);
                    runFirst = runEnd;
                }
                if (runEnd == runFirst)
                    runFirst = first;
                runEnd = next;
            }
            if (runEnd != runFirst)
                drawIndices(runFirst, runEnd - runFirst);
        }
    }
}

} // namespace orvex
