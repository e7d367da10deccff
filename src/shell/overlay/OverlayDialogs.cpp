/*
 * Opens the overlay's one dialog for a server or client code. Both paths settle the text first,
 * reopen the box, then fill it; server codes choose their buttons here, while client codes leave
 * that to the layout read in `awake`. Missing layouts are logged and the dialogs still work.
 */
#include "shell/overlay/OverlayDialogs.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "framework/util/Texts.h"
#include "shell/overlay/BoxDialogScripts.h"

#include <stdexcept>
#include <vector>

namespace orvex {
namespace {

/// The server codes that ask for a single confirm, with no close button.
bool singleConfirm(std::int64_t code) {
    return code == 409 || code == 2101 || code == 2102 || code == 2103;
}

} // namespace

void OverlayDialogs::describe(Type<OverlayDialogs>& type) {
    type.field("dialog", &OverlayDialogs::dialog).field("layoutsFile", &OverlayDialogs::layoutsFile);
}
ORVEX_TYPE(OverlayDialogs, Component);

void OverlayDialogs::awake() {
    SceneFiles files(assets());
    std::vector<SceneError> errors;
    files.loadData(layoutsFile, errors);
    for (const SceneError& error : errors)
        logError("{}", error.text());
    layouts = dataAssets().find<DialogLayouts>(DialogLayouts::assetName);
    if (!layouts)
        logError("{} holds no {}: client dialogs show their text alone", layoutsFile, DialogLayouts::assetName);
}

BoxDialogScripts& OverlayDialogs::box() const {
    if (!dialog)
        throw std::logic_error("the overlay has no dialog");
    return *dialog;
}

BoxDialogScripts& OverlayDialogs::reopen() {
    BoxDialogScripts& shown = box();
    // A dialog that is still up is hidden first, so new content starts from a closed box.
    if (shown.activeAndEnabled())
        shown.OnHideBoxDialog();
    shown.OnShowBoxDialog();
    return shown;
}

Node& OverlayDialogs::ShowDialogFromSever(std::int64_t code, std::string_view errDes, Action btn1, Action btn2) {
    std::string text(errDes);
    // Each source is tried only while the text is empty: code 409 without `errDes` looks up
    // "tovark/txt_errsv_409", and then the unknown-error text with the number in it.
    if (text.empty())
        text = localized("tovark/txt_errsv_" + std::to_string(code));
    if (text.empty())
        text = uiText("error/unknown", {std::to_string(code)});
    BoxDialogScripts& shown = reopen();
    shown.OnEnableDialog(text);
    // For these codes `btn2` is ignored, and without `btn1` the buttons stay as `OnEnableDialog`
    // left them.
    if (singleConfirm(code)) {
        if (btn1)
            shown.OnSetBtnOne(uiText("tovark/txt_dialog_ok"), std::move(btn1));
    } else {
        if (btn1) {
            shown.OnSetBtnOne(std::move(btn1));
            shown.OnSetBtnThree();
        }
        if (btn2)
            shown.OnSetBtnTwo(std::move(btn2));
    }
    return shown.node();
}

Node& OverlayDialogs::ShowDialogFromClient(ErrorCodeClient code, std::string_view errDes, Action btn1, Action btn2) {
    _errorCode = code;
    std::string text(errDes);
    // There is no unknown-error text here as for server codes; a layout's own message replaces
    // whatever is found.
    if (text.empty())
        text = localized("tovark/txt_errclient_" + std::to_string(std::int32_t(code)));
    BoxDialogScripts& shown = reopen();
    // Used when the asset was not found: no title, message, inputs or buttons, so `apply` sets
    // only the text and the default limit of 100.
    static const DialogLayout bare;
    (layouts ? layouts->of(code) : bare).apply(shown, text, btn1, btn2);
    return shown.node();
}

void OverlayDialogs::OnShowProgress() {
    BoxDialogScripts& shown = box();
    // Shown without `reopen`, so a dialog already up is not hidden first.
    shown.OnShowBoxDialog();
    shown.OnEnableProcess();
}

} // namespace orvex
