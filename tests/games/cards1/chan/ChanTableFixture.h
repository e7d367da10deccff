/*
 * Builds a whole table as a node tree in the constructor, with the root inactive until every
 * reference between the manager and its parts is set. Tests derive from the fixture, put the table
 * into a state with `joinPlaying` or `startPicking`, and send further messages through `deliver`,
 * which calls the manager directly with no socket between. Time moves only when a test steps the
 * world's frames, so dealing and other timed effects need `wait` or `waitUntil` before they are
 * checked. The free helpers wrap plain numbers and cells in the value types that the messages
 * carry.
 */
#pragma once
// The Chắn table built in code: four seats, the draw pile, five piles, the card template, the manager and its
// parts, with the own player "Minh Anh" (user "nguoichoi1"); messages go straight to the manager as the server
// would send them.
#include "support/Fresh.h"
#include "support/Messages.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "games/cards1/chan/ChanButtons.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ChanMoves.h"
#include "games/cards1/chan/ChanPiles.h"
#include "games/cards1/chan/ChanShowdown.h"
#include "games/cards1/chan/ChanStates.h"
#include "games/cards1/chan/ShowResultScripts.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/session/UserInfo.h"

#include <gmock/gmock.h>

namespace orvex::chantest {

using namespace ChanMessage;

using orvex::testing::number;
using orvex::testing::server;
using orvex::testing::words;

inline KxValue codes(std::initializer_list<int> list) {
    auto vector = std::make_shared<KxVector>();
    for (const int code : list)
        vector->push(number(code));
    return vector;
}
// The width comes from the first row alone, so give rows of equal length. With no rows the table
// still gets one column, because there is no first row to measure.
inline KxValue rows(std::vector<std::vector<KxValue>> cells) {
    auto table = std::make_shared<KxTable>();
    table->setTotalColumns(cells.empty() ? 1 : std::uint32_t(cells.front().size()));
    for (std::uint32_t r = 0; r < cells.size(); ++r)
        for (std::uint32_t c = 0; c < cells[r].size(); ++c)
            table->setAt(r, c, cells[r][c]);
    return table;
}

// `users` and `names` are parallel: the same index is the same player in both, and `joinPlaying`
// reads indices 0 to 3 of each. Index 0 must stay the user set in the fixture's constructor, or
// the table would have no own player.
inline const char* const users[] = {"nguoichoi1", "binh88", "hungvn", "an.le"};
inline const char* const names[] = {"Minh Anh", "Bình", "Hùng", "An"};

class ChanTable : public orvex::testing::Fresh {
protected:
    ChanTable() {
        UserInfo::Instance().setUsername("nguoichoi1");
        UserInfo::Instance().setFullname("Minh Anh");
        UserInfo::Instance().setGameId(1);
        Node& root = world().createRoot("chan");
        // The root stays inactive while the parts are added and wired, and is switched on only at
        // the end. A part that needs a new reference should get it before that point.
        root.setActive(false);
        Node& pile = root.addChild("pile");
        pile.add<Widget>();
        pile.add<Button>();
        Node& desk = root.addChild("desk");
        Node& result = root.addChild("result");
        Node& card = root.addChild("card");
        card.add<Widget>().setSize(Vec2(60, 180));
        auto& view = card.add<ChanCard>();
        view._downCard = &card.addChild("back");
        view._downCard->add<Widget>();
        // The template itself stays hidden; the manager is only given a reference to its card
        // component.
        card.setActive(false);
        manager = &root.add<ChanManager>();
        piles = &root.add<ChanPiles>();
        showdown = &root.add<ChanShowdown>();
        buttons = &root.add<ChanButtons>();
        manager->piles = piles;
        manager->moves = &root.add<ChanMoves>();
        manager->buttons = buttons;
        manager->showdown = showdown;
        manager->states = &root.add<ChanStates>();
        Node& drawn = root.addChild("drawn");
        drawn.setActive(false);
        manager->textDraw = &drawn;
        manager->GameMsgDefine = GameChanMsg::MSG_GAME_CHAN;
        manager->_cardTemplate = &view;
        manager->attachMentDesk = &desk;
        showdown->attachMentCardResult = &result;
        Node& back = root.addChild("nocBack");
        back.add<Widget>();
        back.setActive(false);
        showdown->bgNoc = &back;
        // The action layers and their buttons, as the scene nests them.
        const auto button = [](Node& parent, const char* name) -> Node& {
            // Each button starts inactive, so a test that finds one active knows that the table's
            // code showed it.
            Node& made = parent.addChild(name);
            made.add<Button>();
            made.setActive(false);
            return made;
        };
        Node& out = root.addChild("out");
        buttons->layerButtonOutGame = &out;
        manager->btnReady = &button(out, "ready");
        manager->btnUnReady = &button(out, "unready");
        buttons->layerWaiting = &root.addChild("waiting");
        Node& play = root.addChild("play");
        buttons->layerButtonInGame = &play;
        Node& normal = play.addChild("normal");
        buttons->layerInGameNormal = &normal;
        buttons->btnEatCard = &button(normal, "eat");
        buttons->btnPutCard = &button(normal, "put");
        buttons->btnPutCard->addChild("danh");
        buttons->btnPutCard->addChild("tracua");
        buttons->btnNext = &button(normal, "next");
        Node& chiu = play.addChild("chiu");
        buttons->layerInGameCHIU = &chiu;
        buttons->btnBoChiu = &button(chiu, "skip");
        buttons->layerU = &play.addChild("u");
        buttons->drawHint = &pile.addChild("hint");
        manager->_anchorStartDealCard = &pile;
        // The piles stand 120 apart and centred on 0: x is -240, -120, 0, 120 and 240.
        for (int i = 0; i < 5; ++i) {
            Node& each = root.addChild("pile" + std::to_string(i));
            each.setLocalPosition(Vec3(float(120 * i - 240), 0, 0));
            each.addChild("glow").add<Widget>();
            piles->docks5.emplace_back(&each);
        }
        // The deal's rows: the first row's places 0 to 2 and the second's 0 to 1 where the piles stand.
        for (int i = 0; i < 5; ++i) {
            // Indices 0 to 2 land at x -240, -120 and 0, exactly on the first three piles. Indices
            // 3 and 4 go to x -300 and 200 at height 100, away from every pile.
            Node& first = root.addChild("first" + std::to_string(i));
            first.setLocalPosition(i < 3 ? Vec3(float(120 * i - 240), 0, 0) : Vec3(float(500 * i - 1800), 100, 0));
            piles->posDealMid1.emplace_back(&first);
            Node& second = root.addChild("second" + std::to_string(i));
            // Indices 0 and 1 land at x 120 and 240, on the last two piles, so the two rows
            // together cover all five. Indices 2 to 4 go to x -200, 0 and 200 at height -100.
            // Moving a pile means changing these formulas too, since the positions are matched by
            // value only.
            second.setLocalPosition(i < 2 ? Vec3(float(120 * i + 120), 0, 0) : Vec3(float(200 * i - 600), -100, 0));
            piles->posDealMid2.emplace_back(&second);
        }
        piles->dock1 = &root.addChild("dock1");
        piles->dock2 = &root.addChild("dock2");
        for (int i = 0; i < 4; ++i) {
            Node& place = root.addChild("seat" + std::to_string(i));
            place.setLocalPosition(Vec3(float(300 * i - 450), -200, 0));
            place.add<Widget>();
            auto& seat = place.add<ChanAvatar>();
            seat._anchorDeal = &place.addChild("deal");
            seat.posGate = &place.addChild("gate");
            seat.posGroupEat = &place.addChild("groups");
            // The mid-match join test expects another player's hand to hold this many cards,
            // although the join message lists no cards for that player.
            seat.fullQuantityCard = 19;
            manager->_tables.emplace_back(&seat);
        }
        Node& box = root.addChild("resultBox");
        box.setActive(false);
        resultBox = &box.add<ShowResultScripts>();
        // Two labels only, fewer than the four players: the test of surplus result rows depends on
        // this.
        for (int i = 0; i < 2; ++i)
            resultBox->_lstPlayer.emplace_back(&box.addChild("row" + std::to_string(i)).add<Label>());
        manager->boxResult = resultBox;
        root.setActive(true);
        // One short frame runs with the root active before the test body begins.
        world().frame(0.01f);
    }

