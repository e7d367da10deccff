#pragma once
/// A list box: fills a container of row views from an array of records, reusing its rows, cloning new ones from its
/// row template, padding short lists with filler rows, binding a recycling wrap list, and fading rows in.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "lists/BaseItem.h"
#include "ui/widgets/EventOnDataItem.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orvex {

class NimoGroupTabWidget;
class ScrollView;
template <class>
class Type;

/// What every list box shares, whatever its row view and record. The scene sets the container, the template and
/// the switches; the typed `BaseNormalBox` hands it the records.
class ListBox : public Component {
public:
    static void describe(Type<ListBox>& type);

    /// The row views it owns, shown or hidden, in position order: rows placed in the scene, then clones.
    std::vector<Ref<RowItem>> items;
    /// Given to every filled row, once, behind the row's own actions.
    std::vector<EventOnDataItem> actionWithData;
    /// The container: the rows live under it, and it carries the grid, table or wrap list that lays them out.
    Ref<Node> attachMent;
    /// Cloned for each row beyond the owned ones. Keep it outside the container, or inactive.
    Ref<RowItem> templateItem;
    /// Shown while the screen's data is on the way (`setLoading`); a fill with rows hides it.
    Ref<Node> loading;
    /// Shown when a fill had no records, hidden when a row shows one.
    Ref<Node> emptyState;
    bool createItemEmpty = false;
    /// Lets a fill clone rows. Leave it off over a wrap list, whose few rows show any number of records.
    bool autoExpand = true;
    std::int32_t limitItem = 10;
    /// The most rows the box shows, past what any of its screens holds: a fill shows the first records up to it and
    /// an appended row beyond it lets go of the first. A wrap list's few rows show any number of records.
    std::int32_t maxItems = 100;
    /// The scroll view around a wrap list, put back to its start after each fill.
    Ref<ScrollView> _scrollView;
    bool effectOnLoadItem = false;
    /// The next row number: 0 when a fill begins, one more for each row numbered since.
    std::int32_t oldIndex = 0;

    [[nodiscard]] Node* AttachMent() const { return attachMent.get(); }
    void setAttachMent(Node* container) { attachMent = container; }

    /// Colours the first label of each shown row for a finished tournament table: rows 0 and 1 white, the rest
    /// grey. Nothing changes while the finals are starting or running.
    virtual void SetResultTourn(std::int32_t state);
    /// Shows `loading` while the screen's data is on the way, in place of the empty state: the two never show
    /// together, and neither shows over rows: those of the last fill stay until the next fill replaces them, and a
    /// fill with rows ends the wait.
    void setLoading(bool shown);
    /// Destroys the first row, shown or hidden. Throws std::out_of_range when there is none.
    virtual void removeFirstInfo();
    /// The wrap list's row callback: shows record -`index1` of the last fill on `pObject`; `index` is unused.
    void WrapData(Node& pObject, int index, int index1);
    /// Brings the last rows, where a chat puts its newest line, into the scroll view at once.
    void scrollToEnd();
    /// Whether the scroll view shows the last row (true without a scroll view or with rows that all fit).
    [[nodiscard]] bool showsEnd() const;

protected:
    /// Fills the rows with the first `count` records of the last fill (see `BaseNormalBox::executeInfos`).
    void fill(std::size_t count, bool effect);
    /// Clones a row at the end of `items`, numbered and shown, for a record that the caller then gives it; null,
    /// logged, without a container or a template.
    RowItem* appendRow();
    /// Lays the container out again, after any change of rows.
    void refreshLayout();
    /// Makes the shown rows the tabs of the container's tab group, each tap also running `onExecuteFirst` of the
    /// row (a `rowType`); the group, or null when the container has none.
    NimoGroupTabWidget* tabShownRows(std::string_view rowType);

    [[nodiscard]] virtual bool isRowView(const RowItem& row) const = 0;
    [[nodiscard]] virtual RowItem* rowViewOn(const Node& node) const = 0;
    /// Gives `row` record `index` of the last fill, or a new default record when `index` is past them.
    virtual void giveRecord(RowItem& row, std::size_t index) = 0;
    [[nodiscard]] virtual std::size_t recordCount() const = 0;

private:
    RowItem* cloneRow();
    void showEmptyState(bool shown);
    void fadeIn(const std::vector<RowItem*>& rows);
};

/// The list box of rows `T0` (a `BaseItem<T1>`) over records `T1`.
template <class T0, class T1>
class BaseNormalBox : public ListBox {
public:
    static_assert(std::is_base_of_v<BaseItem<T1>, T0>, "the row view must show the box's records");

    /// The records of the last fill, as given; wrap-list rows show them.
    std::vector<T1> datas;

    /// Fills the box without the fade. A screen that overrides one form adds `using BaseNormalBox::executeInfos`.
    virtual void executeInfos(std::vector<T1> pInfo1s) { executeInfos(std::move(pInfo1s), false); }
    /// Fills the box; `effect` fades the rows in when `effectOnLoadItem` allows it. An empty array clears it.
    virtual void executeInfos(std::vector<T1> pInfo1s, bool effect) {
        datas = std::move(pInfo1s);
        fill(datas.size(), effect);
    }
    /// Appends one row for one record, after every owned row; `datas` is not changed.
    virtual void addMoreInfo(T1 pInfo) {
        if (RowItem* row = appendRow()) {
            static_cast<T0&>(*row).setInfo(std::move(pInfo));
            refreshLayout();
        }
    }

    /// Row `index` of `items`, shown or hidden; null past the end or for a row that is gone.
    [[nodiscard]] T0* item(std::size_t index) const {
        return index < items.size() ? dynamic_cast<T0*>(items[index].get()) : nullptr;
    }

protected:
    [[nodiscard]] bool isRowView(const RowItem& row) const override { return dynamic_cast<const T0*>(&row); }
    [[nodiscard]] RowItem* rowViewOn(const Node& node) const override { return node.get<T0>(); }
    void giveRecord(RowItem& row, std::size_t index) override {
        auto& view = static_cast<T0&>(row);
        if (index < datas.size())
            view.setInfo(datas[index]);
        else
            view.setInfo(makeDefaultRecord<T1>());
    }
    [[nodiscard]] std::size_t recordCount() const override { return datas.size(); }
};

} // namespace orvex
