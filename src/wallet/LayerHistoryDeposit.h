#pragma once
/// The player's deposits or withdrawals, ten to a page, as the payment service reports them: when, the wallet,
/// the amount, the channel, the status, what was paid or received and a detail line. One class serves both
/// histories (`nType` 0 deposits, otherwise withdrawals); two buttons move between pages, and a page that fails
/// to come keeps the rows shown and the paging usable.

#include "engine/values/Decimal.h"
#include "engine/values/Json.h"
#include "lists/BaseBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Button;
class HttpCall;
class Label;
template <class>
class Type;

struct ItemHistoryDepositInfo {
    std::string id;
    std::string method; ///< the channel of a deposit, the currency of a withdrawal
    std::string wallet;
    Decimal value;
    Decimal value_real; ///< what was credited or paid out
    std::string time;   ///< date and time on two lines
    std::string status;
    std::string more_info;
};

/// One page of a history reply's "data".
struct HistoryPage {
    std::vector<ItemHistoryDepositInfo> rows;
    std::int32_t totalPage = 1;
};

/// Reads a history page; rows that are not objects are left out, and a page count that is missing or below 1
/// reads 1.
[[nodiscard]] HistoryPage readHistoryPage(const Json& data, bool deposits);
/// The unit of a row's paid amount: USDT for a crypto channel or currency, VND for every other.
[[nodiscard]] std::string_view realUnit(std::string_view method);

class ItemHistoryDeposit : public BaseItem<ItemHistoryDepositInfo> {
public:
    static void describe(Type<ItemHistoryDeposit>& type);
    void setInfo(ItemHistoryDepositInfo info) override;

    Ref<Label> _time, _wallet, _value, _method, _status, _real, _moreinfo;
};

class LayerHistoryDeposit : public BaseBox<LayerHistoryDeposit, ItemHistoryDeposit, ItemHistoryDepositInfo> {
public:
    static void describe(Type<LayerHistoryDeposit>& type);

    void nextPage();
    void previousPage();
    void showPage(std::int32_t index);

    Ref<Label> currentPage;
    Ref<Button> btnPrevious;
    Ref<Button> btnNext;
    /// 0 deposits, otherwise withdrawals.
    std::int32_t nType = 0;
    std::int32_t currentPageInt = 1;
    std::int32_t totalPage = 1;

protected:
    void onEnable() override;

private:
    void OnLoadInfoTransferOut();
    /// Asks the service for the page `currentPageInt`, with both page buttons off until the answer.
    void GetHistoryAPI();
    void ExecuteLoadHistoryDeposit(const HttpCall& call);
    void updatePage();

    /// The page whose rows are on screen; a page that fails to come leaves the player there.
    std::int32_t shownPage = 1;
};

} // namespace orvex