    static void wait(float seconds) {
        // Long waits are cut into frames of at most 0.02 s, and the last frame takes the
        // remainder: 0.05 becomes 0.02, 0.02 and 0.01. The small threshold keeps a rounding
        // leftover from adding one more tiny frame.
        for (; seconds > 0.0001f; seconds -= 0.02f)
            world().frame(std::min(seconds, 0.02f));
    }
    /// Steps the clock until `holds`, for at most `seconds`.
    static bool waitUntil(const std::function<bool()>& holds, float seconds = 10) {
        // The condition is tested before each frame, so one that already holds costs no time.
        for (; seconds > 0 && !holds(); seconds -= 0.02f)
            world().frame(0.02f);
        // Asks once more, which catches a condition that came true in the last frame. `holds`
        // therefore runs again after a success and should have no side effects.
        return holds();
    }
    void deliver(const KxMessagePtr& message) { manager->executeMsg(message); }

    /// A join in the middle of play: four players, the own hand of `hand`, `turn` to move.
    void joinPlaying(std::initializer_list<int> hand, const char* turn = "binh88", int state = 4) {
        joinPlaying(codes(hand), turn, state);
    }
    // Takes a ready-made value, so a test can send a hand of any length, such as one built in a
    // loop.
    void joinPlaying(const KxValue& hand, const char* turn = "binh88", int state = 4) {
        std::vector<std::vector<KxValue>> players, statuses;
        for (int i = 0; i < 4; ++i) {
            // The rows are numbered 1 to 4 in the order of `users`, all with 100000; `number(i ==
            // 1)` gives 1 to "binh88" alone and 0 to the others.
            players.push_back({words(users[i]), words(names[i]), number(i + 1), number(100000), number(1),
                               number(i == 1), words("")});
            statuses.push_back({words(users[i]), number(1)});
        }
        // The only hand listed is that of "nguoichoi1". The draw pile is sent as 20 cards, the
        // count the mid-match join test checks.
        deliver(server(GameChanMsg::MSG_GAME_CHAN + GameBaseMsg::JOIN_TABLE_ACK,
                       {{mACKBaseParam::ERRCODE, number(0)},
                        {mJoinTableBaseACK::STATE, number(state)},
                        {mJoinTableBaseACK::TIME_LEFT, number(12)},
                        {mJoinTableBaseACK::LIST_PLAYER_INFO, rows(players)},
                        {mJoinTableACK::LIST_PLAYER_CARD, rows({{words("nguoichoi1"), hand}})},
                        {mJoinTableACK::LIST_PLAYER_STATUS, rows(statuses)},
                        {mJoinTableACK::CURRENT_PLAYER, words(turn)},
                        {mJoinTableACK::TAG_CARD_DESK_LEFT, number(20)},
                        {mJoinTableACK::TAG_TIME_PER_TURN, number(15)}}));
    }
    // Dereferences without a check, so `local` must be a seat the manager has. Seat 0 is the own
    // player's.
    ChanAvatar& seat(int local) const { return *manager->seatAt(local); }
    // Joins in state 0 rather than the default 4, then sends the start notice with the own player
    // to pick. A failed ASSERT here leaves this helper only; the calling test goes on unless it
    // checks for a fatal failure itself.
    void startPicking() {
        joinPlaying({5}, "nguoichoi1", 0);
        deliver(server(START_GAME_NTF,
                       {{mStartGameNTF::TAG_PLAYER_TURN, words("nguoichoi1")}, {mStartGameNTF::TAG_TIME, number(10)}}));
        ASSERT_EQ(manager->StateGame(), ChanState::STATE_PICK_DESK);
    }
    // Counts direct children only; a card nested deeper is missed.
    static int cardsUnder(const Node& holder) {
        int count = 0;
        for (Node* child : holder.children())
            count += child->get<ChanCard>() != nullptr;
        return count;
    }
    int cardsOnPlaces() const {
        int count = 0;
        for (const auto& row : {piles->posDealMid1, piles->posDealMid2})
            for (const Ref<Node>& place : row)
                count += cardsUnder(*place);
        return count;
    }

    // These point at components added to the nodes above and own nothing.
    ChanManager* manager = nullptr;
    ChanPiles* piles = nullptr;
    ChanButtons* buttons = nullptr;
    ChanShowdown* showdown = nullptr;
    ShowResultScripts* resultBox = nullptr;
};

} // namespace orvex::chantest
