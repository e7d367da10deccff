#pragma once
/// The games' big-win and jackpot pop-ups on the overlay: each is copied once from its game's loaded bundle (the
/// templates "bigwin" and "bingo") under `attachMent`, kept by the game's resource name, and shown and hidden for
/// the game that asks. A game whose bundle is not loaded, or that has no such template, shows nothing.
/// `TopLayer` forwards its pop-up calls here. Main thread.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace orvex {

class Node;

class WinPopups : public Component {
public:
    static void describe(Type<WinPopups>& type);

    /// The shown pop-up, or null.
    Node* showBigwin(std::int64_t gameId);
    Node* showBingo(std::int64_t gameId);
    /// Hides the pop-up when it shows for that game.
    void hideBigWin(std::int64_t gameId);
    void hideBingo(std::int64_t gameId);
    void hideCurrent();

    /// Where the pop-ups are made.
    Ref<Node> attachMent;
    /// The dark backdrop behind a pop-up, hidden with it.
    Ref<Node> blackBG;

private:
    using Cache = std::map<std::string, Ref<Node>>;

    Node* showPopup(Cache& cache, std::string_view templateName, std::int64_t gameId, std::int64_t& current,
                    bool bingo);
    void hidePopup(Cache& cache, std::int64_t gameId, std::int64_t& current, bool bingo);

    Cache listHu;
    Cache listBigWin;
    /// The game whose pop-up shows; -1 once hidden.
    std::int64_t currentBingo = 0, currentBigwin = 0;
};

} // namespace orvex
