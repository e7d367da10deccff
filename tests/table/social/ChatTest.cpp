/*
 * Drives the in-game chat layer with server messages and player actions and reads the rows, the
 * input and the unread badge it leaves. The layer asks for its history when it opens and hides
 * when the reply comes, so most cases send a history first and then call toggle before they look
 * at rows. Lines arrive as chat notices, while the player's own go out through the input or a
 * quick phrase. The remaining cases check line markup, phrase lookup and the layout of badge and
 * rows.
 */
#include "table/social/SocialFixture.h"

#include "engine/widgets/Input.h"
#include "engine/widgets/Widget.h"
#include "net/ids/TableMessages.h"
#include "shell/chat/ChatItem.h"
#include "table/social/chat/BoxEmo.h"
#include "table/social/chat/BoxMessCount.h"
#include "table/social/chat/BoxQuickChat.h"
#include "table/social/chat/LayerChatComon.h"

#include <gmock/gmock.h>

namespace orvex::testing {
namespace {

using ::testing::ElementsAre;

constexpr std::uint16_t base = 13568;

// A line is the name, then the content. The name picks the colour by comparison with the own full
// name, and an empty name marks a system line. Markup and emoticon codes in the content pass
// through unchanged.
TEST(ChatLine, TheOwnNameIsGreenOthersYellowAndASystemLineBare) {
    const struct {
        ChatInfo line;
        std::string shown;
    } cases[] = {
        {{"Minh Anh", "chào"}, "[02FF00][b]Minh Anh:[/b][-] chào"},
        {{"Lan", "chào"}, "[FFFE00][b]Lan:[/b][-] chào"},
        {{"", "Bàn sắp bắt đầu"}, "Bàn sắp bắt đầu"},
        {{"Lan", "[ff0000]đỏ[-] #07"}, "[FFFE00][b]Lan:[/b][-] [ff0000]đỏ[-] #07"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ChatItem::lineText(each.line, "Minh Anh"), each.shown);
}

class Chat : public SocialFixture {
protected:
    Chat()
        : layer(open("social/chat",
                     [](Node& made) {
                         // The base is needed before the layer runs, since the ids of its history
                         // request and of the replies it listens for are offsets from it.
                         made.get<LayerChatComon>()->StartDefineMsg = base;
                         made.find("box/quick")->get<BoxQuickChat>()->gameID = 8;
                     })),
          chat(layer.get<LayerChatComon>()) {}

    /// The history reply, which hides the layer; then the player opens it.
    void history(std::vector<std::pair<std::string, std::string>> lines) {
        // Each row holds the name in column 0 and the text in column 1. An empty list still sends
        // a reply, which is what hides the layer.
        auto table = std::make_shared<KxTable>();
        for (std::uint32_t row = 0; row < lines.size(); ++row) {
            table->setAt(row, 0, KxObject::fromString(lines[row].first));
            table->setAt(row, 1, KxObject::fromString(lines[row].second));
        }
        arrives(from(base + GameBaseMsg::LOAD_HITORY_CHAT_ACK, {{mGetChatHistoryBaseACK::LIST_HISTORY_CHAT, table}}));
    }
    void line(std::string name, std::string text, std::int64_t type = 0) {
        arrives(from(base + GameBaseMsgNTF::CHAT_BASE_NTF,
                     {{mChatBaseNTF::FULLNAME, name}, {mChatBaseNTF::CONTENT, text}, {mChatBaseNTF::TYPE, type}}));
    }
    std::vector<std::string> shownLines() const {
        std::vector<std::string> lines;
        // Rows can be missing or inactive, and counting those would report lines that the player
        // does not see.
        for (std::size_t i = 0; i < chat->items.size(); ++i)
            if (const ChatItem* row = chat->item(i); row && row->node().activeSelf())
                lines.push_back(row->_info.username + ": " + row->_info.content);
        return lines;
    }
    Input& input() const { return *chat->input; }

    // Declared before `chat` because members are initialised in this order, and `chat` is looked
    // up in the opened layer.
    Node& layer;
    LayerChatComon* chat = nullptr;
};

TEST_F(Chat, TheHistoryComesOnceAndHidesTheLayerUntilItIsOpened) {
    ASSERT_EQ(sentOf(base + GameBaseMsg::LOAD_HITORY_CHAT_REQ).size(), 1u);
    EXPECT_TRUE(layer.activeSelf()) << "present, unseen, until the history is in";
    history({{"Bình", "Chào cả bàn"}, {"Lan", "Vào chơi nào!"}});
    EXPECT_FALSE(layer.activeSelf());
    chat->toggle();
    EXPECT_THAT(shownLines(), ElementsAre("Bình: Chào cả bàn", "Lan: Vào chơi nào!"));
}

// A history of thousands of lines and a flood of notices once made a row for every line.
TEST_F(Chat, AHistoryAndAFloodKeepTheNewestLinesTheBoxHolds) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (int i = 0; i < 5000; ++i)
        lines.emplace_back("Lan", "cũ " + std::to_string(i));
    history(lines);
    chat->toggle();
    auto shown = shownLines();
    ASSERT_EQ(shown.size(), std::size_t(chat->maxItems));
    EXPECT_EQ(shown.back(), "Lan: cũ 4999");
    for (int i = 0; i < 300; ++i)
        line("Bình", "mới " + std::to_string(i));
    frames();
    shown = shownLines();
    ASSERT_EQ(shown.size(), std::size_t(chat->maxItems));
    EXPECT_EQ(shown.front(), "Bình: mới 200");
    EXPECT_EQ(shown.back(), "Bình: mới 299");
}

TEST_F(Chat, OwnLinesShowOnceAndTheirEchoIsSkipped) {
    history({});
    chat->toggle();
    // With no current game, sending leaves the layer open, so the rows can be read afterwards; the
    // next case shows the opposite.
    UserInfo::Instance().setGameId(0);
    input().setValue("xin chào");
    chat->progressSendChat();
    const auto sent = sentOf(base + GameBaseMsg::CHAT_REQ);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ConnectSupoort::getString(sent[0]->getAt(mChatReq::CONTENT)), "xin chào");
    // The server sends the own line back under the own name. The row was already added on sending,
    // so showing this one would double it.
    line("Minh Anh", "xin chào");
    line("Lan", "chào bạn");
    // A notice of type 1 makes no row, although the unread badge counts it.
    line("Lan", "bip", 1);
    EXPECT_THAT(shownLines(), ElementsAre("Minh Anh: xin chào", "Lan: chào bạn"));
    EXPECT_EQ(input().value(), "");
}

TEST_F(Chat, BlankTextIsNotSentAndATypedLineClosesTheLayerAtAGame) {
    history({});
    chat->toggle();
    input().setValue("   ");
    chat->progressSendChat();
    EXPECT_TRUE(sentOf(base + GameBaseMsg::CHAT_REQ).empty());
    input().setValue("đi nào");
    chat->progressSendChat();
    EXPECT_FALSE(layer.activeSelf()) << "a game is current";
}

TEST_F(Chat, EmoticonsAddTheirCodeAndAPhraseGoesAtOnce) {
    history({});
    chat->toggle();
    input().setValue("hi");
    for (std::int32_t code : {3, 12})
        chat->chatEmo(code);
    // A code is written as # and two digits, so 3 becomes #03. It is added to the typed text and
    // nothing is sent yet.
    EXPECT_EQ(input().value(), "hi#03#12");
    EXPECT_TRUE(sentOf(base + GameBaseMsg::CHAT_REQ).empty());

    const auto* phrases = layer.find("box/quick")->get<BoxQuickChat>();
    ASSERT_FALSE(phrases->datas.empty()) << "the Sâm lốc phrases";
    DataItem phrase{std::any(phrases->datas[1])};
    chat->progressQuickChat(&phrase);
    ASSERT_EQ(sentOf(base + GameBaseMsg::CHAT_REQ).size(), 1u);
    // Unlike a typed line, a phrase leaves the layer open at a game, and the half-written input is
    // not touched.
    EXPECT_TRUE(layer.activeSelf());
    EXPECT_EQ(input().value(), "hi#03#12");
    EXPECT_EQ(layer.find("box/emoticons")->get<BoxEmo>()->datas.size(), 20u);
}

TEST_F(Chat, APhraseBoxShowsTheLastEntryOfItsGame) {
    ChatQuickContainer container;
    // Game 8 is listed twice on purpose: the later entry replaces the earlier one and is not
    // merged with it, and a game without an entry gives an empty list.
    container._container = {{8, {"a", "b"}}, {1, {"c"}}, {8, {"d"}}};
    const auto phrases = BoxQuickChat::phrasesOf(container, 8);
    ASSERT_EQ(phrases.size(), 1u);
    EXPECT_EQ(phrases[0].value, "d");
    EXPECT_TRUE(BoxQuickChat::phrasesOf(container, 3).empty());
}

TEST_F(Chat, TheUnreadBadgeCountsOthersWhileTheChatIsHidden) {
    Node& badge = open("badge");
    auto& count = badge.add<BoxMessCount>();
    count.labelCount = badge.find("label")->get<Label>();
    frames();
    history({});
    EXPECT_FLOAT_EQ(badge.get<Widget>()->alpha(), 0);
    line("Lan", "một");
    line("Minh Anh", "của tôi");
    line("Bình", "bip", 1);
    // Another game's chat counts too.
    arrives(from(12814, {{mChatBaseNTF::FULLNAME, "Hùng"}, {mChatBaseNTF::CONTENT, "hai"}}));
    // Lan's line, Bình's type 1 notice and Hùng's line from the other game make three; the own
    // line is left out.
    EXPECT_EQ(count.Count(), 3);
    EXPECT_EQ(label(badge, "label"), "3");
    EXPECT_FLOAT_EQ(badge.get<Widget>()->alpha(), 1);
    chat->toggle();
    line("Lan", "đọc rồi");
    EXPECT_EQ(count.Count(), 3) << "not while the chat is open";
    count.refresh();
    EXPECT_FLOAT_EQ(badge.get<Widget>()->alpha(), 0);
}

TEST_F(Chat, TheBadgeWidensForALongCountAndKeepsItsRoundShapeForAShortOne) {
    Node& badge = open("badge");
    Label& count = *badge.find("label")->get<Label>();
    // The badge takes its size from the label during a frame, so frames have to run between
    // setting the text and reading the size.
    const auto sizeFor = [&](std::string text) {
        count.setText(std::move(text));
        frames();
        return badge.get<Widget>()->size();
    };
    EXPECT_EQ(sizeFor("7"), Vec2(32, 32));
    // 32 by 32 is the smallest size. Only the width follows the text, with at least 8 units to
    // spare around the label.
    const Vec2 wide = sizeFor("1.024");
    EXPECT_GT(wide.x, 40) << "the count is not shrunk to fit";
    EXPECT_GE(wide.x, count.size().x + 8) << "the count stays inside the badge";
    EXPECT_FLOAT_EQ(wide.y, 32);
    EXPECT_EQ(sizeFor("3"), Vec2(32, 32)) << "a count that shrinks takes the badge back";
}

TEST_F(Chat, LongEmptyAndBadlyEncodedLinesEachTakeARowOfTheirOwn) {
    history({});
    chat->toggle();
    line("Lan", std::string(600, 'a'));
    line("Lan", "");
    // These bytes are not valid UTF-8: 0xff and 0xfe never occur in it, and 0xc3 needs a
    // continuation byte where "(" follows. The line must still get a row and not stop the layout.
    line("Lan", "\xff\xfe\xc3(");
    ASSERT_EQ(shownLines().size(), 3u);
    const float tall = chat->item(0)->node().get<Widget>()->size().y;
    const float empty = chat->item(1)->node().get<Widget>()->size().y;
    EXPECT_GT(tall, empty) << "a long line wraps and its row grows";
    EXPECT_GT(empty, 0);
}

TEST_F(Chat, RowsFitTheirLinesWithoutOverlapWhenTheHistoryComesAtOnce) {
    history({{"Lan", std::string(300, 'a')}, {"Lan", "chào"}, {"", "Bàn sắp bắt đầu"}, {"Huy", std::string(200, 'b')}});
    chat->toggle();
    frames();
    ASSERT_EQ(shownLines().size(), 4u);
    for (std::size_t i = 0; i + 1 < 4; ++i) {
        const Node &upper = chat->item(i)->node(), &lower = chat->item(i + 1)->node();
        const auto above = widgetBounds(upper), below = widgetBounds(lower);
        ASSERT_TRUE(above && below);
        // Y grows upwards, so the upper row's bottom edge must be no lower than the next row's top
        // edge. The 0.01 allows for float rounding.
        EXPECT_GE(upper.localPosition().y + above->min.y + 0.01f, lower.localPosition().y + below->max.y)
            << "rows " << i << " and " << i + 1 << " overlap";
    }
}

} // namespace
} // namespace orvex::testing
