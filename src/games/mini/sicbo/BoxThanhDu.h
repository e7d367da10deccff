#pragma once
/// A passive panel of the dice table: its views show what the scene writes in them, since no message or service
/// fills them, and its three operations change nothing.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

namespace orvex {

class Label;
class NimoFrameCache;

class BoxThanhDu : public Component {
public:
    static void describe(Type<BoxThanhDu>& type);

    void OnEndTurn() {}
    void OnChangType() {}
    void OnUpdateBet() {}

    Ref<NimoFrameCache> iconChoose;
    Ref<Label> lbLienthang, lbMoneyTrue, lbTotalMoney, lbMoneyReward, lbMoneyNextReward, lbPointPre, lbPointNext,
        lbTypeBet;
};

} // namespace orvex
