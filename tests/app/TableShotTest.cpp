/*
 * Builds a card table by hand from templates, deals through the table manager and saves one
 * picture. The order matters: nodes and fields are wired under an inactive root, the root is
 * activated, the player record is handed over, and only then are cards dealt. After the deal the
 * test sets faces, depths and scales itself, so the picture does not depend on a shuffle.
 */
#include "PackedBundles.h"
#include "table/TableFixture.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Sprite.h"
#include "platform/SdlGlyphSource.h"
#include "platform/SdlPictureCodec.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvex::testing {
namespace {

namespace fs = std::filesystem;

/// A four-seat card table drawn headless from the packed bundles, with the hands dealt: the own hand fanned face
/// up along the bottom, the others' backs beside their seats, a set on the desk and the own turn ring running.
class TableShot : public Fresh {};

// The new node belongs to the parent, and the reference lives as long as the parent keeps it.
// Template errors are reported without ending the test.
Node& instantiate(SceneFiles& scenes, std::string_view name, Node& parent) {
    std::vector<SceneError> errors;
    auto made = scenes.instantiate(name, errors);
    for (const SceneError& error : errors)
        ADD_FAILURE() << error.text();
    return parent.adopt(std::move(made));
}

TEST_F(TableShot, DrawsATableWithDealtCards) {
    ASSERT_NO_FATAL_FAILURE(testing::mountPackedBundles({"core", "comon_card"}));
    // The same user name stands on the third player of the record below, and the test treats seat
    // 0 as this player's.
    UserInfo::Instance().setUsername("nguoichoi1");
    UserInfo::Instance().setFullname("Minh Anh");
    UserInfo::Instance().setGameId(8);

    SceneFiles scenes(assets());
    Node& root = world().createRoot("scene");
    // The root is inactive until the manager and all four seats have their references, so no
    // component starts with half of its fields set.
    root.setActive(false);
    root.add<UIRoot>();
    Node& felt = instantiate(scenes, "table/felt", root);
    felt.find("title")->get<Label>()->setText("SÂM LỐC");
    Node& desk = root.addChild("desk");
    Node& pile = root.addChild("pile");
    pile.setLocalPosition(Vec3(0, 40, 0));
    Node& card = instantiate(scenes, "table/card", root);
    // The template itself must not show on the table; cards obtained from the manager are switched
    // on separately.
    card.setActive(false);

    auto& manager = root.add<TestManager>();
    manager.GameMsgDefine = 13568;
    manager._cardTemplate = card.get<CardItem>();
    manager.attachMentDesk = &desk;
    manager._anchorStartDealCard = &pile;
    // The second list is relative to each seat. Seat 0 at (-500, -250) with (560, -40) deals at
    // (60, -290), near the bottom centre, while seat 1 at (530, 20) with (-120, 0) deals at (410,
    // 20), towards the middle.
    const Vec3 places[] = {{-500, -250, 0}, {530, 20, 0}, {0, 250, 0}, {-530, 20, 0}};
    const Vec3 deals[] = {{560, -40, 0}, {-120, 0, 0}, {110, 20, 0}, {120, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        Node& place = instantiate(scenes, "table/seat", root);
        place.setLocalPosition(places[i]);
        place.find("deal")->setLocalPosition(deals[i]);
        auto& seat = place.add<TestSeat>();
        seat.ava = place.find("filled/avatar")->get<Sprite>();
        seat._emptyLayer = place.find("empty");
        seat._filledLayer = place.find("filled");
        seat._labelName = place.find("filled/plate/name")->get<Label>();
        seat._labelMoney = place.find("filled/plate/money")->get<Label>();
        seat._readyIcon = place.find("filled/ready");
        seat.hostIcon = place.find("filled/host");
        seat.timerRing = place.find("filled/ring")->get<Sprite>();
        seat._anchorDeal = place.find("deal");
        seat._anchorSortObject = place.find("deal");
        seat.DistanceCard = Vec2(66, 0);
        seat.dealToSortPos = i == 0;
        // Seats are added in the order of the loop, so seatAt(i) below matches places[i].
        manager._tables.emplace_back(&seat);
    }
    root.setActive(true);
    frames();

    auto record = std::make_shared<TestTable>();
    record->_infoUsers = {TableFixture::player("binh", "Bình", 0, true), TableFixture::player("hung", "Hùng", 1, true),
                          TableFixture::player("nguoichoi1", "Minh Anh", 2, true),
                          TableFixture::player("lan", "Lan", 3, true)};
    // The amounts go by the record's order and not by seat, so 1234567 belongs to the own player
    // at index 2.
    const std::int64_t money[] = {80000, 640000, 1234567, 2500000};
    for (std::size_t i = 0; i < 4; ++i)
        record->_infoUsers[i]->money = money[i];
    record->_infoUsers[1]->isKey = true;
    manager.setInfo(record);
    manager.restartGame();
    // The hand size has to be known before the deal, and ten matches the length of the two card
    // lists below.
    for (int i = 0; i < 4; ++i)
        manager.seatAt(i)->fullQuantityCard = 10;
    manager.dealCardStart(true);
    // No frame runs between the call and this check, so the deal must have completed within the
    // call itself.
    ASSERT_EQ(manager.completions.size(), 1u);

    // The own hand face up in its fan, each card over the one before; the others' backs small beside their seats.
    const int numbers[] = {3, 4, 8, 9, 10, 11, 12, 13, 1, 2};
    // Read together with the list above by position: the first card is (3, 0) and the last is (2,
    // 3). Each list has ten entries, so a hand of more than ten cards would read past their end.
    const int suits[] = {0, 2, 3, 0, 2, 0, 3, 2, 0, 3};
    TestSeat& own = *manager.seatAt(0);
    const auto hand = own.cardItems();
    // Depths run from 10 to 19, which puts each card over its left neighbour and the whole hand
    // above the desk's set at 5 to 7.
    for (std::size_t k = 0; k < hand.size(); ++k) {
        hand[k]->setInfo(CardInfo(numbers[k], suits[k]));
        hand[k]->upCard();
        hand[k]->setDepth(int(k) + 10);
    }
    own.resortCard(true);
    own.startTimer(20);
    // The loop starts at 1 so that the own hand keeps its full size.
    for (int i = 1; i < 4; ++i)
        for (CardItem* back : manager.seatAt(i)->cardItems())
            back->node().setLocalScale(0.46f);
    // A set lying on the desk.
    const int set[][2] = {{5, 0}, {6, 3}, {7, 2}};
    // The three cards lie at x -56, 0 and 56, turned by 6, 0 and -6 degrees, with depths 5, 6 and
    // 7, so they spread like a small fan.
    for (int k = 0; k < 3; ++k) {
        CardView* view = manager.obtainCardItem();
        auto* item = dynamic_cast<CardItem*>(view);
        item->node().setActive(true);
        item->setInfo(CardInfo(set[k][0], set[k][1]));
        item->upCard();
        item->setDepth(5 + k);
        item->node().setLocalPosition(Vec3(-56 + 56 * k, -10, 0));
        item->node().setLocalEulerAngles(Vec3(0, 0, 6.0f - 6 * k));
    }
    // The wait is shorter than the 20 the timer was started with, so the ring is caught partly run
    // down.
    TableFixture::wait(6);

    auto device = std::make_unique<SoftwareDevice>(1280, 720);
    canvas().drawSettled(*device);
    EXPECT_TRUE(savePng(device->readPixels(), fs::path(ORVEX_BUILD_DIR).parent_path() / "shots" / "table.png"));
}

} // namespace
} // namespace orvex::testing
