/*
 * Covers the two picture boxes of the lobby, events and banners, as their lists arrive, shrink,
 * come back empty or are refused. Events come as a table in a server message, while banners are
 * parsed from JSON text handed straight to the box. Paging, the dots and the state of the buttons
 * are then read from the scene.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/widgets/Button.h"
#include "net/ids/MainMessages.h"
#include "shell/news/BoxBanner.h"
#include "shell/news/BoxNewEvent.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace orvex {
namespace {

class News : public testing::OverlayFixture {
protected:
    // The lobby assets are mounted first, since the scenes placed by the tests are lobby ones.
    News() { assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby")); }

    Node& place(std::string_view name) {
        auto made = makeScene(name);
        return world().find("main-root")->adopt(std::move(made));
    }

    // Delivers a successful reply with the given number of rows; zero still sends a table, just
    // one without rows, which differs from a refusal.
    void events(int count) {
        auto reply = std::make_shared<KxMessage>(MSG_LOAD_EVENT_ACK);
        reply->setAt(mACKBaseParam::ERRCODE, KxObject::fromNumber(0));
        auto table = std::make_shared<KxTable>();
        for (int i = 0; i < count; ++i) {
            table->setAt(std::uint32_t(i), 0, KxObject::fromString(""));
            table->setAt(std::uint32_t(i), 1, KxObject::fromString("https://127.0.0.1/e"));
        }
        reply->setAt(mLoadEventACK::LIST_EVENT, table);
        arrives(reply);
    }
};

TEST_F(News, AShorterEventListKeepsThePageOnAPictureAndNoneHidesTheBox) {
    Node& box = place("lobby/events");
    BoxNewEvent& pictures = *box.get<BoxNewEvent>();
    events(3);
    // Three pictures have the pages 0 to 2, so the third step must stay on 2 and the next arrow
    // goes away.
    pictures.nextPage();
    pictures.nextPage();
    pictures.nextPage();
    EXPECT_EQ(pictures.page(), 2) << "no page past the last";
    EXPECT_FALSE(box.find("next")->activeSelf());
    // The page was 2 and the new list has only page 0, so keeping the old index would point past
    // the end.
    events(1);
    EXPECT_EQ(pictures.page(), 0);
    EXPECT_FALSE(box.find("dots")->activeSelf()) << "one picture needs no dots";
    EXPECT_FALSE(box.find("previous")->activeSelf());
    events(0);
    EXPECT_FALSE(box.activeSelf());
}

TEST_F(News, ARefusalClosesTheEventsButLeavesTheirButtonAndAnEmptyListDoesNot) {
    Node& box = place("lobby/events");
    BoxNewEvent& pictures = *box.get<BoxNewEvent>();
    Node& button = world().find("main-root")->addChild("eventsButton");
    // The button is wired by hand because it sits outside the box; it has to stay reachable when
    // the box closes itself.
    pictures.btnEvent = &button.add<Button>();
    events(2);
    auto refused = std::make_shared<KxMessage>(MSG_LOAD_EVENT_ACK);
    refused->setAt(mACKBaseParam::ERRCODE, KxObject::fromNumber(5));
    refused->setAt(mACKBaseParam::ERRDES, KxObject::fromString("Bảo trì"));
    arrives(refused);
    EXPECT_FALSE(box.activeSelf());
    EXPECT_TRUE(pictures.btnEvent->isEnabled()) << "the player can ask again";
    // The refusal has already closed the box, so it is opened again; otherwise the check after the
    // empty list would prove nothing.
    box.setActive(true);
    events(0);
    EXPECT_FALSE(box.activeSelf());
    EXPECT_FALSE(pictures.btnEvent->isEnabled());
}

TEST_F(News, TheBannerBoxLaidOutAt1920IsFittedToTheCanvas) {
    Node& box = place("lobby/banner");
    frames();
    // Its 1500 x 900 of a 1920 x 1080 layout take 1000 x 600 of ours, the whole box in sight.
    const Vec3 scale = box.lossyScale() / box.parent()->lossyScale();
    // The fitting factor is 2/3: 1500 becomes 1000 and 900 becomes 600. Dividing by the parent's
    // scale keeps the canvas's own scaling out of the figure.
    EXPECT_NEAR(1500 * scale.x, 1000, 0.5f);
    EXPECT_NEAR(900 * scale.y, 600, 0.5f);
}

TEST_F(News, MoreBannersThanDotsAndAShorterListThanThePageLeftOn) {
    Node& box = place("lobby/banner");
    BoxBanner& banner = *box.get<BoxBanner>();
    // The error code is text here and a number in the second reply; both forms have to be taken as
    // success.
    std::string seven = R"({"errorCode": "0", "data": [)";
    for (int i = 0; i < 7; ++i)
        seven += std::string(i ? "," : "") + R"({"imageUrl": "", "redirectUrl": null, "imagePositionX": 0})";
    seven += "]}";
    banner.executeGetBanner(seven);
    EXPECT_EQ(banner.pageCount(), 7u);
    // Six steps lead from page 0 to page 6, and the seventh must change nothing.
    for (int i = 0; i < 7; ++i)
        banner.OnNextPage();
    EXPECT_EQ(banner.pageNow(), 6) << "the pages beyond the five dots are reached as well";

    banner.executeGetBanner(R"({"errorCode": 0, "data": [{"imageUrl": ""}, null, {"imageUrl": ""}]})");
    EXPECT_EQ(banner.pageCount(), 2u) << "the null one gives no page";
    // The reader was on page 6, which the two-page list lacks, so it returns to the first page and
    // not to the new last one.
    EXPECT_EQ(banner.pageNow(), 0);
    banner.OnNextPage();
    banner.OnNextPage();
    EXPECT_EQ(banner.pageNow(), 1);
    const auto& dots = box.find("dots")->get<NimoGroupTabWidget>()->GroupTab();
    // The dot that is hidden has the index of the null entry, so the second page goes with dot 2,
    // not dot 1.
    EXPECT_TRUE(dots[0]->node().activeSelf());
    EXPECT_FALSE(dots[1]->node().activeSelf());
    EXPECT_TRUE(dots[2]->node().activeSelf());
}

} // namespace
} // namespace orvex
