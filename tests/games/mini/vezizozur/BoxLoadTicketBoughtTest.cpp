#include "support/FakeServer.h"
#include "support/Fresh.h"

#include "engine/assets/FolderSource.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WrapList.h"
#include "games/mini/vezizozur/BoxLoadTicketBought.h"
#include "net/ids/VezIzoZurMessages.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using namespace VezIzoZurMsg;

/// The shipped box, opened under a canvas over an open game connection.
class TicketsBought : public testing::Fresh {
protected:
    TicketsBought() {
        server.connect();
        root.add<UIRoot>();
        // The theme's text styles come from the core bundle.
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/core"));
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_main"));
        std::vector<SceneError> errors;
        auto made = SceneFiles(assets()).instantiate("vezizozur/tickets", errors);
        EXPECT_TRUE(errors.empty()) << errors.front().text();
        boxNode = &root.adopt(std::move(made));
        box = boxNode->get<BoxLoadTicketBought>();
        list = boxNode->find("view/rows")->get<WrapList>();
        view = boxNode->find("view")->get<ScrollView>();
        frames();
    }

    /// The server's reply: `count` tickets numbered from 100 in match `match`.
    void reply(int count, int match = 42) {
        KxMessage message(MSG_SHOW_MY_TICKET_ACK);
        auto tickets = std::make_shared<KxVector>();
        for (int i = 0; i < count; ++i)
            tickets->push(KxObject::fromNumber(100 + i));
        message.setAt(mShowMyTicketACK::LIST_TICKET, tickets);
        message.setAt(mShowMyTicketACK::GAME_ID, KxObject::fromNumber(match));
        server.receive(message);
    }

    /// Real index and shown ticket number of each active row.
    std::vector<std::pair<int, std::string>> shownRows() const {
        std::vector<std::pair<int, std::string>> rows;
        for (Node* row : boxNode->find("view/rows")->children())
            if (row->activeSelf())
                rows.emplace_back(*list->realIndexOf(*row), row->find("number")->get<Label>()->text());
        std::ranges::sort(rows, std::greater<>());
        return rows;
    }
    [[nodiscard]] bool emptyShown() const { return boxNode->find("none")->activeSelf(); }

    testing::FakeServer server;
    Node& root = world().createRoot("ui");
    Node* boxNode = nullptr;
    BoxLoadTicketBought* box = nullptr;
    WrapList* list = nullptr;
    ScrollView* view = nullptr;
};

TEST_F(TicketsBought, AsksOnOpeningAndShowsTheTicketsOrTheEmptyState) {
    EXPECT_THAT(server.sentTypes(), ::testing::ElementsAre(MSG_SHOW_MY_TICKET_REQ));

    reply(0);
    frames();
    EXPECT_TRUE(emptyShown());
    EXPECT_TRUE(shownRows().empty());

    reply(3);
    frames();
    EXPECT_FALSE(emptyShown());
    EXPECT_THAT(shownRows(), ::testing::ElementsAre(std::pair(0, "100"), std::pair(-1, "101"), std::pair(-2, "102")));
    EXPECT_EQ(box->item(0)->matchID->text(), "#000042");
    EXPECT_EQ(box->item(2)->_info.number, 102);

    // Closed, it hears nothing; opened again, it asks again.
    boxNode->setActive(false);
    reply(1);
    frames();
    EXPECT_EQ(shownRows().size(), 3u);
    boxNode->setActive(true);
    EXPECT_EQ(server.sent().size(), 2u);
}

TEST_F(TicketsBought, TenThousandTicketsScrollThroughTheSameTenRows) {
    reply(10000);
    frames();
    ASSERT_EQ(box->items.size(), 10u);
    EXPECT_EQ(boxNode->find("view/rows")->childCount(), 10u);
    EXPECT_EQ(list->minIndex, -9999);

    // Count the rows the list fills from here on.
    int filled = 0;
    list->fillRow = [inner = list->fillRow, &filled](Node& row, int place, int index) {
        ++filled;
        inner(row, place, index);
    };
    view->moveBy({0, 80}); // two rows down: at most the two rows that left the top are filled again
    EXPECT_GE(filled, 1);
    EXPECT_LE(filled, 2);
    filled = 0;
    view->setScrollAmount({0, 1}); // to the last ticket
    EXPECT_GT(filled, 0);
    EXPECT_LE(filled, 10);
    const auto rows = shownRows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.back(), std::pair(-9999, std::string("10099")));
    for (const auto& [index, number] : rows)
        EXPECT_EQ(number, std::to_string(100 - index)) << "each row shows the ticket of its index";

    // A new, short reply brings the view back to the start.
    reply(2);
    frames();
    EXPECT_THAT(shownRows(), ::testing::ElementsAre(std::pair(0, "100"), std::pair(-1, "101")));
}

} // namespace
} // namespace orvex
