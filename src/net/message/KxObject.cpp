/*
 * Holds decoded values in a flat block and hands them out as objects made on demand. `Builder`
 * copies a native value tree into a block, and `valueOf` turns a cell into a number, a text, or a
 * vector or table that views the block. Readers of vectors and tables branch between the view and
 * their own maps; writers first call `own`, which copies one level out of the block and leaves
 * nested values as views. `toNative` goes the other way and builds library values. Blocks are
 * shared and unchanging, while each thread recycles the memory of the short-lived objects for
 * itself.
 */
#include "net/message/KxObject.h"

#include "net/message/KxBlock.h"
#include "net/message/KxNative.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace orvex {
namespace {

const char* kindName(KxType kind) {
    switch (kind) {
    case KX_UNDEFINED: return "KxNull";
    case KX_NUMBER: return "KxNumber";
    case KX_STRING: return "KxString";
    case KX_VECTOR: return "KxVector";
    case KX_TABLE: return "KxTable";
    }
    return "an unknown kind";
}

} // namespace

namespace kxflat {
namespace {

/// Room for the values that reading a block makes. A value read and let go leaves its room to the next value of
/// its size made on the same thread, so that reading a message costs no trip to the heap a value. A thread keeps
/// at most `kept` rooms of each size, the rest going back to the heap; a room may be let go on another thread than
/// the one that took it, and goes to that thread's rooms then.
namespace rooms {

constexpr std::size_t step = 16;
constexpr std::size_t sizes = 12; // rooms of up to 192 bytes
/// None are kept under the address sanitizer, so that it still sees a value used after it was let go.
constexpr bool addressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}
// With 0 here the count test in `give` sends every room straight back to the heap.
constexpr std::uint16_t kept = addressSanitizer() ? 0 : 64;

struct Free {
    Free* next;
};

/// Plain data, so that it outlives the thread's other objects: a value let go after `Drain` has run goes straight
/// back to the heap.
struct Lists {
    Free* head[sizes];
    std::uint16_t count[sizes];
    bool closed;
};
thread_local Lists lists{};

void drain() {
    for (std::size_t size = 0; size < sizes; ++size)
        while (Free* room = lists.head[size]) {
            // The link lies inside the room itself, so it is read before the room is deleted.
            lists.head[size] = room->next;
            ::operator delete(room);
        }
    lists = {};
}

/// Gives the kept rooms back to the heap as the thread ends.
struct Drain {
    bool armed = false;
    ~Drain() {
        drain();
        // Set after `drain`, because `drain` resets the whole struct and `closed` with it. From
        // here on `take` and `give` bypass the lists.
        lists.closed = true;
    }
};
thread_local Drain drains;

void* take(std::size_t bytes) {
    const std::size_t size = (bytes - 1) / step;
    if (size < sizes && !lists.closed)
        if (Free* room = lists.head[size]) {
            lists.head[size] = room->next;
            --lists.count[size];
            return room;
        }
    return ::operator new(bytes);
}

void give(void* room, std::size_t bytes) {
    const std::size_t size = (bytes - 1) / step;
    if (size >= sizes || lists.closed || lists.count[size] >= kept) {
        ::operator delete(room);
        return;
    }
    // Touching `drains` is what makes this thread run its destructor at exit. The first room a
    // thread keeps finds an empty list, so it passes here.
    if (!lists.head[size])
        drains.armed = true; // the thread gives them back as it ends
    lists.head[size] = new (room) Free{lists.head[size]};
    ++lists.count[size];
}

template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}
    [[nodiscard]] T* allocate(std::size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
    void deallocate(T* room, std::size_t n) { give(room, n * sizeof(T)); }
    template <class U>
    friend bool operator==(const Allocator&, const Allocator<U>&) {
        // The allocator has no state, so a room taken through one may be given back through
        // another, also after the rebinding that `allocate_shared` does.
        return true;
    }
};

} // namespace rooms

/// A value made for a read, in a kept room.
template <class T, class... Arguments>
KxValue made(Arguments&&... arguments) {
    // `allocate_shared` puts the object and its reference counts in one allocation, so a value
    // takes one room.
    return std::allocate_shared<T>(rooms::Allocator<T>(), std::forward<Arguments>(arguments)...);
}

} // namespace

const KxValue& null() {
    // A null carries nothing, so every empty slot and cell shares this one. Process-wide, since it never changes.
    static const KxValue value = std::make_shared<KxNull>();
    return value;
}

// Reads number `slot` of a packed vector; the caller keeps `slot` below the vector's count. Packed
// numbers start at any byte, hence `memcpy` rather than a cast pointer. The signed types restore
// the sign: the single byte 0xFF reads as -1.
std::int64_t Block::packed(const Cell& vector, std::uint32_t slot) const {
    const char* at = bytes.data() + vector.ref.at + std::size_t(slot) * vector.width;
    switch (vector.width) {
    case 1: return static_cast<std::int8_t>(*at);
    case 2: {
        std::int16_t n;
        std::memcpy(&n, at, sizeof n);
        return n;
    }
    case 4: {
        std::int32_t n;
        std::memcpy(&n, at, sizeof n);
        return n;
    }
    default: {
        std::int64_t n;
        std::memcpy(&n, at, sizeof n);
        return n;
    }
    }
}

std::size_t Block::footprint() const {
    // Counts capacity rather than size, so spare room in the arrays is included.
    return sizeof(Block) + cells.capacity() * sizeof(Cell) + words.capacity() * sizeof(std::uint32_t) +
           bytes.capacity() + tables.capacity() * sizeof(Table) + fields.capacity() * sizeof(fields[0]);
}

