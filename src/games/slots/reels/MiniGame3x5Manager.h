#pragma once
/// The bonus pick game of the 25-line slots: ten closed boxes over the reels, a 15-second countdown and the
/// multiplier. Each box the player opens shows the next value the server sent, in its order; once every value
/// shows, the claim panel gives their sum times the multiplier, and the layer closes and hands back to the slot.
/// When the countdown runs out, the values left open by themselves in random closed boxes. The amounts are for
/// show: the balance came with the spin's reply.
///
/// The values are bounded by the boxes: more than ten would find no box to open, so only the first ten are played.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orvex {

class Label;
class NimoFrameCache;
class Widget;

/// One box of the pick game.
class ItemOpenMini3x5 : public Component {
public:
    static void describe(Type<ItemOpenMini3x5>& type);

    void setIndex(std::int32_t index);
    void setEnable(bool enable) { _enable = enable; }
    void setResult(std::int64_t value);
    void open(bool opened);
    /// The box's tap: raises `_onChoose` with its index while it is enabled and closed.
    void onChoose();
    [[nodiscard]] bool IsOpen() const { return isOpen; }
    [[nodiscard]] std::int32_t Index() const { return _index; }
    void setOnChoose(std::function<void(std::int32_t)> listener) { _onChoose = std::move(listener); }

    Ref<Label> labelIndex;
    Ref<Node> deco;
    Ref<NimoFrameCache> model;
    Ref<Node> effectOnChoose;

protected:
    void onEnable() override;

private:
    std::function<void(std::int32_t)> _onChoose;
    std::int32_t _index = 0;
    bool _enable = true;
    bool isOpen = false;
};

class MiniGame3x5Manager : public Component {
public:
    static void describe(Type<MiniGame3x5Manager>& type);

    /// Starts a pick game of these values and multiplier: the layer opens.
    void showMiniGame(std::vector<std::int32_t> values, std::int32_t factor);
    /// Reveals the next value into box `box`.
    void chooseIndex(std::int32_t box);
    /// Opens the values left in random closed boxes, one every 0.1 s.
    void quickPlay();

    [[nodiscard]] float TimeCount() const { return timeCount; }
    [[nodiscard]] std::int64_t TotalScore() const { return totalScore; }
    [[nodiscard]] const std::vector<std::int32_t>& Results() const { return results; }
    /// Called when the layer has closed.
    std::function<void()> onClosed;

    std::vector<Ref<ItemOpenMini3x5>> items;
    Ref<Node> boxClaim;
    Ref<Label> labelMoneyClaim;
    Ref<Label> labelfactor;
    Ref<Label> textCountTime;
    /// The slot's bonus cover: clear while the layer is open, back when it closes.
    Ref<Node> blockBonus;

protected:
    void onEnable() override;
    void update() override;

private:
    void finish();
    /// The layer grows in from twice its size as it fades in; it clears the cover once in place.
    void openAnimated();
    void setCoverAlpha(float alpha);
    Routine endRoutine();
    Routine revealLater(std::int32_t box, float delay);

    std::vector<std::int32_t> results;
    std::int64_t totalScore = 0;
    std::int32_t factor = 1;
    float timeCount = 0;
    bool isQuickPlay = false;
    bool ending = false;
    /// The layer's own scale, taken at the first opening.
    Vec3 cacheScale{1};
    bool isStarted = false;
};

} // namespace orvex
