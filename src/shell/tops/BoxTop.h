#pragma once
/// The lobby's leaderboard: the richest players, the best players or the most active ones, asked of the server
/// each time the box opens (12) and shown one player a row, the first three with medals.

#include "lists/BaseBox.h"

#include <cstdint>
#include <string>

namespace orvex {

class AvatarItem;
class AvatarLoader;
class Label;
class NimoFrameCache;
template <class>
class Type;

struct TopInfo {
    TopInfo() = default;
    TopInfo(std::string pAvaID, std::string pAvaFacebook, std::string pFullname, std::int64_t pMoney)
        : avaID(std::move(pAvaID)), avaFacebook(std::move(pAvaFacebook)), fullname(std::move(pFullname)),
          money(pMoney) {}

    std::string avaID;
    std::string avaFacebook;
    std::string fullname;
    std::int64_t money = 0;
};

class TopItem : public BaseItem<TopInfo> {
public:
    static void describe(Type<TopItem>& type);

    void setInfo(TopInfo info) override;

    Ref<AvatarItem> _ava;
    /// The picture of the player's avatar, when the row shows one.
    Ref<AvatarLoader> avatar;
    Ref<Label> _lblName;
    Ref<Label> _lblMoney;
    Ref<Label> _lblRank;
    /// The medals of places 1 to 3 as frames 0 to 2.
    Ref<NimoFrameCache> iconRank;
};

class BoxTop : public BaseBox<BoxTop, TopItem, TopInfo> {
public:
    enum TypeTop : std::int32_t { DAIGIA = 0, CAOTHU = 1, CHOINHIEU = 2 };

    static void describe(Type<BoxTop>& type);

    /// Asks the server for the board of `_typeTop`.
    void progressLoadTop();
    /// The board of a reply 13 of this box's kind; other messages change nothing.
    void onExecuteLoadTop(const KxMessage& msg);

    std::int32_t _typeTop = DAIGIA;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;
};

} // namespace orvex
