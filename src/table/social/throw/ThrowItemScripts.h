#pragma once
/// Fun items thrown at other players. A tap on another player's seat opens the seat menu there: one button per
/// item and the player's details. A throw asks the server, locks every item button for 3 s, and every client at
/// the table (the thrower's too) plays the item when the server announces it: it spins from the thrower's seat to
/// the target's, fades and plays its impact there, then goes. The layer also hosts the special-hand pop-ups of
/// the Mậu binh result. Seat positions are given in the layer's own space. Main thread.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class BoxPlayerInfo;
class Button;
class ItemEffectMb;
class Label;
class Node;
class Sprite;

/// The cooldown of one item button: its ring empties over 3 s while the button is off. Out of its cooldown it
/// steps no frames.
class BtnThrowScripts : public Component {
public:
    static void describe(Type<BtnThrowScripts>& type);

    static constexpr float cooldown = 3;

    void ResetTime();
    void startTimer();
    void finishTimer();
    [[nodiscard]] bool timing() const { return _timing; }

    float _currentTimer = 0;
    /// Kept for the scenes that set it; the cooldown is the constant 3 s.
    float _maxTime = 3;
    Ref<Sprite> _timerCircle;

protected:
    void start() override { ResetTime(); }
    void update() override;

private:
    void setButton(bool enabled);

    bool _timing = false;
};

/// The flying copy of an item: its picture (a frame switcher, frame k - 1 for item k) and its impacts.
class ItemThrowControlScripts : public Component {
public:
    static void describe(Type<ItemThrowControlScripts>& type);

    /// Active, opaque white, showing item `item`'s picture, every impact hidden.
    void OnSetupItem(std::int32_t item);
    /// Plays impact k (items counted from 1); items from 6 on show `amount` as well.
    void OnShowRig(std::int32_t k, std::int64_t amount);
    void OnHideRig();

    /// Shows the item; fades while the impact plays. Its own widget's alpha would fade the impacts too.
    [[nodiscard]] Sprite* face() const;

    /// The item's picture, with the frame switcher.
    Ref<Sprite> picture;
    /// Impact k belongs to item k + 1.
    std::vector<Ref<Node>> lstRigThrow;
    Ref<Label> lbMoney;
};

class ThrowItemScripts : public Component {
public:
    static void describe(Type<ThrowItemScripts>& type);

    /// A flight: 1 s spinning three turns to the target, then 2 s of impact.
    static constexpr float flightSeconds = 1;
    static constexpr float impactSeconds = 2;

    /// Opens the seat menu at `position` for `user`; `isHost` is the kick right handed to the pop-up.
    void OnShowThrowItem(std::string user, bool isHost, Vec3 position);
    /// Parks the menu out of sight.
    void OnHideAllLayer();
    /// An item button: asks to throw item `item` at the menu's player.
    void onSendRqThrowItem(std::int32_t item);
    /// The menu's details button.
    void OnShowPlayerInfo();
    /// Plays one throw between two positions of this layer.
    void onThrowItem(std::int32_t item, Vec3 from, Vec3 to);
    /// A world position (a seat's) in this layer's space.
    [[nodiscard]] Vec3 localOf(const Node& seat) const;

    /// One special-hand pop-up at `position`; the own ones stay until the close button or 4 s.
    void OnShowEffectMauBinhEvent(std::vector<std::int32_t> lstIndex, Vec3 position, std::vector<std::int64_t> lstMoney,
                                  bool isMe);
    /// The close button: removes the own pop-ups at once.
    void OnHideEffMb();

    [[nodiscard]] const std::string& shownUser() const { return _userShow; }
    [[nodiscard]] bool menuOpen() const;

    std::int32_t StartDefineMsg = 0;
    std::vector<Ref<BtnThrowScripts>> lstBtnThrow;
    /// The seat menu.
    Ref<Node> BtnShowInfo;
    /// What the seat menu shows (not the catcher of taps beside it), which stays on the canvas wherever the seat is.
    std::vector<Ref<Node>> menuShown;
    Ref<ItemThrowControlScripts> itemTemplate;
    Ref<ItemEffectMb> effectTemplate;
    Ref<BoxPlayerInfo> _boxPlayerInfo;
    Ref<Node> btnClose;

protected:
    void onDisable() override;

private:
    static constexpr Vec3 parked{-5000, -5000, 0};
    static constexpr float menuMargin = 8;

    std::string _userShow;
    bool _isHost = false;
    /// The own special-hand pop-ups on screen.
    std::vector<Ref<Node>> lstEffect;
};

} // namespace orvex
