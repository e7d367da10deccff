#include "net/message/KxMessage.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/KxNative.h"

#include "kxmsg/kxmsg.h"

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
    EXPECT_EQ(ConnectSupoort::getString(gotGrid->getAt(1, 2)), "");
    KxValue inner = gotGrid->getAt(1, 1);
    for (int i = 0; i < 3; ++i)
        inner = kxCast<KxVector>(inner)->getAt(0);
    EXPECT_EQ(ConnectSupoort::getLong(inner), 7);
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

} // namespace
} // namespace orvex
