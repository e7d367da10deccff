#pragma once
/// The overlay's dialogs: turns server codes and client situations into the one dialog's content. A server code
/// shows its text with the plain buttons (a few codes a single confirm); a client code takes its layout from the
/// common bundle's dialog layouts (`DialogLayouts`), read as the overlay wakes. `TopLayer` forwards its dialog
/// calls here. Main thread.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "net/connection/ShellPorts.h"
#include "shell/overlay/DialogLayouts.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvex {

class BoxDialogScripts;
class Node;

class OverlayDialogs : public Component {
public:
    /// What a dialog button runs; an empty one closes the dialog.
    using Action = std::function<void()>;

    static void describe(Type<OverlayDialogs>& type);

    /// A server code: its text `errDes`, else the localized "tovark/txt_errsv_CODE", else "Lỗi không xác định: CODE".
    Node& ShowDialogFromSever(std::int64_t code, std::string_view errDes, Action btn1, Action btn2);
    /// A client situation, in the layout of its code: its text `errDes`, else "tovark/txt_errclient_CODE".
    Node& ShowDialogFromClient(ErrorCodeClient code, std::string_view errDes, Action btn1, Action btn2);
    /// The progress view with no request awaited; only the watchdog or a later dialog closes it.
    void OnShowProgress();
    /// The code of the last client dialog opened.
    [[nodiscard]] ErrorCodeClient errorCode() const { return _errorCode; }

    /// The dialog; a logic error when the scene gave none.
    [[nodiscard]] BoxDialogScripts& box() const;

    Ref<BoxDialogScripts> dialog;
    /// The data file of the layouts.
    std::string layoutsFile = std::string(DialogLayouts::file);

protected:
    void awake() override;

private:
    /// The dialog, closed first when it is up, then shown for new content.
    BoxDialogScripts& reopen();

    Ref<DialogLayouts> layouts;
    ErrorCodeClient _errorCode = ERR_LOCAL_SUCCESS;
};

} // namespace orvex
