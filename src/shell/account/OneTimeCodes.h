#pragma once
/// The one-time codes that guard money and account changes: the account-security service sends one to the
/// player's phone or e-mail for a purpose ("RequestWithdraw", "SafeWithdraw", "TransferInternal"), and a new one
/// can be asked for 60 s after the last the service accepted. The cooldown is shared by every screen, the login's
/// password recovery included. It sits on the overlay's root and lives for the run (`Instance`). Main thread.

#include "engine/types/Type.h"
#include "framework/core/Singleton.h"

#include <cstdint>
#include <string>

namespace orvex {

class OneTimeCodes : public Singleton<OneTimeCodes> {
public:
    static constexpr float cooldownSeconds = 60;
    /// The wait id that the dialog shows while a code is asked for.
    static constexpr std::uint16_t waitId = 4455;

    static void describe(Type<OneTimeCodes>& type);

    /// Asks for a code: by the only channel the account has, or after the player chose one when it has both.
    /// Nothing during the cooldown (a toast says how long) or for an account with neither (a toast says so).
    void OnRequestOTP(std::string purpose);
    void OnChoosePhone(std::string purpose);
    void OnChooseMail(std::string purpose);
    /// False, with the cooldown toast, while the cooldown runs.
    [[nodiscard]] bool OnCheckDelayTime();
    /// Starts the cooldown.
    void SetTimeDelay();
    /// The cooldown left, in seconds (0 when none runs).
    [[nodiscard]] float timeDelayOTP() const;

protected:
    void awake() override;

private:
    /// When the cooldown ends, on the frame clock; nothing runs a frame for it meanwhile.
    double delayEnds = 0;

    /// `service` 0 e-mail, 1 phone.
    void requestCode(const std::string& purpose, std::int32_t service);
};

} // namespace orvex
