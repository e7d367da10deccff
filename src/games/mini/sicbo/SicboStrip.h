#pragma once
/// The strip of a Sicbo table's recent results, newest first: a dot a match, Tài or Xỉu, marked when it paid the
/// jackpot; a tap on a dot opens that match's details. Its dots are made once and reused for every later list, and
/// after the first fill the newest pops in as its result comes. It sits on the table's node beside its
/// `SicboManager`. Main thread.

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "lists/BaseItem.h"
#include "ui/widgets/EventOnDataItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Sprite;
template <class>
class Type;

/// One recent match: `result` 1 for Xỉu, 0 for Tài; `isbingo` 1 when it paid the jackpot; the match id as text.
struct ShortResultSicbo {
    ShortResultSicbo() = default;
    ShortResultSicbo(std::int32_t result, std::string id) : result(result), id(std::move(id)) {}
    std::int32_t result = 0;
    std::int32_t isbingo = 0;
    std::string id;
};

/// A dot of the recent-results strip: the side's picture and the jackpot mark; a tap opens the match's details.
class ResultSicboItem : public BaseItem<ShortResultSicbo> {
public:
    static void describe(Type<ResultSicboItem>& type);
    void setInfo(ShortResultSicbo pInfo) override;

    Ref<Sprite> result;
    Ref<Node> bingoIcon;
    /// The pictures of Tài and of Xỉu.
    std::string taiPicture, xiuPicture;
};

class SicboStrip : public Component {
public:
    static void describe(Type<SicboStrip>& type);

    /// Shows `list`, newest first.
    void executeLoadResult(std::vector<ShortResultSicbo> list);
    /// A match ended: its entry goes in front and the oldest out, so the strip keeps its length (an empty strip
    /// stays empty). Shown at the next `refresh`.
    void push(ShortResultSicbo entry);
    /// Shows the list as it stands.
    void refresh() { executeLoadResult(results); }
    /// The table opened again: its next fill is a first one.
    void restart() { isFirst = true; }
    [[nodiscard]] const std::vector<ShortResultSicbo>& cacheResults() const { return results; }

    Ref<Node> resultGrid;
    Ref<ResultSicboItem> resultTemplate;

protected:
    void awake() override;

private:
    std::vector<ShortResultSicbo> results;
    std::vector<Ref<ResultSicboItem>> resultViews;
    bool isFirst = true;
    /// The one row event of every dot: it opens the match's details.
    EventOnDataItem stripTap;
    Subscription stripTaps;
};

} // namespace orvex
