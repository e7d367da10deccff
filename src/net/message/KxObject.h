#pragma once
/// The values that the fields of a game message hold: numbers, byte strings, vectors and tables, and `KxNull` for
/// an absent field or a kind that we do not know. A value never holds a native handle: a decoded message is one
/// flat block (`kxflat::Block`) whose vectors and tables are read through views, and values made here are trees.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace orvex {

/// The kinds of value. The numbers are also those that the message library reports.
enum KxType : std::int32_t { KX_UNDEFINED = 0, KX_NUMBER = 1, KX_STRING = 3, KX_VECTOR = 4, KX_TABLE = 6 };

class KxObject;
class KxNumber;
class KxString;
class KxVector;
class KxTable;
class KxNull;

/// A value shared by everyone who holds it. Null stands for "no value" where a container has no entry.
using KxValue = std::shared_ptr<KxObject>;

/// A value was read as a kind that it is not.
class KxCastError : public std::bad_cast {
public:
    KxCastError(KxType actual, KxType wanted);
    [[nodiscard]] const char* what() const noexcept override { return text.c_str(); }

private:
    std::string text;
};

class KxObject {
public:
    KxObject(const KxObject&) = delete;
    KxObject& operator=(const KxObject&) = delete;
    virtual ~KxObject() = default;

    [[nodiscard]] KxType getType() const { return m_Type; }
    /// The value's text form, for the log and for tests.
    [[nodiscard]] virtual std::string toString() const = 0;

    /// A new empty value of that kind: 0, no bytes, an empty vector or table. No value for any other kind.
    [[nodiscard]] static KxValue create(KxType kind);
    /// A string holding the bytes of UTF-8 `text`.
    [[nodiscard]] static std::shared_ptr<KxString> fromString(std::string_view text);
    [[nodiscard]] static std::shared_ptr<KxNumber> fromNumber(std::int64_t number);

    /// A new tree copied from a native value of the message library, which stays the library's; 0 gives a `KxNull`.
    [[nodiscard]] static KxValue PtrToKxObject(void* native);
    /// A new native value copied from `value`, for the caller to hand at once to a message, vector or table that
    /// takes it over; 0 for no value or a `KxNull`.
    [[nodiscard]] static void* KxObjectToIntPtr(const KxValue& value);

protected:
    explicit KxObject(KxType kind) : m_Type(kind) {}

private:
    KxType m_Type;
};

/// The value of an absent field, or of a kind that we do not know.
class KxNull final : public KxObject {
public:
    static constexpr KxType kind = KX_UNDEFINED;
    KxNull() : KxObject(KX_UNDEFINED) {}
    [[nodiscard]] std::string toString() const override { return "KxNull"; }
};

/// A signed 64-bit integer.
class KxNumber final : public KxObject {
public:
    static constexpr KxType kind = KX_NUMBER;
    explicit KxNumber(std::int64_t value = 0) : KxObject(KX_NUMBER), number(value) {}

    [[nodiscard]] std::int64_t value() const { return number; }
    void setValue(std::int64_t value) { number = value; }
    [[nodiscard]] std::string toString() const override;

private:
    std::int64_t number;
};

/// Bytes exactly as they cross the wire, read and written as UTF-8 text.
class KxString final : public KxObject {
public:
    static constexpr KxType kind = KX_STRING;
    KxString() : KxObject(KX_STRING) {}
    explicit KxString(std::string_view text) : KxObject(KX_STRING), bytes(text) {}
    explicit KxString(std::vector<std::uint8_t> buffer);

    /// The bytes as text; a sequence that is no UTF-8 reads as U+FFFD.
    [[nodiscard]] std::string value() const;
    void setValue(std::string_view text) { bytes = text; }
    /// The bytes unchanged; they may hold any byte, NUL included.
    [[nodiscard]] const std::string& buffer() const { return bytes; }
    void setBuffer(std::string buffer) { bytes = std::move(buffer); }
    [[nodiscard]] std::uint32_t Length() const { return static_cast<std::uint32_t>(bytes.size()); }
    [[nodiscard]] std::string toString() const override { return value(); }

private:
    std::string bytes;
};

namespace kxflat {
struct Block;
}

