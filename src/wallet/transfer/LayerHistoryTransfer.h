#pragma once
/// The player's transfers of one transaction type (`Index`, set in the scene; type 0 shows fees), from the history
/// service, ten rows a page, with the deletion of one row or of every row of the type. A deletion is signed with
/// the session's password digest, and a row without an id is never sent, since the service reads a deletion
/// without one as "all of them".

#include "lists/BaseBox.h"
#include "lists/BaseItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class DataItem;
class Label;
class PageBar;
struct HistoryReply;
template <class>
class Type;

/// One transfer of the history.
struct ItemHistoryTransferInfo {
    std::string user; ///< the partner
    std::string time; ///< "dd/MM/yyyy HH:mm:ss", local
    std::string id;   ///< the row's id on the service
    std::int64_t stt = 0;
    std::int64_t moneyTransfer = 0;
    std::int64_t moneyfee = 0;
    /// The transaction type of the list that loaded it.
    std::int64_t index = 0;
};

class ItemHistoryTransfer : public BaseItem<ItemHistoryTransferInfo> {
public:
    static void describe(Type<ItemHistoryTransfer>& type);

    void setInfo(ItemHistoryTransferInfo info) override;
    /// The row's delete control: raises the row's first action with its record.
    void delete_() { onExecuteFirst(); }

    Ref<Label> _time;
    Ref<Label> _user;
    Ref<Label> _moneyTransfer;
    Ref<Label> _moneyFee;
    Ref<Label> _stt;
};

class LayerHistoryTransfer : public BaseBox<LayerHistoryTransfer, ItemHistoryTransfer, ItemHistoryTransferInfo> {
public:
    static void describe(Type<LayerHistoryTransfer>& type);

    static constexpr std::int32_t perPage = 10;

    void OnLoadInfoTransferOut(std::int32_t type);
    /// Deletes the row of `id`; an empty or unreadable id sends nothing.
    void deleteFieldID(std::string id);
    /// A row's delete action.
    void deleteRow(Ref<DataItem> row);
    /// Asks, then deletes every row of this list's type.
    void deleteAll();
    void nextPage();
    void previousPage();

    Ref<PageBar> pages;
    /// The fee column's caption, shown with the fees (type 0 only).
    Ref<Node> feeCaption;
    std::int32_t Index = 0;
    std::vector<ItemHistoryTransferInfo> cacheInfos;
    std::int32_t currentPageInt = 0;

protected:
    void onEnable() override;

private:
    void executeList(const HistoryReply& reply);
    void sendDelete(std::optional<std::int64_t> id);
    void updatePage();
};

/// A component of the history's inner layer, with no behaviour.
class LayerInHistoryTransfer : public Component {
public:
    static void describe(Type<LayerInHistoryTransfer>&) {}
};

} // namespace orvex
