#pragma once
/// The invitations a player receives, queued oldest first: the box shows one at a time with the inviter, the game,
/// the table and the bet; accept joins that table, decline shows the next, and decline with "ignore all" ticked
/// closes the box and drops every further invitation until the box is shown again. Owned by the overlay, which
/// decides what reaches it. Main thread.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "net/message/KxMessage.h"
#include "shell/overlay/ShellHooks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Label;
class Node;

class BoxInviteScripts : public Component, public InviteBox {
public:
    static void describe(Type<BoxInviteScripts>& type);

    void ExecuteLoadInviteInfo(const KxMessagePtr& message, bool opened) override;
    /// Shows the next queued invitation, or closes the box.
    void onLoadInvite();
    void onJoinTable(std::string ignored);
    void onDeclineJoin(std::string ignored);
    /// The "ignore all" tick.
    void OnChangeCheckMark();

    [[nodiscard]] std::size_t queued() const { return _lstInvite.size(); }

    Ref<Label> LbName;
    Ref<Label> LbCoin;
    Ref<Label> LbGameName;
    Ref<Label> LbTable;
    Ref<Label> LbBet;
    Ref<Label> LbCountInvite;
    /// A node with an `AvatarLoader`.
    Ref<Node> Ava;
    Ref<Node> CheckMark;
    Ref<Node> CountInvite;

    std::int32_t _nGameID = 0;
    std::int64_t _nTableID = 0;

protected:
    void onEnable() override;

private:
    void close();
    void showCount();

    std::vector<KxMessagePtr> _lstInvite;
};

} // namespace orvex
