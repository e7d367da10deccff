#pragma once
/// The tables of the room chosen in the room list: bet, occupancy with a coloured bar, playing and locked marks,
/// and for Chắn the chicken mark and the winning rule; tables with players first. A tap joins the table. Main
/// thread.

#include "engine/base/Math.h"
#include "lists/BaseBox.h"
#include "lists/BaseItem.h"

#include <cstdint>
#include <vector>

namespace orvex {

class DataItem;
class Label;
class Node;
class ScrollView;
class Sprite;

struct BtnTableInfo {
    BtnTableInfo() = default;
    BtnTableInfo(std::int64_t tableId, std::int64_t bet, std::int32_t playing, std::int32_t playerMax,
                 std::int32_t status, std::int32_t lock, std::int32_t chicken, std::int32_t typeBet)
        : _nPlayerMax(playerMax), _nPlaying(playing), _nStatus(status), _nLock(lock), _nChicken(chicken),
          _nTypeBet(typeBet), _nTableId(tableId), _nBet(bet) {}

    std::int32_t _nPlayerMax = 0;
    std::int32_t _nPlaying = 0;
    /// 1: a match is being played.
    std::int32_t _nStatus = 0;
    std::int32_t _nLock = 0;
    std::int32_t _nChicken = 0;
    std::int32_t _nTypeBet = 0;
    std::int64_t _nTableId = 0;
    std::int64_t _nBet = 0;
};

class BtnTableScripts : public BaseItem<BtnTableInfo> {
public:
    static void describe(Type<BtnTableScripts>& type);
    void setInfo(BtnTableInfo pInfo) override;
    /// The fill bar's colour: green up to half full, yellow, red.
    [[nodiscard]] static Color fillColor(const BtnTableInfo& table);
    /// The fill as a fraction; 0 for a table without seats.
    [[nodiscard]] static float fill(const BtnTableInfo& table);

    Ref<Node> ItemLock;
    Ref<Node> ItemPlaying;
    Ref<Node> ItemChicken;
    Ref<Sprite> progress;
    Ref<Label> quantityPlayer;
    Ref<Label> LbBet;
    Ref<Label> LbTypeBet;
    Ref<Label> lblID;
};

class TableArenaScripts : public BaseBox<TableArenaScripts, BtnTableScripts, BtnTableInfo> {
public:
    static void describe(Type<TableArenaScripts>& type);

    /// Shows the tables of a room; a new room (`isReload`) hides the list until its reply and sets the title.
    void showBox(std::int64_t roomId, bool isReload);
    void onLoadListTable();
    void progressLoadListTable(std::int64_t roomId);
    /// The row action of a table: joins it.
    void onJoinTable(Ref<DataItem> item);
    void joinTable(const BtnTableInfo& table);
    /// Tables with players first (most first), full tables after them, empty ones last; then by id.
    static void sortTables(std::vector<BtnTableInfo>& tables);
    /// The game whose tables the list was last opened for; 0 before the first.
    [[nodiscard]] std::int64_t shownGame() const { return _nGameId; }

    Ref<ScrollView> _scroll;
    Ref<Label> titleGame;
    std::vector<BtnTableInfo> cacheInfo;
    std::int64_t _nRoomId = 0;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    bool first = false;
    std::int64_t _nGameId = 0;
};

} // namespace orvex
