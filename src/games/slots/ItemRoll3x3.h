#pragma once
/// The symbol cell on a reel element of the slot machines: its skin shows the symbol whose number is the frame of
/// `_skinItem`. While the reel turns the cell takes a random symbol each time its element wraps out of sight; a cell
/// holding a drawn result (`fixSkin`) shows that one instead, so the reel comes to rest on the server's symbols.
///
/// It is deliberately no `IElementReset`: a reel that starts would clear a result fixed before it, and a quick reply
/// can fix the result before the last reel has started. The machines clear the flags themselves (`resetToBegin`).
///
/// A line slot lights a won cell by the light that runs along its line: the cell lights itself when a trail body in
/// its `effectTrail` list touches its collider.

#include "engine/core/Component.h"
#include "engine/input/TriggerBody.h"
#include "engine/types/Type.h"
#include "framework/util/extensions/Pos.h"

#include <cstdint>
#include <vector>

namespace orvex {

class NimoFrameCache;

class ItemRoll3x3 : public Component, public TriggerTarget {
public:
    static void describe(Type<ItemRoll3x3>& type);

    /// Unless the cell is fixed, a random symbol in `randomFramSkin` (and background in `randomFrameBG`); then
    /// shows `cacheResult`.
    void randomSkin();
    /// Keeps `value` for the next `randomSkin`.
    void fixSkin(std::int32_t value);
    /// Shows `value` now.
    void SetSkin(std::int32_t value);
    void resetToBegin() { isFixSkin = false; }
    void onHightLight(bool on);
    /// The alpha of the child "skin", which the machines dim and restore around a winning line.
    void setSkinAlpha(float alpha);

    void addTrail(Ref<Node> trail) { effectTrail.push_back(std::move(trail)); }
    void clearTrail() { effectTrail.clear(); }
    void onTriggerEnter2D(Collider& other) override;

    [[nodiscard]] std::int32_t CacheResult() const { return cacheResult; }
    [[nodiscard]] bool fixed() const { return isFixSkin; }
    [[nodiscard]] bool lit() const;

    Ref<NimoFrameCache> _skinItem;
    Ref<NimoFrameCache> _backGround;
    Pos randomFramSkin{0, 1};
    Pos randomFrameBG{0, 1};
    Ref<Node> effect;
    std::vector<Ref<Node>> effectTrail;

protected:
    void awake() override;
    void onEnable() override;

private:
    void show();

    bool isFixSkin = false;
    std::int32_t cacheResult = 0;
    Subscription wraps;
};

} // namespace orvex
