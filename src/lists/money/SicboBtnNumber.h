#pragma once
/// An amount chip: a button that shows an amount in its short form ("500K", "1.50K", "1M") or a caption, and hands
/// its record to its owner when tapped. The record is a `Pos`: x the chip's place in its row, y the amount in Xu;
/// y below 0 is a caption: -3 "ALL" (everything the player has), -2 "000" (three more zeros), -1 blank. The Sicbo
/// bet panel, the 3x3 slot and the wallet's quick amounts fill rows of them.
///
/// The owner hears a tap through `chosen`, or through the row events (`_onData`) with the `Pos` as the record. A
/// chip may carry up to three pictures, for amounts, blank and "ALL"; without them it keeps its own.

#include "framework/util/extensions/Pos.h"
#include "lists/BaseItem.h"

#include <string>
#include <vector>

namespace orvex {

class Button;
class Label;
class Sprite;

class SicboBtnNumber : public BaseItem<Pos> {
public:
    static void describe(Type<SicboBtnNumber>& type);

    static constexpr std::int32_t ALL_IN = -3, THOUSANDS = -2, BLANK = -1;

    /// The caption of an amount or a caption record.
    [[nodiscard]] static std::string caption(std::int32_t amount);
    /// The picture frame of a record: 2 for "ALL", 1 for blank, 0 otherwise.
    [[nodiscard]] static int frameOf(std::int32_t amount);

    void setInfo(Pos pInfo) override;
    void setEnable(bool enabled);
    /// The tap: raises the first row event and `chosen` with the record.
    void onExecuteFirst() override;

    Ref<Label> lblNumber;
    Ref<Button> frame;
    Ref<Sprite> face;
    /// The face's pictures by frame; frames past the list leave the face as it is.
    std::vector<std::string> pictures;
    Signal<Pos> chosen;

protected:
    void awake() override;
};

} // namespace orvex
