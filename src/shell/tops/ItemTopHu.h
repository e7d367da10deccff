#pragma once
/// A jackpot row: the mini-game's localized name, its icon and its jackpot amount, which counts up from the amount
/// shown before when the same game is shown again.

#include "lists/BaseItem.h"

#include <cstdint>
#include <string>

namespace orvex {

class IconSprite;
class Label;
template <class>
class Type;

/// The localized names of the mini-games that have jackpots.
struct GameConfigInfo {
    /// The text of the game's key ("pell/txt_sicbo_name" for 256 and so on); "" for a game without one.
    [[nodiscard]] static std::string getNameGame(std::int64_t id);
};

struct TopHuStruct {
    TopHuStruct() = default;
    TopHuStruct(std::int32_t pGameID, std::int64_t pMoneyWin)
        : username(GameConfigInfo::getNameGame(pGameID)), gameID(pGameID), moneyWin(pMoneyWin) {}

    /// The localized game name.
    std::string username;
    std::int32_t gameID = 0;
    std::int64_t moneyWin = 0;
};

class ItemTopHu : public BaseItem<TopHuStruct> {
public:
    static constexpr float countSeconds = 1.5f;

    static void describe(Type<ItemTopHu>& type);

    void setInfo(TopHuStruct info) override;

    Ref<Label> name;
    Ref<Label> moneyWin;
    Ref<IconSprite> icon;
};

} // namespace orvex
