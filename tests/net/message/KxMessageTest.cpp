#include "net/message/KxMessage.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/KxNative.h"

#include "kxmsg/kxmsg.h"

#include <fmt/format.h>
#include <msgpack.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <malloc.h>

namespace orvex {
namespace {

enum Tag : std::uint8_t {
    TOKEN = 0,
    TEXT = 1,
    BYTES = 2,
    SMALL = 3,
    LARGE = 4,
    LOW = 5,
    LIST = 6,
    GRID = 7,
    LAST = 255
};

// The client's view of the library's decode result matches the library's own.
static_assert(sizeof(KxMessage::msg_decode_result_t) == sizeof(msg_decode_result_t));
static_assert(offsetof(KxMessage::msg_decode_result_t, msg) == offsetof(msg_decode_result_t, msg));

std::vector<std::uint8_t> wire(std::uint16_t type) {
    return KxMessage(type).encode();
}

/// A value of vectors nested `depth` deep around a number.
KxValue nested(int depth) {
    KxValue value = KxObject::fromNumber(7);
    for (int i = 0; i < depth; ++i) {
        auto outer = std::make_shared<KxVector>();
        outer->push(value);
        value = outer;
    }
    return value;
}

TEST(KxMessage, RoundTripsEveryKindOfValue) {
    KxMessage sent(64);
    sent.setAt(TOKEN, KxObject::fromString("abc"));
    sent.setAt(TEXT, KxObject::fromString("Nguyễn Minh Anh 🎲"));
    sent.setAt(BYTES, std::make_shared<KxString>(std::vector<std::uint8_t>{0, 0xff, 0xc3, 0x28, 0}));
    sent.setAt(SMALL, KxObject::fromNumber(INT64_MIN));
    sent.setAt(LARGE, KxObject::fromNumber(INT64_MAX));
    sent.setAt(LOW, KxObject::fromNumber(-1));

    auto list = std::make_shared<KxVector>();
    list->setAt(0, KxObject::fromNumber(1));
    list->setAt(2, KxObject::fromNumber(3)); // Length 2: index 1 goes as an empty slot, index 2 not at all
    sent.setAt(LIST, list);

    auto grid = std::make_shared<KxTable>();
    grid->setColumnName(0, "id");
    grid->setColumnName(2, "name");
    grid->setAt(0, 0, KxObject::fromNumber(10));
    grid->setAt(0, 2, KxObject::fromString("Lan"));
    grid->setAt(1, 0, KxObject::fromNumber(11));
    grid->setAt(1, 1, nested(3));
    sent.setAt(GRID, grid);

    const std::vector<std::uint8_t> bytes = sent.encode();
    const auto result = KxMessage::decode(bytes);
    ASSERT_EQ(result.code, KXMSG_DECODED);
    EXPECT_EQ(result.consumed, static_cast<std::int32_t>(bytes.size()));
    ASSERT_TRUE(result.msg);
    const KxMessage& got = *result.msg;

    EXPECT_EQ(got.msgType(), 64);
    EXPECT_EQ(ConnectSupoort::getString(got.getAt(TOKEN)), "abc");
    EXPECT_EQ(ConnectSupoort::getString(got.getAt(TEXT)), "Nguyễn Minh Anh 🎲");
    EXPECT_EQ(kxCast<KxString>(got.getAt(BYTES))->buffer(), std::string("\0\xff\xc3\x28\0", 5));
    EXPECT_EQ(ConnectSupoort::getLong(got.getAt(SMALL)), INT64_MIN);
    EXPECT_EQ(ConnectSupoort::getLong(got.getAt(LARGE)), INT64_MAX);
    EXPECT_EQ(ConnectSupoort::getLong(got.getAt(LOW)), -1);
    EXPECT_EQ(got.getAt(LAST)->getType(), KX_UNDEFINED);

    const auto gotList = kxCast<KxVector>(got.getAt(LIST));
    ASSERT_EQ(gotList->Length(), 2);
    EXPECT_EQ(ConnectSupoort::getLong(gotList->getAt(0)), 1);
    EXPECT_EQ(gotList->getAt(1)->getType(), KX_UNDEFINED);

    const auto gotGrid = kxCast<KxTable>(got.getAt(GRID));
    EXPECT_EQ(gotGrid->getColumnCount(), 3u);
    EXPECT_EQ(gotGrid->getRowCount(), 2u);
    EXPECT_EQ(gotGrid->getColumnName(0), "id");
    EXPECT_EQ(gotGrid->getColumnName(1), "");
    EXPECT_EQ(gotGrid->getColumnName(2), "name");
    EXPECT_EQ(gotGrid->maxColumn(), 2);
    EXPECT_EQ(ConnectSupoort::getString(gotGrid->getAt(0, 2)), "Lan");
    EXPECT_EQ(gotGrid->getAt(0, 1)->getType(), KX_UNDEFINED); // an empty cell
    EXPECT_FALSE(gotGrid->getAt(1, 2)); // past the end of its row: absent, which reads as empty all the same
    EXPECT_FALSE(gotGrid->getAt(2, 0)); // past the rows
    EXPECT_EQ(ConnectSupoort::getString(gotGrid->getAt(1, 2)), "");
    KxValue inner = gotGrid->getAt(1, 1);
    for (int i = 0; i < 3; ++i)
        inner = kxCast<KxVector>(inner)->getAt(0);
    EXPECT_EQ(ConnectSupoort::getLong(inner), 7);

    std::string cells;
    for (const auto& [row, held] : gotGrid->table())
        for (const auto& [column, cell] : held)
            cells += fmt::format("{}.{}:{} ", row, column, int(cell->getType()));
    EXPECT_EQ(cells, "0.0:1 0.2:3 1.0:1 1.1:4 ");
    EXPECT_EQ(ConnectSupoort::getString(gotGrid->Item(0)->find(2)->second), "Lan");
    EXPECT_EQ(gotGrid->Item(0)->find(1), gotGrid->Item(0)->end());
    EXPECT_FALSE(gotGrid->Item(2));
    // A changed table is a copy of its own, names and cells kept.
    gotGrid->setAt(0, 0, KxObject::fromNumber(99));
    EXPECT_EQ(ConnectSupoort::getLong(gotGrid->getAt(0, 0)), 99);
    EXPECT_EQ(ConnectSupoort::getString(gotGrid->getAt(0, 2)), "Lan");
    EXPECT_EQ(gotGrid->getColumnName(2), "name");
    EXPECT_EQ(gotGrid->maxColumn(), 2);
    EXPECT_EQ(ConnectSupoort::getLong(kxCast<KxTable>(got.getAt(GRID))->getAt(0, 0)), 10);
}

TEST(KxMessage, ADecodedMessageReadsAsItWasMadeAndAChangeTouchesOnlyItsCopy) {
    KxMessage sent(70);
    auto widths = std::make_shared<KxVector>(); // packed by the widest, from one byte to eight
    for (std::int64_t n :
         {std::int64_t(-1), std::int64_t(127), std::int64_t(-129), std::int64_t(70000), INT64_MIN, INT64_MAX})
        widths->push(KxObject::fromNumber(n));
    sent.setAt(LIST, widths);
    auto gaps = std::make_shared<KxVector>(); // mostly empty slots
    for (int i = 0; i < 8; ++i)
        gaps->push(i == 3 ? KxValue(KxObject::fromNumber(5)) : i == 6 ? KxValue(KxObject::fromString("x")) : nullptr);
    sent.setAt(TEXT, gaps);
    auto pair = std::make_shared<KxVector>();
    pair->push(KxObject::fromString("a"));
    pair->push(nested(2));
    auto around = std::make_shared<KxVector>();
    around->push(pair);
    sent.setAt(SMALL, nested(4));
    sent.setAt(LARGE, around);
    const auto bytes = sent.encode();

    const auto got = KxMessage::decode(bytes).msg;
    ASSERT_TRUE(got);
    const auto readWidths = kxCast<KxVector>(got->getAt(LIST));
    EXPECT_EQ(readWidths->numbers(), (std::vector<std::int64_t>{-1, 127, -129, 70000, INT64_MIN, INT64_MAX}));
    EXPECT_EQ(ConnectSupoort::getLong(readWidths->getAt(4)), INT64_MIN);
    EXPECT_FALSE(readWidths->getAt(6));

    const auto readGaps = kxCast<KxVector>(got->getAt(TEXT));
    EXPECT_EQ(readGaps->Length(), 8);
    EXPECT_EQ(readGaps->numbers(), (std::vector<std::int64_t>{0, 0, 0, 5, 0, 0, 0, 0}));
    std::string kinds;
    for (const auto& [index, item] : readGaps->vector())
        kinds += std::to_string(index) + ":" + std::to_string(item->getType()) + " ";
    EXPECT_EQ(kinds, "0:0 1:0 2:0 3:1 4:0 5:0 6:3 7:0 ");
    EXPECT_EQ(ConnectSupoort::getString(readGaps->vector().find(6)->second), "x");
    EXPECT_EQ(readGaps->vector().find(8), readGaps->vector().end());

    KxValue deep = got->getAt(SMALL);
    for (int i = 0; i < 4; ++i) {
        const auto level = kxCast<KxVector>(deep);
        ASSERT_EQ(level->Length(), 1) << i;
        EXPECT_FALSE(level->getAt(1));
        deep = level->getAt(0);
    }
    EXPECT_EQ(ConnectSupoort::getLong(deep), 7);
    const auto readPair = kxCast<KxVector>(kxCast<KxVector>(got->getAt(LARGE))->getAt(0));
    EXPECT_EQ(ConnectSupoort::getString(readPair->getAt(0)), "a");
    EXPECT_EQ(kxCast<KxVector>(readPair->getAt(1))->Length(), 1);

    // Each read is a copy: changing one leaves the message and other reads as they were.
    readGaps->push(KxObject::fromNumber(9));
    readGaps->setAt(0, KxObject::fromNumber(1));
    EXPECT_EQ(readGaps->numbers(), (std::vector<std::int64_t>{1, 0, 0, 5, 0, 0, 0, 0, 9}));
    EXPECT_EQ(kxCast<KxVector>(got->getAt(TEXT))->Length(), 8);
    const auto changedDeep = kxCast<KxVector>(got->getAt(SMALL));
    changedDeep->push(KxObject::fromNumber(1));
    EXPECT_EQ(changedDeep->Length(), 2);
    EXPECT_EQ(kxCast<KxVector>(got->getAt(SMALL))->Length(), 1);
    // So is each level inside it, down to the number.
    std::vector<std::shared_ptr<KxVector>> levels{kxCast<KxVector>(got->getAt(SMALL))};
    for (int i = 1; i < 4; ++i)
        levels.push_back(kxCast<KxVector>(levels.back()->getAt(0)));
    EXPECT_EQ(levels[0]->numbers(), std::vector<std::int64_t>{0});
    EXPECT_EQ(levels[3]->numbers(), std::vector<std::int64_t>{7});
    levels[2]->push(KxObject::fromNumber(8));
    levels[3]->push(KxObject::fromNumber(9));
    EXPECT_EQ(levels[2]->Length(), 2);
    EXPECT_EQ(levels[2]->numbers(), (std::vector<std::int64_t>{0, 8}));
    EXPECT_EQ(kxCast<KxVector>(levels[2]->getAt(0))->numbers(), std::vector<std::int64_t>{7});
    EXPECT_EQ(levels[3]->numbers(), (std::vector<std::int64_t>{7, 9}));
    EXPECT_EQ(levels[1]->numbers(), std::vector<std::int64_t>{0});
    KxMessage changed(71);
    changed.setAt(SMALL, levels[2]);
    const auto readChanged = kxCast<KxVector>(KxMessage::decode(changed.encode()).msg->getAt(SMALL));
    EXPECT_EQ(readChanged->numbers(), (std::vector<std::int64_t>{0, 8}));
    EXPECT_EQ(kxCast<KxVector>(readChanged->getAt(0))->numbers(), std::vector<std::int64_t>{7});

    // And it goes back on the wire as it came.
    EXPECT_EQ(got->encode(), bytes);
    got->setAt(TOKEN, KxObject::fromString("t"));
    EXPECT_EQ(ConnectSupoort::getString(got->getAt(TOKEN)), "t");
    EXPECT_EQ(kxCast<KxVector>(got->getAt(LIST))->numbers().size(), 6u);
}

TEST(KxMessage, AMostlyEmptyVectorKeepsItsSlotsWhenItsEntriesHoldVectorsAndTables) {
    // Each held entry adds words of its own as it is read in: the outer vector's slots must not mix with them.
    const auto gappy = [](int length, int at, KxValue value) {
        auto list = std::make_shared<KxVector>();
        for (int i = 0; i < length; ++i)
            list->push(i == at ? value : nullptr);
        return list;
    };
    auto grid = std::make_shared<KxTable>();
    grid->setColumnName(0, "a");
    grid->setAt(0, 0, KxObject::fromNumber(4));
    grid->setAt(1, 2, KxObject::fromString("z"));
    auto outer = std::make_shared<KxVector>();
    for (int i = 0; i < 12; ++i)
        outer->push(i == 2    ? KxValue(gappy(9, 7, KxObject::fromNumber(70)))
                    : i == 5  ? KxValue(grid)
                    : i == 10 ? KxValue(gappy(6, 1, gappy(5, 4, KxObject::fromNumber(41))))
                    : i == 11 ? KxValue(KxObject::fromNumber(11))
                              : nullptr);
    KxMessage sent(71);
    sent.setAt(LIST, outer);
    const auto bytes = sent.encode();

    const auto got = KxMessage::decode(bytes).msg;
    ASSERT_TRUE(got);
    const auto read = kxCast<KxVector>(got->getAt(LIST));
    ASSERT_EQ(read->Length(), 12);
    EXPECT_EQ(read->numbers(), (std::vector<std::int64_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11}));
    std::string kinds;
    for (const auto& [index, item] : read->vector())
        kinds += std::to_string(item->getType());
    EXPECT_EQ(kinds, "004006000041");
    EXPECT_EQ(kxCast<KxVector>(read->getAt(2))->numbers(), (std::vector<std::int64_t>{0, 0, 0, 0, 0, 0, 0, 70, 0}));
    const auto table = kxCast<KxTable>(read->getAt(5));
    EXPECT_EQ(ConnectSupoort::getLong(table->getAt(0, 0)), 4);
    EXPECT_EQ(ConnectSupoort::getString(table->getAt(1, 2)), "z");
    const auto inner = kxCast<KxVector>(kxCast<KxVector>(read->getAt(10))->getAt(1));
    EXPECT_EQ(inner->numbers(), (std::vector<std::int64_t>{0, 0, 0, 0, 41}));
    EXPECT_EQ(got->encode(), bytes);
}

TEST(KxMessage, EncodesTheWireFormThatServersRelyOn) {
    KxMessage ping(64);
    ping.setAt(TOKEN, KxObject::fromString("abc"));
    EXPECT_EQ(ping.encode(), (std::vector<std::uint8_t>{0, 0, 0, 9, 0x92, 0x40, 0x81, 0x00, 0xc4, 3, 'a', 'b', 'c'}));

    // A server may send texts as str, and a table with missing trailing cells.
    const std::vector<std::uint8_t> fromServer = {0,    0,    0,    29,   0x92, 0x41, 0x82, 0x01, 0xa2, 'h',  'i',
                                                  0x02, 0x82, 0xa7, 'c',  'o',  'l',  'u',  'm',  'n',  's',  0x92,
                                                  0xa1, 'a',  0xc0, 0xa4, 'r',  'o',  'w',  's',  0x91, 0x91, 0x05};
    const auto result = KxMessage::decode(fromServer);
    ASSERT_EQ(result.code, KXMSG_DECODED);
    EXPECT_EQ(ConnectSupoort::getString(result.msg->getAt(TEXT)), "hi");
    const auto table = kxCast<KxTable>(result.msg->getAt(BYTES));
    EXPECT_EQ(table->getColumnName(0), "a");
    EXPECT_EQ(table->getColumnCount(), 2u);
    EXPECT_EQ(ConnectSupoort::getInt(table->getAt(0, 0)), 5);
    EXPECT_EQ(ConnectSupoort::getString(table->getAt(0, 1)), ""); // a missing trailing cell reads as empty
}

TEST(KxMessage, DecodesOnlyWholeMessagesFromTheFront) {
    KxMessage first(64);
    first.setAt(TOKEN, KxObject::fromString("abc"));
    std::vector<std::uint8_t> bytes = first.encode();
    const std::size_t firstLength = bytes.size();
    const std::vector<std::uint8_t> second = wire(65);
    bytes.insert(bytes.end(), second.begin(), second.end());

    for (std::size_t cut = 0; cut < firstLength; ++cut) {
        const auto part = KxMessage::decode(std::span(bytes).first(cut));
        EXPECT_EQ(part.code, 0) << cut;
        EXPECT_EQ(part.consumed, 0) << cut;
        EXPECT_FALSE(part.msg) << cut;
    }
    const auto both = KxMessage::decode(bytes);
    ASSERT_EQ(both.code, 1);
    EXPECT_EQ(both.consumed, static_cast<std::int32_t>(firstLength));
    EXPECT_EQ(both.msg->msgType(), 64);
    EXPECT_EQ(KxMessage::decode(std::span(bytes).subspan(firstLength)).msg->msgType(), 65);
}

TEST(KxMessage, RefusesWhatIsBeyondTheLimits) {
    // Vectors and tables nest 32 deep at most.
    KxMessage deep(1);
    deep.setAt(LIST, nested(32));
    EXPECT_EQ(KxMessage::decode(deep.encode()).code, 1);
    deep.setAt(LIST, nested(33));
    EXPECT_THROW((void)deep.encode(), std::length_error);

    KxMessage big(1);
    big.setAt(TEXT, KxObject::fromString(std::string(1 << 20, 'x')));
    EXPECT_THROW((void)big.encode(), std::length_error);

    // A prefix that announces more than 1 MiB can never be decoded, so nothing is consumed.
    const std::vector<std::uint8_t> huge = {0x00, 0x10, 0x00, 0x01};
    EXPECT_EQ(KxMessage::decode(huge).code, KXMSG_TOO_LARGE);
    EXPECT_EQ(KxMessage::decode(huge).consumed, 0);
}

TEST(KxMessage, SkipsAWellFramedBodyThatBreaksTheRules) {
    auto framed = [](std::vector<std::uint8_t> body) {
        std::vector<std::uint8_t> bytes = {0, 0, 0, static_cast<std::uint8_t>(body.size())};
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    };
    std::vector<std::uint8_t> tooDeep = {0x92, 0x01, 0x81, 0x01}; // [1, {1: [[[...]]]}]
    tooDeep.insert(tooDeep.end(), 40, 0x91);
    tooDeep.push_back(0x00);
    const std::vector<std::vector<std::uint8_t>> bodies = {
        tooDeep,
        {0x92, 0x01, 0x81, 0x01, 0xcb, 0, 0, 0, 0, 0, 0, 0, 0}, // a float
        {0x92, 0x01, 0x81, 0xa1, 'x', 0x01},                    // a field named by text
        {0x92, 0x01, 0x82, 0x01, 0x01, 0x01, 0x02},             // the same field twice
        {0x92, 0x01, 0x80, 0xc0},                               // bytes behind the message
        {0x93, 0x01, 0x80, 0xc0},                               // three items
        {0x92, 0xcd, 0x01, 0x00},                               // no field map
        {0xc1},                                                 // no MessagePack at all
    };
    for (const auto& body : bodies) {
        const auto bytes = framed(body);
        const auto result = KxMessage::decode(bytes);
        EXPECT_EQ(result.code, KXMSG_MALFORMED) << bytes.size();
        EXPECT_EQ(result.consumed, static_cast<std::int32_t>(bytes.size()));
        EXPECT_FALSE(result.msg);
    }
}

TEST(KxMessage, FreesItsNativeMessageOnce) {
    KxMessage message(64);
    message.setAt(TOKEN, KxObject::fromString("abc"));
    message.Dispose();
    EXPECT_EQ(message.msgPtr(), nullptr);
    message.Dispose(); // and the destructor after it: the sanitizer build would catch a second free
}

TEST(KxMessage, ReadsANativeTableWithoutColumnsAsEmpty) {
    const KxNative& kx = kxNative();
    void* table = kx.table_new(0);
    for (int i = 0; i < 5; ++i)
        (void)kx.table_row_add(table);
    const auto read = kxCast<KxTable>(KxObject::PtrToKxObject(table));
    EXPECT_EQ(read->getRowCount(), 0u);
    EXPECT_EQ(read->getColumnCount(), 0u);
    kx.kxptr_delete(table);
}

TEST(KxMessage, ReadsALongNativeVector) {
    const KxNative& kx = kxNative();
    void* vector = kx.vector_new();
    for (int i = 0; i < 300; ++i)
        kx.vector_push(vector, kx.number_new(i));
    const auto read = kxCast<KxVector>(KxObject::PtrToKxObject(vector));
    ASSERT_EQ(read->Length(), 300);
    EXPECT_EQ(ConnectSupoort::getInt(read->getAt(299)), 299);
    kx.kxptr_delete(vector);
}

/// A framed message whose field 1 is a table of `columns` unnamed columns and `rows` rows, each holding `filled`
/// numbers: the shape of a hostile message that is wide and long but carries almost nothing.
std::vector<std::uint8_t> wideTable(std::uint32_t columns, std::uint32_t rows, std::uint32_t filled) {
    msgpack::sbuffer body;
    msgpack::packer<msgpack::sbuffer> out(body);
    out.pack_array(2);
    out.pack_uint16(1);
    out.pack_map(1);
    out.pack_uint8(1);
    out.pack_map(2);
    out.pack_str(7);
    out.pack_str_body("columns", 7);
    out.pack_array(columns);
    for (std::uint32_t c = 0; c < columns; ++c)
        out.pack_nil();
    out.pack_str(4);
    out.pack_str_body("rows", 4);
    out.pack_array(rows);
    for (std::uint32_t r = 0; r < rows; ++r) {
        out.pack_array(filled);
        for (std::uint32_t c = 0; c < filled; ++c)
            out.pack_uint32(r);
    }
    const auto size = static_cast<std::uint32_t>(body.size());
    std::vector<std::uint8_t> bytes = {std::uint8_t(size >> 24), std::uint8_t(size >> 16), std::uint8_t(size >> 8),
                                       std::uint8_t(size)};
    bytes.insert(bytes.end(), body.data(), body.data() + body.size());
    return bytes;
}

TEST(KxMessage, AWideTableOfShortRowsCostsWhatItCarries) {
    // 3,000 columns and 10,000 rows of one cell: about 40 KB on the wire. Giving every row the table's width took
    // gigabytes; the rows now hold what they carry, and the cells past a row's end read as absent.
    const auto bytes = wideTable(3000, 10000, 1);
    ASSERT_LT(bytes.size(), 64u * 1024);
    const std::size_t before = mallinfo2().uordblks;
    const auto result = KxMessage::decode(bytes);
    const std::size_t used = mallinfo2().uordblks - before;
    ASSERT_EQ(result.code, KXMSG_DECODED);
    const auto table = kxCast<KxTable>(result.msg->getAt(TEXT));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getRowCount(), 10000u);
    EXPECT_EQ(table->getColumnCount(), 3000u);
    EXPECT_EQ(ConnectSupoort::getInt(table->getAt(9999, 0)), 9999);
    EXPECT_FALSE(table->getAt(9999, 2999));
    // The native and the managed copies together, a few hundred bytes a row at the most. (The sanitizers' own
    // allocator leaves the count at zero.)
    EXPECT_LT(used, 512u * 10000);
}

