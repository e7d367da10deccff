#pragma once
/// The small account flows that several screens share, each a dialog of the overlay: the first nickname, the
/// e-mail change, the phone activation, the PIN, the money back from an old account, the forgotten password or
/// PIN, the gift code and the password change. A submit checks the dialog's inputs and sends one request with the
/// wait dialog; the overlay hands the replies here (`onReply`), and each reply first ends its wait.
///
/// Passwords and PINs leave only as their MD5 digest. A value the player asked to change is stored only once the
/// server accepted it. It sits on the overlay's root and lives for the run (`Instance`). Main thread.

#include "engine/types/Type.h"
#include "framework/core/Singleton.h"
#include "net/message/KxMessage.h"

#include <cstdint>
#include <string>

namespace orvex {

class AccountDialogs : public Singleton<AccountDialogs> {
public:
    static void describe(Type<AccountDialogs>& type);

    // --- Openers ---

    /// The nickname dialog (client dialog 9), which a first login without a display name needs.
    void OnShowUpdateName();
    /// Closes the dialog, and opens the nickname dialog again while the display name is still empty.
    void OnCheckFullname();
    /// The create-PIN dialog (33) with its two inputs.
    void OnShowCreatePIN();
    /// The gift-code dialog (26).
    void OnShowBoxInsertGiftCode();
    /// The money-back dialog (38).
    void OnShowMoneyBack();
    /// The password-change dialog (15).
    void OnOpenChangePass();
    /// The phone-activation dialog (13).
    void OnShowActivatePhone();
    /// The forgotten password (36) or PIN (37) dialog.
    void forgotPass(bool isPass);

    // --- Submits: button one of the dialogs ---

    void ProgressChangeInfo();
    void ProgressUpdateMail();
    /// Sends a new phone number (`nType` 0) or e-mail address (other values) as typed elsewhere.
    void ProgressInsertInfo(std::string content, std::int32_t nType);
    void OnPushPhoneNumber();
    /// Sends the activation of the phone number that the last activation gave, again.
    void ProgressReInsertPhoneNumber();
    void ProgressChangePIN();
    void ProgressSendRequestGetBack();
    /// The forgotten-credential request; it opens the socket first when it is not open.
    void ProgressgetPass(bool isPass);
    void ProgressInsertGiftCode();
    void ProgressChangePass();

    // --- Replies ---

    /// One of the replies 21, 29, 81, 261, 269, 281 or 285; others are ignored.
    void onReply(const KxMessage& reply);

    /// The kind of the last forgotten-credential request: the password (true) or the PIN.
    [[nodiscard]] bool passing() const { return isPassing; }

protected:
    void awake() override;

private:
    void OnExecuteChangeInfo(const KxMessage& reply);
    void OnExecuteChangePass(const KxMessage& reply);
    void OnExecuteGiftCode(const KxMessage& reply);
    void OnExecuteChangePIN(const KxMessage& reply);
    void OnExecuteMoneyBack(const KxMessage& reply);
    void OnExecuteGetPass(const KxMessage& reply);
    void OnExecuteActivePhone(const KxMessage& reply);
    void sendGetPass();

    bool isPassing = false;
    /// The number of the activation in flight, stored in the session once the server takes it.
    std::string pendingPhone;
};

/// Plugs the flows into the overlay's hooks: the replies it routes, the nickname dialog and the submits of the
/// gift-code and money-back dialogs.
void installAccountHooks();

} // namespace orvex
