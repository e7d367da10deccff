#pragma once
/// Invitations to the table. A seated player taps an empty seat and the send box lists the players the server
/// finds in the area; a tap on one invites that player (once per listing). The box sits on the overlay, so it
/// outlives table scenes.

#include "shell/invite/PlayerRow.h"

namespace orvex {

/// One player of the invitation lists.
using HistoryInviteInfo = PlayerRowInfo;

class HistoryInviteItem : public PlayerRowItem {
public:
    static void describe(Type<HistoryInviteItem>& type);
};

class BoxSendInviteScripts : public PlayerListBox<BoxSendInviteScripts, HistoryInviteItem> {
public:
    static void describe(Type<BoxSendInviteScripts>& type);

    /// Empties the list and asks for the players in the area.
    void OnLoadListPlayer();
    void ExecuteLoadListPlayer(const KxMessage& message);
    /// The row action: invites that player to the present table.
    void OnSendInvite(Ref<DataItem> record);
    /// The close button.
    void close();

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;
};

/// The history of invitations. It has no source yet: each time it opens, or is refreshed, it shows the empty
/// filler rows of its list; it sends nothing and reads no message.
class BoxHistoryInvite : public BaseBox<BoxHistoryInvite, HistoryInviteItem, HistoryInviteInfo> {
public:
    static void describe(Type<BoxHistoryInvite>& type);

    void progressloadHistory();
    void executeLoadHistory(const KxMessage& message);

protected:
    void onEnable() override;
};

} // namespace orvex
