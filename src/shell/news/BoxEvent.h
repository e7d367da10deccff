#pragma once
/// A list of the lobby's events or notices (by `categoryEvent`). It has no source of its own yet: each time it
/// opens it shows ten fixed entries, whatever its category, and no server message changes it.

#include "lists/BaseBox.h"

#include <cstdint>
#include <string>

namespace orvex {

class Label;
template <class>
class Type;

struct EventInfo {
    std::string title;
    /// Seconds since 1970-01-01 00:00:00 UTC.
    double dateTime = 0;
};

/// One entry: its title, and its local date ("dd/MM/yyyy") and time on the 12-hour clock ("hh:mm").
class ItemEvent : public BaseItem<EventInfo> {
public:
    static void describe(Type<ItemEvent>& type);

    void setInfo(EventInfo info) override;

    Ref<Label> title, date, time;
};

class BoxEvent : public BaseBox<BoxEvent, ItemEvent, EventInfo> {
public:
    enum CategoryEvent : std::int32_t { SUKIEN = 0, THONGBAO = 1 };

    static void describe(Type<BoxEvent>& type);

    std::int32_t categoryEvent = SUKIEN;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage&) override {}
};

} // namespace orvex
