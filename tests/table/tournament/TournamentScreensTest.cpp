/*
 * Runs the tournament screen from the lobby's asset bundle and checks what a player would see and
 * what is sent to the server. The fixture loads the scene and opens it, which asks for the list; a
 * test then delivers replies, taps rows or calls the controller, and reads nodes by their path. A
 * list reply selects a tournament and asks for its details, and the details in turn ask for the
 * registered players. The selection lives in the TournamentsSceneScripts singleton, so the order
 * of setting an id and delivering a reply matters. The last tests check the game setups and a
 * single player row.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
#include "net/message/Cells.h"
#include "table/tournament/BoxTouramentMatch.h"
#include "table/tournament/ItemPlayerTourn.h"
#include "table/tournament/LayerInfoTournScripts.h"
#include "table/tournament/TournamentAssets.h"
#include "table/tournament/TournamentsSceneScripts.h"

#include <gtest/gtest.h>

namespace orvex::testing {
namespace {

using namespace TournamentsMessage;
using Msg = TournamentMsg;

using Row = std::vector<KxValue>;

// A row is added before its cells, so that it exists even if it has none. Cells are placed by
// position, so a reply's columns follow the order in the braces.
KxValue rows(const std::vector<Row>& cells) {
    auto table = std::make_shared<KxTable>();
    std::uint32_t row = 0;
    for (const auto& line : cells) {
        table->addRow(row);
        std::uint32_t column = 0;
        for (const KxValue& cell : line)
            table->setAt(row, column++, cell);
        ++row;
    }
    return table;
}
// Gives a vector and not a table: the lists of player names are sent without rows and columns.
KxValue names(std::initializer_list<const char*> all) {
    auto vector = std::make_shared<KxVector>();
    for (const char* name : all)
        vector->push(words(name));
    return vector;
}
/// A list row: id, name, state, picture, seconds left, signed up.
Row tour(std::int64_t id, const char* name, std::int64_t state, std::int64_t left, std::int64_t signedUp) {
    return {number(id), words(name), number(state), number(0), number(left), number(signedUp)};
}

/// The tournament screen of the lobby's bundle over the overlay, open on its list.
class Screens : public OverlayFixture {
protected:
    // The bundle is mounted first, because the texts and the scene are both loaded from it. Every
    // load error is reported as a failure of its own, so a broken scene file shows all its
    // problems at once.
    Screens() {
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby"));
        EXPECT_EQ(loadTextTables(assets()), "");
        SceneFiles scenes(assets());
        std::vector<SceneError> errors;
        scenes.loadData("data/tournament.xml", errors);
        auto made = scenes.instantiate("tournament/screen", errors);
        for (const SceneError& error : errors)
            ADD_FAILURE() << error.text();
        // Set before the screen opens; the list of registered players marks this name with a
        // colour.
        UserInfo::Instance().setFullname("Minh Anh");
        // The world owns the screen from here on, and `screen` only points to it.
        screen = &world().addRoot(std::move(made));
        screen->setActive(true);
        frames();
    }

    /// The requests of that type sent so far.
    std::vector<KxMessagePtr> sent(std::uint16_t type) {
        std::vector<KxMessagePtr> found;
        for (const KxMessagePtr& message : socket().sent)
            if (message && message->msgType() == type)
                found.push_back(message);
        return found;
    }
    static std::int64_t field(const KxMessagePtr& message, std::uint8_t index) {
        return cells::number(message->getAt(FieldTag::at(index)));
    }
    /// The texts of the shown rows under a container, in order.
    std::vector<std::string> shownRows(std::string_view container, std::string_view label) const {
        // Only rows that are active together with all their parents count, so the template and
        // unused rows stay out. A container that is not found gives an empty list, the same as one
        // with no shown rows.
        std::vector<std::string> texts;
        const Node* parent = screen->find(container);
        for (const Node* row : parent ? parent->children() : std::vector<Node*>{}) {
            const Node* name = row->find(label);
            if (row->activeInScene() && name && name->get<Label>())
                texts.push_back(name->get<Label>()->text());
        }
        return texts;
    }
    // "(none)" stands for a node or label that does not exist, which keeps it apart from a label
    // whose text is empty.
    std::string label(std::string_view path) const {
        const Node* node = screen->find(path);
        return node && node->get<Label>() ? node->get<Label>()->text() : "(none)";
    }
    // True only if the parents are active too, so a layer's children read as off once the layer is
    // hidden.
    bool on(std::string_view path) const {
        const Node* node = screen->find(path);
        return node && node->activeInScene();
    }
    void listArrives(const std::vector<Row>& tours) {
        arrives(server(Msg::MSG_GET_TOURNAMENTS_ACK, {{0, number(0)}, {2, rows(tours)}}));
    }
    // The arguments are not in the order of the fields: the state goes to field 9, the seconds
    // left to field 6 and the sign-up mark to field 8.
    void detailsArrive(std::int64_t state, std::int64_t left = 100, std::int64_t registered = 0) {
        arrives(server(Msg::MSG_GET_TOURANMENT_DETAILS_ACK, {{0, number(0)},
                                                             {2, words("Giải Tết")},
                                                             {3, number(8)},
                                                             {6, number(left)},
                                                             {8, number(registered)},
                                                             {9, number(state)}}));
    }
    /// Runs the click handlers of shown row `index` of a container, as a tap does.
    void tapRow(std::string_view container, std::size_t index) {
        // The index counts shown rows only, so hidden ones among the children do not shift it.
        std::vector<Node*> shown;
        for (Node* row : screen->find(container)->children())
            if (row->activeInScene())
                shown.push_back(row);
        // A failed check leaves this helper but not the calling test, which goes on with its next
        // statement.
        ASSERT_LT(index, shown.size());
        // Works on a copy of the handlers, since a handler may rebuild the list it was called
        // from.
        for (const ActionCall& call : std::vector(shown[index]->get<Button>()->click))
            call.invoke(*shown[index]);
        frames();
    }
    static TournamentsSceneScripts& controller() { return TournamentsSceneScripts::Instance(); }
    static std::vector<std::int32_t> reminderIds() {
        std::vector<std::int32_t> ids;
        for (const auto& reminder : top().scheduleNotifi())
            ids.push_back(reminder.id);
        return ids;
    }

    Node* screen = nullptr;
};

TEST_F(Screens, AnEmptyListReplyClearsTheRowsAndTheReminders) {
    // Opening the screen has already asked for the list, exactly once.
    ASSERT_EQ(sent(Msg::MSG_GET_TOURNAMENTS_REQ).size(), 1u);
    listArrives({tour(101, "Giải Tết", 1, 90, 1), tour(102, "Giải Hè", 7, 30, 0)});
    EXPECT_EQ(shownRows("signin/tabs/view/content", "name"), (std::vector<std::string>{"giải tết", "giải hè"}));
    // Only 101 is marked as signed up, so only it gets a reminder.
    EXPECT_EQ(reminderIds(), std::vector<std::int32_t>{101});
    ASSERT_FALSE(sent(Msg::MSG_GET_TOURNAMENT_DETAILS_REQ).empty());
    // With nothing chosen yet, the first row is selected and its details are asked for.
    EXPECT_EQ(field(sent(Msg::MSG_GET_TOURNAMENT_DETAILS_REQ).back(), 1), 101);
    EXPECT_TRUE(on("signin/info"));

    // The empty reply has to undo everything the first one set up: the rows, the reminder and the
    // details panel, which gives way to the notice for no tournaments.
    listArrives({});
    EXPECT_TRUE(shownRows("signin/tabs/view/content", "name").empty());
    EXPECT_TRUE(reminderIds().empty());
    EXPECT_FALSE(on("signin/info"));
    EXPECT_TRUE(on("signin/tabs/none"));
}

TEST_F(Screens, TheListAsksForTheChosenTournamentOnceAndKeepsItsTabOnReload) {
    listArrives({tour(101, "A", 1, 90, 0), tour(102, "B", 1, 90, 0), tour(103, "C", 20, 0, 0)});
    // Three rows cause one request for details, for the selected row alone.
    EXPECT_EQ(sent(Msg::MSG_GET_TOURNAMENT_DETAILS_REQ).size(), 1u);
    tapRow("signin/tabs/view/content", 1);
    EXPECT_EQ(controller().TournID(), 102);
    // The reload still has 102 in second place. The next list has a single row, so the old choice
    // no longer exists and the first row is taken.
    listArrives({tour(101, "A", 1, 90, 0), tour(102, "B", 1, 90, 0)});
    EXPECT_EQ(field(sent(Msg::MSG_GET_TOURNAMENT_DETAILS_REQ).back(), 1), 102) << "the chosen tab stays";
    listArrives({tour(101, "A", 1, 90, 0)});
    EXPECT_EQ(field(sent(Msg::MSG_GET_TOURNAMENT_DETAILS_REQ).back(), 1), 101) << "a shorter list falls back";
    EXPECT_EQ(shownRows("signin/tabs/view/content", "state"), std::vector<std::string>{"MỞ ĐĂNG KÝ"});
}

TEST_F(Screens, ASignUpBeforeAnyPageOfPlayersCameAsksForTheFirstPage) {
    listArrives({tour(101, "Giải Tết", 1, 90, 0)});
    detailsArrive(1);
    // No page of players has arrived yet when the sign-up is confirmed. The page number must then
    // still be 0, which is why both requests carry 0 in field 2.
    arrives(server(Msg::MSG_REGISTER_ACK, {{0, number(0)}}));
    detailsArrive(1, 88, 1);
    const auto pages = sent(Msg::MSG_GET_LIST_REGISTER_REQ);
    ASSERT_EQ(pages.size(), 2u);
    for (const KxMessagePtr& page : pages)
        EXPECT_EQ(field(page, 2), 0);
    EXPECT_EQ(label("signin/info/signup/label"), "Đã đăng ký");
    EXPECT_FALSE(screen->find("signin/info/signup")->get<Button>()->isEnabled());

    // Three pages: the next button walks to the last and no further, the previous one back to the first.
    arrives(server(Msg::MSG_GET_LIST_REGISTER_ACK, {{0, number(0)}, {2, number(3)}, {3, names({"Lan", "Minh Anh"})}}));
    EXPECT_EQ(shownRows("signin/info/players/view/content", "name").size(), 7u) << "a short page is padded";
    EXPECT_EQ(shownRows("signin/info/players/view/content", "name")[1], "[41FF00]Minh Anh");
    LayerInfoTournScripts& info = *screen->find("signin/info")->get<LayerInfoTournScripts>();
    // The pages run from 0 to 2, so only two of the four calls ask for a page, 1 and then 2; the
    // way back asks for 1 and 0. The handlers are called directly, so it is they that must hold
    // the limits and not a disabled button.
    for (int i = 0; i < 4; ++i)
        info.OnNextPage();
    for (int i = 0; i < 4; ++i)
        info.OnPreviousPage();
    std::vector<std::int64_t> asked;
    for (const KxMessagePtr& page : sent(Msg::MSG_GET_LIST_REGISTER_REQ))
        asked.push_back(field(page, 2));
    // The two leading zeros are the requests made before and after the sign-up.
    EXPECT_EQ(asked, (std::vector<std::int64_t>{0, 0, 1, 2, 1, 0}));
}

TEST_F(Screens, RegisteringAddsAReminderForEachTournamentUntilTheNextListReplacesThem) {
    listArrives({tour(101, "A", 1, 90, 0), tour(102, "B", 1, 300, 0)});
    // The confirmation carries no tournament id, so the reminder goes to whichever one the
    // controller has selected at that moment. That is why the id is set before each reply.
    controller().setTournID(101);
    arrives(server(Msg::MSG_REGISTER_ACK, {{0, number(0)}}));
    controller().setTournID(102);
    arrives(server(Msg::MSG_REGISTER_ACK, {{0, number(0)}}));
    EXPECT_EQ(reminderIds(), (std::vector<std::int32_t>{101, 102}));
    // The list is the authority: it marks 102 as signed up but not 101, so the reminder added for
    // 101 goes away.
    listArrives({tour(101, "A", 1, 80, 0), tour(102, "B", 1, 290, 1)});
    EXPECT_EQ(reminderIds(), std::vector<std::int32_t>{102});
    // The start is the clock's time plus the 290 seconds of the last list, replacing the 300 of
    // the first one. One second of tolerance covers the time the test itself takes.
    const std::chrono::duration<double> ahead = top().scheduleNotifi()[0].tourStart - services().clock->now();
    EXPECT_NEAR(ahead.count(), 290, 1) << "timed from the list's seconds";
}

TEST_F(Screens, TheCountdownShowsTheLargestUnitsInTheColourOfWhatIsLeft) {
    // Two units are shown and the rest is cut off: 90061 is one day, one hour, one minute and one
    // second, and reads "01 Ngày - 01 Giờ". The colour changes between 300 and 299 seconds and
    // again between 10 and 9.
    const struct {
        std::int64_t secs;
        const char* text;
        const char* role;
    } cases[] = {
        {90061, "01 Ngày - 01 Giờ", "gain"},  {3600, "01 GIỜ - 00 PHÚT", "gain"},  {300, "05 PHÚT - 00 GIÂY", "gain"},
        {299, "04 PHÚT - 59 GIÂY", "accent"}, {10, "00 PHÚT - 10 GIÂY", "accent"}, {9, "00 PHÚT - 09 GIÂY", "loss"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayerInfoTournScripts::countdownText(c.secs), c.text);
        EXPECT_STREQ(LayerInfoTournScripts::countdownRole(c.secs), c.role);
    }
    // Nothing left still counts down two seconds, then the list is asked for again.
    listArrives({tour(101, "A", 1, 0, 0)});
    detailsArrive(1, 0);
    EXPECT_TRUE(on("signin/info/clock/time"));
    // Counted before the wait, as opening the screen has already sent one list request.
    const std::size_t lists = sent(Msg::MSG_GET_TOURNAMENTS_REQ).size();
    wait(2.2f);
    EXPECT_FALSE(on("signin/info/clock/time"));
    EXPECT_EQ(sent(Msg::MSG_GET_TOURNAMENTS_REQ).size(), lists + 1);
}

TEST_F(Screens, TheLayersFollowTheStateAndBackLeavesTheChatRoom) {
    // The way back from the rounds depends on the state: at 20 it leads straight to the sign-up
    // layer, at 19 to the waiting layer first and to the sign-up layer on the next call.
    controller().setState(20);
    controller().OnJoinCheckInLayer();
    EXPECT_TRUE(on("group"));
    controller().btnBack();
    EXPECT_TRUE(on("signin")) << "back from the results of a finished tournament";
    controller().setState(19);
    controller().OnJoinCheckInLayer();
    EXPECT_TRUE(on("wait"));
    controller().OnJoinGroubTableLayer();
    controller().btnBack();
    EXPECT_TRUE(on("wait")) << "back from the rounds of a running tournament";
    controller().btnBack();
    EXPECT_TRUE(on("signin"));

    controller().setTournID(101);
    // No table has been stored in this test, so quick join can only show the notice and stays
    // where it is.
    controller().OnQuickJoinTable();
    EXPECT_EQ(text("toast/label"), "Bàn chơi đã kết thúc hoặc không tồn tại.");
    // From the sign-up layer, back closes the whole screen. The wait lets the closing finish
    // before the screen is checked, and the chat room of tournament 101 is left exactly once.
    controller().btnBack();
    wait(1);
    EXPECT_FALSE(screen->activeInScene());
    ASSERT_EQ(sent(Msg::MSG_EXIT_CHATROOM_REQ).size(), 1u);
    EXPECT_EQ(field(sent(Msg::MSG_EXIT_CHATROOM_REQ)[0], 1), 101);
}

TEST_F(Screens, TheLevelsPageThroughTheirOwnRepliesOnly) {
    EXPECT_EQ(ItemMatchTourInfo::lengthText(90), "1 PHÚT - 30 GIÂY");
    EXPECT_EQ(ItemMatchTourInfo::lengthText(120), "2 PHÚT");
    controller().openBox("levels");
    frames();
    ASSERT_FALSE(sent(Msg::MSG_GET_TOURNAMENT_INFO_REQ).empty());
    // Field 1 names the part, 2 for the levels, and field 2 the page. These pages count from 1,
    // while those of the registered players count from 0.
    EXPECT_EQ(field(sent(Msg::MSG_GET_TOURNAMENT_INFO_REQ).back(), 1), 2);
    EXPECT_EQ(field(sent(Msg::MSG_GET_TOURNAMENT_INFO_REQ).back(), 2), 1);
    const auto level = [](std::int64_t n, const char* bets) {
        return Row{number(n), words(bets), words("100"), number(90)};
    };
    // Two pages in all. The second level has "x" for its bets and is dropped, so one row is shown,
    // its bets grouped by thousands.
    arrives(
        server(Msg::MSG_GET_TOURNAMENT_INFO_ACK,
               {{0, number(0)}, {2, number(2)}, {3, number(2)}, {4, rows({level(1, "1000/4000"), level(2, "x")})}}));
    EXPECT_EQ(shownRows("levels/panel/rows", "bet"), std::vector<std::string>{"1.000/4.000"});
    // Index 3 marks a reply for the rewards. It has the same type as the levels' reply, so without
    // a check of the index its level 9 would replace the rows and its page count of 1 would end
    // the paging.
    arrives(server(Msg::MSG_GET_TOURNAMENT_INFO_ACK,
                   {{0, number(0)}, {2, number(3)}, {3, number(1)}, {4, rows({level(9, "1/2")})}}));
    EXPECT_EQ(shownRows("levels/panel/rows", "level"), std::vector<std::string>{"1"}) << "the rewards' reply";
    BoxTouramentMatch& box = *screen->find("levels/panel")->get<BoxTouramentMatch>();
    // The second call is already at the last page, so the last request still asks for page 2 and
    // only the way back stays enabled.
    box.OnNextPage();
    box.OnNextPage();
    EXPECT_EQ(field(sent(Msg::MSG_GET_TOURNAMENT_INFO_REQ).back(), 2), 2);
    EXPECT_FALSE(box.btnNext->isEnabled());
    EXPECT_TRUE(box.btnPrevious->isEnabled());
}

TEST_F(Screens, TheHistoryShowsTheNewestFirstAndOpensTheRoundsOfATappedOne) {
    controller().openBox("history");
    frames();
    ASSERT_EQ(sent(Msg::MSG_GET_TOURNAMENT_HISTORY_REQ).size(), 1u);
    EXPECT_EQ(label("history/panel/list/empty"), "Chưa có giải đấu nào");
    // The older tournament is sent first and must be shown last. Its time of 0 appears as the
    // first day of 1970, and the count of 1200 is grouped as "1.200".
    arrives(
        server(Msg::MSG_GET_TOURNAMENT_HISTORY_ACK,
               {{0, number(0)},
                {2, rows({{number(5), number(8), words("Cũ"), names({"A", "B", "C"}), number(8), number(0)},
                          {number(6), number(1), words("Mới"), names({"D"}), number(1200), number(1700000000)}})}}));
    EXPECT_EQ(shownRows("history/panel/list/view/content", "name"), (std::vector<std::string>{"Mới", "Cũ"}));
    EXPECT_EQ(shownRows("history/panel/list/view/content", "day")[1], "01/01/1970");
    EXPECT_EQ(shownRows("history/panel/list/view/content", "count")[0], "1.200");
    EXPECT_EQ(label("history/panel/list/empty"), "");
    // Index 0 is the newer row, id 6 and game 1, although it came second in the reply. The tap has
    // to store the id both in the controller and in the user info before the rounds open.
    tapRow("history/panel/list/view/content", 0);
    EXPECT_EQ(controller().TournID(), 6);
    EXPECT_EQ(controller().GameID(), 1);
    EXPECT_EQ(UserInfo::Instance().TournId(), 6);
    EXPECT_TRUE(on("group"));
}

TEST_F(Screens, EachGamesSetupIsFoundByItsIdAndAnUnknownKindIsABracket) {
    const SceneNodeConfig* config = SceneNodeConfig::Instance();
    ASSERT_TRUE(config);
    const GameData* sam = config->find(8);
    ASSERT_TRUE(sam);
    EXPECT_EQ(sam->type(), TouramentType::NORMAL);
    EXPECT_EQ(sam->tabs(), (std::vector<std::int32_t>{0, 1, 2}));
    // An unknown id gives null, so a caller has to check the result before using it.
    EXPECT_FALSE(config->find(99));
    GameData odd;
    odd.typeTourament = 7;
    // Tabs are kept as texts in the setup. Those that are no number or are negative are dropped,
    // which leaves 1 and 3 in their order.
    odd.tabshowTouremant = {"1", "x", "-2", "3"};
    EXPECT_EQ(odd.type(), TouramentType::NORMAL);
    EXPECT_EQ(odd.tabs(), (std::vector<std::int32_t>{1, 3}));
}

TEST_F(Screens, APlayerRowTakesTheNearestColourAndNoMarkerForValuesItHasNone) {
    Node& row = world().createRoot("row");
    auto& view = row.add<ItemPlayerTourn>();
    view.LbPoint = &row.addChild("points").add<Label>();
    Widget& rank = row.addChild("rank").add<Widget>();
    view.targetTopColors = {&rank};
    // Two colours for any number of ranks, counted from 1: rank 1 takes the first, rank 9 the
    // last, and 0 and -4 fall back to the first.
    view.topColor = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
    view.statusObjects = {&row.addChild("s0"), &row.addChild("s1"), &row.addChild("s2")};
    // The status picks one marker by position, and 7 is past the three there are, so none is
    // shown. Status 2 also hides the points. The same view is filled again for each case, so the
    // marker of the case before has to be switched off.
    const struct {
        std::int32_t index, status;
        Color colour;
        std::vector<bool> markers;
        bool points;
    } cases[] = {
        {1, 0, Color(1, 0, 0, 1), {true, false, false}, true},
        {9, 1, Color(0, 0, 1, 1), {false, true, false}, true},
        {0, 2, Color(1, 0, 0, 1), {false, false, true}, false},
        {-4, 7, Color(1, 0, 0, 1), {false, false, false}, true},
    };
    for (const auto& c : cases) {
        view.setInfo({"Lan", "", "", c.status, c.index, 1500});
        EXPECT_EQ(rank.color(), c.colour) << c.index;
        std::vector<bool> shown;
        for (const Ref<Node>& marker : view.statusObjects)
            shown.push_back(marker->activeSelf());
        EXPECT_EQ(shown, c.markers) << c.status;
        EXPECT_EQ(view.LbPoint->node().activeSelf(), c.points) << c.status;
    }
}

} // namespace
} // namespace orvex::testing
