#pragma once
/// The profile: display name, player id, balance, phone, e-mail, safe balance and the state of two-factor codes,
/// with the e-mail change (the overlay's account dialog), the password change (`BoxChangePass`) and the forgotten-PIN
/// notice. The balance follows the session's balance as it changes.
///
/// `BoxChangePass` sends the change on the game socket with the passwords as typed, as the login does; once the
/// server takes it the session's password is the new one, in memory only, so that what signs with it (the transfer
/// history's deletions) goes on working.

#include "engine/core/Component.h"
#include "framework/core/NmEventManager.h"
#include "net/message/KxMessage.h"
#include "net/session/UserInfo.h"
#include "wallet/transfer/MoneyRequest.h"

#include <string>

namespace orvex {

class Input;
class Label;
class NimoFrameCache;
class UIElement;
template <class>
class Type;

class LayerInfoScripts : public Component, public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<LayerInfoScripts>& type);

    void showBoxChangeEmail();
    void forgotPin();
    /// Opens the change-password panel.
    void OnOpenChangePass();
    /// Opens the verification of a phone number or an e-mail.
    void OnOpenActive();
    void OnNmEvent(const UserInfoEvent& event) override;

    Ref<Label> LbName;
    Ref<Label> LbUserId;
    Ref<Label> LbCoin;
    Ref<Label> LbPhoneNum;
    Ref<Label> LbMail;
    Ref<Label> LbMoneyFrezzy;
    Ref<Node> BtnChangePass;
    /// The two-factor state: frame 0 off, 1 on.
    Ref<NimoFrameCache> btnGG2FA;
    Ref<UIElement> boxChangePass;
    Ref<UIElement> boxActive;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void showAll();
};

class BoxChangePass : public Component {
public:
    static void describe(Type<BoxChangePass>& type);

    void ProgressChangePass();

    Ref<Input> passold;
    Ref<Input> passnew;
    Ref<Input> passnewconf;
    Ref<Node> BtnOtp;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onMessage(const KxMessagePtr& message);

    /// The new password of the change on its way, which the session takes once the server does.
    std::string pendingPassword;
    MoneyRequest change;
    Subscription listening;
};

} // namespace orvex
