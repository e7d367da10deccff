#pragma once
/// Other players listed at a table: those asking to sit (join requests) and those to invite. One record and one row
/// serve both lists, and `PlayerListBox` holds what both lists do: a spinner while the list is asked for, the rows
/// of the reply, the status text when there is nobody, and a row that goes at once when its action is taken.

#include "lists/BaseBox.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Label;
class ScrollView;

/// One listed player.
struct PlayerRowInfo {
    PlayerRowInfo() = default;
    PlayerRowInfo(std::string name, std::string fullname, std::int32_t avaId, std::string socialId, std::int64_t money)
        : name(std::move(name)), fullname(std::move(fullname)), money(money), avaId(avaId),
          socialId(std::move(socialId)) {}

    /// The user name: the key sent back.
    std::string name;
    std::string fullname;
    std::int64_t money = 0;
    std::int32_t avaId = 0;
    std::string socialId;

    bool operator==(const PlayerRowInfo&) const = default;
};

/// The rows of a list reply: a table whose columns are user name, display name, avatar id, social id and balance.
/// None when the value is no table or has no rows.
[[nodiscard]] std::optional<std::vector<PlayerRowInfo>> readPlayerRows(const KxValue& list);

/// A row: the display name, the balance with thousands dots, the avatar.
class PlayerRowItem : public BaseItem<PlayerRowInfo> {
public:
    static void describe(Type<PlayerRowItem>& type);
    void setInfo(PlayerRowInfo info) override;

    Ref<Label> _name;
    Ref<Label> _money;
    /// A node with an `AvatarLoader`.
    Ref<Node> _avatar;
};

/// The state and steps that both lists share; `PlayerListBox` hands it its pieces.
struct PlayerListSteps {
    static constexpr std::string_view nobody = "invite/nobody";
    static constexpr std::string_view nobodyLeft = "invite/nobody_left";

    /// Spinner on, status off, no rows.
    static void begin(Node* loading, Label* status);
    /// The reply: spinner off, view back to its start; on success the rows, or the status text "nobody". False for
    /// a failed reply, which leaves the list empty.
    static bool reply(const KxMessage& message, FieldTag listField, Node* loading, Label* status, ScrollView* view,
                      std::vector<PlayerRowInfo>& rows);
    /// Takes the record off the list; "nobody left" when it was the last.
    static void remove(const PlayerRowInfo& record, Label* status, std::vector<PlayerRowInfo>& rows);
    static void showStatus(Label* status, std::string_view text);
};

/// A list screen of listed players, `T` the screen itself and `Row` its row view.
template <class T, class Row>
class PlayerListBox : public BaseBox<T, Row, PlayerRowInfo> {
public:
    static void describe(auto& type) {
        type.field("scroll", &PlayerListBox::scroll)
            .field("LbHavePlayer", &PlayerListBox::LbHavePlayer)
            .field("Loading", &PlayerListBox::Loading);
    }

    Ref<ScrollView> scroll;
    Ref<Label> LbHavePlayer;
    Ref<Node> Loading;
    /// The records shown.
    std::vector<PlayerRowInfo> cacheInfos;

protected:
    /// Empties the list and sends `ask` without the wait dialog.
    void reload(KxMessagePtr ask) {
        PlayerListSteps::begin(Loading.get(), LbHavePlayer.get());
        cacheInfos.clear();
        this->executeInfos({});
        ConnectManager::Instance().sendMess(std::move(ask));
    }
    void showReply(const KxMessage& message, FieldTag listField) {
        PlayerListSteps::reply(message, listField, Loading.get(), LbHavePlayer.get(), scroll.get(), cacheInfos);
        this->executeInfos(cacheInfos);
    }
    void drop(const PlayerRowInfo& record) {
        PlayerListSteps::remove(record, LbHavePlayer.get(), cacheInfos);
        this->executeInfos(cacheInfos);
    }
};

} // namespace orvex
