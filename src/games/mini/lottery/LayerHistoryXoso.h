#pragma once
/// The lottery's results, one draw day at a time: the prize numbers of the day and, while its bet list is shown,
/// the player's bets of that day with their outcome. It pages back through earlier days and forward to today.
/// Before today's draw it shows yesterday. A refused or empty answer falls back once (to today, or from today to
/// yesterday) and then stops, so a server with nothing to show is not asked without end. Main thread.

#include "lists/BaseBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Button;
class Label;
template <class>
class Type;

/// One bet of the day: its type, numbers, stake and win (below 0 lost, 0 not settled yet).
struct ItemHistoryXoSoInfo {
    std::int32_t type = 0;
    std::string number;
    std::int64_t moneyBet = 0;
    std::int64_t moneyWin = 0;
};

class ItemHistoryXoSo : public BaseItem<ItemHistoryXoSoInfo> {
public:
    static void describe(Type<ItemHistoryXoSo>& type);
    void setInfo(ItemHistoryXoSoInfo info) override;

    Ref<Label> LbType;
    Ref<Label> LbNuber;
    Ref<Label> LbMoneyBet;
    Ref<Label> LbStatus;
};

class LayerHistoryXoso : public BaseBox<LayerHistoryXoso, ItemHistoryXoSo, ItemHistoryXoSoInfo> {
public:
    static void describe(Type<LayerHistoryXoso>& type);

    void previousPage();
    void nextPage();
    void OnGettHistory();

    [[nodiscard]] std::int32_t DaysBack() const { return _nDate; }

    std::vector<Ref<Label>> LBResult;
    /// Shown over the board while the day has no result yet (the draw is still to come).
    Ref<Node> noResult;
    Ref<Label> currentPage;
    Ref<Button> btnPrevious;
    Ref<Button> btnNext;
    /// While it is active, the page lists the player's bets too.
    Ref<Node> layerCheck;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void OnGetResult();
    void onResult(const KxMessage& msg);
    /// Asks for `days` back as a fallback of the answer just read; false once the one fallback is spent.
    bool fallBack(std::int32_t days);

    std::int32_t _nDate = 0;
    std::vector<ItemHistoryXoSoInfo> cacheInfos;
    /// The request now out is itself a fallback: its answer, whatever it is, is shown and not followed.
    bool fellBack = false;
};

} // namespace orvex