KxValue valueOf(const Shared& block, std::uint32_t cell) {
    return valueOf(block, cell, block->cells[cell].wraps);
}

// `wraps` says how many one-slot vectors still surround the cell's content, and each `getAt(0)`
// comes back with one fewer. For [[7]] the cell holds 7 with `wraps` 2: the reads give a vector, a
// vector, then the number.
KxValue valueOf(const Shared& block, std::uint32_t cell, std::uint8_t wraps) {
    const Cell& c = block->cells[cell];
    // A wrapped number travels inside the vector object, so that vector does not keep the block
    // alive; other wrapped content needs the block.
    if (wraps > 0)
        return c.kind == KX_NUMBER ? made<KxVector>(c.number, wraps) : made<KxVector>(block, cell, wraps);
    switch (c.kind) {
    case KX_NUMBER: return made<KxNumber>(c.number);
    case KX_STRING: return made<KxString>(std::string_view(block->bytes.data() + c.ref.at, c.count));
    case KX_VECTOR: return made<KxVector>(block, cell, std::uint8_t(0));
    case KX_TABLE: return made<KxTable>(block, cell);
    default: return null();
    }
}

KxValue numberOf(std::int64_t number) {
    return made<KxNumber>(number);
}

KxValue wrappedNumber(std::int64_t number, std::uint8_t wraps) {
    return wraps > 0 ? made<KxVector>(number, wraps) : made<KxNumber>(number);
}

namespace {

std::uint32_t position(std::size_t size) {
    // `none` itself is refused too, since table heads use that value to mark missing names or
    // widths.
    if (size >= none)
        throw std::length_error("a decoded message beyond four billion cells or bytes");
    return static_cast<std::uint32_t>(size);
}

/// The fewest bytes that hold every number from `low` to `high`.
std::uint8_t widthFor(std::int64_t low, std::int64_t high) {
    // The range from 0 to 200 needs 2 bytes, because a signed byte ends at 127.
    if (low >= INT8_MIN && high <= INT8_MAX)
        return 1;
    if (low >= INT16_MIN && high <= INT16_MAX)
        return 2;
    if (low >= INT32_MIN && high <= INT32_MAX)
        return 4;
    return 8;
}

KxType kindOf(const KxNative& kx, void* native) {
    if (!native)
        return KX_UNDEFINED;
    // A kind the client does not know counts as empty, so it is stored like a null slot.
    switch (const std::int32_t kind = kx.kxptr_type(native)) {
    case KX_NUMBER:
    case KX_STRING:
    case KX_VECTOR:
    case KX_TABLE: return static_cast<KxType>(kind);
    default: return KX_UNDEFINED;
    }
}

} // namespace

std::uint32_t Builder::add(void* native) {
    // The cell's position is taken before the cell is appended, and it stays valid however much
    // `fill` adds behind it.
    const std::uint32_t cell = position(block->cells.size());
    block->cells.emplace_back();
    fill(cell, native);
    return cell;
}

std::shared_ptr<Block> Builder::finish() {
    // Moves the block out, so the builder cannot be used after this.
    return std::move(block);
}

void Builder::fill(std::uint32_t cell, void* native) {
    // Cells are addressed by position throughout: filling one may grow the array under it.
    switch (kindOf(kx, native)) {
    case KX_NUMBER:
        block->cells[cell].kind = KX_NUMBER;
        block->cells[cell].number = kx.number_to_int(native);
        return;
    case KX_STRING: {
        const std::int32_t length = kx.string_len(native);
        const char* bytes = kx.string_to_cstring(native);
        Cell& c = block->cells[cell];
        c.kind = KX_STRING;
        c.ref = {position(block->bytes.size()), 0};
        // An empty text keeps the cell's count of 0 and adds no bytes.
        if (length > 0 && bytes) {
            c.count = static_cast<std::uint32_t>(length);
            block->bytes.append(bytes, static_cast<std::size_t>(length));
        }
        return;
    }
    case KX_VECTOR: fillVector(cell, native); return;
    case KX_TABLE: fillTable(cell, native); return;
    default: return;
    }
}

