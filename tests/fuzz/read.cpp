// Feeds bytes to the connection's decoder message after message and reads every decoded message as the handlers
// do: each field through the scalar readers of `ConnectSupoort` (which throw on a value of another kind) and the
// safe ones of `cells`, vectors by their numbers, and tables row by row and cell by cell. The run's limits on time
// and memory per input (RunFuzzer.cmake) turn a reading that grows faster than the message into a finding.
#include "Proportion.h"
#include "net/message/Cells.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/KxMessage.h"
#include "net/message/KxObject.h"

#include <cstdint>
#include <span>

namespace {

using namespace orvex;

void read(const KxValue& value) {
    try {
        (void)ConnectSupoort::getLong(value);
    } catch (const KxCastError&) {
    }
    try {
        (void)ConnectSupoort::getString(value);
    } catch (const KxCastError&) {
    }
    (void)ConnectSupoort::numberOf(value);
    (void)ConnectSupoort::textOf(value);
    (void)cells::number(value);
    (void)cells::text(value);
    (void)cells::numbers(value);
    if (const auto list = cells::vector(value)) {
        for (const auto& [index, item] : list->vector())
            read(item);
        (void)list->getAt(-1);
        (void)list->getAt(list->Length());
    }
    if (const auto rows = cells::table(value)) {
        const std::uint32_t columns = rows->getColumnCount();
        for (std::uint32_t c = 0; c < columns; ++c)
            (void)rows->getColumnName(c);
        for (const auto& [row, cellsOfRow] : rows->table()) {
            // As handlers do: the columns they know by number, then the cells the row holds.
            for (std::uint32_t c = 0; c < 8; ++c)
                (void)cells::text(*rows, row, c);
            for (const auto& [column, cell] : cellsOfRow)
                read(cell);
        }
        (void)rows->getAt(rows->getRowCount(), 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The values a handler reads cost more than their bytes, a few hundred to one at most.
    const proportion::Scope held(size, 256);
    std::span<const std::uint8_t> bytes(data, size);
    while (!bytes.empty()) {
        const KxMessage::MsgDecodeResult_t got = KxMessage::decode(bytes);
        if (got.consumed <= 0 || std::size_t(got.consumed) > bytes.size())
            break; // more bytes needed, or nothing more to take
        bytes = bytes.subspan(std::size_t(got.consumed));
        if (got.code != 1 || !got.msg)
            continue;
        (void)got.msg->msgType();
        for (int field = 0; field < 256; ++field)
            read(got.msg->getAt(FieldTag::at(std::uint8_t(field))));
    }
    return 0;
}
