#pragma once
/// Poker mini: five reels of playing cards above the lobby as an overlay. The player picks a stake and spins; the
/// server draws a five-card hand, names its level and the win, and the machine stops each reel on its card, shows
/// the level caption with the win and lets the overlay present a jackpot or a big win. The jackpot fund of the
/// chosen stake is asked every 5 s.
///
/// On a stopped reel element 2 is the card in sight (index 0 is the lowest).

#include "games/slots/SlotMachine.h"
#include "net/message/KxMessage.h"
#include "table/model/CardInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvex {

class BoxTopPoker;
class ItemCard;
class Label;
class NimoFrameCache;

class PokerMiniManager : public SlotMachine {
public:
    static void describe(Type<PokerMiniManager>& type);
    /// The machine of the run, or null; never searches or creates.
    [[nodiscard]] static Ref<PokerMiniManager> InstanceRaw();

    void startRoll() override;

    [[nodiscard]] std::int64_t MoneyWin() const { return cacheMoneyWin; }
    [[nodiscard]] std::int32_t LevelResult() const { return levelResult; }
    /// The reels of the spin that have not stopped yet (`ReelsTurning`), as this machine names them.
    [[nodiscard]] std::int32_t effectRoll() const { return ReelsTurning(); }
    /// The cell in sight on a reel, or null.
    [[nodiscard]] ItemCard* cardAt(std::int32_t reel) const;
    /// Shows the machine's own jackpot layer: kind 2 the big win, kind 1 the jackpot, with the amount. A spin's
    /// presentation uses the overlay's banners instead.
    void OnShowBingo(std::int32_t kind, std::int64_t amount);
    void OnHideBingo();

    std::vector<Ref<NimoParallax>> _mainRolls;
    /// The level caption: frame n - 1 for level n, with the win on a label among its children.
    Ref<NimoFrameCache> _frameText;
    Ref<BoxTopPoker> boxTop;
    /// Objects that play their sound when they are switched on.
    Ref<Node> soundWin;
    Ref<Node> soundLose;
    /// The machine's own jackpot layer, its big-win and jackpot looks and its amount.
    Ref<Node> layerBingo;
    Ref<Node> spinBigWin;
    Ref<Node> spinBingo;
    Ref<Label> lableBingo;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    [[nodiscard]] std::int64_t gameId() const override;
    [[nodiscard]] std::vector<NimoParallax*> reels() const override;
    void sendGetInfo() override;
    void applyResult() override;
    void onLastStop() override;
    void onIdleEnd() override;
    void onBetsLoaded() override;

private:
    void onMessage(const KxMessagePtr& message);
    void onJoin(const KxMessage& msg);
    void onPlay(const KxMessage& msg);
    void onInfo(const KxMessage& msg);
    void showCaption();
    void hideCaption();
    void refuse(std::string_view text);

    std::int32_t levelResult = 0;
    std::int64_t cacheMoneyWin = 0;
    /// The hand of the spin, when its reply held five cards.
    std::optional<std::vector<CardInfo>> infosCards;
    Subscription messages;
};

} // namespace orvex
