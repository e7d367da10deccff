/*
 * Checks the shared table of games: entries are added under an id and then looked up by id, by
 * message type and by overlay. BtnGame's static lookups answer from the same table, so they are
 * tested along with it. Each test first registers the games it needs and then asks about those and
 * about ids or types that nobody added.
 */
#include "shell/games/GameRegistry.h"

#include "engine/core/Node.h"
#include "net/ids/TableMessages.h"
#include "shell/lobby/BtnGame.h"
#include "support/Fresh.h"

namespace orvex {
namespace {

class Registry : public testing::Fresh {};

TEST_F(Registry, ARegisteredGameIsFoundByItsIdAndAnyOtherIsNotOpen) {
    gameRegistry().add({.id = 8, .opens = GameOpening::Table, .bundle = "sam", .resource = "sam", .scene = "samloc"});
    // This entry names neither a way of opening nor a scene, and the one above no model; the
    // checks below read only fields that were given.
    gameRegistry().add({.id = 768, .bundle = "3x3", .resource = "3x3", .model = 3});

    // An assertion that ends the test, because the next line dereferences what find returns.
    ASSERT_TRUE(gameRegistry().isOpen(8));
    EXPECT_EQ(gameRegistry().find(8)->scene, "samloc");
    EXPECT_EQ(BtnGame::getAssetBundleName(768), "3x3");
    EXPECT_EQ(BtnGame::getPathResource(8), "sam");
    EXPECT_EQ(BtnGame::getModelIndex(768), 3);
    EXPECT_EQ(BtnGame::getIconNameShow(768), "square32x32");
    // Mậu binh's bundles exist in some builds; unregistered, it has none here.
    for (const std::int64_t other : {2, 0, 771, 1280}) {
        EXPECT_FALSE(gameRegistry().isOpen(other)) << other;
        EXPECT_EQ(BtnGame::getAssetBundleName(other), "") << other;
        EXPECT_EQ(BtnGame::getPathResource(other), "") << other;
        EXPECT_EQ(BtnGame::getModelIndex(other), -1) << other;
    }

    gameRegistry().add({.id = 768, .bundle = "3x3b"});
    EXPECT_EQ(BtnGame::getAssetBundleName(768), "3x3b") << "a second registration replaces the first";
}

TEST_F(Registry, OnlyARegisteredTableGameHasAJoinReplyAndTableMessages) {
    // A table game's message type is its own base plus an offset shared by the table games, so the
    // join reply of game 8 is 13568 + JOIN_TABLE_ACK. The other two bases belong to games that are
    // not added here, which is why the same offsets on them are refused.
    constexpr std::uint16_t samBase = 13568, chanBase = 12800, maubinhBase = 12288;
    gameRegistry().add({.id = 8, .opens = GameOpening::Table, .scene = "samloc"});
    gameRegistry().add({.id = 256, .opens = GameOpening::Overlay});

    EXPECT_EQ(gameRegistry().find(8)->joinReply, samBase + GameBaseMsg::JOIN_TABLE_ACK);
    EXPECT_TRUE(gameRegistry().isJoinReply(samBase + GameBaseMsg::JOIN_TABLE_ACK));
    EXPECT_FALSE(gameRegistry().isJoinReply(chanBase + GameBaseMsg::JOIN_TABLE_ACK)) << "Chắn is not registered";
    EXPECT_FALSE(gameRegistry().isJoinReply(samBase + GameBaseMsg::JOIN_TABLE_REQ));
    // The second argument is the bare offset to match, and the first the full type as it would
    // arrive.
    EXPECT_TRUE(gameRegistry().isTableMessage(samBase + GameBaseMsg::LOAD_ROOM_ACK, GameBaseMsg::LOAD_ROOM_ACK));
    EXPECT_FALSE(gameRegistry().isTableMessage(maubinhBase + GameBaseMsg::LOAD_ROOM_ACK, GameBaseMsg::LOAD_ROOM_ACK));
    EXPECT_FALSE(gameRegistry().find(256)->joinReply) << "an overlay has no join";
}

TEST_F(Registry, ANoticeCountsForItsOverlayAndAPlayReplyOnlyWhenAccepted) {
    Node& machine = world().createRoot("machine");
    Node& other = world().createRoot("other");
    gameRegistry().add({.id = 768,
                        .overlay = [&] { return &machine; },
                        .hears = {playReplyNotice(4357, FieldTag::at(5)),
                                  {.type = 4000,
                                   .balance = [](const KxMessage&) { return std::optional<std::int64_t>(1); },
                                   .overlay = [&] { return &other; }}}});
    // A second game on the same overlay gives overlays() a duplicate to drop: machine, other and
    // machine again come out as machine and other.
    gameRegistry().add({.id = 512, .overlay = [&] { return &machine; }});

    const HiddenNotice* play = gameRegistry().notice(4357);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->overlay(), &machine) << "a notice belongs to its game's overlay unless it names one";
    EXPECT_EQ(gameRegistry().notice(4000)->overlay(), &other);
    EXPECT_EQ(gameRegistry().notice(4358), nullptr);

    // Field 0 holds the result code and field 5 the balance, as playReplyNotice was told above.
    // Code 0 yields 42000.
    KxMessage accepted(4357);
    accepted.setAt(FieldTag::at(0), KxObject::fromNumber(0));
    accepted.setAt(FieldTag::at(5), KxObject::fromNumber(42000));
    EXPECT_EQ(play->balance(accepted), 42000);
    // Code 3 yields no balance at all, which differs from a balance of 0.
    KxMessage refused(4357);
    refused.setAt(FieldTag::at(0), KxObject::fromNumber(3));
    EXPECT_EQ(play->balance(refused), std::nullopt);

    const std::vector<Node*> overlays = gameRegistry().overlays();
    EXPECT_EQ(overlays, (std::vector<Node*>{&machine, &other})) << "each overlay once";
}

} // namespace
} // namespace orvex
