#pragma once
/// The registration form of the login scene, beside the login form: a user name, a password typed twice and an
/// optional invite code, sent over the game socket. A new account's name (and, when remembering is on, its
/// password) become the login form's saved values. Main thread.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "net/message/KxMessage.h"

#include <string>
#include <string_view>

namespace orvex {

class Input;

class RegisterLayer : public Component {
public:
    static void describe(Type<RegisterLayer>& type);

    /// The submit key in an input: registers when the name and both passwords hold some text.
    void onsubmitPass();
    /// The register button: checks the form as it stands, so a tap on a form left empty says what is missing.
    void onRegisterPressed();
    /// Checks the inputs and sends the registration, opening the socket first when needed.
    void progressRegister(const std::string& user, const std::string& password, const std::string& password1);
    /// The input check; shows the client dialog of the first fault.
    [[nodiscard]] static bool OnCheckUserAndPass(std::string_view user, std::string_view password,
                                                 std::string_view password1);
    void executeRegister(const KxMessage& reply);

    Ref<Input> userName;
    Ref<Input> password;
    Ref<Input> password1;
    Ref<Input> codeInvite;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onMessage(const KxMessagePtr& message);

    /// What the last request carried: a good reply stores these, whatever the inputs hold by then.
    std::string sentUser, sentPassword;
    Subscription messages;
};

} // namespace orvex
