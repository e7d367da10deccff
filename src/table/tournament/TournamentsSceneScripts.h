#pragma once
/// The tournament screen, a box of the lobby: it shows one of its three layers at a time (the list with sign-up,
/// the waiting room, the round view), keeps the tournament the player looks at where every layer and box reads
/// it, shows the balance, and gives the entry points through which the overlay, the lobby and the history open it
/// on a tournament. One per lobby scene. Main thread.

#include "engine/base/Ref.h"
#include "engine/types/Type.h"
#include "framework/core/NmEventManager.h"
#include "framework/core/Singleton.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/KeyBehaviours.h"

#include <cstdint>
#include <string>

namespace orvex {

class IntVariable;
class Label;
class LongVariable;
class Node;
class TournamentStateVariable;
class UIElement;

/// The back key goes one layer back, as the back button does, at the level of the lobby's boxes.
class TournamentsSceneScripts : public Singleton<TournamentsSceneScripts>,
                                public NmEventListener<UserInfoEvent>,
                                public IBackBehavior {
public:
    static void describe(Type<TournamentsSceneScripts>& type);
    /// Installs the screen as the tournament port of the message layer and as the overlay's and the lobby's way
    /// to open it. For the run.
    static void install();

    /// Shows the screen on a tournament in a state.
    void onShowBox(std::int32_t stateID, std::int32_t tournId);
    /// The waiting room, or the round view of a tournament that is over.
    void OnJoinCheckInLayer();
    /// The round view.
    void OnJoinGroubTableLayer();
    /// One layer back; from the list the screen closes and leaves the tournament's chat room.
    void btnBack();
    /// Leaves the chat room of the tournament on the screen.
    void OnCheckOutTourn();
    /// Plays at the player's own table of the round, if there is one.
    void OnQuickJoinTable();
    void OnNmEvent(const UserInfoEvent& event) override;
    bool onBack() override {
        btnBack();
        return true;
    }
    [[nodiscard]] int getLevel() const override { return 1; }
    /// Opens one of the screen's boxes (the rules, the rewards, the levels, the history) by its path.
    void openBox(std::string path);

    // --- The tournament on the screen. The shared values, when the scene binds them, are what other screens see;
    // unbound, the screen keeps its own. ---

    [[nodiscard]] std::int32_t TournID() const { return nTournID; }
    void setTournID(std::int32_t id) { nTournID = id; }
    [[nodiscard]] std::int32_t State() const;
    void setState(std::int32_t state);
    [[nodiscard]] std::int32_t SubState() const;
    void setSubState(std::int32_t subState);
    [[nodiscard]] std::int64_t TableID() const;
    void setTableID(std::int64_t tableId);
    [[nodiscard]] std::int64_t GameID() const;
    void setGameID(std::int64_t gameId);

    // --- Scene data ---

    Ref<Label> moneyLabel;
    Ref<Node> LayerSignIn;
    /// The waiting room and the round view: slots whose content the tournament's rooms fill.
    Ref<Node> LayerWait;
    Ref<Node> LayerGroup;
    std::int32_t nTournID = 0;
    Ref<TournamentStateVariable> nState;
    Ref<IntVariable> nSubState;
    Ref<LongVariable> nTableID;
    Ref<LongVariable> nGameID;

protected:
    void onEnable() override;
    void onDisable() override;

    /// Shows the screen and the box it sits in.
    void showScreen();

private:
    /// The box the screen opens and closes with: the nearest panel element at or above it, if any.
    [[nodiscard]] UIElement* box() const;
    /// Shows exactly the one layer.
    void showLayer(Node* shown);

    std::int32_t ownState = 0;
    std::int32_t ownSubState = 0;
    std::int64_t ownTableId = 0;
    std::int64_t ownGameId = 0;
};

} // namespace orvex
