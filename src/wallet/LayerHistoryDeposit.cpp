/*
 * Turns the payment service's history replies into rows of text and moves the player between
 * pages. Each page change goes through showPage, which sets currentPageInt and sends a request;
 * readHistoryPage parses the answer, the rows go to the list, and updatePage sets the buttons
 * again. currentPageInt is the page asked for and shownPage the page whose rows are on screen, so
 * a failed request puts the first back to the second.
 */
#include "wallet/LayerHistoryDeposit.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/TopLayer.h"
#include "wallet/CashRates.h"
#include "wallet/PaymentService.h"

#include <algorithm>

namespace orvex {
namespace {

// A missing key and a value that jsonDecimal cannot read both give a default Decimal, so a bad
// amount does not cost the player the whole row.
Decimal decimalAt(const Json& row, const char* key) {
    const auto found = row.find(key);
    return found == row.end() ? Decimal() : jsonDecimal(*found).value_or(Decimal());
}

// Reads the name inside a nested object: a "wallet" of {"name": "Main"} gives "Main", and a
// missing key gives empty text.
std::string nameOf(const Json& row, const char* key) {
    const auto found = row.find(key);
    return found == row.end() ? std::string() : jsonText(*found, "name");
}

// Changes the letters a to z only, whatever the locale; the bytes of accented UTF-8 letters pass
// through as they are.
std::string upper(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return out;
}

} // namespace

// The search ignores case and finds the word anywhere: "Usdt (TRC20)" gives USDT, "Bank transfer"
// gives VND. The returned view points at a literal, so it outlives the local copy of the name.
std::string_view realUnit(std::string_view method) {
    const std::string name = upper(method);
    return name.find("USDT") != std::string::npos || name.find("CRYPTO") != std::string::npos ? "USDT" : "VND";
}

// The rows and the page count are read independently: a reply without a usable "result" can still
// set totalPage, and one without "pagination" still gives its rows.
HistoryPage readHistoryPage(const Json& data, bool deposits) {
    HistoryPage page;
    if (!data.is_object())
        return page;
    if (const auto result = data.find("result"); result != data.end() && result->is_array())
        for (const Json& row : *result) {
            if (!row.is_object())
                continue;
            ItemHistoryDepositInfo info;
            info.id = jsonText(row, "code");
            info.wallet = nameOf(row, "wallet");
            info.value = decimalAt(row, "amount");
            info.time = jsonText(row, "timeCreated");
            // The T between date and time becomes a line break. The replacement covers every
            // capital T in the text, not just the first.
            std::ranges::replace(info.time, 'T', '\n');
            if (deposits) {
                info.method = nameOf(row, "method");
                info.value_real = decimalAt(row, "depositAmount");
                // A deposit row gets this fixed status; unlike a withdrawal, no "state" is read
                // from it.
                info.status = uiText("history/approved");
                info.more_info = uiText("history/deposit_detail", {info.method});
            } else {
                info.method = jsonText(row, "name");
                info.value_real = decimalAt(row, "amountWithdraw");
                info.status = nameOf(row, "state");
                // The "data" field is JSON packed inside a string, so it needs a second parse.
                // Text that does not parse leaves the address and the bank code blank but keeps
                // the row.
                const std::optional<Json> detail = parseJson(jsonText(row, "data"));
                const std::string address = detail ? jsonText(*detail, "address") : std::string();
                // This comparison is exact, unlike the one in realUnit. The two branches also read
                // the fee from different keys.
                if (info.method == "USDT")
                    info.more_info = uiText("history/usdt_detail", {address, amountText(decimalAt(row, "fee"))});
                else
                    info.more_info =
                        uiText("history/bank_detail", {detail ? jsonText(*detail, "bank_code") : std::string(),
                                                       amountText(decimalAt(row, "amountWithdrawFee")), address});
            }
            page.rows.push_back(std::move(info));
        }
    // The clamp works on 64 bits before the cast, so a huge count cannot wrap: 250000 becomes
    // 100000.
    if (const auto pagination = data.find("pagination"); pagination != data.end() && pagination->is_object())
        if (const auto total = pagination->find("totalPage"); total != pagination->end())
            page.totalPage = std::int32_t(std::clamp<std::int64_t>(jsonInteger(*total).value_or(1), 1, 100'000));
    return page;
}

void ItemHistoryDeposit::describe(Type<ItemHistoryDeposit>& type) {
    type.field("_time", &ItemHistoryDeposit::_time)
        .required()
        .field("_wallet", &ItemHistoryDeposit::_wallet)
        .required()
        .field("_value", &ItemHistoryDeposit::_value)
        .required()
        .field("_method", &ItemHistoryDeposit::_method)
        .required()
        .field("_status", &ItemHistoryDeposit::_status)
        .required()
        .field("_real", &ItemHistoryDeposit::_real)
        .required()
        .field("_moreinfo", &ItemHistoryDeposit::_moreinfo)
        .required();
}
ORVEX_TYPE(ItemHistoryDeposit, RowItem);

// The base call comes first because it takes over the info: the labels read _info, and the
// moved-from argument must not be used again. The unit is appended with no space added.
void ItemHistoryDeposit::setInfo(ItemHistoryDepositInfo info) {
    BaseItem::setInfo(std::move(info));
    _method->setText(_info.method);
    _value->setText(amountText(_info.value));
    _wallet->setText(_info.wallet);
    _real->setText(amountText(_info.value_real) + std::string(realUnit(_info.method)));
    _time->setText(_info.time);
    _status->setText(_info.status);
    _moreinfo->setText(_info.more_info);
}

void LayerHistoryDeposit::describe(Type<LayerHistoryDeposit>& type) {
    type.field("currentPage", &LayerHistoryDeposit::currentPage)
        .required()
        .field("btnPrevious", &LayerHistoryDeposit::btnPrevious)
        .required()
        .field("btnNext", &LayerHistoryDeposit::btnNext)
        .required()
        .field("nType", &LayerHistoryDeposit::nType)
        .action("nextPage", &LayerHistoryDeposit::nextPage)
        .action("previousPage", &LayerHistoryDeposit::previousPage)
        .action("showPage", &LayerHistoryDeposit::showPage);
}
ORVEX_TYPE(LayerHistoryDeposit, ListBox);

// Asks again for the page last held, so reopening the list does not go back to page 1.
void LayerHistoryDeposit::onEnable() {
    BaseBox::onEnable();
    showPage(currentPageInt);
}

void LayerHistoryDeposit::nextPage() {
    if (currentPageInt < totalPage)
        showPage(currentPageInt + 1);
}

void LayerHistoryDeposit::previousPage() {
    if (currentPageInt > 1)
        showPage(currentPageInt - 1);
}

// Only the lower bound is enforced here: 0 or -3 becomes 1, while the upper bound is kept by
// nextPage. The label shows the bare number, such as "3", until updatePage makes it "3 / 7".
void LayerHistoryDeposit::showPage(std::int32_t index) {
    currentPageInt = std::max(1, index);
    currentPage->setText(std::to_string(currentPageInt));
    OnLoadInfoTransferOut();
}

void LayerHistoryDeposit::OnLoadInfoTransferOut() {
    GetHistoryAPI();
}

void LayerHistoryDeposit::GetHistoryAPI() {
    btnPrevious->setIsEnabled(false);
    btnNext->setIsEnabled(false);
    HttpRequest page;
    // The exception comes before the loading sign is turned on, so only the page number and the
    // buttons, already switched off, have to be restored.
    try {
        page = payment::historyPage(nType == 0, currentPageInt);
    } catch (const std::invalid_argument&) {
        currentPageInt = shownPage;
        updatePage();
        return;
    }
    setLoading(true);
    SupportScripts::callApi(*this, std::move(page), [this](const HttpCall& call) { ExecuteLoadHistoryDeposit(call); });
}

void LayerHistoryDeposit::ExecuteLoadHistoryDeposit(const HttpCall& call) {
    setLoading(false);
    const payment::Reply reply = payment::readReply(call);
    if (!reply.granted()) {
        // The rows of the last page stay, and so does the way to ask again.
        TopLayer::toast(
            reply.readable && !reply.errorMessage.empty() ? reply.errorMessage : uiText("history/not_loaded"), 4);
        // showPage has already moved the number: a failure on the way from page 2 to 3 sets it
        // back to 2.
        currentPageInt = shownPage;
        updatePage();
        return;
    }
    if (!reply.hasPayload()) {
        currentPageInt = shownPage = 1;
        currentPage->setText("1");
        updatePage();
        return;
    }
    HistoryPage page = readHistoryPage(reply.data, nType == 0);
    // Both numbers must be set before updatePage, which builds the label and the button states
    // from the total.
    totalPage = page.totalPage;
    shownPage = currentPageInt;
    executeInfos(std::move(page.rows));
    if (_scrollView)
        _scrollView->resetPosition();
    updatePage();
}

void LayerHistoryDeposit::updatePage() {
    currentPage->setText(std::to_string(currentPageInt) + " / " + std::to_string(totalPage));
    btnPrevious->setIsEnabled(currentPageInt > 1);
    btnNext->setIsEnabled(currentPageInt < totalPage);
}

} // namespace orvex
