/*
 * Requests a leaderboard and turns the reply into rows. Enabling the box sends the request through
 * `progressLoadTop` with the loading state on; `onExecuteMessage` passes the reply to
 * `onExecuteLoadTop`, which decodes it into `TopInfo` values for `executeInfos`. Each `TopItem`
 * then draws its own row, choosing a medal or a number by its index in the list.
 */
#include "shell/tops/BoxTop.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "shell/avatars/AvatarLoader.h"
#include "ui/widgets/NimoFrameCache.h"

#include <charconv>

namespace orvex {
namespace {

/// The columns of a board's rows in reply 13.
enum BoardColumn : std::uint32_t { AVATAR = 0, SOCIAL = 1, NAME = 2, MONEY = 3 };

// The whole text must be a number that fits: "12" gives 12, while "", "12a" and "99999999999" all
// give 0.
std::int32_t avatarNumber(const std::string& text) {
    std::int32_t number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    return fault == std::errc() && end == text.data() + text.size() ? number : 0;
}

} // namespace

void TopItem::describe(Type<TopItem>& type) {
    // The fields marked required are those that `setInfo` uses without a null test; the two avatar
    // fields are optional and tested there.
    type.field("_ava", &TopItem::_ava)
        .field("avatar", &TopItem::avatar)
        .field("_lblName", &TopItem::_lblName)
        .required()
        .field("_lblMoney", &TopItem::_lblMoney)
        .required()
        .field("_lblRank", &TopItem::_lblRank)
        .required()
        .field("iconRank", &TopItem::iconRank)
        .required();
}
ORVEX_TYPE(TopItem, RowItem);

void TopItem::setInfo(TopInfo info) {
    // This comes first because `info` is moved away here and everything below reads `_info`.
    BaseItem::setInfo(std::move(info));
    if (_ava) {
        _ava->setID(_info.avaID);
        _ava->setFacebookID(_info.avaFacebook);
    }
    if (avatar)
        avatar->OnChangeAva(avatarNumber(_info.avaID), _info.avaFacebook);
    _lblName->setText(_info.fullname);
    _lblMoney->setText(StringUtils::addDotMoney(_info.money));
    // The index counts from 0: index 2 shows medal frame 2, index 3 hides the medal and shows the
    // text "4". Both nodes are set each time, so a row filled again at another place drops its
    // former look.
    const bool medal = _indexItem < 3;
    iconRank->node().setActive(medal);
    _lblRank->node().setActive(!medal);
    if (medal)
        iconRank->setFrameIndexUnPixelPerfect(_indexItem);
    else
        _lblRank->setText(std::to_string(_indexItem + 1));
}

void BoxTop::describe(Type<BoxTop>& type) {
    type.field("_typeTop", &BoxTop::_typeTop).action("progressLoadTop", &BoxTop::progressLoadTop);
}
ORVEX_TYPE(BoxTop, ListBox);

void BoxTop::onEnable() {
    BaseBox::onEnable();
    progressLoadTop();
    if (ScrollView* view = _scrollView.get())
        view->resetPosition();
}

void BoxTop::progressLoadTop() {
    setLoading(true);
    ConnectManager::Instance().sendMess(
        request(MSG_GET_LEADERBOARD_REQ, {{mGetLeaderboardREQ::TYPE, _typeTop}, {mGetLeaderboardREQ::GAME_ID, 0}}));
}

void BoxTop::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == MSG_GET_LEADERBOARD_ACK)
        onExecuteLoadTop(msg);
}

void BoxTop::onExecuteLoadTop(const KxMessage& msg) {
    // A refusal ends the wait as well, so that the board says it is empty rather than loading for ever.
    if (ConnectSupoort::getInt(msg.getAt(mACKBaseParam::ERRCODE)) != 0) {
        setLoading(false);
        return;
    }
    // A board of another kind, say 1 while `_typeTop` is 0, is not the answer awaited here, so the
    // loading state stays on.
    if (ConnectSupoort::getInt(msg.getAt(mGetLeaderboardACK::TYPE)) != _typeTop)
        return;
    const KxValue list = msg.getAt(mGetLeaderboardACK::LIST_PLAYER);
    // The type test is what makes the `static_cast` below valid.
    if (!list || list->getType() != KX_TABLE) {
        setLoading(false);
        return;
    }
    const auto& table = static_cast<const KxTable&>(*list);
    std::vector<TopInfo> rows;
    // Rows follow the table's own iteration order; no place number is read from the cells.
    for (const auto& [index, cells] : table.table()) {
        // A column absent from a row gives an empty `KxValue`, so a short row is still added.
        const auto cell = [&cells](BoardColumn column) {
            const auto found = cells.find(column);
            return found == cells.end() ? KxValue() : found->second;
        };
        // The avatar number becomes text here, and `TopItem::setInfo` parses it back for the
        // avatar loader: 7 travels as "7". Money is read as a long, since amounts may exceed
        // 2147483647.
        rows.emplace_back(std::to_string(ConnectSupoort::getInt(cell(AVATAR))), ConnectSupoort::getString(cell(SOCIAL)),
                          ConnectSupoort::getString(cell(NAME)), ConnectSupoort::getLong(cell(MONEY)));
    }
    setLoading(false);
    executeInfos(std::move(rows));
    if (ScrollView* view = _scrollView.get())
        view->resetPosition();
}

} // namespace orvex
