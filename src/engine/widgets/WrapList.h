#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"

#include <functional>
#include <optional>
#include <vector>

namespace orvex {

class Node;
class ScrollView;
template <class>
class Type;

/// A long list shown by a few rows: as the scroll view above it moves, the rows that leave the window are moved
/// to the other end and filled again, so the cost of a frame depends on the rows, not on the records.
///
/// Each place along the list has a real index: 0 at the start (the top, or the left), then -1, -2 and so on;
/// only indexes from `minIndex` to `maxIndex` are shown. Rows are `itemSize` apart, the row at real index r at
/// r * itemSize down (or -r * itemSize to the right) from the node's origin. The rows are the node's children
/// that were active when they were gathered (at the first reset), and stay so until the next reset; a row whose
/// place has no index within bounds is deactivated and comes back when it has one again.
class WrapList : public Component {
public:
    static void describe(Type<WrapList>& type);

    /// Asked to show real index `realIndex` on `row`, the row at `place` among the list's rows; called only for
    /// indexes within bounds.
    using FillRow = std::function<void(Node& row, int place, int realIndex)>;

    float itemSize = 100;
    bool horizontal = false;
    /// The shown indexes; none when `minIndex` > `maxIndex`.
    int minIndex = 0;
    int maxIndex = 0;
    FillRow fillRow;

    /// Gathers the rows again, puts row i back at real index -i, and asks `fillRow` for each one within bounds;
    /// then follows the scroll view's window.
    void resetChildPositions();
    /// Recycles the rows for the present window; the scroll view calls it whenever it moves.
    void wrap();

    /// The real index a row shows, or none when it is not one of the rows.
    [[nodiscard]] std::optional<int> realIndexOf(const Node& row) const;
    [[nodiscard]] std::size_t rowCount() const { return rows.size(); }
    /// Where every index within bounds would lie, in local units; none when no index is.
    [[nodiscard]] std::optional<Rect> extent() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    struct Row {
        Ref<Node> node;
        int index = 0;
        bool placed = false;     // false until it was put at an index since it was gathered
        bool hiddenHere = false; // deactivated by the list for want of an index, so still one of its rows
    };

    void gather();
    void show(Row& row, std::size_t place, int index, bool force);
    [[nodiscard]] std::optional<float> viewCentre() const;
    [[nodiscard]] Vec3 placeOf(const Row& row, int index) const;

    std::vector<Row> rows;
    bool gathered = false;
    std::optional<Rect> rowBounds;
    Ref<ScrollView> scroll;
    Subscription following;
};

} // namespace orvex