// Picks the storage by content: a single value becomes a wrap of its own cell, numbers alone are
// packed, and the rest takes one cell a slot or, with enough empty slots, one cell a held value.
// Two passes over the native items are needed, as the form is known only after all have been seen.
void Builder::fillVector(std::uint32_t cell, void* native) {
    const std::int32_t length = std::max(kx.vector_len(native), 0);
    const auto slots = static_cast<std::uint32_t>(length);
    if (void* only = slots == 1 ? kx.vector_at(native, 0) : nullptr;
        only && kindOf(kx, only) != KX_UNDEFINED && chain < UINT8_MAX) {
        // A vector of one value is that value's cell, wrapped once more.
        ++chain;
        // Filled into the same cell, so [[7]] costs one cell: the inner call leaves `wraps` at 1
        // and this one raises it to 2. `chain` stops at 255, the most `wraps` can count; the next
        // vector inside gets a dense slot and a fresh count.
        fill(cell, only);
        --chain;
        ++block->cells[cell].wraps;
        return;
    }
    // The slots below have cells of their own, so their wraps count from 0. The destructor
    // restores the old count on every way out, exceptions included.
    const Unchained unchained(chain);
    std::uint32_t empty = 0;
    bool numbers = true;
    std::int64_t low = 0, high = 0;
    for (std::uint32_t i = 0; i < slots; ++i) {
        void* item = kx.vector_at(native, std::int32_t(i));
        const KxType kind = kindOf(kx, item);
        if (kind == KX_UNDEFINED)
            ++empty;
        // An empty slot rules out packing as well, because packed bytes have no way to mark a slot
        // as empty.
        if (kind != KX_NUMBER) {
            numbers = false;
            continue;
        }
        if (numbers) {
            const std::int64_t n = kx.number_to_int(item);
            low = i == 0 ? n : std::min(low, n);
            high = i == 0 ? n : std::max(high, n);
        }
    }
    {
        Cell& c = block->cells[cell];
        c.kind = KX_VECTOR;
        c.count = slots;
    }
    // A vector without slots leaves `numbers` true, so the count is tested too; it ends up as a
    // dense one with no cells.
    if (numbers && slots > 0) {
        // Codes, amounts, ids: as many bytes each as the largest of them needs.
        const std::uint8_t width = widthFor(low, high);
        const std::uint32_t at = position(block->bytes.size());
        // The numbers 300, -5 and 70 need 2 bytes each, so they take 6 bytes here instead of three
        // cells of 16.
        block->bytes.resize(at + std::size_t(slots) * width);
        char* out = block->bytes.data() + at;
        for (std::uint32_t i = 0; i < slots; ++i, out += width) {
            const std::int64_t n = kx.number_to_int(kx.vector_at(native, std::int32_t(i)));
            switch (width) {
            case 1: *out = static_cast<char>(static_cast<std::int8_t>(n)); break;
            case 2: {
                const auto v = static_cast<std::int16_t>(n);
                std::memcpy(out, &v, sizeof v);
                break;
            }
            case 4: {
                const auto v = static_cast<std::int32_t>(n);
                std::memcpy(out, &v, sizeof v);
                break;
            }
            default: std::memcpy(out, &n, sizeof n);
            }
        }
        // The cell is looked up again by position, and `form` changes the meaning of `ref.at` from
        // a cell to a byte offset.
        Cell& c = block->cells[cell];
        c.form = Form::Packed;
        c.width = width;
        c.ref = {at, 0};
        return;
    }
    // Mostly empty slots keep only the ones that hold something, with their indexes.
    const bool sparse = std::uint64_t(empty) * 4 >= slots && slots > 0;
    // One empty slot in four is enough for the sparse form: 8 slots with 2 empty keep 6 cells and
    // 7 words, the count and six indexes.
    const std::uint32_t held = sparse ? slots - empty : slots;
    const std::uint32_t first = position(block->cells.size());
    // All slots are reserved in one run before any is filled. What nested values need is appended
    // behind the run, so slot cells stay side by side.
    block->cells.resize(std::size_t(first) + held);
    std::uint32_t indexes = 0;
    if (sparse) {
        // The count and the indexes lie side by side: they are all written before any slot is filled, since
        // filling a slot that holds a vector or a table adds words of its own.
        indexes = position(block->words.size());
        // For a vector whose only value sits in slot 1 of 3, the words are 1 (the count) and 1
        // (the index).
        block->words.push_back(held);
        for (std::uint32_t i = 0; i < slots; ++i)
            if (kindOf(kx, kx.vector_at(native, std::int32_t(i))) != KX_UNDEFINED)
                block->words.push_back(i);
    }
    {
        Cell& c = block->cells[cell];
        c.form = sparse ? Form::Sparse : Form::Dense;
        c.ref = {first, indexes};
    }
    std::uint32_t k = 0;
    for (std::uint32_t i = 0; i < slots; ++i) {
        void* item = kx.vector_at(native, std::int32_t(i));
        if (sparse && kindOf(kx, item) == KX_UNDEFINED)
            continue;
        // `k` counts held values, not slots, so the cells follow the same order as the indexes in
        // `words`.
        fill(first + k++, item);
    }
}

