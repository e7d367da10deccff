/*
 * Turns a rating message into rates and limits, and answers conversions from them. `readRating`
 * builds a `RatingAnswer`, and the `CashRates` queries read the answer held in `last`, giving
 * nothing while there is none, except `factor`, which falls back to 1. `convert` combines
 * `currency`, `factor` and the origin rate in decimals; `wholeXu` then brings the result to a
 * 64-bit amount or reports that it does not fit. `depositRefusal` is separate from the rates and
 * judges an amount against a range handed to it.
 */
#include "wallet/CashRates.h"

#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/ids/MainMessages.h"
#include "net/message/Cells.h"
#include "net/message/KxMessage.h"

#include <stdexcept>

namespace orvex {
namespace {

/// A rate cell: decimal text as the server sends it, or a whole number; nothing for an absent cell or other text.
std::optional<Decimal> decimalOf(const KxValue& value) {
    if (!value)
        return std::nullopt;
    // The type is tested before each cast, as `static_cast` itself verifies nothing.
    if (value->getType() == KX_NUMBER)
        return Decimal(static_cast<const KxNumber&>(*value).value());
    if (value->getType() == KX_STRING)
        return Decimal::parse(static_cast<const KxString&>(*value).value());
    return std::nullopt;
}

} // namespace

// An error code that is missing, not a number or not 0, or an origin rate that cannot be read,
// voids the whole answer; a bad table row costs only itself. Deposit and withdraw answers are both
// read with the cash-in field ids, and `withLimits` says whether to read the limits.
std::optional<RatingAnswer> readRating(const KxMessage& message, bool withLimits) {
    using T = mLoadCashInRatingACK;
    if (const KxValue code = message.getAt(mACKBaseParam::ERRCODE);
        !code || code->getType() != KX_NUMBER || static_cast<const KxNumber&>(*code).value() != 0)
        return std::nullopt;
    RatingAnswer answer;
    const std::optional<Decimal> origin = decimalOf(message.getAt(T::PAYMENT_RATE_ORIGIN));
    if (!origin)
        return std::nullopt;
    answer.origin = *origin;

    // Each read of a field gives a tree of its own: hold it while walking it.
    const KxValue methodField = message.getAt(T::PAYMENT_RATE_METHOD);
    // Column 0 names the channel kind and column 1 holds its factor. A kind whose row is dropped
    // here gets the factor 1 later.
    if (const auto methods = cells::table(methodField))
        for (const auto& [row, columns] : methods->table())
            if (std::optional<Decimal> factor = decimalOf(methods->getAt(row, 1)))
                answer.percents.push_back({cells::text(methods->getAt(row, 0)), *factor});

    const KxValue currencyField = message.getAt(T::PAYMENT_RATE_CURRENCY);
    if (const auto currencies = cells::table(currencyField); currencies && currencies->getRowCount() > 0) {
        // The first row's rate stands in for rows whose rate cell is absent or undefined. For the
        // cells 25000, absent and "abc", the first two currencies get 25000 and the third is left
        // out. `begin()` is valid because the row count was checked.
        const std::optional<Decimal> firstRate = decimalOf(currencies->getAt(currencies->table().begin()->first, 2));
        for (const auto& [row, columns] : currencies->table()) {
            // A rate that is there but no decimal leaves the currency out rather than quote another's.
            const KxValue cell = currencies->getAt(row, 2);
            const std::optional<Decimal> rate = cell && cell->getType() != KX_UNDEFINED ? decimalOf(cell) : firstRate;
            if (rate)
                answer.currencies.push_back(
                    {cells::text(currencies->getAt(row, 0)), cells::text(currencies->getAt(row, 1)), *rate});
        }
    }

    if (withLimits) {
        const std::optional<Decimal> low = decimalOf(message.getAt(T::MIN_ORIGIN_REQUIRED));
        const std::optional<Decimal> high = decimalOf(message.getAt(T::MAX_ORIGIN_REQUIRED));
        // This entry is added ahead of the table's rows, so `range`, which takes the first match,
        // prefers it to a row also named "current". A bound that cannot be read becomes
        // `Decimal()`, which the deposit check takes as no bound.
        answer.limits.push_back({"current", low.value_or(Decimal()), high.value_or(Decimal())});
        const KxValue limitField = message.getAt(T::LIMIT_CURRENCY_REQUIRED);
        if (const auto limits = cells::table(limitField))
            for (const auto& [row, columns] : limits->table())
                answer.limits.push_back({cells::text(limits->getAt(row, 0)),
                                         decimalOf(limits->getAt(row, 1)).value_or(Decimal()),
                                         decimalOf(limits->getAt(row, 2)).value_or(Decimal())});
    }
    return answer;
}

// The match is exact, and every other code, an empty one included, counts as "bank".
std::string channelKind(std::string_view code) {
    for (std::string_view kind : {"momo", "momopay", "viettel_pay", "crypto"})
        if (code == kind)
            return std::string(kind);
    return "bank";
}

// The first entry of that name wins; 1 leaves the amount unchanged for a kind the answer does not
// list.
Decimal CashRates::factor(std::string_view kind) const {
    if (last)
        for (const PercentInfo& percent : last->percents)
            if (percent._name == kind)
                return percent._percent;
    return Decimal(1);
}

// An empty result means that no conversion is possible, whereas a default `CurrencyRate` means
// that none is needed. The loop runs to the end on purpose: a later "usdt" entry replaces an
// earlier one.
std::optional<CurrencyRate> CashRates::currency(std::string_view kind) const {
    if (!last)
        return std::nullopt;
    if (kind != "crypto")
        return CurrencyRate{};
    std::optional<CurrencyRate> found;
    for (const CurrentInfo& currency : last->currencies)
        if (currency._name == "usdt")
            found = CurrencyRate{currency._rateCurrent, currency._idCurrent};
    return found;
}

std::optional<Decimal> CashRates::convert(std::int64_t amount, std::string_view kind) const {
    const std::optional<CurrencyRate> rate = currency(kind);
    if (!rate)
        return std::nullopt;
    // `last` can be dereferenced because `currency` gives a rate only when an answer is held. An
    // amount of 100000 with factor 0.8, origin 1 and rate 1 comes to 80000.
    return Decimal(amount) * factor(kind) * last->origin * rate->rate;
}

std::optional<MinMaxInfo> CashRates::range(std::string_view kind) const {
    if (!last)
        return std::nullopt;
    // Every kind but crypto shares the "current" limits.
    const std::string_view name = kind == "crypto" ? "usdt" : "current";
    for (const MinMaxInfo& limit : last->limits)
        if (limit._name == name)
            return limit;
    return std::nullopt;
}

// An empty result is how callers recognise a value past the 64-bit range, so it must not be
// replaced by a clamped number.
std::optional<std::int64_t> wholeXu(const Decimal& value) {
    return value.toInt64();
}

// The dotted format throws `out_of_range` for some values; plain digits are shown then, so that a
// refusal can still name its limit.
std::string amountText(const Decimal& value) {
    try {
        return StringUtils::addDotMoneyFloat(value);
    } catch (const std::out_of_range&) {
        return value.toString();
    }
}

// Gives the text to show, or nothing when the amount is accepted. Both bounds are inclusive: for
// 50000 to 1000000, 20000 is refused with the minimum and 1000001 with the maximum, while the two
// ends pass. An amount of zero or less is refused even without a range.
std::optional<std::string> depositRefusal(std::int64_t amount, const std::optional<MinMaxInfo>& range,
                                          std::string_view unit) {
    if (amount <= 0)
        return uiText("deposit/above_zero", {unit});
    if (!range)
        return std::nullopt;
    // A maximum past any amount bounds nothing; a minimum past any amount admits none.
    if (!wholeXu(range->_nMin) && range->_nMin > Decimal())
        return uiText("deposit/above", {amountText(range->_nMin), unit});
    // From here on 0 means that this side has no bound.
    const std::int64_t low = wholeXu(range->_nMin).value_or(0);
    const std::int64_t high = wholeXu(range->_nMax).value_or(0);
    if (low != 0 && amount < low)
        return uiText("deposit/above", {StringUtils::addDotMoney(low), unit});
    if (high != 0 && amount > high)
        return uiText("deposit/below", {StringUtils::addDotMoney(high), unit});
    return std::nullopt;
}

} // namespace orvex
