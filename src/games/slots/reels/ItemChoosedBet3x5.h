#pragma once
/// The toggle of one pay-line on the line panel of the five-reel slots: its picture and number show whether the
/// line is chosen, and a change raises `_onChanging` with the line and its new state. The machine gives each
/// toggle its index (the line id) and hook as it opens.

#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <functional>

namespace orvex {

class Label;
class NimoFrameCache;

class ItemChoosedBet3x5 : public Component {
public:
    static void describe(Type<ItemChoosedBet3x5>& type);

    /// Sets the state and refreshes the pictures; the hook hears a change only.
    void choosed(bool on);
    void setIndex(std::int32_t index);
    /// The toggle's tap.
    void turn() { choosed(!isChoosed); }

    [[nodiscard]] std::int32_t Index() const { return _index; }
    [[nodiscard]] bool IsChoosed() const { return isChoosed; }
    /// Writes the state alone; `choosed` also refreshes the pictures and tells the hook.
    void setIsChoosed(bool on) { isChoosed = on; }
    [[nodiscard]] const std::function<void(std::int32_t, bool)>& OnChanging() const { return _onChanging; }
    void setOnChanging(std::function<void(std::int32_t line, bool chosen)> hook) { _onChanging = std::move(hook); }

    /// The picture of the toggle: frame 0 chosen, 1 not chosen.
    Ref<NimoFrameCache> model;
    /// The line number, index + 1, as two digits.
    Ref<Label> numbers;

protected:
    void start() override;

private:
    std::int32_t _index = 0;
    bool isChoosed = false;
    bool isFirst = true;
    std::function<void(std::int32_t, bool)> _onChanging;
};

} // namespace orvex
