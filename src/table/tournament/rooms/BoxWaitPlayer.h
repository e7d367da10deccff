#pragma once
/// The waiting room's ranking: one page of ten players with their points, asked again every 5 s, with the page
/// buttons and the page label. Pages are counted from 0 here and from 1 on the wire.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Routine.h"
#include "lists/BaseBox.h"
#include "table/tournament/ItemPlayerTourn.h"

#include <cstdint>

namespace orvex {

class Button;
class Label;

class BoxWaitPlayer : public BaseBox<BoxWaitPlayer, ItemPlayerTourn, PlayerTournInfo> {
public:
    static void describe(Type<BoxWaitPlayer>& type);

    /// Rows per page.
    static constexpr std::int32_t rowsPerPage = 10;

    /// Asks for page `page` (from 0) and asks again for the shown page 5 s later.
    void ProgressLoadListPlayer(std::int32_t page);
    /// Asks for the shown page and sets the label and the page buttons.
    void updatePage();
    void OnNextPage();
    void OnPreviousPage();
    /// Shows the rows and the page count of `container`.
    void reloadData();
    void setPlayersWait(PlayerTournDatas datas);

    Ref<Label> lblPage;
    Ref<Button> btnNext;
    Ref<Button> btnPrevious;
    std::int32_t _nPage = 0;
    std::int32_t _nTotalPage = 0;
    /// The rows and the page count of the last reply.
    PlayerTournDatas container;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    Routine reloadLater();

    RoutineHandle currentSchedule;
    Subscription pageButtons;
};

} // namespace orvex
