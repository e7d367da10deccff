#pragma once
/// The 3x3 slot's guide box: the prize table, built once out of symbol cells and captions (five rows, the
/// jackpot row of three diamonds and two crowns on top in the large font), and the box's close, which scrolls
/// back to the top first.

#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <vector>

namespace orvex {

class Label;

class BangThuongScripts : public Component {
public:
    static void describe(Type<BangThuongScripts>& type);

    Ref<Node> Parent;
    /// The template of a symbol cell (its `NimoFrameCache` shows a symbol by number) and of a caption.
    Ref<Node> ItemDance;
    Ref<orvex::Label> Label;

    [[nodiscard]] const std::vector<Ref<Node>>& items() const { return _lstItem; }
    [[nodiscard]] const std::vector<Ref<orvex::Label>>& labels() const { return _lstLabels; }

protected:
    void start() override;

private:
    std::vector<Ref<Node>> _lstItem;
    std::vector<Ref<orvex::Label>> _lstLabels;
};

class BoxGuideScripts : public Component {
public:
    static void describe(Type<BoxGuideScripts>& type);
    void OnCloseBox();

    Ref<Node> Scroll;
};

} // namespace orvex
