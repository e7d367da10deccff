/*
 * Drives the tournament panel through the event manager and reads back its labels and markers.
 * `raise` builds an `InfoGiaiDau` and triggers it, the panel answers by updating its nodes, and
 * `frames` then advances the countdown. The game id in the session selects the behaviour, so the
 * Poker cases have their own fixture. One test starts a match on a `GameInfo` instead, to show
 * that it reaches the same panel through the event alone.
 */
#include "support/Fresh.h"

#include "engine/assets/FolderSource.h"
#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "framework/core/NmEventManager.h"
#include "framework/util/Texts.h"
#include "net/ids/GameConfig.h"
#include "net/session/UserInfo.h"
#include "table/model/GameInfo.h"
#include "table/tournament/BoxGiaidauController.h"

#include <gtest/gtest.h>

namespace orvex::testing {
namespace {

class Panel : public Fresh {
protected:
    // The game id and the texts are in place before the panel is created. `loadTextTables` returns
    // its errors as text, so an empty string means that the captions are available.
    explicit Panel(std::int64_t gameId = 8) {
        UserInfo::Instance().setGameId(gameId);
        EXPECT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/common")), "");
        Node& root = world().createRoot("giaidau");
        // The root stays inactive while the fields are wired, so the panel first becomes active
        // with every node and label it needs already set.
        root.setActive(false);
        box = &root.add<BoxGiaidauController>();
        box->tranphu = &marker(root, "tranphu");
        box->tranchinh = &marker(root, "tranchinh");
        box->objectPlaying = &marker(root, "playing");
        box->objectNotPlaying = &marker(root, "waiting");
        box->countMatch = &root.addChild("count").add<Label>();
        box->timeLeft = &root.addChild("time").add<Label>();
        root.setActive(true);
    }
    // Each marker gets a `text` child with a label, because in the Poker cases the panel writes
    // captions into the markers besides switching them.
    static Node& marker(Node& root, std::string name) {
        Node& made = root.addChild(name);
        made.addChild("text").add<Label>();
        return made;
    }
    // Works only on nodes made by `marker`, since it expects the `text` child and its label.
    static std::string textOf(const Ref<Node>& marker) { return marker->find("text")->get<Label>()->text(); }
    // The panel has handled the event when this returns, so tests read the labels without running
    // a frame. A `next` of 0 means that no higher bet follows.
    static void raise(std::int32_t time, std::int32_t match, std::int32_t max, bool playing = false,
                      std::int64_t next = 0, std::int64_t current = 0) {
        InfoGiaiDau info(time, match, max);
        info.nextBet = next;
        info.currentBet = current;
        NmEventManager::TriggerEvent(info.playing(playing));
    }