/// What the iterators over a vector's entries and a table's rows and cells share. A view walks the positions of its
/// block (`at`), a value built here its map (`built`); each entry is made as it is read, so `->` carries one.
template <class Derived, class Owner, class Map, class EntryType>
class KxEntryIterator {
public:
    using value_type = EntryType;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;
    struct Arrow {
        EntryType entry;
        const EntryType* operator->() const { return &entry; }
    };
    Arrow operator->() const { return {*static_cast<const Derived&>(*this)}; }
    Derived operator++(int) {
        Derived was = static_cast<Derived&>(*this);
        ++static_cast<Derived&>(*this);
        return was;
    }
    friend bool operator==(const Derived& a, const Derived& b) { return a.at == b.at && a.built == b.built; }

protected:
    const Owner* owner = nullptr;
    typename Map::const_iterator built;
    std::uint32_t at = 0;
};

/// Values by index from 0. Indices need not be contiguous, and an entry may hold no value.
///
/// A vector read from a message is a view of the message's decoded block, where its entries are small tagged cells
/// (numbers packed by width); an entry is made a value when it is read. Changing such a vector first gives it
/// entries of its own.
class KxVector final : public KxObject {
public:
    static constexpr KxType kind = KX_VECTOR;

    /// The entries in index order, each read as `(index, value)`.
    class Entries {
    public:
        using Entry = std::pair<std::int32_t, KxValue>;
        /// At a view, `at` is the position among the view's entries.
        class iterator : public KxEntryIterator<iterator, KxVector, std::map<std::int32_t, KxValue>, Entry> {
        public:
            iterator() = default;
            Entry operator*() const;
            iterator& operator++();

        private:
            friend class Entries;
        };

        [[nodiscard]] iterator begin() const;
        [[nodiscard]] iterator end() const;
        [[nodiscard]] std::size_t size() const;
        [[nodiscard]] bool empty() const { return size() == 0; }
        [[nodiscard]] iterator find(std::int32_t index) const;

    private:
        friend class KxVector;
        explicit Entries(const KxVector& owner) : owner(&owner) {}
        const KxVector* owner;
    };

    KxVector() : KxObject(KX_VECTOR) {}
    ~KxVector() override;
    /// A view of the vector in cell `cell` of `block`, or with `wraps` above 0, of that many vectors of one slot
    /// around the cell's value.
    KxVector(std::shared_ptr<const kxflat::Block> block, std::uint32_t cell, std::uint8_t wraps);
    /// A view of `wraps` (above 0) vectors of one slot around a number: it needs no block.
    KxVector(std::int64_t number, std::uint8_t wraps);

    /// Stores or replaces the entry.
    void setAt(std::int32_t index, KxValue value);
    /// Stores at index `Length()`; throws std::invalid_argument when that index is taken already.
    void push(KxValue value);
    /// The entry, or no value.
    [[nodiscard]] KxValue getAt(std::int32_t index) const;
    [[nodiscard]] std::int32_t Length() const;
    [[nodiscard]] Entries vector() const { return Entries(*this); }
    /// Each entry in index order as a number: 0 for an empty slot or an entry of another kind.
    [[nodiscard]] std::vector<std::int64_t> numbers() const;
    [[nodiscard]] std::string toString() const override { return "kxmono.KxVector"; }

private:
    /// Gives a view entries of its own, so that it can be changed.
    void own();
    [[nodiscard]] bool viewed() const { return m_block || m_wraps > 0; }

    std::shared_ptr<const kxflat::Block> m_block; // set while the vector is a view of a block
    std::uint32_t m_cell = 0;
    /// While above 0 the vector is a view of that many vectors of one slot around cell `m_cell` of the block, or
    /// with no block around `m_number`.
    std::uint8_t m_wraps = 0;
    std::int64_t m_number = 0;
    std::map<std::int32_t, KxValue> m_vector;
};

/// Named columns and rows of cells.
///
/// A table read from a message is a view of the message's decoded block: the column names as offsets into its
/// bytes, each row as the run of the cells it holds, with their columns. Empty cells take no room. Changing such a
/// table first gives it rows of its own.
class KxTable final : public KxObject {
public:
    static constexpr KxType kind = KX_TABLE;

    /// The cells that a row holds, in column order, each read as `(column, value)`.
    class Row {
    public:
        using Entry = std::pair<std::uint32_t, KxValue>;
        /// At a view, `at` is the position among the view's cells.
        class iterator : public KxEntryIterator<iterator, KxTable, std::map<std::uint32_t, KxValue>, Entry> {
        public:
            iterator() = default;
            Entry operator*() const;
            iterator& operator++();

