#pragma once
/// The details of one finished Sicbo match: its id, the three dice and their total, the winning gate, the stakes,
/// refunds and players of both gates, and the bets on Tài and on Xỉu side by side, a line each. In the MD5 variant
/// it also shows the published digest and the round's text, read-only, so that a player can check one against
/// the other. Opened from the recent-results strip and the personal history; asks the server for the match.

#include "games/mini/sicbo/SicboRules.h"
#include "lists/BaseBox.h"
#include "net/ids/SicboMessages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Input;
class Label;
class Sprite;
struct HistorySicboInfo;
struct ShortResultSicbo;

/// A line of the details: both sides' time, name, stake and refund; even lines have a shaded back.
class ItemChiTietSciripts : public BaseItem<sicbo::ChitietphienInfo> {
public:
    static void describe(Type<ItemChiTietSciripts>& type);
    void setInfo(sicbo::ChitietphienInfo pInfo) override;

    Ref<Label> timeTai, timeXiu, nameTai, nameXiu, moneyputTai, moneyputXiu, moneybackTai, moneybackXiu;
    Ref<Node> bgTai, bgXiu;
    std::int32_t TypeSicbo = NORMAL;
};

class BoxChiTietScripts : public BaseBox<BoxChiTietScripts, ItemChiTietSciripts, sicbo::ChitietphienInfo> {
public:
    static void describe(Type<BoxChiTietScripts>& type);

    /// Shows the box for a personal-history row, or for a dot of the recent-results strip.
    void showBox(const HistorySicboInfo& record);
    void showReal(const ShortResultSicbo& record);
    /// Asks for a match; the box shows it when the answer comes.
    void progressLoadInfo(std::int64_t match);
    void setBetIndex(std::int32_t) { executeInfos({}); }
    void OnNeverChange();
    void OnCopyMd5(std::int32_t which);
    void closeBox();

    [[nodiscard]] std::int64_t BaseMatch() const { return baseMatch; }

    std::int32_t TypeSicbo = NORMAL;
    Ref<Label> matchLabel, lbResult;
    Ref<Sprite> item1, item2, item3;
    Ref<Node> SprTai, SprXiu;
    Ref<Label> lbTotalTai, lbTotalXiu, lbBackTai, lbBackXiu, lbPlayerTai, lbPlayerXiu;
    Ref<Input> lbTextMD5, lbTextResultMD5;
    /// Shown by variant: the digest rows at the MD5 table, the jackpot button at the others.
    Ref<Node> md5Rows, jackpotButton;
    std::vector<std::string> dicePictures;

protected:
    void onEnable() override;
    void onDisable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void open(std::int64_t match);
    void onDetails(const KxMessage& msg);

    std::int64_t baseMatch = 0;
    std::string strMD5, strResult;
};

} // namespace orvex
