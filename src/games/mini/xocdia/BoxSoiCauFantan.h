#pragma once
/// The trend box of the coin-bowl table: asked, it fetches the coins of the recent matches and counts how many fell
/// into each class of the gates (even, odd, and the counts 0, 4, 1 and 3). It asks only when told to
/// (`progressLoadInfo`), so between two asks it shows the last answer. It hears the server only while shown.
/// Main thread.

#include "framework/core/Singleton.h"
#include "games/mini/xocdia/XocDiaRules.h"
#include "net/message/KxMessage.h"

namespace orvex {

class Label;
template <class>
class Type;

class BoxSoiCauFantan : public Singleton<BoxSoiCauFantan> {
public:
    static void describe(Type<BoxSoiCauFantan>& type);

    void progressLoadInfo();
    void close();
    [[nodiscard]] const xocdia::TrendCounts& counts() const { return counted; }

    Ref<Label> LbTotalChan, LbTotalLe, LbTotal04, LbTotal40, LbTotal13, LbTotal31;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onMessage(const KxMessagePtr& message);
    void show();

    xocdia::TrendCounts counted;
    Subscription messages;
};

} // namespace orvex
