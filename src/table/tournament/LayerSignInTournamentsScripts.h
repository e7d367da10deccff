#pragma once
/// The first layer of the tournament screen: one tab per tournament the service lists, with the information panel
/// of the chosen one beside it. It loads the list when it shows, asks for the chosen tournament's details and
/// refreshes them 10 s after each reply, signs the player up, and keeps the overlay's tournament reminders in step
/// with the tournaments the player signed up for. Main thread.

#include "engine/base/Signal.h"
#include "engine/core/Routine.h"
#include "lists/BaseBox.h"
#include "lists/BaseItem.h"
#include "table/tournament/TournamentProtocol.h"

#include <chrono>
#include <cstdint>

namespace orvex {

class BoolVariable;
class DataItem;
class ItemTournamentsInfoCollection;
class Label;
class LayerInfoTournScripts;
class NimoFrameCache;
class Node;

/// A tournament's tab: its name, its picture and whether it is open for sign-up, running or over.
class ItemTournaments : public BaseItem<ItemTournamentsInfo> {
public:
    static void describe(Type<ItemTournaments>& type);
    void setInfo(ItemTournamentsInfo info) override;
    /// The tab's background: frame 1 chosen, 0 not.
    void OnEnableTab(bool isEnable);

    /// The row's picture, when the row has no frame switcher of its own.
    Ref<NimoFrameCache> SprState;
    Ref<NimoFrameCache> Background;
    Ref<Label> LbGameName;
    Ref<Label> stateGame;
    Ref<Label> nameTuorn;
};

/// One signed-up player of the information panel's list.
struct SignInInfo {
    std::string _strName;
    /// The row's number, from 1.
    std::int32_t _nIndex = 0;
};

class ItemSignInTourn : public BaseItem<SignInInfo> {
public:
    static void describe(Type<ItemSignInTourn>& type);
    /// The player's own name shows in the own colour.
    void setInfo(SignInInfo info) override;

    Ref<Label> LbName;
    Ref<Node> Bg;
};

class LayerSignInTournamentsScripts
    : public BaseBox<LayerSignInTournamentsScripts, ItemTournaments, ItemTournamentsInfo> {
public:
    static void describe(Type<LayerSignInTournamentsScripts>& type);

    void OnLoadListTourn();
    /// The row action: the chosen row's tournament.
    void OnLoadInfoTourn(Ref<DataItem> info);
    void loadInfo(const ItemTournamentsInfo& info);
    /// Stops the pending refresh and asks for the chosen tournament's details.
    void ProgressLoadInfoTour();
    /// The panel's sign-up button.
    void OnRegisterTourn();
    /// Shows the rows of `cacheInfo` and chooses a tab.
    void updateCollectionTourInfo();

    /// The position of the chosen row; -1 until one is chosen.
    std::int32_t _nTabIdNow = -1;
    /// What the next details reply means for the panel's player list: 0 a tournament was chosen, 1 the same one
    /// again, 2 the player has just signed up.
    std::int32_t _isReload = 0;
    Ref<ItemTournamentsInfoCollection> cacheInfo;
    Ref<Node> LayerShow;
    Ref<Label> LbGift;
    Ref<BoolVariable> isDebug;
    /// The start of the chosen tournament's current state, taken when it was chosen.
    std::chrono::system_clock::time_point timeStartTour;
    Ref<Node> btnRule;
    /// The information panel it fills; found in the scene when unset.
    Ref<LayerInfoTournScripts> info;

    /// The rows, when no collection is bound.
    [[nodiscard]] const std::vector<ItemTournamentsInfo>& rows() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void OnExecuteLoadListTourn(const KxMessage& msg);
    void OnExecuteLoadInfoTourn(const KxMessage& msg);
    void OnExecuteRegister(const KxMessage& msg);
    /// Every reminder cancelled, then one for each tournament of the list the player signed up for.
    void rescheduleReminders();
    void clearRows();
    void addRow(ItemTournamentsInfo row);
    void startRefresh();
    Routine refreshAfter(float seconds);
    [[nodiscard]] LayerInfoTournScripts* panel();

    RoutineHandle timeLoadRoomCount;
    Subscription listening;
    std::vector<ItemTournamentsInfo> ownRows;
    /// A reply's rows are going in: the collection's additions do not redraw.
    bool filling = false;
};

} // namespace orvex
