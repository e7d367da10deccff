#pragma once
/// Join requests: at a table where the host has switched asking to join on, newcomers wait for the host to let
/// them sit. The badge counts the waiting requests; the host's box lists them, each with accept and reject. A row
/// leaves the list at once when either is tapped, without waiting for the server; reopening the box asks again.

#include "shell/invite/PlayerRow.h"
#include "table/social/CountBadge.h"

#include <cstdint>

namespace orvex {

using ItemAskJoinInfo = PlayerRowInfo;

class ItemAskJoin : public PlayerRowItem {
public:
    static void describe(Type<ItemAskJoin>& type);
};

class BoxAskJoin : public PlayerListBox<BoxAskJoin, ItemAskJoin> {
public:
    static void describe(Type<BoxAskJoin>& type);

    /// Empties the list and asks for it again.
    void OnLoadListAskJoin();
    void ExecuteLoadListPlayer(const KxMessage& message);
    /// Row actions; only the host may take them.
    void OnAcceptJoin(Ref<DataItem> record);
    void OnRejectJoin(Ref<DataItem> record);

    /// Whether the own player hosts the table; written by the table manager as the box opens.
    bool _isKey = false;
    std::int32_t StartDefineMsg = 0;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void answer(Ref<DataItem> record, std::uint16_t offset, std::string_view refusal);
};

/// The badge of waiting requests, for whichever table game the scene shows.
class AskJoinCountScr : public CountBadge {
public:
    static void describe(Type<AskJoinCountScr>& type);

    void executeLoadAskJoin(const KxMessage& message);

protected:
    void onMessage(const KxMessage& message) override;
};

} // namespace orvex
