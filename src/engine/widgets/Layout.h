#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace orvex {

class Node;
template <class>
class Type;

/// The order in which a layout takes its children.
enum class LayoutSort : std::uint8_t {
    None,   // sibling order
    ByName, // node names, byte by byte (no locale); equal names keep sibling order
    Custom, // `customSort`
};

/// What the grid and the table share: which children they lay out, in what order, and where the block sits.
///
/// The children laid out are the node's direct children, less those being destroyed (`Node::condemned`), which
/// leave at once, and, with `hideInactive`, less those whose own flag is off. It lays out once before the first
/// frame, on the message "Reposition" (`node.sendMessage("Reposition")`), and whenever `reposition` is called.
class Layout : public Component {
public:
    static void describe(Type<Layout>& type);

    /// Lays the children out now, and updates the bars of a scroll view above.
    void reposition();
    /// The children that the next `reposition` places, in their order.
    [[nodiscard]] std::vector<Node*> layoutChildren() const;

    LayoutSort sorting = LayoutSort::None;
    /// True: inactive children take no place. False: they keep theirs.
    bool hideInactive = true;
    /// Where the block of children sits on the node's origin: (0, 1) puts its top-left corner there, (0.5, 0.5)
    /// its middle.
    Vec2 pivot{0, 1};
    /// "Comes before", for `LayoutSort::Custom`; a sort without it keeps sibling order.
    std::function<bool(const Node&, const Node&)> customSort;

protected:
    void start() override;
    /// Places `children` (in order), with the block's top-left corner at the origin; returns the block's size.
    virtual Vec2 place(const std::vector<Node*>& children) = 0;
};

/// Lays out its children in cells of one size, row after row (or column after column), `perLine` to a line.
class Grid : public Layout {
public:
    static void describe(Type<Grid>& type);

    enum class Arrangement : std::uint8_t { Horizontal, Vertical };

    /// Horizontal fills a row left to right before the next row down; vertical fills a column top to bottom.
    Arrangement arrangement = Arrangement::Horizontal;
    Vec2 cellSize{200, 200};
    /// Cells to a line; 0 puts them all on one.
    int perLine = 0;

protected:
    /// Each child's origin goes to the middle of its cell.
    Vec2 place(const std::vector<Node*>& children) override;
};

/// Lays out its children in `columns` columns; each column is as wide and each row as tall as its largest child,
/// measured by the bounds of the widgets below it (`widgetBounds`), plus `padding` on every side of each cell.
class Table : public Layout {
public:
    static void describe(Type<Table>& type);

    /// 0 puts every child in one row.
    int columns = 0;
    Vec2 padding{};

protected:
    /// Each child's bounds go to the top-left corner of its cell, inside the padding. A child without widgets
    /// takes an empty cell.
    Vec2 place(const std::vector<Node*>& children) override;
};

} // namespace orvex
