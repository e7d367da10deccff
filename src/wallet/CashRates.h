#pragma once
/// The exchange data of the deposit and withdraw screens: what a rating answer (309 or 313) holds, read once and
/// checked, and the conversion of a typed amount into Xu at those rates. Plain values; no scene.
///
/// While no good answer has come (none yet, a refusal, a rate that is no decimal) the rates are unknown, and no
/// converted amount exists: `convert` gives nothing, so a screen can neither show nor send one.

#include "engine/values/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class KxMessage;

/// One currency: its name ("usdt"), the server's id of its rate, and its rate in Xu per unit.
struct CurrentInfo {
    std::string _name;
    std::string _idCurrent;
    Decimal _rateCurrent;
};

/// One channel kind and the factor that converts its amounts.
struct PercentInfo {
    std::string _name;
    Decimal _percent;
};

/// An amount range: "current" for the channel currency, or a currency's name.
struct MinMaxInfo {
    std::string _name;
    Decimal _nMin;
    Decimal _nMax;
};

/// A rating answer that the server granted and whose figures all read.
struct RatingAnswer {
    Decimal origin{1};
    std::vector<CurrentInfo> currencies;
    std::vector<PercentInfo> percents;
    /// Deposits only: "current" first, then one range per currency.
    std::vector<MinMaxInfo> limits;
};

/// Reads 309 or 313; nothing for a refusal or an origin rate that is no decimal. Each currency keeps its own
/// rate; a row without one takes the first row's, and a row with neither is left out. `withLimits` reads the
/// deposit ranges (fields 5 to 7).
[[nodiscard]] std::optional<RatingAnswer> readRating(const KxMessage& message, bool withLimits);

/// The channel kind of a deposit or withdraw channel code: "momo", "momopay", "viettel_pay", "crypto", else "bank".
[[nodiscard]] std::string channelKind(std::string_view code);

/// The rate of one currency as the withdraw request names it.
struct CurrencyRate {
    Decimal rate{1};
    std::string id;
};

/// The rates of the last good answer, or none.
class CashRates {
public:
    void apply(std::optional<RatingAnswer> answer) { last = std::move(answer); }
    [[nodiscard]] bool known() const { return last.has_value(); }
    [[nodiscard]] const std::optional<RatingAnswer>& answer() const { return last; }

    /// The factor of a channel kind: the first of its name, 1 when the answer names none.
    [[nodiscard]] Decimal factor(std::string_view kind) const;
    /// The currency rate of a kind: 1 and no id but for "crypto", which takes the last "usdt" currency; nothing
    /// while the rates are unknown or when a crypto answer names no "usdt".
    [[nodiscard]] std::optional<CurrencyRate> currency(std::string_view kind) const;
    /// `amount` x factor x origin x currency rate, exactly; nothing while the rates for `kind` are unknown.
    [[nodiscard]] std::optional<Decimal> convert(std::int64_t amount, std::string_view kind) const;
    /// The deposit range of a kind: the first "usdt" range for "crypto", the first "current" one otherwise.
    [[nodiscard]] std::optional<MinMaxInfo> range(std::string_view kind) const;

private:
    std::optional<RatingAnswer> last;
};

/// The whole Xu of a converted amount, the fraction cut (never rounded); nothing when it does not fit a balance.
[[nodiscard]] std::optional<std::int64_t> wholeXu(const Decimal& value);

/// A decimal amount a service sent, as the wallet writes it ("25.000,50", as `addDotMoneyFloat`); one whose whole
/// part does not fit in 64 bits, which no real amount reaches, is shown as its digits rather than failing the screen.
[[nodiscard]] std::string amountText(const Decimal& value);

/// Why a deposit amount cannot be ordered, or nothing when it can. Below 1 is always refused; a limit of 0 sets
/// no bound. `unit` names the amount's currency in the texts ("VND", or "USDT" for crypto).
[[nodiscard]] std::optional<std::string> depositRefusal(std::int64_t amount, const std::optional<MinMaxInfo>& range,
                                                        std::string_view unit);

} // namespace orvex
