#pragma once

#include "engine/base/Math.h"
#include "engine/draw/DirtyRegion.h"
#include "engine/draw/RenderDevice.h"

#include <optional>
#include <span>
#include <vector>

namespace orvex {

class Texture;
struct Viewport;

/// A vertex in canvas units (origin in the middle, y up), with a colour that modulates the texel.
struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color color{};
};

/// Draw order: lower panels first, within a panel lower depths first, then lower render queues; items equal in
/// all three keep the order in which they were added.
struct DrawKey {
    int panel = 0;
    int depth = 0;
    int renderQueue = 0;

    friend auto operator<=>(const DrawKey&, const DrawKey&) = default;
};

/// Items copied out of a display list as they were added, to be added again to a later list unchanged.
class KeptItems {
public:
    [[nodiscard]] bool empty() const { return items.empty(); }
    void clear();

private:
    friend class DisplayList;
    struct Item {
        DrawKey key;
        Texture* texture;
        int vertexCount, indexCount;
        std::optional<Rect> clip;
        BlendMode blend;
    };

    std::vector<Item> items;
    std::vector<Vertex> vertices;
    std::vector<int> indices; // each item's into its own vertices
};

/// What a frame draws: a flat list of items that is sorted and batched at `render`, so that consecutive items on
/// one texture (an atlas page) with one clip and blend become one draw call. Main thread only.
class DisplayList {
public:
    struct Stats {
        int items = 0;
        int drawCalls = 0;
        int triangles = 0;
    };

    /// Render queue of the first draw call; each later call's is one more.
    static constexpr int firstRenderQueue = 3000;

    void clear();

    /// Adds triangles; `indices` index into `vertices`. `texture` null draws plain colour. Every vertex colour is
    /// multiplied by `tint` (inherited colour and alpha). `clip` is in canvas units. Returns the item's number.
    int add(const DrawKey& key, Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
            Color tint = {}, std::optional<Rect> clip = std::nullopt, BlendMode blend = BlendMode::Alpha);
    /// Adds one rectangle; `uvMin` goes with the rectangle's top-left corner.
    int addQuad(const DrawKey& key, Texture* texture, const Rect& rect, Vec2 uvMin, Vec2 uvMax, Color color,
                std::optional<Rect> clip = std::nullopt, BlendMode blend = BlendMode::Alpha);

    /// Copies the items `first` to `end` (not included) into `kept`, replacing what it held.
    void keep(int first, int end, KeptItems& kept) const;
    /// Adds the items of `kept` again, as they were.
    void add(const KeptItems& kept);

    /// What an item holds, for effects that rework what a widget added. Valid until the list changes.
    struct ItemView {
        DrawKey key;
        Texture* texture = nullptr;
        std::span<const Vertex> vertices; // canvas units, colours with the tint multiplied in
        std::span<const int> indices;     // into `vertices`
        std::optional<Rect> clip;
        BlendMode blend = BlendMode::Alpha;
    };
    [[nodiscard]] ItemView item(int index) const;
    /// Gives an item other triangles, in the same form as `item` shows them; they must not lie in this list.
    void reshape(int index, std::span<const Vertex> vertices, std::span<const int> indices);

    [[nodiscard]] int size() const { return int(items.size()); }
    [[nodiscard]] bool empty() const { return items.empty(); }

    /// Sorts, batches and draws everything on `device`, which it does not clear or present. The list is kept, so
    /// it can be drawn again; textures must live until then.
    Stats render(RenderDevice& device, const Viewport& viewport);
    /// The first half of `render`: sorts and batches into draw calls in the viewport's pixels, touching no device.
    Stats batch(const Viewport& viewport);
    /// The second half: draws the calls of the last `batch` on `device`.
    void submit(RenderDevice& device);
    /// Draws only what falls in `areas` (output pixels), each cut to its area, over what the device holds there.
    void submit(RenderDevice& device, std::span<const PixelRect> areas);
    /// After `batch`: each drawn item in the order it is drawn, for telling what changed from one frame to the next.
    [[nodiscard]] const std::vector<Footprint>& footprints() const { return prints; }

    /// After `render`: the draw call that drew an item (0 for the first), and that call's render queue.
    [[nodiscard]] int drawCallOf(int item) const;
    [[nodiscard]] int renderQueueOf(int item) const { return firstRenderQueue + drawCallOf(item); }
    [[nodiscard]] const Stats& lastStats() const { return stats; }

private:
    struct Item {
        DrawKey key;
        Texture* texture;
        int firstVertex, vertexCount;
        int firstIndex, indexCount;
        std::optional<Rect> clip;
        BlendMode blend;
        int order;
        int drawCall = -1;
    };

    std::vector<Item> items;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    Stats stats;

    /// One draw call of the last `batch`: a run of `batchVertices` and `batchIndices`.
    struct Batch {
        Texture* texture;
        std::size_t firstVertex, vertexCount;
        std::size_t firstIndex, indexCount;
        std::optional<PixelRect> clip;
        BlendMode blend;
        PixelRect bounds; // the pixels its triangles may touch
    };
    /// A draw call being gathered by `batch`: its state, the canvas area its items cover so far, and the last of
    /// their boxes.
    struct Run {
        Texture* texture;
        std::optional<PixelRect> clip;
        BlendMode blend;
        Rect bounds;
        int lastBox;
    };
    /// An item's box in canvas units, chained to the box of the item before it in the same run.
    struct RunBox {
        Rect box;
        int previous;
    };
    std::vector<int> order;
    std::vector<Run> runs;
    std::vector<RunBox> boxes;
    std::vector<int> runOf; // by item
    std::vector<int> runStarts, grouped;
    std::vector<Batch> batches;
    float outputScale = 0; // of the last `batch`: the output's pixels a canvas unit
    std::vector<DeviceVertex> batchVertices;
    std::vector<int> batchIndices;
    std::vector<Footprint> prints;
};

} // namespace orvex
