/*
 * Builds the node tree under an inactive root, wires the manager and its seats through their
 * public fields, and only then activates the root and runs frames. A test next binds players with
 * seatPlayers, drives the manager directly or by messages, and reads the result by local seat.
 * TestManager records what reaches its overrides, so a test can check both that a call came and in
 * what order.
 */
#pragma once
/// A card table built in code over test types: four card seats in a row, a pile, a card template and the table
/// controller, with the own player "Minh Anh" (user "nguoichoi1").

#include "support/Fresh.h"
#include "support/Messages.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Widget.h"
#include "net/connection/ConnectManager.h"
#include "net/message/KxMessage.h"
#include "net/session/UserInfo.h"
#include "table/cards/CardItem.h"
#include "table/events/MsgHandleEvent.h"
#include "table/manager/BaseGameCardManager.h"
#include "table/model/CardPlayerInfo.h"
#include "table/model/GameInfo.h"
#include "table/seats/BoxAvatarGameCard.h"

#include <string>
#include <vector>

namespace orvex::testing {

enum class TestState : std::int32_t { WAIT_START = 0, END_GAME = 1, PLAYING = 2, DEAL_CARD = 3 };

class TestPlayer : public UserGameCardInfo {};
class TestTable : public GameCardInfo<TestPlayer, CardInfo, TestState> {};
class TestSeat : public BoxAvatarGameCard<TestPlayer, CardItem, CardInfo> {};

class TestManager : public BaseGameCardManager<TestTable, TestState, TestSeat, TestPlayer, CardItem, CardInfo> {
public:
    std::vector<bool> completions;
    std::vector<std::uint16_t> gameMessages;
    // TotalEvent hands out these raw pointers without owning them, so a test must keep its
    // adapters alive for as long as the manager may use them.
    std::vector<BaseMsgHandleEvent*> adapters;

    std::vector<BaseMsgHandleEvent*> TotalEvent() override { return adapters; }

protected:
    void dealComplete(bool immediately) override { completions.push_back(immediately); }
    void executeGameMsg(const KxMessage& message) override { gameMessages.push_back(message.msgType()); }
};

class TableFixture : public Fresh {
public:
    explicit TableFixture(int seats = 4) {
        // The identity is set before the manager exists, so whatever it reads at its start is
        // already the own player's.
        UserInfo::Instance().setUsername("nguoichoi1");
        UserInfo::Instance().setFullname("Minh Anh");
        UserInfo::Instance().setGameId(8);
        Node& root = world().createRoot("table");
        root.setActive(false);
        Node& pile = root.addChild("pile");
        pile.setLocalPosition(Vec3(0, 0, 0));
        Node& desk = root.addChild("desk");
        Node& card = root.addChild("card");
        card.add<Widget>();
        card.add<CardItem>();
        // The template has its own inactive flag, so activating the root below does not bring it
        // up as a card on the table.
        card.setActive(false);
        manager = &root.add<TestManager>();
        manager->GameMsgDefine = 13568;
        manager->_cardTemplate = card.get<CardItem>();
        manager->attachMentDesk = &desk;
        manager->_anchorStartDealCard = &pile;
        for (int i = 0; i < seats; ++i) {
            Node& place = root.addChild("seat" + std::to_string(i));
            // Four seats stand at x 0, 200, 400 and 600; the distinct places let a test tell by
            // position which seat a card went to.
            place.setLocalPosition(Vec3(float(200 * i), 300, 0));
            Node& anchor = place.addChild("deal");
            auto& seat = place.add<TestSeat>();
            seat._anchorDeal = &anchor;
            seat._anchorSortObject = &anchor;
            seat.fullQuantityCard = 13;
            manager->_tables.emplace_back(&seat);
        }
        // Activation comes last because components may start here, and they need the template,
        // desk, pile and seats already wired.
        root.setActive(true);
        frames();
    }

    /// Steps the clock by `seconds` in frames of a hundredth of a second.
    static void wait(float seconds) {
        // Repeated subtraction of 0.01 leaves a rounding remainder, and the threshold keeps that
        // from costing one more tiny frame. A wait of 0.025 runs steps of 0.01, 0.01 and 0.005.
        for (; seconds > 0.0001f; seconds -= 0.01f)
            world().frame(std::min(seconds, 0.01f));
    }
    /// Steps frames until `holds`, for at most `seconds`; whether it held.
    template <class Test>
    static bool until(Test holds, float seconds = 5) {
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is called again for the result and must therefore be free of side effects.
        for (; seconds > 0 && !holds(); seconds -= 0.01f)
            world().frame(0.01f);
        return holds();
    }
    /// A player record at a server seat.
    static std::shared_ptr<TestPlayer> player(std::string user, std::string name, int serverSeat, bool inGame = false) {
        auto record = std::make_shared<TestPlayer>();
        record->UserName = std::move(user);
        record->fullName = std::move(name);
        record->posSever = serverSeat;
        record->isInGame = inGame;
        return record;
    }
    /// Binds a table of these players.
    void seatPlayers(std::vector<std::shared_ptr<TestPlayer>> players) {
        // Each call binds a new record, but the manager is the same one, so state it keeps itself,
        // such as the last own seat, carries over.
        auto record = std::make_shared<TestTable>();
        record->_infoUsers = std::move(players);
        manager->setInfo(record);
    }
    // The pointer is dereferenced unchecked, so `local` must be the index of a seat the
    // constructor built.
    [[nodiscard]] TestSeat& seat(int local) const { return *manager->seatAt(local); }
    [[nodiscard]] std::string seatedUser(int local) const {
        const auto record = seat(local).info();
        return record ? record->UserName : "";
    }

    TestManager* manager = nullptr;
};

} // namespace orvex::testing
