// The thin typed part of the slot lists; the bulk is in SlotHistory.cpp.

#include "engine/base/Log.h"
#include "lists/paging/PageBar.h"
#include "net/history/HistoryService.h"

namespace orvex {

template <class T, class Row, class Record>
void BoxSlotHistory<T, Row, Record>::awake() {
    BaseBox<T, Row, Record>::awake();
    if (pages)
        paging = pages->pageChanged.connect([this](std::int32_t to) { showPage(to); });
}

template <class T, class Row, class Record>
void BoxSlotHistory<T, Row, Record>::onEnable() {
    BaseBox<T, Row, Record>::onEnable();
    cacheInfos.clear();
    const SlotListMember m = member();
    const std::int64_t game = SlotHistoryPaging::gameOf(m);
    HistoryService::post(
        *this, SlotHistoryPaging::body(game),
        [this, m, game](const HistoryReply& reply) {
            const auto rows = reply.ok ? slotRows(reply, false, withCards()) : std::nullopt;
            if (m.logs)
                logInfo("History of game {}: {}", game, !reply.ok ? "failed" : rows ? "read" : "unreadable");
            if (!rows)
                return;
            cacheInfos.clear();
            for (const SlotRow& row : *rows)
                cacheInfos.push_back(slotRecord<Record>(row));
            realRows = rows->size();
            const bool hasData = reply.body.contains("data");
            if (hasData)
                cacheInfos.resize(slotPadded(rows->size()));
            if (m.allAtOnce && hasData) {
                this->executeInfos(cacheInfos);
                showEmptyWhenBlank(*this, realRows);
                return;
            }
            showPage(0);
        },
        false, m.timeout);
}

template <class T, class Row, class Record>
void BoxSlotHistory<T, Row, Record>::showPage(std::int32_t to) {
    const std::int32_t last = PageBar::lastPageOf(std::int64_t(cacheInfos.size()), SlotHistoryPaging::perPage);
    currentPageInt = std::clamp(to, 0, last);
    if (pages)
        pages->show(currentPageInt, last);
    const std::size_t from = std::size_t(currentPageInt) * SlotHistoryPaging::perPage;
    const std::size_t end = std::min(from + SlotHistoryPaging::perPage, cacheInfos.size());
    this->executeInfos(std::vector<Record>(cacheInfos.begin() + std::ptrdiff_t(std::min(from, end)),
                                           cacheInfos.begin() + std::ptrdiff_t(end)));
    showEmptyWhenBlank(*this, realRows);
}

template <class T, class Row, class Record>
void BoxSlotTop<T, Row, Record>::setBets(std::vector<std::int32_t> amounts) {
    _bets = std::move(amounts);
    SlotTopTabs::showBets(bets, _bets);
}

template <class T, class Row, class Record>
void BoxSlotTop<T, Row, Record>::setIndexLoad(std::int32_t index) {
    if (this->activeAndEnabled()) {
        progressLoadTop(index);
        return;
    }
    _cacheIndex = index;
    timer = true;
}

template <class T, class Row, class Record>
void BoxSlotTop<T, Row, Record>::onEnable() {
    BaseBox<T, Row, Record>::onEnable();
    if (timer)
        progressLoadTop(_cacheIndex);
}

template <class T, class Row, class Record>
void BoxSlotTop<T, Row, Record>::onDisable() {
    BaseBox<T, Row, Record>::onDisable();
    if (enablesTabsWhenHidden())
        SlotTopTabs::enableTabs(bets, true);
}

template <class T, class Row, class Record>
void BoxSlotTop<T, Row, Record>::progressLoadTop(std::int32_t index) {
    cacheInfos.clear();
    if (index < 0 || index >= std::int32_t(_bets.size()))
        return; // no stake behind that tab yet
    _cacheIndex = index;
    SlotTopTabs::markTab(bets, index);
    SlotTopTabs::enableTabs(bets, false);
    const SlotListMember m = member();
    const std::int64_t game = SlotHistoryPaging::gameOf(m);
    HistoryService::post(
        *this, SlotTopTabs::body(game, _bets[std::size_t(index)]),
        [this, m, game](const HistoryReply& reply) {
            SlotTopTabs::enableTabs(bets, true);
            timer = deferred() == DeferredLoad::Always ? true : deferred() == DeferredLoad::Once ? false : timer;
            const auto rows = reply.ok ? slotRows(reply, true, withCards()) : std::nullopt;
            if (m.logs)
                logInfo("Leaderboard of game {}: {}", game, !reply.ok ? "failed" : rows ? "read" : "unreadable");
            if (!rows)
                return;
            cacheInfos.clear();
            if (!reply.body.contains("data")) {
                this->executeInfos(cacheInfos);
                return;
            }
            for (const SlotRow& row : *rows)
                cacheInfos.push_back(slotRecord<Record>(row));
            cacheInfos.resize(slotPadded(rows->size()));
            this->executeInfos(cacheInfos);
            showEmptyWhenBlank(*this, rows->size());
        },
        false, m.timeout);
}

} // namespace orvex
