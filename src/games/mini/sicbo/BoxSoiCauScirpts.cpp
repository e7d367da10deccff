/*
 * Asks the server for a table's past throws and draws them as bead boards and line charts. An
 * accepted answer runs through onAnalyze(), which checks the dice, has soiCauBoards() build every
 * list at once and stores them in `shown`; updatePage() then draws the current page from there.
 * Turning pages or holding a die button works on `shown` without asking again. The point views
 * live in pools that grow and are reused, so each redraw first hides everything and then switches
 * on what it needs.
 */
#include "games/mini/sicbo/BoxSoiCauScirpts.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Handlers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "shell/overlay/TopLayer.h"
#include "ui/visual/Line.h"
#include "ui/widgets/UIElement.h"

#include <fmt/core.h>

namespace orvex {
void ItemSoiCau::describe(Type<ItemSoiCau>& type) {
    type.field("picture", &ItemSoiCau::picture)
        .required()
        .field("number", &ItemSoiCau::number)
        .field("pictures", &ItemSoiCau::pictures);
}
ORVEX_TYPE(ItemSoiCau, RowItem);

// The kind decides the look: 0 and 1 are beads with their total written on them, 2 to 4 are the
// points of the three dice, drawn smaller, and 5 and 6 are results without a number. A kind
// outside the picture list, including a negative one, which becomes a huge index, leaves the
// picture as it was.
void ItemSoiCau::setInfo(sicbo::ItemSoiCauInfo pInfo) {
    BaseItem::setInfo(pInfo);
    const auto kind = std::size_t(_info._nType);
    if (kind < pictures.size())
        picture->setPicture(pictures[kind]);
    const bool face = _info._nType >= 2 && _info._nType <= 4;
    node().setLocalScale(face ? 0.3f : 0.7f);
    if (!number)
        return;
    number->node().setActive(_info._nType == 0 || _info._nType == 1);
    number->setText(fmt::format("{}", _info._nPoint));
    // Light on the dark bead, dark on the light one.
    number->setRole(_info._nType == 0 ? "strong" : "dark");
}

void HoldButtonDice::describe(Type<HoldButtonDice>& type) {
    type.field("eventOnPress", &HoldButtonDice::eventOnPress).field("eventOnOut", &HoldButtonDice::eventOnOut);
}
ORVEX_TYPE(HoldButtonDice, Component);

void HoldButtonDice::onPress(bool down, const PointerEvent&) {
    runHandlers(down ? eventOnPress : eventOnOut, node());
}

SoiCauBoards soiCauBoards(const std::vector<sicbo::Dice>& throws) {
    SoiCauBoards boards;
    // The first throw the charts keep: 14 throws give 4, so throws 4 to 13 are used. The test
    // comes first because the subtraction is unsigned and would wrap around for fewer than ten.
    const std::size_t from = throws.size() < 10 ? 0 : throws.size() - 10;
    for (std::size_t r = 0; r < throws.size(); ++r) {
        const sicbo::Dice& dice = throws[r];
        const std::int32_t t = sicbo::totalOf(dice);
        // Totals of 3 to 10 are Xỉu and 11 to 18 Tài. A throw of 2, 3, 5 totals 10, so it adds a
        // bead of kind 1, a result of kind 6 and face points of kinds 2, 3 and 4.
        const bool xiu = t < 11;
        sicbo::addBead(boards.beads, {t, xiu ? 1 : 0});
        boards.all.push_back({t, xiu ? 6 : 5});
        if (r >= from) {
            boards.totals.push_back({t, xiu ? 6 : 5});
            for (std::size_t d = 0; d < 3; ++d)
                boards.faces[d].push_back({dice[d], std::int32_t(2 + d)});
        }
    }
    // The oldest columns leave the bead board first.
    if (boards.beads.size() > BoxSoiCauScirpts::maxBeadColumns)
        boards.beads.erase(boards.beads.begin(), boards.beads.end() - std::ptrdiff_t(BoxSoiCauScirpts::maxBeadColumns));
    return boards;
}

// The required nodes and the template are used without a null test when drawing; the lines are
// tested before each use and may be left unset.
void BoxSoiCauScirpts::describe(Type<BoxSoiCauScirpts>& type) {
    type.field("TypeSicbo", &BoxSoiCauScirpts::TypeSicbo)
        .field("Layer1", &BoxSoiCauScirpts::Layer1)
        .required()
        .field("Layer2", &BoxSoiCauScirpts::Layer2)
        .required()
        .field("Bang1", &BoxSoiCauScirpts::Bang1)
        .required()
        .field("Bang2", &BoxSoiCauScirpts::Bang2)
        .required()
        .field("Bang3", &BoxSoiCauScirpts::Bang3)
        .required()
        .field("Bang4", &BoxSoiCauScirpts::Bang4)
        .required()
        .field("pointTemplate", &BoxSoiCauScirpts::pointTemplate)
        .required()
        .field("_line3", &BoxSoiCauScirpts::_line3)
        .field("_line41", &BoxSoiCauScirpts::_line41)
        .field("_line42", &BoxSoiCauScirpts::_line42)
        .field("_line43", &BoxSoiCauScirpts::_line43)
        .field("LbTotalTai1", &BoxSoiCauScirpts::LbTotalTai1)
        .field("LbTotalXiu1", &BoxSoiCauScirpts::LbTotalXiu1)
        .field("LbTotalTai2", &BoxSoiCauScirpts::LbTotalTai2)
        .field("LbTotalXiu2", &BoxSoiCauScirpts::LbTotalXiu2)
        .field("LbPhienNow", &BoxSoiCauScirpts::LbPhienNow)
        .action("progressLoadInfo", &BoxSoiCauScirpts::progressLoadInfo)
        .action("nextPage", &BoxSoiCauScirpts::nextPage)
        .action("updatePage", &BoxSoiCauScirpts::updatePage)
        .action("chooseLineDice", &BoxSoiCauScirpts::chooseLineDice)
        .action("unchooseAll", &BoxSoiCauScirpts::unchooseAll)
        .action("closeBox", &BoxSoiCauScirpts::closeBox);
}
ORVEX_TYPE(BoxSoiCauScirpts, Component);

void BoxSoiCauScirpts::onEnable() {
    messages = ConnectManager::onServerMessage(*this, &BoxSoiCauScirpts::onMessage);
    // Each opening starts on the first page, and the redraw waits for the answer to the request
    // below.
    currentPageInt = 0;
    progressLoadInfo();
}

void BoxSoiCauScirpts::onDisable() {
    messages = {};
}

void BoxSoiCauScirpts::closeBox() {
    // A node that carries a UIElement closes through it; without one the node is simply switched
    // off.
    if (UIElement* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

void BoxSoiCauScirpts::progressLoadInfo() {
    ConnectManager::Instance().sendMess(
        request(std::uint16_t(SicboDefine::baseOf(TypeSicbo) + SicboDefine::MSG_GET_ANALYZE_REQ)));
}

void BoxSoiCauScirpts::onMessage(const KxMessagePtr& message) {
    // Tables share the connection, so the type must match this table's own base. A SUPERFAST box
    // takes no answer here.
    if (TypeSicbo != SUPERFAST &&
        message->msgType() == SicboDefine::baseOf(TypeSicbo) + SicboDefine::MSG_GET_ANALYZE_ACK)
        onAnalyze(*message);
}

void BoxSoiCauScirpts::onAnalyze(const KxMessage& msg) {
    // A refusal returns before `shown` is touched, so the boards of the last good answer stay.
    if (const std::int64_t code = cells::number(msg.getAt(mACKBaseParam::ERRCODE)); code != 0) {
        const std::string text = cells::text(msg.getAt(mACKBaseParam::ERRDES));
        logInfo("Sicbo trends refused: {} {}", code, text);
        TopLayer::Instance().ShowDialogFromSever(code, text);
        return;
    }
    std::vector<sicbo::Dice> throws;
    std::vector<std::string> ids;
    if (const auto rows = cells::table(msg.getAt(SicboDefine::mGetAnalyzeACK::DATA_SICBO)))
        for (const auto& [row, cellsOfRow] : rows->table()) {
            // A row whose faces are not three dice of 1 to 6 has nothing to draw.
            const auto dice = sicbo::diceOf(
                {cells::number(*rows, row, 0), cells::number(*rows, row, 1), cells::number(*rows, row, 2)});
            if (!dice)
                continue;
            // The throw and its id are added together after the check, so ids.back() below belongs
            // to throws.back() even when rows were skipped. The rows are taken as oldest first,
            // which makes the last valid one the latest match.
            throws.push_back(*dice);
            ids.push_back(cells::text(*rows, row, 3));
        }
    shown = soiCauBoards(throws);
    if (throws.empty()) {
        setTextOf(LbPhienNow, uiText("sicbo/no_round"));
    } else {
        const sicbo::Dice& last = throws.back();
        const std::int32_t t = sicbo::totalOf(last);
        setTextOf(LbPhienNow, uiText("sicbo/last_round",
                                     {fmt::format("{}", ids.back()),
                                      uiText(t < 11 ? "sicbo/side_xiu" : "sicbo/side_tai"), std::to_string(t),
                                      std::to_string(last[0]), std::to_string(last[1]), std::to_string(last[2])}));
    }
    updatePage();
}

void BoxSoiCauScirpts::nextPage() {
    currentPageInt = currentPageInt == 0 ? 1 : 0;
    updatePage();
}

// Fills the pool with empty slots up to the index and clones the template just the first time a
// slot is used; `under` matters only then. The returned reference is to the view itself, not to
// the slot, so later growth of the pool does not disturb it.
ItemSoiCau& BoxSoiCauScirpts::point(std::vector<Ref<ItemSoiCau>>& pool, std::size_t index, Node& under) {
    while (pool.size() <= index)
        pool.emplace_back();
    if (!pool[index]) {
        Node& made = pointTemplate->node().cloneUnder(&under);
        pool[index] = made.get<ItemSoiCau>();
    }
    pool[index]->node().setActive(true);
    return *pool[index];
}

// Pools never shrink, so after a shorter answer the surplus views would stay on screen if they
// were not switched off here.
void BoxSoiCauScirpts::hideAll() {
    for (auto* pool : {&pool1, &pool2, &pool3, &poolDice[0], &poolDice[1], &poolDice[2]})
        for (const Ref<ItemSoiCau>& view : *pool)
            if (view)
                view->node().setActive(false);
    for (const Ref<Line>* line : {&_line3, &_line41, &_line42, &_line43})
        if (*line)
            (*line)->node().setActive(false);
}

void BoxSoiCauScirpts::drawLine(const Ref<Line>& line, const std::vector<Vec3>& points) {
    // One point makes no line; the line then stays hidden, as hideAll() left it.
    if (!line || points.size() < 2)
        return;
    line->node().setActive(true);
    line->setPositions(points);
}

void BoxSoiCauScirpts::updatePage() {
    hideAll();
    Layer1->setActive(currentPageInt == 0);
    Layer2->setActive(currentPageInt == 1);
    if (currentPageInt == 0) {
        int tai = 0, xiu = 0;
        std::size_t used = 0;
        for (std::size_t c = 0; c < shown.beads.size(); ++c)
            for (std::size_t j = 0; j < shown.beads[c].size(); ++j) {
                // Columns differ in length, so a running counter picks the view rather than a
                // product of column and row.
                ItemSoiCau& view = point(pool1, used++, *Bang1);
                view.setInfo(shown.beads[c][j]);
                // Row 0 is at the top: column 2, row 1 lands at x = 15 + 60.6 = 75.6 and y = 4 *
                // 29 - 5 = 111.
                view.node().setLocalPosition(Vec3(15 + 30.3f * float(c), float(5 - int(j)) * 29 - 5, 0));
                (shown.beads[c][j]._nType == 1 ? xiu : tai)++;
            }
        setTextOf(LbTotalTai1, fmt::format("{}", tai));
        setTextOf(LbTotalXiu1, fmt::format("{}", xiu));
        tai = xiu = 0;
        for (std::size_t i = 0; i < shown.all.size(); ++i) {
            ItemSoiCau& view = point(pool2, i, *Bang2);
            view.setInfo(shown.all[i]);
            // Five results to a column, filled downward: result 7 is column 1, row 2, so x = 45.3
            // and y = 9 + 2 * 29 = 67.
            view.node().setLocalPosition(Vec3(15 + 30.3f * float(i / 5), 9 + float(4 - int(i % 5)) * 29, 0));
            (shown.all[i]._nType == 6 ? xiu : tai)++;
        }
        setTextOf(LbTotalTai2, fmt::format("{}", tai));
        setTextOf(LbTotalXiu2, fmt::format("{}", xiu));
        return;
    }
    std::vector<Vec3> line;
    for (std::size_t i = 0; i < shown.totals.size(); ++i) {
        ItemSoiCau& view = point(pool3, i, *Bang3);
        view.setInfo(shown.totals[i]);
        // Ten units for each point of the total, so 14 sits at y = 140. The die chart below uses
        // thirty units a pip, which puts both a total of 18 and a six at 180.
        const Vec3 at(60 * float(i) + 30, 10 * float(shown.totals[i]._nPoint), 0);
        view.node().setLocalPosition(at);
        line.push_back(at);
    }
    drawLine(_line3, line);
    const Ref<Line>* dieLines[3] = {&_line41, &_line42, &_line43};
    for (std::size_t d = 0; d < 3; ++d) {
        // The same buffer serves each die in turn; without clearing it, a line would begin with
        // the points of the one before.
        line.clear();
        for (std::size_t i = 0; i < shown.faces[d].size(); ++i) {
            ItemSoiCau& view = point(poolDice[d], i, *Bang4);
            view.setInfo(shown.faces[d][i]);
            const Vec3 at(60 * float(i) + 30, 30 * float(shown.faces[d][i]._nPoint), 0);
            view.node().setLocalPosition(at);
            line.push_back(at);
        }
        drawLine(*dieLines[d], line);
    }
}

// Changes visibility alone and relies on updatePage() having placed the points and lines of page
// 1, hence the page test. An answer arriving while the button is held redraws the page and brings
// all three dice back.
void BoxSoiCauScirpts::chooseLineDice(std::int32_t die) {
    if (die < 0 || die > 2 || currentPageInt != 1)
        return;
    const Ref<Line>* dieLines[3] = {&_line41, &_line42, &_line43};
    for (std::size_t d = 0; d < 3; ++d) {
        const bool chosen = d == std::size_t(die);
        // The same two-point rule as in drawLine(): a shorter line was given no new positions and
        // could show an old shape.
        if (*dieLines[d])
            (*dieLines[d])->node().setActive(chosen && shown.faces[d].size() > 1);
        for (std::size_t i = 0; i < poolDice[d].size(); ++i)
            if (poolDice[d][i])
                poolDice[d][i]->node().setActive(chosen && i < shown.faces[d].size());
    }
}

// A full redraw restores the dice that chooseLineDice() hid; on the first page there is nothing to
// restore.
void BoxSoiCauScirpts::unchooseAll() {
    if (currentPageInt == 1)
        updatePage();
}

} // namespace orvex