/// The time to decode a table of `columns` by `rows`, every cell set, and read every cell as a handler does; the
/// quicker of two tries.
std::chrono::nanoseconds timeToRead(std::uint32_t columns, std::uint32_t rows) {
    const auto bytes = wideTable(columns, rows, columns);
    std::chrono::nanoseconds best = std::chrono::nanoseconds::max();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        const auto result = KxMessage::decode(bytes);
        EXPECT_EQ(result.code, KXMSG_DECODED);
        const auto table = kxCast<KxTable>(result.msg->getAt(TEXT));
        std::int64_t sum = 0;
        for (std::uint32_t r = 0; r < table->getRowCount(); ++r)
            for (std::uint32_t c = 0; c < table->getColumnCount(); ++c)
                sum += ConnectSupoort::getLong(table->getAt(r, c));
        EXPECT_EQ(sum, std::int64_t(columns) * (std::int64_t(rows) * (rows - 1) / 2));
        best = std::min(best, std::chrono::nanoseconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

TEST(KxMessage, ReadingAWideTableIsLinearInItsSize) {
    // The same number of cells, 1,000 columns wide or 10: naming the columns again on each cell made the wide one
    // about a hundred times slower. Compared with each other, the figures hold on a busy machine and under the
    // sanitizers alike.
    const auto wide = timeToRead(1000, 100);
    const auto narrow = timeToRead(10, 10'000);
    EXPECT_LT(wide, narrow * 5) << wide.count() << " ns against " << narrow.count() << " ns";
}

/// A framed message of type 1 whose field 1 is what `fill` packs.
template <class Fill>
std::vector<std::uint8_t> framedField(Fill fill) {
    msgpack::sbuffer body;
    msgpack::packer<msgpack::sbuffer> out(body);
    out.pack_array(2);
    out.pack_uint16(1);
    out.pack_map(1);
    out.pack_uint8(1);
    fill(out);
    const auto size = static_cast<std::uint32_t>(body.size());
    std::vector<std::uint8_t> bytes = {std::uint8_t(size >> 24), std::uint8_t(size >> 16), std::uint8_t(size >> 8),
                                       std::uint8_t(size)};
    bytes.insert(bytes.end(), body.data(), body.data() + body.size());
    return bytes;
}

using Packer = msgpack::packer<msgpack::sbuffer>;

void packTableHead(Packer& out, std::uint32_t columns, std::uint32_t rows) {
    out.pack_map(2);
    out.pack_str(7);
    out.pack_str_body("columns", 7);
    out.pack_array(columns);
    for (std::uint32_t c = 0; c < columns; ++c)
        out.pack_nil();
    out.pack_str(4);
    out.pack_str_body("rows", 4);
    out.pack_array(rows);
}

/// Everything that a read of the value holds on to, as handlers read: the scalar readers, the numbers of a vector,
/// every entry and every cell.
std::int64_t readAll(const KxValue& value) {
    std::int64_t seen =
        ConnectSupoort::numberOf(value).value_or(0) + std::int64_t(ConnectSupoort::textOf(value).size());
    if (value && value->getType() == KX_VECTOR) {
        const auto& list = static_cast<const KxVector&>(*value);
        seen += std::int64_t(list.numbers().size());
        for (const auto& [index, item] : list.vector())
            seen += readAll(item);
    }
    if (value && value->getType() == KX_TABLE) {
        const auto& rows = static_cast<const KxTable&>(*value);
        for (const auto& [row, cells] : rows.table()) {
            seen += ConnectSupoort::numberOf(rows.getAt(row, 0)).value_or(1);
            for (const auto& [column, cell] : cells)
                seen += readAll(cell);
        }
    }
    return seen;
}

TEST(KxMessage, AHostileMessageHoldsAFewTimesItsSize) {
    // The worst shapes a server can send within the wire form: one byte on the wire for a row, a slot or a level
    // of nesting. One object a value, a map node a row or a cell, held hundreds of times their bytes.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> shapes = {
        {"empty rows 20,000 columns wide", framedField([](Packer& out) {
             packTableHead(out, 20000, 60000);
             for (int r = 0; r < 60000; ++r)
                 out.pack_array(0);
         })},
        {"3,000 columns, a cell at the end of each row", framedField([](Packer& out) {
             packTableHead(out, 3000, 300);
             for (int r = 0; r < 300; ++r) {
                 out.pack_array(3000);
                 for (int c = 0; c < 2999; ++c)
                     out.pack_nil();
                 out.pack_uint32(std::uint32_t(r));
             }
         })},
        {"60,000 rows of a name and a number", framedField([](Packer& out) {
             packTableHead(out, 3, 60000);
             for (std::uint32_t r = 0; r < 60000; ++r) {
                 out.pack_array(2);
                 out.pack_str(8);
                 out.pack_str_body("Minh Anh", 8);
                 out.pack_uint32(r);
             }
         })},
        {"200,000 codes", framedField([](Packer& out) {
             out.pack_array(200000);
             for (int i = 0; i < 200000; ++i)
                 out.pack_uint8(std::uint8_t(i % 30));
         })},
        {"200,000 empty slots and a few numbers", framedField([](Packer& out) {
             out.pack_array(200000);
             for (int i = 0; i < 200000; ++i)
                 i % 1000 ? out.pack_nil() : out.pack_uint32(std::uint32_t(i));
         })},
        {"5,000 vectors nested 30 deep", framedField([](Packer& out) {
             out.pack_array(5000);
             for (int i = 0; i < 5000; ++i) {
                 for (int d = 0; d < 29; ++d)
                     out.pack_array(1);
                 out.pack_uint16(std::uint16_t(i));
             }
         })},
        {"a text of 1,000,000 bytes", framedField([](Packer& out) {
             const std::string text(1000000, 'a');
             out.pack_bin(std::uint32_t(text.size()));
             out.pack_bin_body(text.data(), std::uint32_t(text.size()));
         })},
    };
    for (const auto& [what, bytes] : shapes) {
        ASSERT_LE(bytes.size(), 4u + (1u << 20)) << what;
        const std::size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
        const auto result = KxMessage::decode(bytes);
        ASSERT_EQ(result.code, KXMSG_DECODED) << what;
        const KxValue field = result.msg->getAt(TEXT);
        EXPECT_GT(readAll(field), 0) << what;
        const std::size_t after = mallinfo2().uordblks + mallinfo2().hblkhd;
        const std::size_t held = after - std::min(after, before);
        // The message and the field read from it, with room for the allocator's rounding. (The sanitizers' own
        // allocator leaves the count at zero.)
        EXPECT_LT(held, 8 * bytes.size() + 64 * 1024) << what << ": " << held << " bytes for " << bytes.size();
    }
}

TEST(KxMessage, ARowEndsWhereItsArrayEndsEmptyCellsIncluded) {
    const auto bytes = framedField([](Packer& out) {
        packTableHead(out, 4, 2);
        out.pack_array(3);
        out.pack_uint8(5);
        out.pack_nil();
        out.pack_nil();
        out.pack_array(0);
    });
    const auto table = kxCast<KxTable>(KxMessage::decode(bytes).msg->getAt(TEXT));
    EXPECT_EQ(ConnectSupoort::getInt(table->getAt(0, 0)), 5);
    EXPECT_EQ(table->getAt(0, 2)->getType(), KX_UNDEFINED); // an empty cell of the row
    EXPECT_FALSE(table->getAt(0, 3));                       // past its end
    EXPECT_FALSE(table->getAt(1, 0));
    EXPECT_EQ(table->maxColumn(), 2);
}

} // namespace
} // namespace orvex
