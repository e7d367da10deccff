#pragma once
/// The pop-up of a seat: the player's display name, balance and avatar, fetched from the main service, and for the
/// host of a table waiting for its match a kick button. The pop-up never shows one player while its kick aims at
/// another: opening it blanks the last player's details, and the kick waits until the reply to the newest request
/// has shown the player it will remove. Main thread.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "net/message/KxMessage.h"

#include <cstdint>
#include <string>

namespace orvex {

class Label;
class Node;

class BoxPlayerInfo : public Component {
public:
    static void describe(Type<BoxPlayerInfo>& type);

    /// Fills the pop-up for `username`, which the caller has shown; `isHost` grants the kick (never on the own
    /// seat).
    void onLoadInfo(std::string username, bool isHost);
    void progressloadInfo(const std::string& username);
    void ExecuteLoadPlayerInfo(const KxMessage& message);
    /// The kick button: removes the player shown and closes the pop-up.
    void OnClickUser();
    /// The close button and a tap beside the box.
    void close();

    [[nodiscard]] const std::string& shownUser() const { return _username; }
    /// Whether the kick can be pressed now.
    [[nodiscard]] bool kickReady() const;

    Ref<Label> LbName;
    Ref<Label> LbCoin;
    Ref<Label> LbRank;
    Ref<Label> LbLevel;
    /// A node with an `AvatarLoader`.
    Ref<Node> Ava;
    Ref<Node> btnKick;
    std::int32_t GameMsgDefine = 0;

protected:
    void awake() override;

private:
    void setKickEnabled(bool enabled);

    std::string _username;
    /// Information requests sent and not answered yet; only the answer to the last one is shown.
    std::int32_t awaiting = 0;
    Subscription replies;
};

} // namespace orvex
