#include "net/message/KxObject.h"

#include "net/message/KxNative.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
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

/// The one value of every empty slot and cell: a null carries nothing, so a message of empty slots costs a
/// pointer each rather than an object each. Process-wide, since it never changes.
const KxValue& sharedNull() {
    static const KxValue null = std::make_shared<KxNull>();
    return null;
}

KxValue fromNative(const KxNative& kx, void* h) {
    if (!h)
        return sharedNull();
    switch (kx.kxptr_type(h)) {
    case KX_NUMBER: return std::make_shared<KxNumber>(kx.number_to_int(h));
    case KX_STRING: {
        const std::int32_t length = kx.string_len(h);
        const char* bytes = kx.string_to_cstring(h);
        auto result = std::make_shared<KxString>();
        if (length > 0 && bytes)
            result->setBuffer(std::string(bytes, static_cast<std::size_t>(length)));
        return result;
    }
    case KX_VECTOR: {
        auto result = std::make_shared<KxVector>();
        const std::int32_t length = kx.vector_len(h);
        for (std::int32_t i = 0; i < length; ++i)
            result->setAt(i, fromNative(kx, kx.vector_at(h, i)));
        return result;
    }
    case KX_TABLE: {
        auto result = std::make_shared<KxTable>();
        const std::uint32_t columns = kx.table_column_count(h);
        const std::uint32_t rows = kx.table_row_count(h);
        result->setTotalColumns(columns);
        for (std::uint32_t c = 0; c < columns; ++c)
            if (const char* name = kx.table_column_get(h, c); name && *name)
                result->setColumnName(c, name);
        // Row by row, each as far as the cells it holds, so that reading costs what the message carries: the
        // cells past a row's end are empty, and an empty cell reads as no value either way.
        for (std::uint32_t r = 0; r < rows && columns > 0; ++r) {
            result->addRow(r);
            const std::uint32_t width = std::min(kx.table_row_width(h, r), columns);
            for (std::uint32_t c = 0; c < width; ++c)
                result->setAt(r, c, fromNative(kx, kx.table_row_get(h, r, c)));
        }
        return result;
    }
    default: return std::make_shared<KxNull>();
    }
}

void* toNative(const KxNative& kx, const KxObject* value) {
    if (!value)
        return nullptr;
    switch (value->getType()) {
    case KX_NUMBER: return kx.number_new(static_cast<const KxNumber*>(value)->value());
    case KX_STRING: {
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
        for (std::uint32_t i = 0; i < rows; ++i) {
            const std::uint32_t r = kx.table_row_add(h);
            for (std::uint32_t c = 0; c < columns; ++c)
                (void)kx.table_row_set(h, r, c, toNative(kx, table->getAt(r, c).get()));
        }
        return h;
    }
    default: return nullptr;
    }
}

std::string padded(const std::string& text) {
    return fmt::format("{:<15}", text);
}

} // namespace

KxCastError::KxCastError(KxType actual, KxType wanted)
    : text(fmt::format("a {} read as a {}", kindName(actual), kindName(wanted))) {}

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

KxValue KxObject::PtrToKxObject(void* native) {
    return native ? fromNative(kxNative(), native) : std::make_shared<KxNull>();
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

std::string KxString::value() const {
    std::string text;
    text.reserve(bytes.size());
    const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(bytes.data());
    const auto size = static_cast<utf8proc_ssize_t>(bytes.size());
    for (utf8proc_ssize_t at = 0; at < size;) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(data + at, size - at, &codePoint);
        if (length > 0) {
            text.append(bytes, static_cast<std::size_t>(at), static_cast<std::size_t>(length));
            at += length;
        } else {
            text += "\xEF\xBF\xBD";
            ++at;
        }
    }
    return text;
}

void KxVector::push(KxValue value) {
    if (!m_vector.try_emplace(Length(), std::move(value)).second)
        throw std::invalid_argument(fmt::format("a vector entry already has the index {}", Length()));
}

KxValue KxVector::getAt(std::int32_t index) const {
    const auto found = m_vector.find(index);
    return found == m_vector.end() ? nullptr : found->second;
}

void KxTable::setTotalColumns(std::uint32_t count) {
    for (std::uint32_t c = 0; c < count; ++c)
        m_columns[c] = "";
}

std::string KxTable::getColumnName(std::uint32_t column) const {
    const auto found = m_columns.find(column);
    return found == m_columns.end() ? "" : found->second;
}

void KxTable::setAt(std::uint32_t row, std::uint32_t column, KxValue value) {
    m_tables[row][column] = std::move(value);
    // Only a new highest column can leave columns without a name: naming them then keeps filling a table linear.
    if (static_cast<std::int32_t>(column) > m_max_column) {
        for (std::uint32_t c = static_cast<std::uint32_t>(m_max_column + 1); c <= column; ++c)
            m_columns.try_emplace(c, "");
        m_max_column = static_cast<std::int32_t>(column);
    }
}

void KxTable::addRow(std::uint32_t row) {
    m_tables.try_emplace(row);
}

KxValue KxTable::getAt(std::uint32_t row, std::uint32_t column) const {
    const Row* cells = Item(row);
    if (!cells)
        return nullptr;
    const auto found = cells->find(column);
    return found == cells->end() ? nullptr : found->second;
}

const KxTable::Row* KxTable::Item(std::uint32_t row) const {
    const auto found = m_tables.find(row);
    return found == m_tables.end() ? nullptr : &found->second;
}

std::string KxTable::toString() const {
    std::string text;
    for (std::uint32_t c = 0; c < getColumnCount(); ++c)
        text += padded(getColumnName(c));
    for (std::uint32_t r = 0; r < getRowCount(); ++r) {
        text += '\n';
        const Row* cells = Item(r);
        const std::uint32_t count = cells ? static_cast<std::uint32_t>(cells->size()) : 0;
        for (std::uint32_t c = 0; c < count; ++c) {
            const KxValue cell = getAt(r, c);
            text += padded(cell ? cell->toString() : "");
        }
    }
    return text;
}

} // namespace orvex