// Lays a table out as one run of held cells, with words that tell each row's start and each cell's
// column. Nested values are filled last, once the table's own cells and words are in place.
void Builder::fillTable(std::uint32_t cell, void* native) {
    const Unchained unchained(chain);
    const std::uint32_t columns = kx.table_column_count(native);
    // A table without columns has no cells, and so no rows either.
    const std::uint32_t rows = columns > 0 ? kx.table_row_count(native) : 0;
    Table table{.columns = columns, .rows = rows};

    // Stops at the first column with a name; a table without names stores no offsets at all.
    table.names = none;
    for (std::uint32_t c = 0; c < columns && table.names == none; ++c)
        if (const char* name = kx.table_column_get(native, c); name && *name)
            table.names = position(block->words.size());
    if (table.names != none) {
        // One offset more than there are columns, so the last name has an end as well. The names
        // "id" and "win" starting at byte 10 give the offsets 10, 12 and 15; a column without a
        // name gets two equal offsets.
        block->words.resize(std::size_t(table.names) + columns + 1);
        for (std::uint32_t c = 0; c < columns; ++c) {
            block->words[table.names + c] = position(block->bytes.size());
            if (const char* name = kx.table_column_get(native, c))
                block->bytes += name;
        }
        block->words[table.names + columns] = position(block->bytes.size());
    }

    // First the cells that hold something, row by row, so that they can sit side by side.
    std::vector<std::pair<std::uint32_t, void*>> held;
    std::vector<std::uint32_t> widths(rows);
    bool endsAtLastCell = true;
    table.starts = position(block->words.size());
    block->words.resize(std::size_t(table.starts) + rows + 1);
    for (std::uint32_t r = 0; r < rows; ++r) {
        block->words[table.starts + r] = position(held.size());
        // Cut to the column count, so no stored cell lies in a column that `getAt` would refuse.
        const std::uint32_t width = std::min(kx.table_row_width(native, r), columns);
        const std::size_t before = held.size();
        if (width > 0)
            table.maxColumn = std::max(table.maxColumn, std::int32_t(width - 1));
        for (std::uint32_t c = 0; c < width; ++c)
            if (void* item = kx.table_row_get(native, r, c); kindOf(kx, item) != KX_UNDEFINED)
                held.emplace_back(c, item);
        widths[r] = width;
        // A row with cells in columns 0 and 2 and a width of 3 ends at its last cell; with a width
        // of 4 it has an empty cell behind it, and then the widths of the whole table must be
        // stored.
        endsAtLastCell = endsAtLastCell && width == (held.size() > before ? held.back().first + 1 : 0);
    }
    table.widths = none;
    if (!endsAtLastCell) {
        table.widths = position(block->words.size());
        block->words.insert(block->words.end(), widths.begin(), widths.end());
    }
    table.firstCell = position(block->cells.size());
    block->words[table.starts + rows] = position(held.size());
    // The starts were counted from 0 within `held`; adding `firstCell` turns them into positions
    // in `cells`. The loop includes the extra entry that closes the last row.
    for (std::uint32_t r = 0; r <= rows; ++r)
        block->words[table.starts + r] += table.firstCell;
    table.columnOf = position(block->words.size());
    for (const auto& [column, item] : held)
        block->words.push_back(column);
    block->cells.resize(std::size_t(table.firstCell) + held.size());

    const std::uint32_t index = position(block->tables.size());
    // Stored before the cells are filled, as a nested table appends its own head and `index` must
    // already be fixed.
    block->tables.push_back(table);
    {
        Cell& c = block->cells[cell];
        c.kind = KX_TABLE;
        c.ref = {index, 0};
    }
    // Each `fill` may grow the arrays, which is harmless here: `held` and `table` are local
    // copies.
    for (std::uint32_t i = 0; i < held.size(); ++i)
        fill(table.firstCell + i, held[i].second);
}

} // namespace kxflat

