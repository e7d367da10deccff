/*
 * Feeds the tournament rounds layer with table-list replies through a fake server and checks the
 * captions, stages and buttons that result. The fixture builds the layer's node tree by hand, with
 * a game setup the tests can change. A test describes its rounds as plain structs, roundTables()
 * turns them into nested message tables, and receive() delivers the message and runs frames before
 * anything is asserted. The chosen tournament, game and table live in the TournamentsSceneScripts
 * singleton, which the layer and the tests share. The medal test stands apart: it fills one player
 * row directly, without a reply.
 */
#include "support/FakeServer.h"
#include "support/Fresh.h"

#include "engine/assets/FolderSource.h"
#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/util/Texts.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TournamentMessages.h"
#include "net/session/UserInfo.h"
#include "table/tournament/TournamentAssets.h"
#include "table/tournament/TournamentsSceneScripts.h"
#include "table/tournament/rooms/LayerGroupRoundScripts.h"
#include "ui/widgets/NimoFrameCache.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using namespace TournamentsMessage;

KxValue num(std::int64_t value) {
    return KxObject::fromNumber(value);
}

/// One player row: name, points, status.
struct Seat {
    std::string name;
    // Points and status default to 0, so a case that is only about who sits where can give just
    // the name, as in {"Lan"}.
    std::int64_t points = 0;
    std::int64_t status = 0;
};
/// One game table of a round.
struct Game {
    std::int64_t number = 0;
    std::int64_t status = 0;
    std::int64_t id = 0;
    std::vector<Seat> seats;
};
/// One round and its tables.
struct Round {
    // Decides which list of the bracket takes the tables: the bracket test sends 10 for the
    // knock-out, 13 for the quarter and 16 for the semi-final slots.
    std::int64_t state = 0;
    std::vector<Game> games;
};

// Nests three tables: each round row holds its state and a table of games, and each game row holds
// a table of seats. An empty list of rounds still sets TAG_LIST_RANK, to a table without rows, so
// the layer gets a complete reply with nothing to place.
KxMessagePtr roundTables(std::int64_t state, std::int64_t subState, const std::vector<Round>& rounds) {
    using F = mGetListTableACK;
    auto made = std::make_shared<KxMessage>(TournamentMsg::MSG_GET_LIST_TABLE_ACK);
    KxMessage& reply = *made;
    reply.setAt(mACKBaseParam::ERRCODE, num(0));
    auto roundRows = std::make_shared<KxTable>();
    for (std::uint32_t r = 0; r < rounds.size(); ++r) {
        auto games = std::make_shared<KxTable>();
        for (std::uint32_t g = 0; g < rounds[r].games.size(); ++g) {
            const Game& game = rounds[r].games[g];
            auto seats = std::make_shared<KxTable>();
            for (std::uint32_t p = 0; p < game.seats.size(); ++p) {
                seats->setAt(p, 0, KxObject::fromString(game.seats[p].name));
                seats->setAt(p, 1, num(game.seats[p].points));
                seats->setAt(p, 2, num(game.seats[p].status));
            }
            games->setAt(g, 0, num(game.number));
            // The seats sit in column 1, between the number and the status. The column numbers are
            // the layout the reader expects, so they must not be reordered to match the struct,
            // where the seats come last.
            games->setAt(g, 1, seats);
            games->setAt(g, 2, num(game.status));
            games->setAt(g, 3, num(game.id));
        }
        roundRows->setAt(r, 0, num(rounds[r].state));
        roundRows->setAt(r, 1, games);
    }
    reply.setAt(F::TAG_LIST_RANK, roundRows);
    reply.setAt(F::TAG_STATE, num(state));
    reply.setAt(F::TAG_SUB_STATE, num(subState));
    reply.setAt(F::TAG_TIME_LEFT, num(300));
    return made;
}

