#pragma once
/// The trend boards of a Sicbo overlay, on two pages: a bead board of Tài and Xỉu columns with a grid of every
/// result, then a chart of the totals of the last ten matches and a chart with one line per die. It asks the
/// server for the results when it opens and again after every reveal; a hold button shows one die's line alone.

#include "engine/input/Pointer.h"
#include "engine/types/ActionCall.h"
#include "games/mini/sicbo/SicboRules.h"
#include "lists/BaseItem.h"
#include "net/ids/SicboMessages.h"
#include "net/message/KxMessage.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Label;
class Line;
class Sprite;

/// A point of a board: its picture by kind and, on the bead board, the total.
class ItemSoiCau : public BaseItem<sicbo::ItemSoiCauInfo> {
public:
    static void describe(Type<ItemSoiCau>& type);
    void setInfo(sicbo::ItemSoiCauInfo pInfo) override;

    Ref<Sprite> picture;
    Ref<Label> number;
    /// The pictures of the kinds 0 to 6.
    std::vector<std::string> pictures;
};

/// The board lists of a list of throws, oldest first: what a redraw shows.
struct SoiCauBoards {
    std::vector<std::vector<sicbo::ItemSoiCauInfo>> beads;
    std::vector<sicbo::ItemSoiCauInfo> all;
    std::vector<sicbo::ItemSoiCauInfo> totals;
    std::array<std::vector<sicbo::ItemSoiCauInfo>, 3> faces;
};
/// Fills the boards from throws (oldest first); the charts keep the last ten.
[[nodiscard]] SoiCauBoards soiCauBoards(const std::vector<sicbo::Dice>& throws);

/// A button held down to show one die's line: pressing raises `eventOnPress`, letting go `eventOnOut`.
class HoldButtonDice : public Component, public PointerTarget {
public:
    static void describe(Type<HoldButtonDice>& type);

    std::vector<ActionCall> eventOnPress, eventOnOut;

protected:
    void onPress(bool down, const PointerEvent& event) override;
};

class BoxSoiCauScirpts : public Component {
public:
    static void describe(Type<BoxSoiCauScirpts>& type);

    static constexpr std::size_t maxBeadColumns = 20;

    void progressLoadInfo();
    void nextPage();
    void updatePage();
    void chooseLineDice(std::int32_t die);
    void unchooseAll();
    void closeBox();

    [[nodiscard]] std::int32_t page() const { return currentPageInt; }
    [[nodiscard]] const SoiCauBoards& boards() const { return shown; }

    std::int32_t TypeSicbo = NORMAL;
    Ref<Node> Layer1, Layer2;
    Ref<Node> Bang1, Bang2, Bang3, Bang4;
    Ref<ItemSoiCau> pointTemplate;
    Ref<Line> _line3, _line41, _line42, _line43;
    Ref<Label> LbTotalTai1, LbTotalXiu1, LbTotalTai2, LbTotalXiu2, LbPhienNow;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onMessage(const KxMessagePtr& message);
    void onAnalyze(const KxMessage& msg);
    ItemSoiCau& point(std::vector<Ref<ItemSoiCau>>& pool, std::size_t index, Node& under);
    void hideAll();
    void drawLine(const Ref<Line>& line, const std::vector<Vec3>& points);

    std::int32_t currentPageInt = 0;
    SoiCauBoards shown;
    std::vector<Ref<ItemSoiCau>> pool1, pool2, pool3;
    std::array<std::vector<Ref<ItemSoiCau>>, 3> poolDice;
    Subscription messages;
};

} // namespace orvex
