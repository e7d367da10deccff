#pragma once
/// The small views of the coin-bowl table: an amount chip (`ChooseBetFantan`), a coin (`DiceFantan`) and a dot of
/// the recent-results strip (`ResultFantanItem`), with the strip's record. Main thread.

#include "engine/base/Math.h"
#include "framework/util/extensions/Pos.h"
#include "lists/BaseItem.h"

#include <cstdint>
#include <string>

namespace orvex {

class Label;
class NimoFrameCache;

/// One recent match: `result` 1 even, 0 odd; `point` -1 on this table, so none is shown; the match id as text.
struct ShortResultFantan {
    std::int32_t result = 0;
    std::int32_t point = -1;
    std::string id;
};

/// An amount chip: (chip index, amount), its amount in short form, lit while chosen.
class ChooseBetFantan : public BaseItem<Pos> {
public:
    static void describe(Type<ChooseBetFantan>& type);
    void setInfo(Pos pInfo) override;
    void setEnable(bool chosen);

    Ref<Label> lblNumber;
    Ref<Node> highlight;
};

/// A coin under the bowl: its face is frame 0 or 1 of its frame cache, and it lies a little off its place.
class DiceFantan : public Component {
public:
    static void describe(Type<DiceFantan>& type);
    /// Shows face `value` (0 or 1) within 10 units of the coin's own place.
    void Setinfo(std::int32_t value);

protected:
    void awake() override;

private:
    Vec3 home{};
};

/// A dot of the strip: even or odd, and the mark of the newest match.
class ResultFantanItem : public BaseItem<ShortResultFantan> {
public:
    static void describe(Type<ResultFantanItem>& type);
    void setInfo(ShortResultFantan pInfo) override;
    void ShowNew(bool shown);

    Ref<NimoFrameCache> face;
    Ref<Label> lbPoint;
    Ref<Node> itemNew;
};

} // namespace orvex