class Rounds : public testing::Fresh {
protected:
    // Session values and the game setup are in place before the layer is switched on, since the
    // layer starts work on activation.
    Rounds() {
        EXPECT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/common")), "");
        server.connect();
        // The layer knows the player's own table by this name; the quick play test seats "Minh
        // Anh" to be found.
        UserInfo::Instance().setFullname("Minh Anh");
        screen().setTournID(7);
        // Matches gameid 8 of the setup added below. Tests that switch to another game id leave
        // that setup behind.
        screen().setGameID(8);
        auto config = std::make_unique<SceneNodeConfig>();
        config->setName("GameConfig");
        // The asset store takes ownership; `game` and the config only refer to the stored object.
        // A test can therefore change typeTourament through `game` and the next reply is judged by
        // the new kind.
        auto& made = static_cast<GameData&>(dataAssets().add(std::make_unique<GameData>()));
        made.gameid = 8;
        game = &made;
        config->datas.emplace_back(&made);
        dataAssets().add(std::move(config));
        Node& root = world().createRoot("rounds");
        // Kept inactive while the fields are wired, so that the activation at the end finds none
        // of them null.
        root.setActive(false);
        layer = &root.add<LayerGroupRoundScripts>();
        Node& group = root.addChild("group");
        layer->GroupLayer = &group;
        layer->attachMent = &group.addChild("rows");
        layer->templateItem = &table(root, "row");
        layer->templateItem->node().setActive(false);
        Node& bracket = root.addChild("bracket");
        layer->FinalLayer = &bracket;
        // Two slots for each of three stages. The name is built before the slot is added, so every
        // stage gets "slot0" and "slot1" under the same parent; the names repeat, and the tests
        // reach a slot through its list, not by path.
        for (auto* stage : {&layer->lstTableKnockOut, &layer->lstTableQuarter, &layer->lstTableSemiFinal})
            for (int i = 0; i < 2; ++i)
                stage->emplace_back(&table(bracket, "slot" + std::to_string(stage->size())).node());
        layer->lstTableFinal.emplace_back(&table(bracket, "final").node());
        layer->UnlimitFinalLayer = &root.addChild("unlimited");
        layer->LbRoundName = &root.addChild("round").add<Label>();
        layer->LbState = &root.addChild("state").add<Label>();
        layer->LbTime = &root.addChild("time").add<Label>();
        Node& quick = root.addChild("quick");
        quick.add<Widget>();
        layer->BtnQuickPlay = &quick.add<Button>();
        root.setActive(true);
        frames();
    }
    /// A round table's view with its own player list.
    static GroupTableScripts& table(Node& parent, const std::string& name) {
        Node& made = parent.addChild(name);
        auto& view = made.add<GroupTableScripts>();
        Node& players = made.addChild("players");
        auto& box = players.add<BoxPlayerInMatchTour>();
        box.attachMent = &players.addChild("rows");
        Node& row = players.addChild("row");
        row.setActive(false);
        row.add<ItemPlayerInGroup>().LbName = &row.addChild("name").add<Label>();
        box.templateItem = row.get<ItemPlayerInGroup>();
        view.boxplayer = &box;
        return view;
    }
    // The frames after the delivery let the layer take the reply in, so a test can assert right
    // after the call.
    void receive(const KxMessagePtr& reply) {
        server.receive(*reply);
        frames();
    }
    // Reads the data handed to the player box, not the row nodes made from it. The slot must come
    // from table(), as neither the view nor its box is checked for null.
    static std::vector<std::string> namesIn(const Ref<Node>& slot) {
        std::vector<std::string> names;
        for (const PlayerInfoInGroup& player : slot->get<GroupTableScripts>()->boxplayer->datas)
            names.push_back(player.name);
        return names;
    }

    static TournamentsSceneScripts& screen() { return TournamentsSceneScripts::Instance(); }

    testing::FakeServer server;
    LayerGroupRoundScripts* layer = nullptr;
    /// The game's tournament setup.
    GameData* game = nullptr;
};

// The number shown is the sub-state plus one: sub-state 1 reads "2" and 2 reads "3". The second
// reply has no rounds at all, which shows that the name comes from the state fields and not from
// the list.
TEST_F(Rounds, TheRoundNameReadsTheGroupRoundOfTheSameReply) {
    receive(roundTables(7, 1, {{7, {{0, 0, 501, {{"Lan"}}}}}}));
    EXPECT_EQ(layer->LbRoundName->text(), "VÒNG LOẠI 2");
    receive(roundTables(7, 2, {}));
    EXPECT_EQ(layer->LbRoundName->text(), "VÒNG LOẠI 3");
    receive(roundTables(4, 0, {}));
    EXPECT_EQ(layer->LbRoundName->text(), "VÒNG SƠ LOẠI");
}

// Kind 0 changes from the list to the bracket between states 8 and 9, kind 1 from the list to the
// final between 17 and 18. One layer serves all the cases, so each reply must also hide what the
// one before it showed.
TEST_F(Rounds, TheStageAndKindPickTheListTheBracketOrTheFinal) {
    const struct {
        std::int64_t kind, state;
        bool group, bracket, unlimited;
    } cases[] = {{0, 8, true, false, false},
                 {0, 9, false, true, false},
                 {1, 17, true, false, false},
                 {1, 18, false, false, true},
                 {5, 9, false, true, false}}; // a kind that is none is a bracket
    for (const auto& c : cases) {
        game->typeTourament = std::int32_t(c.kind);
        receive(roundTables(c.state, 0, {}));
        EXPECT_EQ(layer->GroupLayer->activeSelf(), c.group) << c.kind << " " << c.state;
        EXPECT_EQ(layer->FinalLayer->activeSelf(), c.bracket) << c.kind << " " << c.state;
        EXPECT_EQ(layer->UnlimitFinalLayer->activeSelf(), c.unlimited) << c.kind << " " << c.state;
    }
    game->typeTourament = 1;
    // Game 8 keeps kind 1, which shows no bracket in any case above. The bracket can only appear
    // if the setup is looked up by the current game id and not found.
    screen().setGameID(1);
    receive(roundTables(9, 0, {}));
    EXPECT_TRUE(layer->FinalLayer->activeSelf()) << "a game without a setup has a bracket";
}

