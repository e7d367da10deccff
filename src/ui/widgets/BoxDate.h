#pragma once

#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "ui/widgets/UIEvents.h"

#include <chrono>
#include <cstdint>

namespace orvex {

class Button;
class Label;

/// Picks a day, today or earlier, with a next and a previous button, and shows it as "MM/dd/yyyy". Each change
/// raises `eventLoadOnDate` with the chosen day: the Unix seconds (`std::int64_t`) of its local midnight.
class BoxDate : public Component {
public:
    static void describe(Type<BoxDate>& type);

    Ref<Button> btnNext;
    Ref<Button> btnPreviois;
    Ref<Label> labelDate;
    EventOnDataItem eventLoadOnDate;

    /// Back to today, without reloading.
    void resetDay();
    void nextDay();
    void previousDay();
    /// Shows the day, hides the next button on today, and raises `eventLoadOnDate`.
    void reload();

    [[nodiscard]] std::chrono::sys_days day() const { return currentDate; }
    /// The Unix seconds of the chosen day's local midnight.
    [[nodiscard]] std::int64_t dayStart() const;
    /// Today by the installed clock and time zone.
    [[nodiscard]] static std::chrono::sys_days today();

protected:
    void onEnable() override;

private:
    std::chrono::sys_days currentDate{};
};

} // namespace orvex