        private:
            friend class Row;
        };

        [[nodiscard]] iterator begin() const;
        [[nodiscard]] iterator end() const;
        [[nodiscard]] std::size_t size() const;
        [[nodiscard]] bool empty() const { return size() == 0; }
        /// The cell of the column, or `end()` when the row holds none there.
        [[nodiscard]] iterator find(std::uint32_t column) const;

    private:
        friend class KxTable;
        Row(const KxTable& owner, const std::map<std::uint32_t, KxValue>* built, std::uint32_t from, std::uint32_t to)
            : owner(&owner), built(built), from(from), to(to) {}
        const KxTable* owner;
        const std::map<std::uint32_t, KxValue>* built;
        std::uint32_t from, to; // a view's cells
    };

    /// The rows in index order, each read as `(row, cells)`.
    class Rows {
    public:
        using Entry = std::pair<std::uint32_t, Row>;
        /// At a view, `at` is the view's row.
        class iterator : public KxEntryIterator<iterator, KxTable,
                                                std::map<std::uint32_t, std::map<std::uint32_t, KxValue>>, Entry> {
        public:
            iterator() = default;
            Entry operator*() const;
            iterator& operator++();

        private:
            friend class Rows;
        };

        [[nodiscard]] iterator begin() const;
        [[nodiscard]] iterator end() const;
        [[nodiscard]] std::size_t size() const { return owner->getRowCount(); }
        [[nodiscard]] bool empty() const { return size() == 0; }

    private:
        friend class KxTable;
        explicit Rows(const KxTable& owner) : owner(&owner) {}
        const KxTable* owner;
    };

    KxTable() : KxObject(KX_TABLE) {}
    ~KxTable() override;
    /// A view of the table in cell `cell` of `block`.
    KxTable(std::shared_ptr<const kxflat::Block> block, std::uint32_t cell);

    /// Columns 0 to `count` - 1 get the empty name.
    void setTotalColumns(std::uint32_t count);
    void setColumnName(std::uint32_t column, std::string name);
    /// The name, or "" for a column without one.
    [[nodiscard]] std::string getColumnName(std::uint32_t column) const;
    /// Stores a cell; every column up to the highest one set gets at least the empty name.
    void setAt(std::uint32_t row, std::uint32_t column, KxValue value);
    /// Makes the row present, with no cells, unless it is already.
    void addRow(std::uint32_t row);
    /// The cell, or no value when the row or the cell is absent. In a table read from a message the cells up to
    /// the end of the row's array are present, an empty one reading as a `KxNull`.
    [[nodiscard]] KxValue getAt(std::uint32_t row, std::uint32_t column) const;
    [[nodiscard]] KxValue Item(std::uint32_t row, std::uint32_t column) const { return getAt(row, column); }
    /// The row's cells, or nothing when the row is absent.
    [[nodiscard]] std::optional<Row> Item(std::uint32_t row) const;
    [[nodiscard]] std::uint32_t getColumnCount() const;
    [[nodiscard]] std::uint32_t getRowCount() const;
    [[nodiscard]] Rows table() const { return Rows(*this); }
    /// The highest column that a cell uses, or -1.
    [[nodiscard]] std::int32_t maxColumn() const;
    /// The column names, then one line a row, each item padded to 15 characters.
    [[nodiscard]] std::string toString() const override;

private:
    void own();
    /// The view's cells of the row: positions in the block's cells.
    [[nodiscard]] std::pair<std::uint32_t, std::uint32_t> span(std::uint32_t row) const;

    std::shared_ptr<const kxflat::Block> m_block; // set while the table is a view
    std::uint32_t m_cell = 0;
    std::map<std::uint32_t, std::string> m_columns;
    std::map<std::uint32_t, std::map<std::uint32_t, KxValue>> m_tables;
    std::int32_t m_max_column = -1;
};

/// `value` as a `T`, as a cast would give it: no value stays none, and a value of another kind throws KxCastError.
template <class T>
[[nodiscard]] std::shared_ptr<T> kxCast(const KxValue& value) {
    if (!value)
        return nullptr;
    if (value->getType() == T::kind)
        return std::static_pointer_cast<T>(value);
    throw KxCastError(value->getType(), T::kind);
}

} // namespace orvex