// Each stage fills from its own first slot, whatever the other rounds hold. The knock-out round
// brings three tables for two slots, so A and B are placed and C is dropped; the quarter round
// brings one and leaves its second slot empty.
TEST_F(Rounds, TheBracketFillsEachStageInOrderAndSkipsWhatOverrunsIt) {
    receive(roundTables(16, 0,
                        {{10, {{0, 1, 11, {{"A"}}}, {1, 1, 12, {{"B"}}}, {2, 1, 13, {{"C"}}}}},
                         {13, {{0, 1, 21, {{"D"}}}}},
                         {16, {{0, 0, 31, {{"E"}}}, {1, 0, 32, {{"F"}}}}}}));
    EXPECT_THAT(namesIn(layer->lstTableKnockOut[0]), ::testing::ElementsAre("A"));
    EXPECT_THAT(namesIn(layer->lstTableKnockOut[1]), ::testing::ElementsAre("B")) << "C has no slot and is left out";
    EXPECT_THAT(namesIn(layer->lstTableQuarter[0]), ::testing::ElementsAre("D"));
    EXPECT_TRUE(namesIn(layer->lstTableQuarter[1]).empty());
    EXPECT_THAT(namesIn(layer->lstTableSemiFinal[1]), ::testing::ElementsAre("F"));
    EXPECT_TRUE(namesIn(layer->lstTableFinal[0]).empty());
}

TEST_F(Rounds, QuickPlayTakesTheLaterOwnTableAndKeepsItWhenNoLongerListed) {
    EXPECT_FALSE(layer->BtnQuickPlay->isEnabled());
    // The player sits at table 41 in the first round and at 42 in the next, and 42 wins. The
    // following reply seats only Lan, at 43, and must not overwrite the stored id.
    receive(roundTables(10, 0, {{7, {{0, 1, 41, {{"Minh Anh"}}}}}, {10, {{0, 0, 42, {{"Minh Anh"}, {"Lan"}}}}}}));
    EXPECT_EQ(screen().TableID(), 42);
    EXPECT_TRUE(layer->BtnQuickPlay->isEnabled());
    receive(roundTables(10, 0, {{10, {{0, 0, 43, {{"Lan"}}}}}}));
    EXPECT_EQ(screen().TableID(), 42);
    receive(roundTables(20, 0, {}));
    EXPECT_FALSE(layer->BtnQuickPlay->node().activeSelf()) << "hidden once the tournament is over";
}

TEST_F(Rounds, TheRunningCaptionNamesTheBetsRiseAtPoker) {
    receive(roundTables(7, 0, {}));
    EXPECT_EQ(layer->LbState->text(), "[FF5DED]Diễn ra trong: [-]");
    // The reply is the same as before, so the new caption comes from the installed setup and game
    // id 3, not from the state.
    TournamentsSceneScripts::install();
    screen().setGameID(3);
    receive(roundTables(7, 0, {}));
    EXPECT_EQ(layer->LbState->text(), "[FF5DED]Tăng cược sau: [-]");
}

TEST_F(Rounds, OnlyTheFirstThreeRowsOfAFinalUnderWayTakeTheirMedal) {
    Node& row = world().createRoot("row");
    auto& view = row.add<ItemPlayerInGroup>();
    Node& medal = row.addChild("medal");
    medal.add<Sprite>();
    // This local hides the fixture's frames() helper, so no frame runs in this test: the medal has
    // to be right as soon as setInfo() returns.
    auto& frames = medal.add<NimoFrameCache>();
    frames._frameCache = {"m0", "m1", "m2"};
    view.iconTop = &frames;
    const struct {
        // Both conditions must hold: state 19 or 20, and a position from 0 to 2. Position 3 fails
        // in state 19, and position 0 fails in states 18 and 16.
        std::int32_t state, position;
        bool shown;
    } cases[] = {{19, 0, true}, {19, 2, true}, {19, 3, false}, {20, 1, true}, {18, 0, false}, {16, 0, false}};
    for (const auto& c : cases) {
        // Set before setInfo(), which picks the medal picture by this position: 2 gives "m2".
        view._indexItem = c.position;
        view.setInfo({"Lan", 10, 0, c.state});
        EXPECT_EQ(medal.activeSelf(), c.shown) << c.state << " " << c.position;
        if (c.shown) {
            EXPECT_EQ(medal.get<Sprite>()->pictureName(), "m" + std::to_string(c.position));
        }
    }
}

} // namespace
} // namespace orvex
