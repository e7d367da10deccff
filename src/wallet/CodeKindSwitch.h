#pragma once
/// The choice of confirmation code that guards a withdrawal, a transfer or a take-out from the safe: kind 0 a
/// one-time code sent to the player's phone or e-mail (the "get code" button shows), kind 1 a Google two-factor
/// code, which only an account that has them enabled may choose; otherwise a dialog offers to set them up, and
/// declining it returns to kind 0. Coming back to the screen, a two-factor choice stands only if the codes are on
/// by then.

#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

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
    /// Shown when the player goes to set up two-factor codes, and closed at once then: paths from the root of the
    /// screen's tree, since those boxes belong to the surrounding scene. A box with late content is filled first.
    std::vector<std::string> boxesToShow;
    std::vector<std::string> boxesToClose;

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
