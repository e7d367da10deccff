#pragma once
/// The choice of confirmation code that guards a withdrawal, a transfer or a take-out from the safe: kind 0 a
/// one-time code sent to the player's phone or e-mail (the "get code" button shows), kind 1 a Google two-factor
/// code, which only an account that has them enabled may choose; otherwise a dialog offers to set them up, and
/// declining it returns to kind 0. Coming back to the screen, a two-factor choice stands only if the codes are on
/// by then.

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace orvex {

class Input;
class NimoGroupTabWidget;
class UIElement;
template <class>
class Type;

class CodeKindSwitch : public Component {
public:
    static void describe(Type<CodeKindSwitch>& type);

    static constexpr std::int32_t ONE_TIME_CODE = 0, GOOGLE_2FA = 1;

    /// The tabs' choice.
    void OnChangeTypeGetOtp(std::int32_t index);
    /// The kind chosen, as the requests send it.
    [[nodiscard]] std::int32_t nTypeGetOTP() const { return kind; }

    Ref<NimoGroupTabWidget> tabChangeOtp;
    Ref<Input> codeInput;
    Ref<Node> btnGetOTP;
    /// The boxes of the surrounding scene that setting up two-factor codes goes through: the information box and
    /// the two-factor box in it are shown, the screen's own box (`BoxTotal`) is closed at once. Paths from the
    /// root of the screen's tree; a box whose content comes late is filled first. An empty path is no box.
    std::string BoxInfo, BoxGG2FA, BoxTotal;

protected:
    void onEnable() override;

private:
    void OnShowGG2FA();
    void OnDontShowGG2FA();
    void backToOneTimeCode();
    [[nodiscard]] UIElement* box(const std::string& path);

    std::int32_t kind = ONE_TIME_CODE;
};

} // namespace orvex
