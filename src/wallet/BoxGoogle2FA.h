#pragma once
/// The box that turns Google two-factor codes on or off for the account. To turn them on it fetches a setup from
/// the provider gateway (a QR picture to scan, the account label and the key to type by hand) and sends back the
/// first code of the player's authenticator; to turn them off it sends a current code. The account's state is the
/// session's `UserInfo::IsActiveGG2FA`, which only a granted reply flips.
///
/// The box lays itself out for the state it finds each time it becomes active, and keeps that layout after a
/// change until it is shown again.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <memory>

#include <string>

namespace orvex {

class HttpCall;
class Input;
class Label;
class NimoFrameCache;
class Sprite;
template <class>
class Type;

class BoxGoogle2FA : public Component {
public:
    static void describe(Type<BoxGoogle2FA>& type);

    /// The confirm button: sends the typed code to turn codes off when they are on, else on.
    void OnActiveGG2FA();
    /// Copies the manual-entry key.
    void OnCopyKey();

    Ref<Label> lbText;
    Ref<Label> lbTitle;
    Ref<Label> lbGuide;
    Ref<Sprite> imageQrCode;
    Ref<Input> inputCode;
    Ref<Input> inputUsername;
    Ref<Input> inputSecretCode;
    /// What only turning codes on shows: the QR picture, the account label and the key.
    Ref<Node> setupPart;
    /// What stands in its place while codes are on.
    Ref<Node> onPart;
    /// The state's switch: frame 0 off, 1 on.
    Ref<NimoFrameCache> btnChangeGG2FA;

protected:
    void onEnable() override;

private:
    void layout();
    void executeSetup(const HttpCall& call);
    void loadQrCode(std::string address);
    Routine showQrCode(std::shared_ptr<HttpCall> download);
    void executeChange(const HttpCall& call, bool turningOn);
    void showState();

    /// A change is on its way: a second tap sends nothing.
    bool changing = false;
};

} // namespace orvex
