#pragma once
/// The small caption box of a Mậu binh seat during a match's result: the name of a hand level or of an outcome
/// (`cuocText`, by index), tinted per name, and the amount won or lost at that step. It shows itself when given a
/// result and fades away 2.5 s later; a result given while it is still showing starts its time afresh, fully
/// opaque. Main thread.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Label;
class NimoFrameCache;

class BoxResult : public Component {
public:
    static void describe(Type<BoxResult>& type);

    /// The captions by index: 0 a fouled hand, 1-9 the chi levels, 10-11 their promotions by chi, 12-18 the
    /// special hands, 19-24 the sweeps and the aces.
    static constexpr std::size_t captionCount = 25;
    /// The caption of that index; "" outside the list.
    [[nodiscard]] static std::string caption(std::int32_t index);

    /// Shows the caption of `pLevel` and the amount (a lost one in `colorLose`, a won or even one after "+" in
    /// `colorWin`), then hides 2.5 s later. A level outside the captions shows the amount alone.
    void setResult(std::int32_t pLevel, std::int64_t pMoney);

    Ref<Label> moneyChange;
    Ref<Label> moneyChangeDown;
    Color colorWin{1.0f, 235.0f / 255, 4.0f / 255, 1};
    Color colorLose{0.5f, 0.5f, 0.5f, 1};
    Ref<NimoFrameCache> levelGroup;
    Ref<Label> lblCuoc;
    /// The colour of each caption; a caption past the list's end keeps the label's.
    std::vector<Color> cuocColor;

private:
    RoutineHandle hiding;
};

} // namespace orvex
