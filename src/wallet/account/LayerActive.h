#pragma once
/// The screen that verifies the account's phone number or e-mail: the player types it, the account-security service
/// sends a one-time code there, the player types the code into the overlay's dialog and the service confirms it;
/// the verified contact then goes into the session. Another code may be asked for 60 s after one was sent, counted
/// down on the button.
///
/// The pause is a deadline on the frame clock, so a screen shut and opened again during it counts on from where
/// it is, and sends again once it has passed. The confirmation carries the contact the code was sent to, whatever
/// the input holds by then.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "lists/BaseBox.h"
#include "lists/BaseItem.h"

#include <cstdint>
#include <string>

namespace orvex {

class Button;
class HttpCall;
class Input;
class Label;
template <class>
class Type;

class LayerActive : public Component {
public:
    static void describe(Type<LayerActive>& type);

    static constexpr std::int32_t PHONE = 0, EMAIL = 1;
    static constexpr float resendSeconds = 60;

    /// The phone (0) and e-mail (1) tabs.
    void OnChangeType(std::int32_t index);
    /// The send button: checks the contact and asks for a code.
    void OnActiveAccount();
    /// The confirm action of the code dialog.
    void OnConfirmOTP();
    /// Seconds left of the resend pause, 0 when none runs.
    [[nodiscard]] float timeRun() const;

    Ref<Label> TextBtnActive;
    std::int32_t nType = PHONE;
    Ref<Input> inputActive;
    Ref<Node> btnActive;
    Ref<Node> btnMavung;
    std::int32_t nCountPage = 0;

protected:
    void onEnable() override;

private:
    void executeSend(const HttpCall& call, std::int32_t type, const std::string& contact);
    void executeConfirm(const HttpCall& call);
    void askForCode(const std::string& text);
    void showButton();
    Routine countDown();
    [[nodiscard]] Button* sendButton() const;

    /// When another code may be asked for, on the frame clock.
    double resendAt = 0;
    /// The contact the last code went to, and its kind.
    std::string contactSent;
    std::int32_t typeSent = PHONE;
    bool asking = false;
    RoutineHandle ticking;
};

/// A country calling code of the phone tab's list.
struct ItemChooseMavungInfo {
    std::string nation;
    std::string num;
};

class ItemChooseMavung : public BaseItem<ItemChooseMavungInfo> {
public:
    static void describe(Type<ItemChooseMavung>& type);
    void setInfo(ItemChooseMavungInfo info) override;

    Ref<Label> nation;
    Ref<Label> num;
};

/// The list of calling codes; its rows come from the scene.
class LayerMavung : public BaseBox<LayerMavung, ItemChooseMavung, ItemChooseMavungInfo> {
public:
    static void describe(Type<LayerMavung>&) {}
};

} // namespace orvex
