/*
 * Computes the money, outcome, text and deadline rules of the game from plain values, with no
 * state kept between calls. Outcomes arrive as raw integers, and a code that TYPE_RESULT does not
 * list neither keeps the match going nor counts as a jackpot. The deadline parser checks the fixed
 * positions of the text, turns the date into a day count and applies the time zone last.
 */
#include "games/mini/caothap/LongShortRules.h"

#include "framework/util/StringUtils.h"

#include <charconv>

namespace orvex {
namespace {

/// Days from 1970-01-01 to the civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last. January and February belong to
    // the year before: 1970-01-01 becomes y 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 *
    // 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size())
        return false;
    // from_chars would take "1x" as 1 and report success, so each character is checked first.
    for (std::size_t i = at; i < at + count; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    std::from_chars(text.data() + at, text.data() + at + count, out);
    return true;
}

} // namespace

bool isCardTableScene(std::string_view scene) {
    return scene == "maubinh" || scene == "samloc";
}

std::int64_t longShortRequirement(std::int64_t stake, std::string_view scene, std::int64_t tableBet) {
    // At "samloc" a stake of 10000 with a table bet of 1000 needs 10000 + 25 * 1000 = 35000.
    return isCardTableScene(scene) && tableBet != 0 ? stake + 25 * tableBet : stake;
}

bool keepsPlaying(std::int32_t state) {
    return state == std::int32_t(TYPE_RESULT::NORMAL) || state == std::int32_t(TYPE_RESULT::WIN) ||
           state == std::int32_t(TYPE_RESULT::TIE);
}

bool isBingo(std::int32_t state) {
    return state == std::int32_t(TYPE_RESULT::BINGO) || state == std::int32_t(TYPE_RESULT::BINGOWIN) ||
           state == std::int32_t(TYPE_RESULT::BINGOLOSE);
}

std::string longShortPrizeText(std::int64_t amount) {
    return amount >= 1'000'000 ? StringUtils::convertMoneyAndAddText(amount)
                               : StringUtils::convertMoneyAndAddDot(amount);
}

std::string longShortCardPicture(std::int32_t rank, std::int32_t suit) {
    if (rank < 0 || rank > longShortAce || suit < 0 || suit > 3)
        return {};
    // Suits run backwards in the deck: rank 12 of suit 0 is "cards/1_3", and rank 0 of suit 3 is
    // "cards/2_0".
    const std::int32_t number = rank == longShortAce ? 1 : rank + 2;
    return "cards/" + std::to_string(number) + "_" + std::to_string(3 - suit);
}

std::optional<std::int64_t> parseTimeEnd(std::string_view text, const TimeZone& zone) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test has to stand before text[4] and the later indexes, which it keeps in range.
    if (!digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !digits(text, 5, 2, month) ||
        text[7] != '-' || !digits(text, 8, 2, day) || (text[10] != 'T' && text[10] != ' ') ||
        !digits(text, 11, 2, hour) || text[13] != ':' || !digits(text, 14, 2, minute) || text[16] != ':' ||
        !digits(text, 17, 2, second))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    std::string_view rest = text.substr(19);
    if (!rest.empty() && rest.front() == '.') {
        std::size_t end = 1;
        while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9')
            ++end;
        rest.remove_prefix(end);
    }
    const std::int64_t asUtc =
        daysFromCivil(year, unsigned(month), unsigned(day)) * 86'400 + hour * 3'600 + minute * 60 + second;
    if (rest == "Z")
        return asUtc;
    if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':') {
        int offsetHours = 0, offsetMinutes = 0;
        if (!digits(rest, 1, 2, offsetHours) || !digits(rest, 4, 2, offsetMinutes))
            return std::nullopt;
        // The sign is taken from the character, so "-00:30" keeps it although its hours are zero.
        // "07:00:00+07:00" gives 25200 - 25200, midnight UTC.
        const std::int64_t offset = (offsetHours * 3'600 + offsetMinutes * 60) * (rest[0] == '-' ? -1 : 1);
        return asUtc - offset;
    }
    if (!rest.empty())
        return std::nullopt;
    // Local time: the zone's offset at that moment (found from the guess, then once more at the answer, which is
    // enough for a change of offset around it).
    std::int64_t guess = asUtc - zone.local(asUtc).offsetSeconds;
    return asUtc - zone.local(guess).offsetSeconds;
}

} // namespace orvex
