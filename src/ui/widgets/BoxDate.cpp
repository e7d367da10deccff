/*
 * Steps a calendar day back and forth and reports it to listeners. The buttons call nextDay and
 * previousDay by name, and both end in reload, which updates the label and the next button and
 * raises the event. Activation and resetDay only set the date, so the display follows at the next
 * reload.
 */
#include "ui/widgets/BoxDate.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <fmt/core.h>

namespace orvex {

void BoxDate::describe(Type<BoxDate>& type) {
    type.field("btnNext", &BoxDate::btnNext)
        .field("btnPreviois", &BoxDate::btnPreviois)
        .field("labelDate", &BoxDate::labelDate)
        .field("eventLoadOnDate", &BoxDate::eventLoadOnDate)
        .action("resetDay", &BoxDate::resetDay)
        .action("nextDay", &BoxDate::nextDay)
        .action("previousDay", &BoxDate::previousDay)
        .action("reload", &BoxDate::reload);
}
ORVEX_TYPE(BoxDate, Component);

std::chrono::sys_days BoxDate::today() {
    using namespace std::chrono;
    const LocalDateTime now = localNow();
    return sys_days(year(now.year) / month(unsigned(now.month)) / std::chrono::day(unsigned(now.day)));
}

std::int64_t BoxDate::dayStart() const {
    // Takes the date's midnight as if it were UTC, then subtracts the zone's offset: day 1 is
    // 86400, and at seven hours ahead (25200) the result is 61200.
    const std::int64_t midnightUtc = std::int64_t(currentDate.time_since_epoch().count()) * 86400;
    // The zone's offset near that midnight; a second look settles a day on which the offset changes.
    const int offset = services().timeZone->local(midnightUtc).offsetSeconds;
    return midnightUtc - services().timeZone->local(midnightUtc - offset).offsetSeconds;
}

void BoxDate::onEnable() {
    currentDate = today();
    const auto rewire = [this](Button* button, const char* step) {
        if (!button)
            return;
        // Activation can happen many times; without clearing, each would add another handler and
        // one click would move several days.
        button->clearHandlers();
        button->click.push_back({"BoxDate", step, {}, Ref<Component>(this)});
    };
    rewire(btnNext.get(), "nextDay");
    rewire(btnPreviois.get(), "previousDay");
}

void BoxDate::resetDay() {
    currentDate = today();
}

void BoxDate::nextDay() {
    currentDate += std::chrono::days(1);
    reload();
}

void BoxDate::previousDay() {
    currentDate -= std::chrono::days(1);
    reload();
}

void BoxDate::reload() {
    const std::chrono::year_month_day date(currentDate);
    if (labelDate)
        labelDate->setText(
            fmt::format("{:02}/{:02}/{:04}", unsigned(date.month()), unsigned(date.day()), int(date.year())));
    // Compared on every reload, so the button returns once an earlier day is chosen.
    if (btnNext)
        btnNext->node().setActive(currentDate != today());
    eventLoadOnDate.Invoke(std::any(dayStart()), node());
}

} // namespace orvex
