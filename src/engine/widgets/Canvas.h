#pragma once

#include "engine/core/Component.h"
#include "engine/draw/DisplayList.h"
#include "engine/draw/Viewport.h"

#include <cstdint>
#include <vector>

namespace orvex {

class Node;
class RenderDevice;
class Widget;
template <class>
class Type;

/// Sits on the root node of a UI: its children are laid out in canvas units (1280 x 720, origin in the middle,
/// y up), one world unit being 360 of them.
class UIRoot : public Component {
public:
    static void describe(Type<UIRoot>& type);

protected:
    void awake() override;
};

/// Turns the active widgets of the world into a display list and draws it. It draws only when something changed,
/// and tells the frame loop so. Main thread only.
class Canvas {
public:
    /// Canvas units per world unit.
    static constexpr float unitsPerWorldUnit = 360;

    /// The output's size in pixels changed (a resized window, another screen).
    void setOutput(Vec2 pixels);
    [[nodiscard]] const Viewport& viewport() const { return view; }

    /// Something drawn changed; the next frame draws again, where the picture changed.
    void invalidate() { ++changes; }
    /// The device lost what it showed (the window was uncovered); the next frame draws it all.
    void invalidateAll() {
        whole = true;
        ++changes;
    }
    /// True when the picture on screen is out of date.
    [[nodiscard]] bool needsDraw() const;

    /// Builds the display list of the world's active widgets.
    void build(DisplayList& list);
    /// The items `first` to `end` (not included) of a list that `widget` added.
    struct DrawnBy {
        const Widget* widget;
        int first, end;
    };
    /// Builds as `build` does without the items kept between frames: every widget is filled afresh.
    void buildAfresh(DisplayList& list);
    /// Whether the list of the last drawing is the one a build afresh makes, in every drawn pixel; a difference
    /// is logged as an error. True when the last list was not drawn.
    bool keptMatchesFresh();
    /// Lets go of every widget's kept items: the next build fills them all afresh (what they draw with changed
    /// under them, such as the pictures of a newly mounted bundle).
    void forgetKept() {
        ++era;
        invalidate();
    }
    /// Of the last build: widgets whose kept items were added, and widgets filled and kept.
    [[nodiscard]] int keptWidgets() const { return keptCount; }
    [[nodiscard]] int filledWidgets() const { return filledCount; }
    /// Builds as `build` does and tells which widget added which items, for tools that ask what is drawn where.
    /// The widgets are valid only until the world changes.
    void build(DisplayList& list, std::vector<DrawnBy>& drawnBy);
    /// Builds, draws and presents, when anything changed since the last time or `force`. On a device that keeps
    /// its picture only the areas where the items differ from those drawn last are drawn and shown, and a frame
    /// whose items are those of the last draws nothing; `force` draws it all. Returns the stats of the drawing,
    /// or the last ones when nothing was drawn.
    const DisplayList::Stats& draw(RenderDevice& device, bool force = false);
    /// The output pixels that the last `draw` drew and showed: none when nothing had changed, the whole output
    /// when it drew it all.
    [[nodiscard]] const std::vector<PixelRect>& lastDrawnAreas() const { return drawnAreas; }
    /// Draws now, then again while the picture is out of date, a few times at most, with no time passing: a
    /// label whose scale has just changed is laid out exactly on the look after, so this is the picture a player
    /// sees a frame later, for a screenshot.
    const DisplayList::Stats& drawSettled(RenderDevice& device);
    /// What `draw` does but the pixels: builds and batches the list when anything changed or `force`, and leaves
    /// the device alone, for a frame whose picture nobody looks at. The next `draw` then draws, built afresh.
    const DisplayList::Stats& prepare(bool force = false);
    [[nodiscard]] const DisplayList& lastList() const { return list; }

    /// From a world point to canvas units and back.
    [[nodiscard]] static Vec2 worldToCanvas(Vec3 world) { return Vec2(world) * unitsPerWorldUnit; }
    [[nodiscard]] static Vec3 canvasToWorld(Vec2 canvas) { return Vec3(canvas / unitsPerWorldUnit, 0); }

    Color background = Color::rgb(0x0f0714);

private:
    void collect(Node& node, DisplayList& out, std::vector<DrawnBy>* drawnBy);

    /// Widgets add the items of their last drawing while nothing they follow changed; off for `buildAfresh`.
    bool keeping = true;
    /// Counts `forgetKept`: items kept in an earlier era are not added again.
    std::uint64_t era = 1;
    int keptCount = 0, filledCount = 0;
    Viewport view = Viewport::letterbox(canvasSize);
    DisplayList list;
    DisplayList::Stats stats;
    std::uint64_t changes = 1;
    std::uint64_t drawnChanges = 0;
    std::uint64_t drawnEpoch = 0;
    /// The last list was prepared and never drawn: the device shows an older picture.
    bool undrawn = false;
    /// The next draw draws everything.
    bool whole = true;
    /// What the device shows: the items drawn last, and where and on what.
    std::vector<Footprint> drawnPrints;
    std::vector<PixelRect> drawnAreas;
    Viewport drawnView;
    Color drawnBackground;
    Ref<RenderDevice> drawnOn;
};

[[nodiscard]] Canvas& canvas();

} // namespace orvex
