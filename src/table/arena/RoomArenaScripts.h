#pragma once
/// The rooms of the current table game with their fill, reloaded every 10 s while shown; a tap on a room opens the
/// table list of that room beside it. Main thread.

#include "lists/BaseBox.h"
#include "lists/BaseItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class DataItem;
class Label;
class NimoFrameCache;
class Sprite;
class TableArenaScripts;

/// One room.
struct BtnRoomInfo {
    BtnRoomInfo() = default;
    /// A capacity of 0 is taken as 100.
    BtnRoomInfo(std::int64_t roomId, std::string name, std::int32_t playing, std::int32_t playerMax,
                std::int32_t themeId)
        : _nPlayerMax(playerMax == 0 ? 100 : playerMax), _nPlaying(playing), _nThemeID(themeId), _nRoomId(roomId),
          _strRoomName(std::move(name)) {}

    std::int32_t _nPlayerMax = 100;
    std::int32_t _nPlaying = 0;
    /// The theme icon: the row's place in the reply.
    std::int32_t _nThemeID = 0;
    std::int64_t _nRoomId = 0;
    std::string _strRoomName;
};

/// A room's row: name, fill in percent with its bar (frame 1 from 80 %), theme icon.
class BtnRoomScripts : public BaseItem<BtnRoomInfo> {
public:
    static void describe(Type<BtnRoomScripts>& type);
    void setInfo(BtnRoomInfo pInfo) override;
    /// The fill in whole percent.
    [[nodiscard]] static std::int32_t percent(const BtnRoomInfo& room);

    Ref<Label> LbRoomName;
    Ref<Label> LbPlayer;
    Ref<NimoFrameCache> itemProgress;
    Ref<NimoFrameCache> itemTheme;
};

class RoomArenaScripts : public BaseBox<RoomArenaScripts, BtnRoomScripts, BtnRoomInfo> {
public:
    static void describe(Type<RoomArenaScripts>& type);

    /// Asks for the rooms of the current game (nothing for a game without a message base), stopping the pending
    /// reload.
    void progressLoadListRoom();
    /// The row action of a room.
    void onLoadRoom(Ref<DataItem> item);
    void loadRoom(const BtnRoomInfo& room);

    std::vector<BtnRoomInfo> cacheInfo;
    /// The room chosen since the box opened; -1 for none.
    std::int64_t _nRoomIdNow = -1;
    /// The table list this box opens; found in the scene when unset.
    Ref<TableArenaScripts> tableList;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    Routine reloadAfter(float seconds);
    /// Marks the tab of the row of that room.
    void selectRoom(std::int64_t roomId);

    RoutineHandle timeLoadRoomCount;
};

} // namespace orvex
