/*
 * Fills the rows of a leaderboard and drives its box from an optional day picker. Both the
 * picker's event and a box without a picker lead to `progressLoadTop`, which hands `executeInfos`
 * an empty list. For a filled row, `TopSicboItem` turns its place into a zero-based rank and
 * `LoadRank` shows the matching badge by cloning a model under its own node.
 */
#include "shell/tops/BoxTopSicbo.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "ui/widgets/BoxDate.h"

namespace orvex {

void TopSicboItem::describe(Type<TopSicboItem>& type) {
    type.field("rank", &TopSicboItem::rank)
        .field("countWin", &TopSicboItem::countWin)
        .field("totalMoney", &TopSicboItem::totalMoney)
        .field("firstMatch", &TopSicboItem::firstMatch)
        .field("lastMatch", &TopSicboItem::lastMatch)
        .field("reward", &TopSicboItem::reward)
        .field("fullname", &TopSicboItem::fullname)
        .field("badge", &TopSicboItem::badge);
}
ORVEX_TYPE(TopSicboItem, RowItem);

void TopSicboItem::setInfo(TopSicboInfo info) {
    BaseItem::setInfo(std::move(info));
    // No label is required by `describe`, so an unbound one is skipped.
    const auto put = [](const Ref<Label>& label, const std::string& text) {
        if (label)
            label->setText(text);
    };
    put(rank, std::to_string(_info.rank));
    put(countWin, std::to_string(_info.countWin));
    put(fullname, _info.fullname);
    put(totalMoney, StringUtils::addDotMoney(_info.totalMoney));
    put(firstMatch, StringUtils::addDotMoney(_info.firstMatch));
    put(lastMatch, StringUtils::addDotMoney(_info.lastMatch));
    put(reward, StringUtils::addDotMoney(_info.reward));
    // Places count from 1; the badges of the first three are 0 to 2.
    const bool medalled = _info.rank >= 1 && _info.rank <= 3;
    // Called for every place, since a row filled again must lose its old badge: place 1 passes 0,
    // place 4 passes 3, which only clears.
    if (LoadRank* place = badge.get())
        place->setRank(_info.rank - 1);
    // Without a badge the number stays visible, as nothing else would show the place.
    if (rank && badge)
        rank->node().setActive(!medalled);
}

void BoxTopSicbo::describe(Type<BoxTopSicbo>& type) {
    type.field("_typeCase", &BoxTopSicbo::_typeCase)
        .field("_boxDate", &BoxTopSicbo::_boxDate)
        .action("progressLoadTop", &BoxTopSicbo::progressLoadTop);
}
ORVEX_TYPE(BoxTopSicbo, ListBox);

void BoxTopSicbo::onEnable() {
    BaseBox::onEnable();
    if (BoxDate* date = _boxDate.get()) {
        date->resetDay();
        // The former subscription is dropped before the new one is made, so that enabling the box
        // again does not leave two listeners. The listener must be in place before `reload` for a
        // day announced there to reach it.
        dayChosen.reset();
        dayChosen = date->eventLoadOnDate.addListener([this](DataItem& day) { progressLoadTop(&day); });
        date->reload();
    } else {
        progressLoadTop(nullptr);
    }
}

void BoxTopSicbo::progressLoadTop(Ref<DataItem>) {
    // Nothing serves these boards yet: each day comes back empty, and the box says so.
    executeInfos({});
    if (ScrollView* view = _scrollView.get())
        view->resetPosition();
}

void LoadRank::describe(Type<LoadRank>& type) {
    type.field("model", &LoadRank::model).action("setRank", &LoadRank::setRank);
}
ORVEX_TYPE(LoadRank, Component);

void LoadRank::setRank(std::int32_t pRank) {
    const auto children = node().children();
    // Every child goes, so the models must not be kept under this node. Going backwards, a removal
    // does not shift the children still to come.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->destroyImmediate();
    // Tested after the clearing, so a rank out of range, or one whose model is missing, leaves no
    // badge.
    if (pRank < 0 || pRank > 2 || std::size_t(pRank) >= model.size() || !model[std::size_t(pRank)])
        return;
    Node& badge = model[std::size_t(pRank)]->cloneUnder(&node());
    // The clone is switched on explicitly, so a model may be kept inactive.
    badge.setActive(true);
}

} // namespace orvex
