/*
 * Keeps a lobby tile's jackpot figures current by one polling routine, which fetches the list,
 * reduces it through `tileJackpots` and passes the result to the tile above it in the node tree.
 * `OnLoadListBingo` is both the start in `awake` and the restart after the routine has ended.
 */
#include "games/mini/caothap/LoadListBingoScripts.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "games/mini/caothap/LongShortModel.h"
#include "games/mini/caothap/LongShortRules.h"
#include "net/connection/ConnectManager.h"
#include "net/session/BaseResponseMessage.h"
#include "net/session/SupportScripts.h"

namespace orvex {
namespace {

constexpr std::string_view listPath = "/api/v1/Main/get-list-bingo";
constexpr float pollSeconds = 2;

} // namespace

void LoadListBingoScripts::describe(Type<LoadListBingoScripts>& type) {
    type.action("OnLoadListBingo", &LoadListBingoScripts::OnLoadListBingo);
}
ORVEX_TYPE(LoadListBingoScripts, Component);

void LoadListBingoScripts::awake() {
    OnLoadListBingo();
}

void LoadListBingoScripts::OnLoadListBingo() {
    // Stopping the old routine first keeps one chain running; otherwise a second call would double
    // the requests.
    polling.stop();
    polling = startRoutine(poll());
}

Routine LoadListBingoScripts::poll() {
    while (true) {
        const std::string& base = ConnectManager::Instance().url_longshort;
        if (base.empty())
            co_return;
        auto call = SupportScripts::callApi(SupportScripts::baseGetApi(base + std::string(listPath)));
        co_await call;
        if (!call->error().empty() || call->status() == 0)
            co_return;
        const auto reply = LongShortModel::BingoListResp::parse(call->body());
        if (!reply || !reply->isSuccess() || reply->data.items.empty())
            co_return;
        lstBet = tileJackpots(reply->data.items);
        if (BtnGame* tile = node().getInParents<BtnGame>())
            tile->OnLoadBingoByApi(lstBet);
        // Counted from the answer, so requests do not overlap: an answer after 0.5 s puts the next
        // request 2.5 s after the last.
        co_await seconds(pollSeconds);
    }
}

} // namespace orvex