namespace {

// Builds a native copy of a value from the leaves up. Null and `KxNull` both give a null handle,
// which stands for an empty slot or cell.
void* toNative(const KxNative& kx, const KxObject* value) {
    if (!value)
        return nullptr;
    switch (value->getType()) {
    case KX_NUMBER: return kx.number_new(static_cast<const KxNumber*>(value)->value());
    case KX_STRING: {
        // The raw bytes are sent, not `value`, which would replace invalid UTF-8 and so change the
        // text.
        const std::string& bytes = static_cast<const KxString*>(value)->buffer();
        return kx.string_new(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    }
    case KX_VECTOR: {
        const auto* vector = static_cast<const KxVector*>(value);
        void* h = kx.vector_new();
        // Entries are sent by position from 0 up to the count; an index without entry goes as an empty slot.
        for (std::int32_t i = 0; i < vector->Length(); ++i)
            kx.vector_push(h, toNative(kx, vector->getAt(i).get()));
        return h;
    }
    case KX_TABLE: {
        const auto* table = static_cast<const KxTable*>(value);
        const std::uint32_t columns = table->getColumnCount();
        const std::uint32_t rows = table->getRowCount();
        void* h = kx.table_new(columns);
        for (std::uint32_t c = 0; c < columns; ++c)
            (void)kx.table_column_set(h, c, table->getColumnName(c).c_str());
        // The cells each row holds, so that a wide table of short rows costs its cells rather than its width.
        for (std::uint32_t i = 0; i < rows; ++i) {
            // The row is looked up under the number the library returns, so the table's row keys
            // should match the library's numbering.
            const std::uint32_t r = kx.table_row_add(h);
            if (const auto cells = table->Item(r))
                for (const auto& [c, cell] : *cells)
                    if (c < columns)
                        (void)kx.table_row_set(h, r, c, toNative(kx, cell.get()));
        }
        return h;
    }
    default: return nullptr;
    }
}

std::string padded(const std::string& text) {
    // Pads to 15 places but does not cut, so a longer text pushes the following columns to the
    // right.
    return fmt::format("{:<15}", text);
}

} // namespace

KxCastError::KxCastError(KxType actual, KxType wanted)
    : text(fmt::format("a {} read as a {}", kindName(actual), kindName(wanted))) {}

// Gives a new empty value of the kind, or null for `KX_UNDEFINED` and unknown kinds.
KxValue KxObject::create(KxType kind) {
    switch (kind) {
    case KX_NUMBER: return std::make_shared<KxNumber>();
    case KX_STRING: return std::make_shared<KxString>();
    case KX_VECTOR: return std::make_shared<KxVector>();
    case KX_TABLE: return std::make_shared<KxTable>();
    default: return nullptr;
    }
}

std::shared_ptr<KxString> KxObject::fromString(std::string_view text) {
    return std::make_shared<KxString>(text);
}

std::shared_ptr<KxNumber> KxObject::fromNumber(std::int64_t number) {
    return std::make_shared<KxNumber>(number);
}

// Copies the whole native tree, so the result does not depend on the handle afterwards; the handle
// is not freed here. A null handle gives a `KxNull` object, never a null pointer.
KxValue KxObject::PtrToKxObject(void* native) {
    if (!native)
        return std::make_shared<KxNull>();
    kxflat::Builder builder(kxNative());
    const std::uint32_t root = builder.add(native);
    return kxflat::valueOf(builder.finish(), root);
}

void* KxObject::KxObjectToIntPtr(const KxValue& value) {
    if (!value || value->getType() == KX_UNDEFINED)
        return nullptr;
    return toNative(kxNative(), value.get());
}

std::string KxNumber::toString() const {
    return std::to_string(number);
}

KxString::KxString(std::vector<std::uint8_t> buffer) : KxObject(KX_STRING), bytes(buffer.begin(), buffer.end()) {}

namespace {

/// Where the UTF-8 from `from` stops being valid: the first byte that starts no whole sequence, or the end.
std::size_t validUpTo(const std::string& bytes, std::size_t from) {
    const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t at = from;
    while (at < size) {
        // Plain ASCII a word at a time: most texts are mostly that.
        std::uint64_t word;
        if (size - at >= sizeof word) {
            // `memcpy`, because the text position need not be aligned for a 64-bit read.
            std::memcpy(&word, data + at, sizeof word);
            // Every ASCII byte has its top bit clear, so one test passes eight of them. A word
            // with any other byte is stepped through from its first byte.
            if ((word & 0x8080808080808080u) == 0) {
                at += sizeof word;
                continue;
            }
        }
        if (data[at] < 0x80) {
            ++at;
            continue;
        }
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(data + at, static_cast<utf8proc_ssize_t>(size - at), &codePoint);
        // A negative length marks an invalid sequence; stopping at 0 as well makes sure the loop
        // moves on or ends.
        if (length <= 0)
            return at;
        at += static_cast<std::size_t>(length);
    }
    return size;
}

} // namespace

// Returns the text as valid UTF-8, while the stored bytes stay as received. Text that is already
// valid is copied in one go.
std::string KxString::value() const {
    std::size_t bad = validUpTo(bytes, 0);
    if (bad == bytes.size())
        return bytes;
    // Valid runs go across whole; each byte that starts no sequence becomes U+FFFD.
    std::string text;
    text.reserve(bytes.size() + 8);
    // For the bytes 'a', 0xFF, 'b' the first run is "a" and the bad byte sits at 1; after the
    // replacement `from` is 2, the next run is "b", and the end is reached. A bad byte at the very
    // end gives one last empty run.
    for (std::size_t from = 0;; from = bad + 1, bad = validUpTo(bytes, from)) {
        text.append(bytes, from, bad - from);
        if (bad == bytes.size())
            return text;
        text += "\xEF\xBF\xBD";
    }
}

// ---- Vectors

namespace {

using kxflat::Cell;
using kxflat::Form;

/// The slot index of a view's `at`th held entry.
std::uint32_t slotOf(const kxflat::Block& block, const Cell& c, std::uint32_t at) {
    // The indexes begin one word behind the count, hence the 1. In the other forms entry and slot
    // are the same.
    return c.form == Form::Sparse ? block.words[c.ref.aux + 1 + at] : at;
}

std::uint32_t heldOf(const kxflat::Block& block, const Cell& c) {
    return c.form == Form::Sparse ? block.words[c.ref.aux] : c.count;
}

/// The slot's value in a view: made now, or the shared null.
KxValue slotValue(const kxflat::Shared& block, const Cell& c, std::uint32_t at) {
    // Tested first, as `ref.at` of a packed vector is a byte offset and not a cell.
    if (c.form == Form::Packed)
        return kxflat::numberOf(block->packed(c, at));
    return kxflat::valueOf(block, c.ref.at + at);
}

} // namespace

// A view of one cell; `wraps` is how many one-slot levels this object still stands outside of, 0
// meaning the cell's own vector.
KxVector::KxVector(std::shared_ptr<const kxflat::Block> block, std::uint32_t cell, std::uint8_t wraps)
    : KxObject(KX_VECTOR), m_block(std::move(block)), m_cell(cell), m_wraps(wraps) {}

// The view of a number in nested one-slot vectors, which needs no block.
KxVector::KxVector(std::int64_t number, std::uint8_t wraps) : KxObject(KX_VECTOR), m_wraps(wraps), m_number(number) {}

KxVector::~KxVector() = default;

// Turns a view into a map of entries that can be changed; for a vector that already has its map it
// does nothing. Other holders of the block notice nothing, since their block is left as it is.
void KxVector::own() {
    if (!viewed())
        return;
    if (m_wraps > 0) {
        // Read before the block and `wraps` are cleared, because `getAt` works from both. Just the
        // outer level is opened; the inner value stays a view.
        KxValue only = getAt(0);
        m_block.reset();
        m_wraps = 0;
        m_vector.emplace(0, std::move(only));
        return;
    }
    // The move empties the member, and the local share keeps the block alive while `c` refers into
    // it.
    const kxflat::Shared block = std::move(m_block);
    const Cell& c = block->cells[m_cell];
    // Each slot first gets the shared null, so empty slots keep their index and `Length` stays the
    // same; the loop below then replaces the held ones.
    for (std::uint32_t i = 0; i < c.count; ++i)
        m_vector.emplace_hint(m_vector.end(), std::int32_t(i), kxflat::null());
    for (std::uint32_t at = 0, held = heldOf(*block, c); at < held; ++at)
        m_vector[std::int32_t(slotOf(*block, c, at))] = slotValue(block, c, at);
}

void KxVector::setAt(std::int32_t index, KxValue value) {
    own();
    m_vector[index] = std::move(value);
}

// The new entry's index is the number of entries, not the highest index plus one. With entries at
// 0 and 2 that index is 2, which is taken, so the call throws.
void KxVector::push(KxValue value) {
    own();
    if (!m_vector.try_emplace(Length(), std::move(value)).second)
        throw std::invalid_argument(fmt::format("a vector entry already has the index {}", Length()));
}

std::int32_t KxVector::Length() const {
    if (m_wraps > 0)
        return 1;
    if (m_block)
        return static_cast<std::int32_t>(m_block->cells[m_cell].count);
    return static_cast<std::int32_t>(m_vector.size());
}

// A null pointer means there is no such index, while an empty slot of a view reads as the shared
// `KxNull`.
KxValue KxVector::getAt(std::int32_t index) const {
    if (!viewed()) {
        const auto found = m_vector.find(index);
        return found == m_vector.end() ? nullptr : found->second;
    }
    if (m_wraps > 0) {
        if (index != 0)
            return nullptr;
        const auto inner = std::uint8_t(m_wraps - 1);
        return m_block ? kxflat::valueOf(m_block, m_cell, inner) : kxflat::wrappedNumber(m_number, inner);
    }
    const Cell& c = m_block->cells[m_cell];
    if (index < 0 || std::uint32_t(index) >= c.count)
        return nullptr;
    if (c.form != Form::Sparse)
        return slotValue(m_block, c, std::uint32_t(index));
    const auto* first = m_block->words.data() + c.ref.aux + 1;
    const auto* last = first + m_block->words[c.ref.aux];
    // The place in the index list is also the place of the cell. With values in slots 2 and 5,
    // index 5 is found at place 1; index 3 lands on 5, differs, and reads as empty.
    const auto* found = std::lower_bound(first, last, std::uint32_t(index));
    if (found == last || *found != std::uint32_t(index))
        return kxflat::null();
    return slotValue(m_block, c, std::uint32_t(found - first));
}

// Reads numbers straight from the block where it can, without making an object for each entry.
std::vector<std::int64_t> KxVector::numbers() const {
    std::vector<std::int64_t> out;
    if (!viewed()) {
        out.reserve(m_vector.size());
        // A built vector gives one number an entry in index order, so gaps between indexes close
        // up: entries 0 and 4 give two numbers.
        for (const auto& [index, item] : m_vector)
            out.push_back(item && item->getType() == KX_NUMBER ? static_cast<const KxNumber&>(*item).value() : 0);
        return out;
    }
    // With more than one wrap the single entry is itself a vector, and so reads as 0.
    if (m_wraps > 0 && !m_block)
        return {m_wraps == 1 ? m_number : 0};
    const Cell& c = m_block->cells[m_cell];
    if (m_wraps > 0)
        return {m_wraps == 1 && c.kind == KX_NUMBER ? c.number : 0};
    // The resize fills with 0, which is what empty slots and other kinds are to read as; only
    // plain numbers are written below.
    out.resize(c.count);
    if (c.form == Form::Packed) {
        for (std::uint32_t i = 0; i < c.count; ++i)
            out[i] = m_block->packed(c, i);
        return out;
    }
    // `wraps` has to be 0: the entry [7] is also a cell of kind number, but it reads as a vector.
    for (std::uint32_t at = 0, held = heldOf(*m_block, c); at < held; ++at)
        if (const Cell& item = m_block->cells[c.ref.at + at]; item.kind == KX_NUMBER && item.wraps == 0)
            out[slotOf(*m_block, c, at)] = item.number;
    return out;
}

// The iterator carries two cursors, `built` for the map and `at` for a view, and the owner's state
// picks one. A vector must therefore not be changed while it is being walked, as `own` would
// switch cursors midway.
KxVector::Entries::iterator KxVector::Entries::begin() const {
    iterator it;
    it.owner = owner;
    it.built = owner->m_vector.begin();
    return it;
}

KxVector::Entries::iterator KxVector::Entries::end() const {
    iterator it;
    it.owner = owner;
    it.built = owner->m_vector.end();
    // The map of a view is empty, so its begin and end are equal and `at` alone marks the end.
    if (owner->viewed())
        it.at = std::uint32_t(owner->Length());
    return it;
}

std::size_t KxVector::Entries::size() const {
    return static_cast<std::size_t>(owner->Length());
}

KxVector::Entries::iterator KxVector::Entries::find(std::int32_t index) const {
    if (!owner->viewed()) {
        iterator it = begin();
        it.built = owner->m_vector.find(index);
        return it;
    }
    // A view finds any slot in range, an empty one included, as a walk over it does.
    if (index < 0 || index >= owner->Length())
        return end();
    iterator it = begin();
    it.at = std::uint32_t(index);
    return it;
}

KxVector::Entries::Entry KxVector::Entries::iterator::operator*() const {
    if (!owner->viewed())
        return *built;
    // A view walks every slot, an empty one reading as the shared null, as `getAt` reads it; the slots that sit
    // at their own place are read here directly.
    if (!owner->m_block)
        return {0, kxflat::wrappedNumber(owner->m_number, std::uint8_t(owner->m_wraps - 1))};
    // Packed and dense slots are addressed directly. Sparse and wrapped ones go through `getAt`
    // below, which costs a sparse vector a binary search a slot.
    if (owner->m_wraps == 0) {
        const kxflat::Block& block = *owner->m_block;
        const Cell& c = block.cells[owner->m_cell];
        if (c.form == Form::Packed)
            return {std::int32_t(at), kxflat::numberOf(block.packed(c, at))};
        if (c.form == Form::Dense)
            return {std::int32_t(at), kxflat::valueOf(owner->m_block, c.ref.at + at)};
    }
    return {std::int32_t(at), owner->getAt(std::int32_t(at))};
}

KxVector::Entries::iterator& KxVector::Entries::iterator::operator++() {
    if (owner->viewed())
        ++at;
    else
        ++built;
    return *this;
}

// ---- Tables

KxTable::KxTable(std::shared_ptr<const kxflat::Block> block, std::uint32_t cell)
    : KxObject(KX_TABLE), m_block(std::move(block)), m_cell(cell) {}

KxTable::~KxTable() = default;

namespace {

const kxflat::Table& headOf(const kxflat::Block& block, std::uint32_t cell) {
    // For a table cell `ref.at` is an index into `tables`, not a cell or byte position.
    return block.tables[block.cells[cell].ref.at];
}

} // namespace

// Copies columns, rows and cell values into maps before a change. Nested vectors and tables stay
// views of the same block.
void KxTable::own() {
    if (!m_block)
        return;
    // Emptying the member makes the other methods read the maps from here on; the local share
    // keeps `t` valid until the copy is done.
    const kxflat::Shared block = std::move(m_block);
    const kxflat::Table& t = headOf(*block, m_cell);
    for (std::uint32_t c = 0; c < t.columns; ++c)
        m_columns.emplace_hint(m_columns.end(), c,
                               t.names == kxflat::none
                                   ? std::string()
                                   : block->bytes.substr(block->words[t.names + c],
                                                         block->words[t.names + c + 1] - block->words[t.names + c]));
    for (std::uint32_t r = 0; r < t.rows; ++r) {
        // A row without held cells gets its entry too, so the row count does not change.
        auto& row = m_tables.emplace_hint(m_tables.end(), r, std::map<std::uint32_t, KxValue>())->second;
        for (std::uint32_t p = block->words[t.starts + r]; p < block->words[t.starts + r + 1]; ++p)
            row.emplace_hint(row.end(), block->words[t.columnOf + p - t.firstCell], kxflat::valueOf(block, p));
    }
    m_max_column = t.maxColumn;
}

// Blanks the names of the first `count` columns, adding those not there yet. Columns beyond them
// and the cells stay as they are.
void KxTable::setTotalColumns(std::uint32_t count) {
    own();
    for (std::uint32_t c = 0; c < count; ++c)
        m_columns[c] = "";
}

void KxTable::setColumnName(std::uint32_t column, std::string name) {
    own();
    m_columns[column] = std::move(name);
}

std::string KxTable::getColumnName(std::uint32_t column) const {
    if (m_block) {
        const kxflat::Table& t = headOf(*m_block, m_cell);
        if (column >= t.columns || t.names == kxflat::none)
            return "";
        // The name ends where the next one begins; for the last column that is the closing offset.
        const std::uint32_t from = m_block->words[t.names + column];
        return m_block->bytes.substr(from, m_block->words[t.names + column + 1] - from);
    }
    const auto found = m_columns.find(column);
    return found == m_columns.end() ? "" : found->second;
}

void KxTable::setAt(std::uint32_t row, std::uint32_t column, KxValue value) {
    own();
    m_tables[row][column] = std::move(value);
    // Only a new highest column can leave columns without a name: naming them then keeps filling a table linear.
    if (static_cast<std::int32_t>(column) > m_max_column) {
        // In a new table the highest column is -1, so a cell in column 3 adds columns 0 to 3.
        // `try_emplace` leaves names set earlier alone, and a later cell in column 2 skips the
        // loop.
        for (std::uint32_t c = static_cast<std::uint32_t>(m_max_column + 1); c <= column; ++c)
            m_columns.try_emplace(c, "");
        m_max_column = static_cast<std::int32_t>(column);
    }
}

void KxTable::addRow(std::uint32_t row) {
    own();
    // A row that exists keeps its cells.
    m_tables.try_emplace(row);
}

// Gives the row's cells as positions in `cells`, the second one past the end. Valid for a view and
// a row below its row count.
std::pair<std::uint32_t, std::uint32_t> KxTable::span(std::uint32_t row) const {
    const kxflat::Table& t = headOf(*m_block, m_cell);
    return {m_block->words[t.starts + row], m_block->words[t.starts + row + 1]};
}

KxValue KxTable::getAt(std::uint32_t row, std::uint32_t column) const {
    if (!m_block) {
        const auto found = m_tables.find(row);
        if (found == m_tables.end())
            return nullptr;
        const auto cell = found->second.find(column);
        return cell == found->second.end() ? nullptr : cell->second;
    }
    const kxflat::Table& t = headOf(*m_block, m_cell);
    if (row >= t.rows || column >= t.columns)
        return nullptr;
    const auto [from, to] = span(row);
    // Shifted by `firstCell`, so it can be indexed with the cell positions that `span` gives.
    const std::uint32_t* columns = m_block->words.data() + t.columnOf - t.firstCell;
    // Past the row's end a cell is absent; an empty one within it reads as the shared null.
    const std::uint32_t width = t.widths != kxflat::none ? m_block->words[t.widths + row]
                                : to > from              ? columns[to - 1] + 1
                                                         : 0;
    // Separates a cell beyond the row, which is a null pointer, from an empty one inside it, which
    // reads as `KxNull`.
    if (column >= width)
        return nullptr;
    // A row without empty cells before this one holds it at its own place; otherwise it is looked up.
    std::uint32_t p = from + column;
    // Take cells 10 to 12 in columns 0, 2 and 3. Column 2 is first tried at 12, which holds column
    // 3, and the search then finds it at 11; column 1 is found nowhere and reads as empty.
    if (p >= to || columns[p] != column)
        p = std::uint32_t(std::lower_bound(columns + from, columns + to, column) - columns);
    if (p >= to || columns[p] != column)
        return kxflat::null();
    return kxflat::valueOf(m_block, p);
}

// The row refers to this table and copies no cells, so it must not outlive the table or be used
// after a change to it.
std::optional<KxTable::Row> KxTable::Item(std::uint32_t row) const {
    if (m_block) {
        if (row >= getRowCount())
            return std::nullopt;
        const auto [from, to] = span(row);
        return Row(*this, nullptr, from, to);
    }
    const auto found = m_tables.find(row);
    if (found == m_tables.end())
        return std::nullopt;
    return Row(*this, &found->second, 0, 0);
}

std::uint32_t KxTable::getColumnCount() const {
    return m_block ? headOf(*m_block, m_cell).columns : static_cast<std::uint32_t>(m_columns.size());
}

std::uint32_t KxTable::getRowCount() const {
    // In a built table this counts the row keys, so rows 0 and 5 make 2.
    return m_block ? headOf(*m_block, m_cell).rows : static_cast<std::uint32_t>(m_tables.size());
}

std::int32_t KxTable::maxColumn() const {
    return m_block ? headOf(*m_block, m_cell).maxColumn : m_max_column;
}

KxTable::Row::iterator KxTable::Row::begin() const {
    iterator it;
    it.owner = owner;
    if (built)
        it.built = built->begin();
    // `at` is a position in `cells`, not a column; it has a use only when the table is a view.
    it.at = from;
    return it;
}

KxTable::Row::iterator KxTable::Row::end() const {
    iterator it;
    it.owner = owner;
    if (built)
        it.built = built->end();
    it.at = to;
    return it;
}

KxTable::Row::iterator KxTable::Row::find(std::uint32_t column) const {
    // Starts as the end, so a column the row does not hold returns the end in both forms.
    iterator it = end();
    if (built) {
        it.built = built->find(column);
        return it;
    }
    const kxflat::Table& t = headOf(*owner->m_block, owner->m_cell);
    const std::uint32_t* columns = owner->m_block->words.data() + t.columnOf - t.firstCell;
    const std::uint32_t p = std::uint32_t(std::lower_bound(columns + from, columns + to, column) - columns);
    if (p < to && columns[p] == column)
        it.at = p;
    return it;
}

std::size_t KxTable::Row::size() const {
    // Counts held cells; the empty ones of a view are not among them.
    return built ? built->size() : to - from;
}

KxTable::Row::Entry KxTable::Row::iterator::operator*() const {
    if (!owner->m_block)
        return *built;
    const kxflat::Table& t = headOf(*owner->m_block, owner->m_cell);
    // The same position leads to both the column in `words` and the value in `cells`.
    return {owner->m_block->words[t.columnOf + at - t.firstCell], kxflat::valueOf(owner->m_block, at)};
}

KxTable::Row::iterator& KxTable::Row::iterator::operator++() {
    if (owner->m_block)
        ++at;
    else
        ++built;
    return *this;
}

KxTable::Rows::iterator KxTable::Rows::begin() const {
    iterator it;
    it.owner = owner;
    it.built = owner->m_tables.begin();
    return it;
}

KxTable::Rows::iterator KxTable::Rows::end() const {
    iterator it;
    it.owner = owner;
    it.built = owner->m_tables.end();
    // The map of a view is empty, so the row count marks its end.
    if (owner->m_block)
        it.at = owner->getRowCount();
    return it;
}

KxTable::Rows::Entry KxTable::Rows::iterator::operator*() const {
    if (!owner->m_block)
        return {built->first, Row(*owner, &built->second, 0, 0)};
    // Rows of a view carry a range of cells and no map; those of a built table carry the map, and
    // their range is unused.
    const auto [from, to] = owner->span(at);
    return {at, Row(*owner, nullptr, from, to)};
}

KxTable::Rows::iterator& KxTable::Rows::iterator::operator++() {
    if (owner->m_block)
        ++at;
    else
        ++built;
    return *this;
}

std::string KxTable::toString() const {
    std::string text;
    // The first line holds the column names and each row starts a new line, so the text has no
    // line break at its end.
    for (std::uint32_t c = 0; c < getColumnCount(); ++c)
        text += padded(getColumnName(c));
    for (std::uint32_t r = 0; r < getRowCount(); ++r) {
        text += '\n';
        const auto cells = Item(r);
        std::uint32_t count = 0;
        if (cells)
            for (const auto& [column, cell] : *cells)
                count = std::max(count, m_block ? column + 1 : std::uint32_t(cells->size()));
        for (std::uint32_t c = 0; c < count; ++c) {
            const KxValue cell = getAt(r, c);
            // A cell that is absent still adds its padding, which keeps the following cells under
            // their names.
            text += padded(cell ? cell->toString() : "");
        }
    }
    return text;
}

} // namespace orvex
