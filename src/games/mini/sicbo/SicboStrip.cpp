/*
 * Shows a list of results as a row of dots and passes taps on to the table. `executeLoadResult`
 * stores the list, fills or clones the views and hides the spare ones; `push` changes the stored
 * list alone, so `refresh` must follow for it to show. All dots share `stripTap`, which `awake`
 * connects to the `SicboManager` on the same node.
 */
#include "games/mini/sicbo/SicboStrip.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/types/Type.h"
#include "engine/widgets/Sprite.h"
#include "games/mini/sicbo/SicboManager.h"

#include <fmt/core.h>

namespace orvex {

void ResultSicboItem::describe(Type<ResultSicboItem>& type) {
    type.field("result", &ResultSicboItem::result)
        .required()
        .field("bingoIcon", &ResultSicboItem::bingoIcon)
        .field("taiPicture", &ResultSicboItem::taiPicture)
        .field("xiuPicture", &ResultSicboItem::xiuPicture);
}
ORVEX_TYPE(ResultSicboItem, RowItem);

void ResultSicboItem::setInfo(ShortResultSicbo pInfo) {
    BaseItem::setInfo(std::move(pInfo));
    // Read from `_info`, since `pInfo` has been moved from. Any result other than 1 gets the Tài
    // picture.
    result->setPicture(_info.result == 1 ? xiuPicture : taiPicture);
    if (bingoIcon)
        bingoIcon->setActive(_info.isbingo == 1);
}

void SicboStrip::describe(Type<SicboStrip>& type) {
    type.field("resultGrid", &SicboStrip::resultGrid)
        .required()
        .field("resultTemplate", &SicboStrip::resultTemplate)
        .required();
}
ORVEX_TYPE(SicboStrip, Component);

void SicboStrip::awake() {
    stripTaps = stripTap.addListener([this](DataItem& record) {
        if (SicboManager* table = node().get<SicboManager>())
            table->showBoxHistoryMatch(Ref<DataItem>(&record));
    });
}

void SicboStrip::push(ShortResultSicbo entry) {
    if (results.empty())
        return;
    // Pushing d onto a, b, c gives d, a, b.
    results.insert(results.begin(), std::move(entry));
    results.pop_back();
}

void SicboStrip::executeLoadResult(std::vector<ShortResultSicbo> list) {
    // `list` is a copy, so `refresh` can pass `results` itself.
    results = std::move(list);
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (i >= resultViews.size() || !resultViews[i]) {
            Node& made = resultTemplate->node().cloneUnder(resultGrid.get());
            made.setName(fmt::format("r{}", i));
            if (i >= resultViews.size())
                resultViews.emplace_back();
            resultViews[i] = made.get<ResultSicboItem>();
        }
        ResultSicboItem& view = *resultViews[i];
        view.node().setActive(true);
        view.setInfo(results[i]);
        // Replaces the events instead of appending, so a reused dot still opens the details once
        // per tap.
        view._onData.assign(1, stripTap);
    }
    for (std::size_t i = results.size(); i < resultViews.size(); ++i)
        if (resultViews[i])
            resultViews[i]->node().setActive(false);
    resultGrid->sendMessage("Reposition");
    // After the first fill, the newest dot pops in as its result comes.
    if (!isFirst && !results.empty() && resultViews[0]) {
        Node& newest = resultViews[0]->node();
        // Starts enlarged and settles back to 1 in 0.35 s.
        newest.setLocalScale(1.6f);
        tweenTo([&newest] { return newest.localScale(); }, [&newest](Vec3 s) { newest.setLocalScale(s); }, Vec3(1),
                0.35f)
            ->setEase(Ease::OutBack)
            .setTarget(newest);
    }
    isFirst = false;
}

} // namespace orvex
