#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orvex {

class NimoParallax;

enum class ParallaxSide : std::uint8_t { HORIZONTAL = 0, VERTICAL = 1 };

/// What a symbol view on a reel element does when a spin starts.
class IElementReset {
public:
    virtual ~IElementReset() = default;
    virtual void resetToBegin() = 0;
};

/// One element of a reel: it learns its place in the strip and tells when it wraps from one end to the other,
/// which is when a game puts a new symbol on it out of sight.
class NimoParallaxElement : public Component {
public:
    static void describe(Type<NimoParallaxElement>& type);

    /// Raises `_onOutSide`, then calls `onOutSide`.
    void outSide();
    /// Raises `_onStartMove`, then calls `onStartMove`.
    void startMove();

    [[nodiscard]] Vec2 SizeElement() const { return sizeElement; }
    void setSizeElement(Vec2 size) { sizeElement = size; }
    [[nodiscard]] float OffsetElement() const { return offsetElement; }
    void setOffsetElement(float offset) { offsetElement = offset; }
    [[nodiscard]] float OldScroll() const { return oldOffset; }
    void setOldScroll(float offset) { oldOffset = offset; }
    [[nodiscard]] Ref<NimoParallax> Parrent() const { return parrent; }
    void setParrent(Ref<NimoParallax> column) { parrent = std::move(column); }

    Signal<> _onOutSide;
    Signal<> _onStartMove;
    /// The position in the column, from 0.
    int index = 0;

protected:
    virtual void onOutSide() {}
    virtual void onStartMove() {}

private:
    Vec2 sizeElement{0, 0};
    float offsetElement = 0; ///< the rest offset in the strip, 0 to 1
    float oldOffset = 0;     ///< the drawn offset of the last frame
    Ref<NimoParallax> parrent;
};

/// An endless reel: moves a column of equally spaced elements along its vertical axis, wrapping each from one end
/// to the other, and stops exactly on the rest layout after whole turns.
///
/// A spin speeds up from `startSpeed` to `maxSpeed` (turns a second; the sign is the direction), holds it for
/// `durationAtMaxSpeed` (or while `isForever`), then travels `countRoll` turns and the rest of the current one
/// along `curveStop` over `timeStop` seconds, and calls `callBackStop`. The strip's offset `scroll` is in turns.
class NimoParallax : public Component {
public:
    static void describe(Type<NimoParallax>& type);

    void startRoll();
    /// Lays the elements out at rest, `distance` apart around the middle; sets `totalSize` and their places.
    void resortElement();
    /// Collects the elements of the node and of its switched-on descendants, in depth-first order, and lays them out.
    void cacheElement();
    /// Adds `countItem` copies of `templateItem` as widget children.
    void preIntial();

    [[nodiscard]] static float convertPointToOffset(float pos, float size) { return pos / size + 0.5f; }
    [[nodiscard]] static float convertOffsetToPos(float offset, float size) { return (offset - 0.5f) * size; }

    [[nodiscard]] bool Rolling() const { return rolling; }
    void setRolling(bool value) { rolling = value; }
    [[nodiscard]] const std::vector<Ref<NimoParallaxElement>>& Elements() const { return elements; }
    void setElements(std::vector<Ref<NimoParallaxElement>> list) { elements = std::move(list); }
    [[nodiscard]] float Scroll() const { return scroll; }
    [[nodiscard]] float TotalSize() const { return totalSize; }

    /// Brings a strip offset into [0, 1]; exactly 1 stays 1.
    [[nodiscard]] static float wrap(float scroll);

    std::vector<Ref<NimoParallaxElement>> elements;
    Ref<NimoParallaxElement> templateItem;
    std::int32_t countItem = 0;
    ParallaxSide side = ParallaxSide::HORIZONTAL;
    float distance = 0;
    float startSpeed = 0;
    float maxSpeed = 0;
    float durationToMaxSpeed = 0;
    float durationAtMaxSpeed = 0;
    float timeStop = 1.0f;
    std::int32_t countRoll = 1;
    /// The stop's travel fraction over its time fraction, from 0 at 0 to 1 at 1.
    AnimationCurve curveStop;
    bool isForever = false;
    std::function<void()> callBackStop;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void step(float dt);
    void place();

    float scroll = 0;
    bool rolling = false;
    bool isStop = false;
    float currentTime = 0;
    float currentTimeAtMax = 0;
    float currentTimeStop = 0;
    float startRollStop = 0;
    float totalRollStop = 0;
    float totalSize = 0;
    float accel = 0; ///< fixed when the reel is made
};

} // namespace orvex
