#pragma once
/// One seat at a table: the empty-seat look, or the seated player's name, balance and avatar with the ready and
/// host marks, the chat bubble, the final win and lose labels, and the turn timer ring around the avatar. The
/// bulk of `BoxAvatarGame<T>`, which a game's seat closes over its player record; the record is held by the base
/// type here. Main thread.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "net/session/UserGameInfo.h"
#include "table/manager/IResetMatch.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvex {

class Label;
class Node;
class Sprite;
class TableCore;

class SeatView : public Component, public IResetMatch {
public:
    static void describe(Type<SeatView>& type);

    /// Shows the record, or the empty seat for none. Filling a seat never plays the ready sound.
    virtual void setRecord(std::shared_ptr<UserGameInfo> record);
    [[nodiscard]] const std::shared_ptr<UserGameInfo>& record() const { return _record; }

    /// With a record: the ready mark and the record's flag (the ready sound when it turns on). The mark follows
    /// the value even on an empty seat.
    virtual void setIsReady(bool value);
    [[nodiscard]] virtual bool IsReady() const { return _record && _record->isReady; }
    virtual void setIsInGame(bool value);
    [[nodiscard]] virtual bool IsInGame() const { return _record && _record->isInGame; }
    /// The balance of an occupied seat, written to its record and its label.
    void setMoney(std::int64_t value);
    [[nodiscard]] std::int64_t Money() const { return _record ? _record->money : 0; }
    [[nodiscard]] std::int32_t CurrentPos() const { return currentPos; }
    void setCurrentPos(std::int32_t value) { currentPos = value; }

    /// Hides the final win and lose labels.
    void refreshNewMatch() override;
    /// Restarts the chat bubble's show and writes the text in it, for `chatSeconds`; nothing for an empty text.
    virtual void showChatContent(const std::string& text);

    /// The turn ring: runs down from full over `seconds` (the time left of the turn), then empties.
    void startTimer(float seconds);
    /// Hides the ring; its time left stays readable.
    void finishTimer();
    /// Seconds left on the ring; 0 when it is not running.
    [[nodiscard]] float timerLeft() const { return ringRunning ? ringLeft : 0; }
    [[nodiscard]] bool timerRunning() const { return ringRunning; }

    /// The table this seat belongs to; set as the table starts.
    void setTable(TableCore* owner);
    /// A tap on the seated player: the player pop-up for the own seat, the seat menu for another, with the kick
    /// right when the own player hosts a table waiting for its match. Nothing on an empty seat.
    void showBoxInfo();

    /// How a name shows on a seat: longer than 10 characters, its first 9 and "...".
    [[nodiscard]] static std::string shortName(const std::string& name);

    Ref<Sprite> ava;
    Ref<Node> _emptyLayer;
    Ref<Node> _filledLayer;
    Ref<Label> _labelName;
    Ref<Label> _labelMoney;
    Ref<Node> _readyIcon;
    Ref<Node> hostIcon;
    Ref<Node> dialogChat;
    Ref<Label> labelWinFinal;
    Ref<Label> labelLoseFinal;
    /// The ring's picture, filled radially; it shows while the timer runs.
    Ref<Sprite> timerRing;
    /// The name of the sound played when the player becomes ready; none when empty.
    std::string audioReady;
    float chatSeconds = 5;

protected:
    std::shared_ptr<UserGameInfo> _record;
    Ref<TableCore> table;
    std::int32_t currentPos = 0;

private:
    Routine runRing();
    Routine hideChat();

    RoutineHandle ringTicks;
    RoutineHandle chatShown;
    float ringLength = 0;
    float ringLeft = 0;
    bool ringRunning = false;
};

} // namespace orvex
