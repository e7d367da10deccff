#pragma once
/// A text field that the player can select and copy but not change (an account id, a transfer code), with a copy
/// button that puts its text on the clipboard.

#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <string>

namespace orvex {

class Button;
class Input;

class CopyInfoScripts : public Component {
public:
    static void describe(Type<CopyInfoScripts>& type);

    /// Remembers the text and adds `NeverChange` to the input's change handlers; each call adds one more.
    void setStringNoChange(std::string text);
    /// Puts the remembered text back into the input.
    void NeverChange();
    /// Copies the input's text to the clipboard and says so in a toast for 5 s.
    void OnCopy();

    Ref<Input> InputCopy;
    Ref<Button> btnCopy;
    std::string strBaseNoChange;

protected:
    void onEnable() override;
};

} // namespace orvex