    BoxGiaidauController* box = nullptr;
};

TEST_F(Panel, ShowsTheMatchAndTheTimeAsMinutesAndTwoDigitSeconds) {
    // Minutes are not folded into hours: 3600 seconds is 60:00. Seconds are padded to two digits,
    // so 125 = 2 x 60 + 5 gives 2:05.
    const struct {
        std::int32_t time;
        const char* shown;
    } cases[] = {{125, "2:05"}, {0, "0:00"}, {3600, "60:00"}, {59, "0:59"}};
    for (const auto& c : cases) {
        raise(c.time, 1, 3);
        EXPECT_EQ(box->timeLeft->text(), c.shown) << c.time;
    }

    // Match 4 of 3 lies past the planned number and switches to the extra marker; match 3 of 3
    // below is still a main one.
    raise(10, 4, 3, true);
    EXPECT_EQ(box->countMatch->text(), "4/3");
    EXPECT_TRUE(box->tranphu->activeSelf()) << "an extra match";
    EXPECT_FALSE(box->tranchinh->activeSelf());
    EXPECT_TRUE(box->objectPlaying->activeSelf());
    EXPECT_FALSE(box->objectNotPlaying->activeSelf());

    raise(10, 3, 3, false);
    EXPECT_EQ(box->countMatch->text(), "3/3");
    EXPECT_FALSE(box->tranphu->activeSelf());
    EXPECT_TRUE(box->tranchinh->activeSelf());
    EXPECT_FALSE(box->objectPlaying->activeSelf());
    EXPECT_TRUE(box->objectNotPlaying->activeSelf());
}

TEST_F(Panel, TheCountdownRunsDownToZeroAndStopsThere) {
    raise(62, 1, 3);
    frames(3, 1.0f);
    EXPECT_EQ(box->timeLeft->text(), "0:59");
    // 59 seconds are left and 70 pass, so a countdown without a floor would reach -11.
    frames(70, 1.0f);
    EXPECT_EQ(box->timeLeft->text(), "0:00");
    EXPECT_EQ(box->currentTime, 0);

    raise(30, 2, 3);
    frames(1, 1.0f);
    EXPECT_EQ(box->timeLeft->text(), "0:29") << "a new event restarts it";
}

TEST_F(Panel, AnInactivePanelHearsNothing) {
    box->node().setActive(false);
    raise(125, 2, 3);
    EXPECT_EQ(box->countMatch->text(), "");
}

TEST_F(Panel, AMatchStartOfATournamentTableSetsItsMatchAndShowsPlayOnlyThere) {
    enum class Plain { Waiting };
    GameInfo<UserGameInfo, Plain> table;
    // The table is not yet marked as a tournament, so the call must raise nothing and the label
    // keeps its empty text.
    table.startTournamentMatch(2);
    EXPECT_EQ(box->countMatch->text(), "") << "no tournament, no panel event";

    table.isTournament = true;
    // The panel's total and time come from this record: 3 matches give "2/3" and a delay of 30
    // gives "0:30". The call also stores the match number here.
    table._infoTourament.emplace();
    table._infoTourament->maxTouramentMatch = 3;
    table._infoTourament->timeDelay = 30;
    table.startTournamentMatch(2);
    EXPECT_EQ(table._infoTourament->currentTouramentMatch, 2);
    EXPECT_EQ(box->countMatch->text(), "2/3");
    EXPECT_EQ(box->timeLeft->text(), "0:30");
    EXPECT_TRUE(box->objectPlaying->activeSelf());
}

class PokerPanel : public Panel {
protected:
    // The id has to go through the base constructor, which creates and activates the panel;
    // setting it in this body would come after that.
    PokerPanel() : Panel(GameConfig::GAME_POKER) {}
};

TEST_F(PokerPanel, ShowsTheBetLevelAndIgnoresARepeatedMatch) {
    raise(90, 0, 5, true, 2000, 1000);
    EXPECT_EQ(textOf(box->objectPlaying), "") << "match 0 equals the empty cache";

    // Match 2 differs from the cached 0, so this event is taken. In Poker `tranphu` carries the
    // time to the next bet level, which is why it shows although match 2 of 5 is no extra match.
    raise(125, 2, 5, true, 2000, 1000);
    EXPECT_TRUE(box->objectPlaying->activeSelf());
    EXPECT_FALSE(box->objectNotPlaying->activeSelf());
    EXPECT_FALSE(box->tranchinh->activeSelf());
    EXPECT_TRUE(box->tranphu->activeSelf());
    EXPECT_EQ(textOf(box->objectPlaying), "Mức cược tiếp theo 2.000");
    EXPECT_EQ(textOf(box->tranphu), "Mực cược tăng sau 2:05");

    // Only the match number is compared: new bets and a new time are dropped with it, and the
    // countdown stays at 125.
    raise(300, 2, 5, true, 9000, 5000);
    EXPECT_EQ(textOf(box->objectPlaying), "Mức cược tiếp theo 2.000") << "the same match changes nothing";
    EXPECT_EQ(box->currentTime, 125);

    // Ticking rewrites the caption with another wording than the event used: 125 - 2 = 123
    // seconds, shown as 2:03. Once the time has run out, a sentence without a time replaces it.
    frames(2, 1.0f);
    EXPECT_EQ(textOf(box->tranphu), "Mực cược tăng trong 2:03");
    frames(200, 1.0f);
    EXPECT_EQ(textOf(box->tranphu), "Ván sau sẽ tăng mức cược");
}

TEST_F(PokerPanel, TheLastLevelShowsTheCurrentBetAndEndsAsTheLastMatch) {
    // A next bet of 0 makes the panel show the current bet as the last level, and at zero it
    // announces the last match instead of another rise.
    raise(2, 3, 5, true, 0, 50000);
    EXPECT_EQ(textOf(box->objectPlaying), "Mức cược cuối 50.000");
    frames(3, 1.0f);
    EXPECT_EQ(textOf(box->tranphu), "Trận cuối đang diễn ra");
}

} // namespace
} // namespace orvex::testing
