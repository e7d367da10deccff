/*
 * Sets up the mini-game root with a plain Sicbo table open, and gives tests short ways to act as
 * server and player. The server helpers build a message, shift its number by the base of the
 * chosen table and deliver it through arrives, so the table reacts as it would to a real reply.
 * The player helper and label work on the plain table, while the others take a variant. A test
 * normally calls joined first, then moves the table on with betting or result.
 */
#pragma once
// Both Sicbo tables of the mini-game root over the overlay and an open connection, with helpers that play the
// server's part.
#include "shell/overlay/OverlayFixture.h"

#include "engine/input/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "games/mini/sicbo/BoxChatScripts.h"
#include "games/mini/sicbo/BoxChiTietScripts.h"
#include "games/mini/sicbo/BoxSicboHistory.h"
#include "games/mini/sicbo/SicboHooks.h"
#include "games/mini/sicbo/SicboManager.h"
#include "lists/money/SicboBtnNumber.h"
#include "lists/paging/PageBar.h"
#include "net/message/ConnectSupoort.h"
#include "shell/minigames/TopGameLayer.h"
#include "shell/tops/BoxTopSicbo.h"
#include "ui/money/AmountInput.h"
#include "ui/widgets/BoxDate.h"
#include "ui/widgets/NimoGroupTabWidget.h"

#include "support/FakeHttp.h"
#include "support/Messages.h"

#include <gmock/gmock.h>

#include <map>

namespace orvex::sicbotest {

using namespace SicboDefine;
using ::testing::Contains;
using ::testing::Not;

using orvex::testing::make;

using orvex::testing::FakeHttp;

/// Both Sicbo tables of the mini-game root, over the overlay and an open connection; the plain one is open.
class SicboTable : public orvex::testing::OverlayFixture {
protected:
    SicboTable() {
        registerSicbo();
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_main"));
        EXPECT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_main")), "");
        auto root = makeScene("gametop");
        world().addRoot(std::move(root));
        frames();
        // This is the ceiling that chips and all-in work against. Only the queue is set here;
        // tests that depend on the money set it themselves.
        UserInfo::Instance().setMoneyQueue(100'000);
        TopGameLayer::Instance().showGame(256);
        // Lets the opening of the table run its course before a test touches it.
        wait(0.5f);
    }

    static SicboManager& table(std::int32_t variant = NORMAL) { return *SicboManager::of(variant); }
    // Paths start at the table's own node, so the same path serves both variants.
    static Node& at(std::string_view path, std::int32_t variant = NORMAL) {
        Node* found = table(variant).node().find(path);
        EXPECT_TRUE(found) << path;
        return *found;
    }
    static std::string label(std::string_view path) { return at(path).get<Label>()->text(); }

    /// The join reply: betting with 30 s left in match 500, a strip of two matches and chips.
    void joined(std::int32_t variant = NORMAL, std::int64_t state = BETTING) {
        // Both tables use the same message numbers on top of a different base, which is how a
        // reply reaches one table and not the other.
        const std::uint16_t base = baseOf(variant);
        auto reply = make(base + MSG_JOIN_ACK, {{mJoinACK::LIST_QUICK_BET, {1'000, 10'000, 50'000}},
                                                {mJoinACK::STATE, state},
                                                {mJoinACK::TIME_STATE, 30},
                                                {mJoinACK::GAME_ID, 500}});
        auto strip = std::make_shared<KxTable>();
        for (std::uint32_t row = 0; row < 2; ++row) {
            // Matches run backwards from the one before the current 500: row 0 is 499 with value 0
            // and row 1 is 498 with value 1.
            strip->setAt(row, 0, KxObject::fromNumber(499 - row));
            strip->setAt(row, 1, KxObject::fromNumber(row));
        }
        reply->setAt(mJoinACK::LIST_HISTORY_RESULT, strip);
        arrives(reply);
    }
    void result(std::int64_t balance, std::int64_t credited, std::int32_t variant = NORMAL) {
        arrives(make(baseOf(variant) + MSG_CHANGE_STATE_NTF, {{mChangeStateNTF::STATE, RESULT},
                                                              {mChangeStateNTF::TIME_STATE, 12},
                                                              {mChangeStateNTF::LIST_RESULT, {6, 5, 4}},
                                                              {mChangeStateNTF::CHANGE_MONEY, credited / 2},
                                                              {mChangeStateNTF::CURRENT_MONEY, balance},
                                                              {mChangeStateNTF::CHANGE_MONEY_ALL, credited}}));
    }
    // Starts the given match with 30 seconds of betting. Tests use 501 to follow the 500 of
    // joined.
    void betting(std::int64_t match, std::int32_t variant = NORMAL) {
        arrives(make(
            baseOf(variant) + MSG_CHANGE_STATE_NTF,
            {{mChangeStateNTF::STATE, BETTING}, {mChangeStateNTF::TIME_STATE, 30}, {mChangeStateNTF::GAME_ID, match}}));
    }
    /// The bets sent on a table, as (gate, amount).
    std::vector<std::pair<std::int64_t, std::int64_t>> betsSent(std::int32_t variant = NORMAL) {
        std::vector<std::pair<std::int64_t, std::int64_t>> bets;
        // Reads the whole log in the order of sending, so back() is the latest bet and an empty
        // list means none was sent during the test.
        for (const KxMessagePtr& sent : socket().sent)
            if (sent->msgType() == baseOf(variant) + MSG_BET_REQ)
                bets.emplace_back(ConnectSupoort::getLong(sent->getAt(mBetREQ::GATE)),
                                  ConnectSupoort::getLong(sent->getAt(mBetREQ::MONEY_BET)));
        return bets;
    }
    // Picks gate 0 as a tap would and runs frames. It does not check that the bet box opened, so
    // it can also be used while the table refuses a choice.
    static void chooseTai() {
        table().inputBet(0);
        frames();
    }
};

} // namespace orvex::sicbotest
