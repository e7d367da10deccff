/*
 * Turns a list reply into player records and walks the list's spinner, status label and rows
 * through each stage. begin runs before the request, reply when the answer comes, and remove when
 * a row's action is taken. These steps work on widgets and a record vector that the caller passes
 * in, and null widgets are skipped.
 */
#include "shell/invite/PlayerRow.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/ids/MainMessages.h"
#include "net/message/Cells.h"
#include "shell/avatars/AvatarLoader.h"

#include <algorithm>

namespace orvex {

std::optional<std::vector<PlayerRowInfo>> readPlayerRows(const KxValue& list) {
    const auto table = cells::table(list);
    if (!table || table->table().empty())
        return std::nullopt;
    std::vector<PlayerRowInfo> rows;
    for (const auto& [row, cellsOfRow] : table->table())
        rows.emplace_back(cells::text(*table, row, 0), cells::text(*table, row, 1),
                          std::int32_t(cells::number(*table, row, 2)), cells::text(*table, row, 3),
                          cells::number(*table, row, 4));
    return rows;
}

void PlayerRowItem::describe(Type<PlayerRowItem>& type) {
    type.field("_name", &PlayerRowItem::_name)
        .required()
        .field("_money", &PlayerRowItem::_money)
        .required()
        .field("_avatar", &PlayerRowItem::_avatar);
}
ORVEX_TYPE(PlayerRowItem, RowItem);

void PlayerRowItem::setInfo(PlayerRowInfo info) {
    // The argument is moved away here, so the lines below read the stored _info. The name and
    // money labels are bound as required and used unchecked; the avatar is optional.
    BaseItem::setInfo(std::move(info));
    _name->setText(_info.fullname);
    _money->setText(StringUtils::addDotMoney(_info.money));
    if (AvatarLoader* avatar = _avatar ? _avatar->get<AvatarLoader>() : nullptr)
        avatar->OnChangeAva(_info.avaId, _info.socialId);
}

void PlayerListSteps::begin(Node* loading, Label* status) {
    if (loading)
        loading->setActive(true);
    if (status)
        status->node().setActive(false);
}

bool PlayerListSteps::reply(const KxMessage& message, FieldTag listField, Node* loading, Label* status,
                            ScrollView* view, std::vector<PlayerRowInfo>& rows) {
    if (loading)
        loading->setActive(false);
    if (view)
        view->resetPosition();
    // The old rows go before the error check, so a failed reply cannot leave stale players behind.
    // The status label is not touched in that case.
    rows.clear();
    if (cells::number(message.getAt(mACKBaseParam::ERRCODE)) != 0)
        return false;
    if (auto listed = readPlayerRows(message.getAt(listField))) {
        if (status)
            status->node().setActive(false);
        rows = std::move(*listed);
    } else {
        showStatus(status, uiText(nobody));
    }
    return true;
}

void PlayerListSteps::remove(const PlayerRowInfo& record, Label* status, std::vector<PlayerRowInfo>& rows) {
    // Records match on equality of every field, and just the first match goes. A record that is
    // not found changes nothing, yet an empty list still gets its status text.
    if (const auto found = std::ranges::find(rows, record); found != rows.end())
        rows.erase(found);
    if (rows.empty())
        showStatus(status, uiText(nobodyLeft));
}

void PlayerListSteps::showStatus(Label* status, std::string_view text) {
    if (!status)
        return;
    // The text is set before the node is activated, since begin may have hidden it.
    status->setText(std::string(text));
    status->node().setActive(true);
}

} // namespace orvex
