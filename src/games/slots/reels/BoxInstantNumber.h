#pragma once
/// The line-number markers beside the reels of the line slots: each `ItemBoxNumber` shows one line's number, given
/// by its `BoxInstantNumber` as the box becomes active, and a tap on it shows that line alone on the reels.

#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <vector>

namespace orvex {

class Label;
class NimoFrameCache;

class ItemBoxNumber : public Component {
public:
    static void describe(Type<ItemBoxNumber>& type);

    /// Shows line number `number` (the line id + 1) on the label and as frame `number` - 1, each when present.
    void setNumber(std::int32_t number);
    /// The marker's tap: its line alone on the reels, while no reel turns.
    void showLine();
    [[nodiscard]] std::int32_t IndexLine() const { return indexLine; }

    Ref<Label> _number;
    Ref<NimoFrameCache> _frameSkin;

private:
    std::int32_t indexLine = 0;
};

class BoxInstantNumber : public Component {
public:
    static void describe(Type<BoxInstantNumber>& type);

    /// The markers and their numbers, pairwise.
    std::vector<Ref<ItemBoxNumber>> items;
    std::vector<std::int32_t> numbers;

protected:
    void onEnable() override;
};

} // namespace orvex
