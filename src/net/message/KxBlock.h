#pragma once
/// The flat form of decoded values, shared by the value model and `KxMessage`: one block a message, holding every
/// value of every field as small tagged cells in one array, their bytes (texts, column names, packed numbers) in
/// one buffer and their offsets and indexes in one array of words. Vectors and tables read from a message are views
/// of a block; a cell becomes a value object only when it is read. A block never changes once made, so views on any
/// thread may share it.

#include "net/message/KxNative.h"
#include "net/message/KxObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvex::kxflat {

/// How a vector keeps its slots.
enum class Form : std::uint8_t {
    /// One cell a slot, from `ref.at`.
    Dense,
    /// Only the slots that hold a value, one cell each from `ref.at`; `words[ref.aux]` is how many, and the words
    /// behind it their slots' indexes, ascending.
    Sparse,
    /// Numbers only, `width` bytes each (1, 2, 4 or 8, little-endian, signed) from byte `ref.at`.
    Packed,
};

/// One value: 16 bytes.
struct Cell {
    std::uint8_t kind = KX_UNDEFINED; // a KxType
    Form form = Form::Dense;
    std::uint8_t width = 0;
    /// How many vectors of one slot hold this value, one inside the other: deep nesting costs one cell.
    std::uint8_t wraps = 0;
    /// A text's bytes, a vector's slots.
    std::uint32_t count = 0;
    union {
        std::int64_t number = 0;
        /// A text's first byte, a vector's first cell or byte, a table's index in `tables`.
        struct {
            std::uint32_t at;
            std::uint32_t aux;
        } ref;
    };
};
static_assert(sizeof(Cell) == 16);

/// A table: its rows' cells are the non-empty ones, row after row, in column order.
struct Table {
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    /// `words[names + c]` to `words[names + c + 1]`: the bytes of column c's name; `none` when no column has one.
    std::uint32_t names = 0;
    /// `words[starts + r]` to `words[starts + r + 1]`: row r's cells, as positions in `cells`.
    std::uint32_t starts = 0;
    /// `words[columnOf + p - firstCell]`: the column of the cell at position p.
    std::uint32_t columnOf = 0;
    std::uint32_t firstCell = 0;
    /// `words[widths + r]`: how many cells row r spans, the empty ones at its end included; `none` when each row
    /// ends at its last cell that holds something.
    std::uint32_t widths = 0;
    /// The highest column a row reaches, empty cells at its end included, or -1.
    std::int32_t maxColumn = -1;
};

constexpr std::uint32_t none = UINT32_MAX;

struct Block {
    std::vector<Cell> cells;
    std::vector<std::uint32_t> words;
    std::string bytes;
    std::vector<Table> tables;
    /// A message's fields that hold a value: index and cell.
    std::vector<std::pair<std::uint8_t, std::uint32_t>> fields;

    [[nodiscard]] std::int64_t packed(const Cell& vector, std::uint32_t slot) const;
    /// What the block holds, in bytes.
    [[nodiscard]] std::size_t footprint() const;
};

using Shared = std::shared_ptr<const Block>;

/// The one value of every empty slot and cell.
[[nodiscard]] const KxValue& null();

/// The cell as a value: a number or a text made now, a view of a vector or a table. `wraps` of the cell's vectors of
/// one slot are read as a view; the others are passed over.
[[nodiscard]] KxValue valueOf(const Shared& block, std::uint32_t cell);
[[nodiscard]] KxValue valueOf(const Shared& block, std::uint32_t cell, std::uint8_t wraps);
/// A number made for a read, as `valueOf` makes them; with `wraps` above 0, held in that many vectors of one slot.
[[nodiscard]] KxValue numberOf(std::int64_t number);
[[nodiscard]] KxValue wrappedNumber(std::int64_t number, std::uint8_t wraps);

/// Copies native values into a new block; each `add` gives the cell of its root.
class Builder {
public:
    explicit Builder(const KxNative& kx) : kx(kx), block(std::make_shared<Block>()) {
        block->cells.reserve(16);
        block->fields.reserve(8);
    }
    /// 0 adds an empty cell.
    std::uint32_t add(void* native);
    [[nodiscard]] Block& made() { return *block; }
    [[nodiscard]] std::shared_ptr<Block> finish();

private:
    void fill(std::uint32_t cell, void* native);
    void fillVector(std::uint32_t cell, void* native);
    void fillTable(std::uint32_t cell, void* native);

    /// Restarts the count of wraps for the cells below, and takes it up again after them.
    struct Unchained {
        explicit Unchained(std::uint8_t& chain) : chain(chain), was(chain) { chain = 0; }
        ~Unchained() { chain = was; }
        std::uint8_t& chain;
        std::uint8_t was;
    };

    const KxNative& kx;
    std::shared_ptr<Block> block;
    /// How many vectors of one slot wrap the cell being filled.
    std::uint8_t chain = 0;
};

} // namespace orvex::kxflat
