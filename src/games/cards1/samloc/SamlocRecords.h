#pragma once
/// The records a Sâm lốc table passes between its manager and its seats: the player and table records, the state
/// change, the cards of one player (a put, a deal, the chosen cards), a change of turn, one player's row of a
/// payment or a result, and the reasons of a result. Plain values; the manager fills them from the server's
/// messages and raises them on the table's event assets (`SamlocEvents.h`).

#include "engine/types/DataAsset.h"
#include "engine/types/Type.h"
#include "games/cards1/samloc/SamlocMessages.h"
#include "table/model/CardInfo.h"
#include "table/model/CardPlayerInfo.h"
#include "table/model/GameInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

using SamLocGame::SamlocState;

/// A player's answer to the sâm question.
enum class StateSam : std::int32_t { NORMAL = 0, BAOSAM = 1, SKIPSAM = 2 };

/// The reasons of a result, as the server sends them.
enum class FOLD : std::int32_t {
    CONG = 0,
    THOI_2 = 1,
    THOI_TUQUY = 2,
    DEN_DANH_2_CUOI = 3,
    DEN_KHONG_DANH_CAY_TO_NHAT = 4,
    THANG_SAM = 5,
    THUA_SAM = 6,
    TOI_TRANG_SANHRONG = 7,
    TOI_TRANG_5DOI = 8,
    TOI_TRANG_TUQUY2 = 9,
    TOI_TRANG_DONGHOA = 10,
};

/// One Sâm lốc player: the card-table record with the sâm answer, the skip mark and the one-card mark.
class SamlocUserInfo : public UserGameCardInfo {
public:
    SamlocUserInfo() = default;

    /// The flags from the statuses of a join snapshot: declared sâm wins over declined.
    void setStatusList(const std::vector<std::int32_t>& statuses);

    StateSam stateSam = StateSam::NORMAL;
    bool skipTurn = false;
    bool left1Card = false;
};

/// One Sâm lốc table and its match.
class SamlocGameInfo : public GameCardInfo<SamlocUserInfo, CardInfo, SamlocState> {
public:
    using GameCardInfo::GameCardInfo;

    void Init() override {
        GameCardInfo::Init();
        currentTurn.clear();
        timeTurn = 0;
    }

    /// User name of the player whose turn it is; empty for none.
    std::string currentTurn;
    /// Seconds of the current turn or phase.
    float timeTurn = 0;
    /// The last action id the server gave; the put and skip requests echo it.
    std::int32_t actid = 0;
    /// The last result was of the kind that may come during the deal (an instant win).
    bool isBingoResult = false;
};

/// A table record kept in a data file (empty there), which a tool or test fills and the table then shows.
class SamlocGameInfoVariable : public VariableAsset<std::shared_ptr<SamlocGameInfo>> {
public:
    static void describe(Type<SamlocGameInfoVariable>& /*type*/) {}
};

/// The table's state changed; `IsInit` when it was laid out at once (a snapshot), not animated.
struct SamlocChangeState {
    SamlocState StateGame = SamlocState::WAIT_START;
    SamlocState PreviousStateGame = SamlocState::WAIT_START;
    bool IsInit = false;
};

/// What every change of a table's state carries: its time, in seconds.
struct BaseChangeState {
    std::int32_t time = 0;
};

/// A match begins: its time, the tournament round, the match id and the own cards. The table's start notice is
/// read straight into the table instead; this is the record of the start event that a scene may raise.
struct StartGameSamloc : BaseChangeState {
    std::int32_t tournRound = 0;
    std::int32_t matchID = 0;
    std::vector<CardInfo> cards;
};

/// The cards of one player, in the order received.
struct PutCardEvent {
    std::string name;
    std::vector<CardInfo> listCard;
};

/// Cards in the order they were added, as a shared value of the table's data files: the own chosen cards (the
/// manager's `SelfPutCard`, every own card view's `putCardMain`), or the set on the desk and who put it (the
/// manager's `CurrentCardOnDesk`). A card counts as the same card when its number and suit match. `setValue`
/// tells the listeners; the card operations and `clear` do not.
class PutCardEventVariable : public VariableAsset<PutCardEvent> {
public:
    static void describe(Type<PutCardEventVariable>& type);

    [[nodiscard]] const std::vector<CardInfo>& ListCard() const { return current.listCard; }
    [[nodiscard]] bool contains(const CardInfo& card) const;
    void addCard(const CardInfo& card) { current.listCard.push_back(card); }
    /// Removes every card of that number and suit.
    void removeCard(const CardInfo& card);
    /// An empty value (no name, no card), written without telling anyone.
    void clear() { current = {}; }
};

/// A change of turn.
struct TurnInfo {
    std::string CurrentTurn;
    float timeCount = 0;
};

/// One player's row of an in-match payment or of a result.
struct ResultInfo {
    std::string username;
    /// The change of balance; negative when paid.
    std::int64_t money = 0;
    std::int64_t currentMoney = 0;
    /// Whether the payment table named the player (a row without one changes no balance).
    bool paid = false;
    /// The cards still held (results only).
    std::vector<CardInfo> listCard;
    /// The reasons that apply (results only).
    std::vector<std::int32_t> folds;
};

} // namespace orvex
