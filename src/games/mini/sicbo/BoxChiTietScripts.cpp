/*
 * Asks the server for one finished match and lays the answer out as totals, dice, winning gate and
 * paired bet lines. Opening by either record type ends in `open`, which shows the box before it
 * sends the request, and the reply comes back through `onExecuteMessage` to `onDetails`.
 * `TypeSicbo` steers the whole path: it picks the message block for both request and answer, the
 * widgets on show and the texts that get filled. The rows hold their own copy of that variant, so
 * `onEnable` hands it to them before any lines are set.
 */
#include "games/mini/sicbo/BoxChiTietScripts.h"

#include "engine/core/Node.h"
#include "engine/input/Collider.h"
#include "engine/services/Clipboard.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "games/mini/sicbo/BoxSicboHistory.h"
#include "games/mini/sicbo/SicboManager.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/UIElement.h"

#include <fmt/core.h>

#include <charconv>

namespace orvex {
namespace {

// Turns one gate's table into bets, a row each. The braces fill `SideBet` by position, so its
// members must stay in column order: the text of column 0, then the numbers of columns 1 to 3. A
// value that is no table gives an empty list, which leaves that gate without bets.
std::vector<sicbo::SideBet> sideBets(const KxValue& value) {
    std::vector<sicbo::SideBet> bets;
    if (const auto rows = cells::table(value))
        for (const auto& [row, cellsOfRow] : rows->table())
            bets.push_back({cells::text(*rows, row, 0), cells::number(*rows, row, 1), cells::number(*rows, row, 2),
                            cells::number(*rows, row, 3)});
    return bets;
}

// Puts a colour tag before the name when it equals the player's own full name exactly; any other
// name is returned unchanged. The tag is not closed, so nothing should be appended to the result
// that is meant to keep its own colour.
std::string named(const std::string& name) {
    return name == UserInfo::Instance().Fullname() ? "[41FF00]" + name : name;
}

} // namespace

void ItemChiTietSciripts::describe(Type<ItemChiTietSciripts>& type) {
    type.field("timeTai", &ItemChiTietSciripts::timeTai)
        .field("timeXiu", &ItemChiTietSciripts::timeXiu)
        .field("nameTai", &ItemChiTietSciripts::nameTai)
        .field("nameXiu", &ItemChiTietSciripts::nameXiu)
        .field("moneyputTai", &ItemChiTietSciripts::moneyputTai)
        .field("moneyputXiu", &ItemChiTietSciripts::moneyputXiu)
        .field("moneybackTai", &ItemChiTietSciripts::moneybackTai)
        .field("moneybackXiu", &ItemChiTietSciripts::moneybackXiu)
        .field("bgTai", &ItemChiTietSciripts::bgTai)
        .field("bgXiu", &ItemChiTietSciripts::bgXiu)
        .field("TypeSicbo", &ItemChiTietSciripts::TypeSicbo);
}
ORVEX_TYPE(ItemChiTietSciripts, RowItem);

void ItemChiTietSciripts::setInfo(sicbo::ChitietphienInfo pInfo) {
    // `pInfo` is moved from here, so everything below reads `_info`.
    BaseItem::setInfo(std::move(pInfo));
    const bool even = _info.index % 2 == 0;
    if (bgTai)
        bgTai->setActive(even);
    if (bgXiu)
        bgXiu->setActive(even);
    setTextOf(timeTai, sicbo::betTime(_info.timeTai));
    setTextOf(timeXiu, sicbo::betTime(_info.timeXiu));
    setTextOf(nameTai, named(_info.nameTai));
    setTextOf(nameXiu, named(_info.nameXiu));
    setTextOf(moneyputTai, _info.moneyWinTai);
    setTextOf(moneyputXiu, _info.moneyWinXiu);
    // The pairs hold pointers, so neither labels nor texts are copied. A NORMAL row shows the
    // refund labels, an MD5 row hides them although their text is still set, and a SUPERFAST row
    // leaves them untouched.
    for (const auto& [label, text] :
         {std::pair{&moneybackTai, &_info.moneyBackTai}, {&moneybackXiu, &_info.moneyBackXiu}}) {
        if (!*label || TypeSicbo == SUPERFAST)
            continue;
        (*label)->node().setActive(TypeSicbo == NORMAL);
        (*label)->setText(*text);
    }
}

// No field here is marked required, so the methods below test a widget before they use it
// directly.
void BoxChiTietScripts::describe(Type<BoxChiTietScripts>& type) {
    type.field("TypeSicbo", &BoxChiTietScripts::TypeSicbo)
        .field("matchLabel", &BoxChiTietScripts::matchLabel)
        .field("lbResult", &BoxChiTietScripts::lbResult)
        .field("item1", &BoxChiTietScripts::item1)
        .field("item2", &BoxChiTietScripts::item2)
        .field("item3", &BoxChiTietScripts::item3)
        .field("SprTai", &BoxChiTietScripts::SprTai)
        .field("SprXiu", &BoxChiTietScripts::SprXiu)
        .field("lbTotalTai", &BoxChiTietScripts::lbTotalTai)
        .field("lbTotalXiu", &BoxChiTietScripts::lbTotalXiu)
        .field("lbBackTai", &BoxChiTietScripts::lbBackTai)
        .field("lbBackXiu", &BoxChiTietScripts::lbBackXiu)
        .field("lbPlayerTai", &BoxChiTietScripts::lbPlayerTai)
        .field("lbPlayerXiu", &BoxChiTietScripts::lbPlayerXiu)
        .field("lbTextMD5", &BoxChiTietScripts::lbTextMD5)
        .field("lbTextResultMD5", &BoxChiTietScripts::lbTextResultMD5)
        .field("dicePictures", &BoxChiTietScripts::dicePictures)
        .field("md5Rows", &BoxChiTietScripts::md5Rows)
        .field("jackpotButton", &BoxChiTietScripts::jackpotButton)
        .action("OnNeverChange", &BoxChiTietScripts::OnNeverChange)
        .action("OnCopyMd5", &BoxChiTietScripts::OnCopyMd5)
        .action("closeBox", &BoxChiTietScripts::closeBox);
}
ORVEX_TYPE(BoxChiTietScripts, ListBox);

void BoxChiTietScripts::showBox(const HistorySicboInfo& record) {
    open(record.matchID);
}

// The strip's record carries its id as text. `from_chars` reads the leading digits, so "1204"
// opens match 1204; text that does not start with a number, or one too large for 64 bits, leaves
// `match` at 0.
void BoxChiTietScripts::showReal(const ShortResultSicbo& record) {
    std::int64_t match = 0;
    std::from_chars(record.id.data(), record.id.data() + record.id.size(), match);
    open(match);
}

// The box is shown first and the request sent afterwards, so that the clearing done in `onEnable`
// belongs to the opening and not to the answer.
void BoxChiTietScripts::open(std::int64_t match) {
    if (UIElement* element = node().get<UIElement>())
        element->show();
    else
        node().setActive(true);
    baseMatch = match;
    progressLoadInfo(match);
}

void BoxChiTietScripts::closeBox() {
    if (UIElement* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

// Sends the question only; the lines are filled when `onDetails` gets the reply. Called directly,
// it leaves `baseMatch` as it was, since only `open` records the match.
void BoxChiTietScripts::progressLoadInfo(std::int64_t match) {
    const std::uint16_t base = SicboDefine::baseOf(TypeSicbo);
    ConnectManager::Instance().sendMess(request(std::uint16_t(base + SicboDefine::MSG_GET_GAME_DETAILS_HISTORY_REQ),
                                                {{SicboDefine::mGetGameDetailsHistoryREQ::GAME_ID, match}}));
    if (_scrollView)
        _scrollView->resetPosition();
}

void BoxChiTietScripts::onEnable() {
    BaseBox::onEnable();
    if (md5Rows)
        md5Rows->setActive(TypeSicbo == MD5);
    if (jackpotButton)
        jackpotButton->setActive(TypeSicbo == NORMAL);
    // The lines show the refunds by the table's variant too; copies of the template take it with them.
    if (auto* row = dynamic_cast<ItemChiTietSciripts*>(templateItem.get()))
        row->TypeSicbo = TypeSicbo;
    // Rows made during an earlier opening already exist and would not pick up a change to the
    // template, so they are given the variant one by one.
    for (const Ref<RowItem>& made : items)
        if (auto* row = dynamic_cast<ItemChiTietSciripts*>(made.get()))
            row->TypeSicbo = TypeSicbo;
    // Empties the list, so that the bets of the match shown before are not read as those of the
    // new one while the answer is awaited.
    executeInfos({});
}

// Both winner marks go dark on closing, so the next opening names no winning gate until its own
// answer has come.
void BoxChiTietScripts::onDisable() {
    BaseBox::onDisable();
    if (SprTai)
        SprTai->setActive(false);
    if (SprXiu)
        SprXiu->setActive(false);
}

void BoxChiTietScripts::onExecuteMessage(const KxMessage& msg) {
    // A box of the SUPERFAST variant asks on the NORMAL block and shows no answer.
    if (TypeSicbo == SUPERFAST)
        return;
    // The sum is compared with the full message type, so the same answer arriving on another
    // variant's block is ignored.
    if (msg.msgType() == SicboDefine::baseOf(TypeSicbo) + SicboDefine::MSG_GET_GAME_DETAILS_HISTORY_ACK)
        onDetails(msg);
}

void BoxChiTietScripts::onDetails(const KxMessage& msg) {
    using T = SicboDefine::mGetGameDetailsHistoryACK;
    // Any code but 0 is an error: the server's text goes into a dialog and the box closes without
    // a widget being written.
    if (const std::int64_t code = cells::number(msg.getAt(mACKBaseParam::ERRCODE)); code != 0) {
        TopLayer::Instance().ShowDialogFromSever(code, cells::text(msg.getAt(mACKBaseParam::ERRDES)));
        closeBox();
        return;
    }
    // Without a dice vector the answer is dropped as a whole, before the first label changes.
    const auto faces = cells::vector(msg.getAt(T::RESULT_DICE));
    if (!faces)
        return;
    // Faces outside 1 to 6 or missing count as 0 and leave their picture alone.
    std::int64_t total = 0;
    const Ref<Sprite>* dice[3] = {&item1, &item2, &item3};
    // Faces 3, 5 and 7 give a total of 8: the 7 is skipped and the third picture stays. A face
    // counts towards the total even when `dicePictures` is too short to hold its picture, which
    // sits at index face - 1.
    for (std::int32_t i = 0; i < 3; ++i) {
        const auto found = faces->vector().find(i);
        const std::int64_t face = found == faces->vector().end() ? 0 : cells::number(found->second);
        if (face < 1 || face > 6)
            continue;
        total += face;
        if (*dice[i] && std::size_t(face - 1) < dicePictures.size())
            (*dice[i])->setPicture(dicePictures[std::size_t(face - 1)]);
    }
    setTextOf(lbResult, fmt::format("{}", total));
    setTextOf(matchLabel, fmt::format("# {}", cells::number(msg.getAt(T::GAME_ID))));
    setTextOf(lbTotalTai, StringUtils::convertMoneyAndAddText(cells::number(msg.getAt(T::TOTAL_MONEY_TAI))));
    setTextOf(lbTotalXiu, StringUtils::convertMoneyAndAddText(cells::number(msg.getAt(T::TOTAL_MONEY_XIU))));
    // A result of 0 is Tài and any other value is Xỉu, so exactly one of the two marks is lit.
    const bool taiWon = cells::number(msg.getAt(T::RESULT)) == 0;
    if (SprTai)
        SprTai->setActive(taiWon);
    if (SprXiu)
        SprXiu->setActive(!taiWon);
    if (TypeSicbo == MD5) {
        // Both texts are kept in members as well as in the inputs, because `OnNeverChange`
        // restores the inputs from them.
        strMD5 = cells::text(msg.getAt(T::TAG_RESULT_MD5));
        strResult = cells::text(msg.getAt(T::TAG_RESULT_TEXT));
        for (const auto& [input, text] : {std::pair{&lbTextMD5, &strMD5}, {&lbTextResultMD5, &strResult}})
            if (*input) {
                (*input)->setValueSilently(*text);
                // Shown to be read and copied, never edited.
                if (Collider* box = (*input)->node().get<Collider>())
                    box->setEnabled(false);
            }
    } else {
        setTextOf(lbBackTai, StringUtils::convertMoneyAndAddText(cells::number(msg.getAt(T::TOTAL_RETURN_TAI))));
        setTextOf(lbBackXiu, StringUtils::convertMoneyAndAddText(cells::number(msg.getAt(T::TOTAL_RETURN_XIU))));
    }
    setTextOf(lbPlayerTai, fmt::format("{}", cells::number(msg.getAt(T::TAG_COUNT_PLAYER_BET_TAI))));
    setTextOf(lbPlayerXiu, fmt::format("{}", cells::number(msg.getAt(T::TAG_COUNT_PLAYER_BET_XIU))));
    // The two gates may have different numbers of bets; `detailLines` joins both lists into the
    // lines that the rows show.
    executeInfos(sicbo::detailLines(sideBets(msg.getAt(T::LIST_TAI)), sideBets(msg.getAt(T::LIST_XIU))));
    if (_scrollView)
        _scrollView->resetPosition();
}

// Undoes any edit of the two inputs by writing back the texts of the last MD5 answer. Until one
// has come, both members are empty and the inputs are cleared.
void BoxChiTietScripts::OnNeverChange() {
    if (lbTextMD5)
        lbTextMD5->setValueSilently(strMD5);
    if (lbTextResultMD5)
        lbTextResultMD5->setValueSilently(strResult);
}

// 0 copies the digest and any other value the round's text. What is copied is the input's present
// content, not the stored member.
void BoxChiTietScripts::OnCopyMd5(std::int32_t which) {
    const Ref<Input>& input = which == 0 ? lbTextMD5 : lbTextResultMD5;
    if (!input)
        return;
    if (services().clipboard)
        services().clipboard->setText(input->value());
    TopLayer::Instance().showToast(uiText("copied"), 5);
}

} // namespace orvex
