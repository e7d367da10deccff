#pragma once
/// The values that the fields of a game message hold: numbers, byte strings, vectors and tables, and `KxNull` for
/// an absent field or a kind that we do not know. A value is a plain managed tree; it never holds a native handle.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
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
    KxNull() : KxObject(KX_UNDEFINED) {}
    [[nodiscard]] std::string toString() const override { return "KxNull"; }
};

/// A signed 64-bit integer.
class KxNumber final : public KxObject {
public:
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

/// Values by index from 0. Indices need not be contiguous, and an entry may hold no value.
class KxVector final : public KxObject {
public:
    KxVector() : KxObject(KX_VECTOR) {}

    /// Stores or replaces the entry.
    void setAt(std::int32_t index, KxValue value) { m_vector[index] = std::move(value); }
    /// Stores at index `Length()`; throws std::invalid_argument when that index is taken already.
    void push(KxValue value);
    /// The entry, or no value.
    [[nodiscard]] KxValue getAt(std::int32_t index) const;
    [[nodiscard]] std::int32_t Length() const { return static_cast<std::int32_t>(m_vector.size()); }
    [[nodiscard]] const std::map<std::int32_t, KxValue>& vector() const { return m_vector; }
    [[nodiscard]] std::string toString() const override { return "kxmono.KxVector"; }

private:
    std::map<std::int32_t, KxValue> m_vector;
};

/// Named columns and rows of cells.
class KxTable final : public KxObject {
public:
    using Row = std::map<std::uint32_t, KxValue>;

    KxTable() : KxObject(KX_TABLE) {}

    /// Columns 0 to `count` - 1 get the empty name.
    void setTotalColumns(std::uint32_t count);
    void setColumnName(std::uint32_t column, std::string name) { m_columns[column] = std::move(name); }
    /// The name, or "" for a column without one.
    [[nodiscard]] std::string getColumnName(std::uint32_t column) const;
    /// Stores a cell; every column up to the highest one set gets at least the empty name.
    void setAt(std::uint32_t row, std::uint32_t column, KxValue value);
    /// Makes the row present, with no cells, unless it is already.
    void addRow(std::uint32_t row);
    /// The cell, or no value when the row or the cell is absent.
    [[nodiscard]] KxValue getAt(std::uint32_t row, std::uint32_t column) const;
    [[nodiscard]] KxValue Item(std::uint32_t row, std::uint32_t column) const { return getAt(row, column); }
    /// The row's cells, or null when the row is absent.
    [[nodiscard]] const Row* Item(std::uint32_t row) const;
    [[nodiscard]] std::uint32_t getColumnCount() const { return static_cast<std::uint32_t>(m_columns.size()); }
    [[nodiscard]] std::uint32_t getRowCount() const { return static_cast<std::uint32_t>(m_tables.size()); }
    [[nodiscard]] const std::map<std::uint32_t, std::string>& columns() const { return m_columns; }
    [[nodiscard]] const std::map<std::uint32_t, Row>& table() const { return m_tables; }
    /// The highest column that `setAt` has used, or -1.
    [[nodiscard]] std::int32_t maxColumn() const { return m_max_column; }
    /// The column names, then one line a row, each item padded to 15 characters.
    [[nodiscard]] std::string toString() const override;

private:
    std::map<std::uint32_t, std::string> m_columns;
    std::map<std::uint32_t, Row> m_tables;
    std::int32_t m_max_column = -1;
};

/// `value` as a `T`, as a cast would give it: no value stays none, and a value of another kind throws KxCastError.
template <class T>
[[nodiscard]] std::shared_ptr<T> kxCast(const KxValue& value) {
    if (!value)
        return nullptr;
    if (auto result = std::dynamic_pointer_cast<T>(value))
        return result;
    throw KxCastError(value->getType(), T().getType());
}

} // namespace orvex
