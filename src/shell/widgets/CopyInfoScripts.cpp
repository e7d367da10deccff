/*
 * Holds a text field to a remembered text by adding a handler to the input's change list that
 * writes the text back. `setStringNoChange` needs `InputCopy` to be set already: without it the
 * text is stored but no handler is added. `OnCopy` takes what the input holds at that moment, not
 * the remembered string.
 */
#include "shell/widgets/CopyInfoScripts.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "framework/util/Texts.h"
#include "shell/overlay/TopLayer.h"

namespace orvex {

void CopyInfoScripts::describe(Type<CopyInfoScripts>& type) {
    type.field("InputCopy", &CopyInfoScripts::InputCopy)
        .field("btnCopy", &CopyInfoScripts::btnCopy)
        .field("strBaseNoChange", &CopyInfoScripts::strBaseNoChange)
        .action("setStringNoChange", &CopyInfoScripts::setStringNoChange)
        .action("NeverChange", &CopyInfoScripts::NeverChange)
        .action("OnCopy", &CopyInfoScripts::OnCopy);
}
ORVEX_TYPE(CopyInfoScripts, Component);

void CopyInfoScripts::onEnable() {
    // Replaces an input bound in the scene with the lookup on this component's own node.
    InputCopy = node().get<Input>();
}

void CopyInfoScripts::setStringNoChange(std::string text) {
    strBaseNoChange = std::move(text);
    if (!InputCopy)
        return;
    // The handler is named by strings, which must match the type name and the action name
    // registered in `describe`; renaming one means renaming the other.
    ActionCall keep;
    keep.typeName = "CopyInfoScripts";
    keep.actionName = "NeverChange";
    keep.target = this;
    InputCopy->change.push_back(std::move(keep));
}

void CopyInfoScripts::NeverChange() {
    if (InputCopy)
        InputCopy->setValue(strBaseNoChange);
}

void CopyInfoScripts::OnCopy() {
    if (InputCopy && services().clipboard)
        services().clipboard->setText(InputCopy->value());
    TopLayer::Instance().showToast(uiText("copied"), 5);
}

} // namespace orvex
