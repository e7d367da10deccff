#pragma once
/// The lobby's VIP box: the table of VIP levels from the VIP service, one row a level with the deposit and the
/// trade volume it needs and its rewards, and the player's own standing from the promotion service. The service
/// address, the level request's fixed signature and the profile's signing key are settings. Main thread.

#include "lists/BaseBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Label;

/// One level, every value as the service sent it.
struct VipInfo {
    std::string _level, _totalDepositRequired, _tradeVolumeRequired, _firstTimeLevelUp, _rewardMonthly, _liveLoseRefund,
        _turretConditions;
};

class ItemVip : public BaseItem<VipInfo> {
public:
    static void describe(Type<ItemVip>& type);

    void setInfo(VipInfo info) override;

    Ref<Label> lbLevel, totalDeposit, tradeVolume, firstTime, rewardMonthly, liveLoseRefund, turretConditions;
};

class BoxVip : public BaseBox<BoxVip, ItemVip, VipInfo> {
public:
    static void describe(Type<BoxVip>& type);

    void progressLoadVip();
    void ProgressGetProfile();
    /// A level-list answer; one without "data" changes nothing.
    void executeListVip(std::string_view content);
    /// A profile answer; one without "data" changes nothing.
    void executeProfile(std::string_view content);

    /// The local time in ticks (100 ns since 1 January of year 1), as the services' "authTimestamp".
    [[nodiscard]] static std::string authTimestamp();

    Ref<Label> tradeVolum, nextTradeVolume, totalDep, nextDep;

protected:
    void onEnable() override;
};

} // namespace orvex
