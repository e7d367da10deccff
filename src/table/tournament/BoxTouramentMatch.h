#pragma once
/// The level table of the tournament on the screen: ten levels a page, each with its ante, its lowest and highest
/// bet and its length, asked for page by page and shown through a shared page. Main thread.

#include "engine/base/Signal.h"
#include "lists/BaseBox.h"
#include "table/tournament/TournamentProtocol.h"

#include <cstdint>

namespace orvex {

class Button;
class Label;
class MatchTourInfoContainerVariable;
class Node;

class ItemMatchTourInfo : public BaseItem<MatchTourInfo> {
public:
    static void describe(Type<ItemMatchTourInfo>& type);
    void setInfo(MatchTourInfo level) override;
    /// "M PHÚT", with " - SS GIÂY" when the seconds are not whole minutes.
    [[nodiscard]] static std::string lengthText(double seconds);

    Ref<Label> Lblevel, LbAnte, LbBet, LbTime;
    Ref<Node> stroke;
};

class BoxTouramentMatch : public BaseBox<BoxTouramentMatch, ItemMatchTourInfo, MatchTourInfo> {
public:
    static void describe(Type<BoxTouramentMatch>& type);

    void OnNextPage();
    void OnPreviousPage();
    /// Shows the page of the shared value.
    void reloadData();
    void updatePage();

    Ref<Label> lblPage;
    Ref<Button> btnNext, btnPrevious;
    Ref<MatchTourInfoContainerVariable> container;
    /// From 0.
    std::int32_t _nPage = 0;
    /// 0 until the first reply.
    std::int32_t _nTotalPage = 0;

protected:
    void onEnable() override;
    void onDisable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    Subscription listening;
    MatchTourInfoContainer own;
};

} // namespace orvex
