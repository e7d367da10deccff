#pragma once
/// The agents ("Đại Lý") the server lists, in a random order, ten a page: level, nickname, phone, place and
/// Facebook link, with buttons to call an agent, open its page and transfer to it (the row's first action, which
/// the scene gives `BoxTransferDaiLy::showBox`). The list is asked for each time the box opens and shuffled again
/// for every answer.

#include "lists/BaseBox.h"
#include "lists/BaseItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class BoxTransferDaiLy;
class Button;
class DataItem;
class Label;
class PageBar;
template <class>
class Type;

/// One agent.
struct DaiLyInfo {
    std::int32_t nStt = 0; ///< row number, 1-based, in display order
    std::int32_t nTax = 0;
    std::int32_t nFeeSms = 0;
    std::int32_t nLevel = 0;
    std::string strNickName;
    std::string strSdt;
    std::string strPlace;
    std::string strLinkFb;
};

class ItemDailyScripts : public BaseItem<DaiLyInfo> {
public:
    static void describe(Type<ItemDailyScripts>& type);

    void setInfo(DaiLyInfo info) override;
    /// Opens the dialler on the agent's number, when it is a number.
    void OnCallDaily();
    void OnShowFb();
    /// The transfer itself is the row's action, which the scene binds to the transfer box.
    void OnShowBoxTransferDaiLy() {}

    Ref<Label> stt;
    Ref<Label> Name;
    Ref<Label> LbNickName;
    Ref<Label> sdt;
    Ref<Label> place;
    Ref<Node> btnChuyen;
    Ref<Node> btnFacebook;
};

class BoxDailyScripts : public BaseBox<BoxDailyScripts, ItemDailyScripts, DaiLyInfo> {
public:
    static void describe(Type<BoxDailyScripts>& type);

    static constexpr std::int32_t perPage = 10;

    void progressLoadListDaiLy();
    void nextPage();
    void previousPage();
    /// A row's transfer button: opens the transfer panel for its agent.
    void showTransfer(Ref<DataItem> agent);

    Ref<PageBar> pages;
    Ref<BoxTransferDaiLy> boxTransfer;
    std::vector<DaiLyInfo> cacheInfos;
    std::int32_t currentPageInt = 0;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void executeLoadDaiLy(const KxMessage& msg);
    void updatePage();
};

} // namespace orvex
