#pragma once
/// The one dialog of the app: a title, a message, up to three buttons and three inputs, and a progress view. It
/// also keeps the ids of the requests whose replies the player waits for: while one is awaited the dialog stays
/// up, and when none is left it closes. A watchdog gives up 15 s after the last sign of life (the switch to the
/// progress view, or progress reported by `SetInfoLoad`) and, outside the login scene, ends the session.
///
/// The overlay holds the only instance (`TopLayer::BoxDialog`). Callers show the dialog first and fill it after,
/// since each activation resets it. Main thread.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/Type.h"
#include "shell/overlay/KeyBehaviours.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Grid;
class Input;
class Label;
class Node;
class Table;
class UIEditBox;
class Widget;

class BoxDialogScripts : public Component, public ISubmitBehavior, public IBackBehavior {
public:
    /// What a button runs; an empty one closes the dialog instead.
    using Action = std::function<void()>;

    static void describe(Type<BoxDialogScripts>& type);

    // --- Showing and hiding ---

    /// Shows the dialog with its opening.
    void OnShowBoxDialog();
    /// Closes it with its closing, whatever replies are awaited.
    void OnHideBoxDialog();

    // --- Content ---

    /// Resets, then sets the title, the message and button one with its default caption and no action.
    void OnEnableDialog(std::string_view title, std::string_view message);
    /// The same with the default title.
    void OnEnableDialog(std::string_view message);
    /// As `OnEnableDialog`, with texts given by localization keys.
    void OnEnableDialogTag(std::string_view titleKey, std::string_view messageKey);
    void OnEnableDialogTag(std::string_view messageKey);
    void OnSetTitle(std::string_view text);
    /// Sets the default title first when none is shown, then the message, and lays the dialog out.
    void OnSetMessage(std::string_view text);
    /// A button's caption (its default one when empty) and action; shows the button.
    void OnSetBtnOne(std::string_view caption, Action action);
    void OnSetBtnOne(Action action = {}) { OnSetBtnOne({}, std::move(action)); }
    void OnSetBtnTwo(std::string_view caption, Action action);
    void OnSetBtnTwo(Action action = {}) { OnSetBtnTwo({}, std::move(action)); }
    /// With a delay other than 0 the button stays disabled that long, its caption counting down "Gửi lại (NN)".
    void OnSetBtnThree(std::string_view caption, Action action, float delay = 0);
    void OnSetBtnThree(Action action = {}) { OnSetBtnThree({}, std::move(action), 0); }
    /// Shows an input with its hint, masked when `isPass`.
    void OnEnableBoxInput1(std::string_view hint, bool isPass = false);
    void OnEnableBoxInput2(std::string_view hint, bool isPass = false);
    void OnEnableBoxInput3(std::string_view hint, bool isPass = false);
    /// The same limit on all three inputs, in UTF-16 units.
    void OnSetCharacterLimit(int maxLeng);
    [[nodiscard]] std::string OnGetText1(bool isConvert) const;
    [[nodiscard]] std::string OnGetText2() const;
    [[nodiscard]] std::string OnGetText3() const;
    /// The progress view's reason and percentage ("05%"). A changed percentage counts as a sign of life.
    void SetInfoLoad(std::string_view reason, float percent);
    /// Opens the link of the message at a canvas point (of a press on the message); a link of digits alone is
    /// dialled. Nothing beside a link.
    void OnClickUrl(Vec2 at);

    // --- Waiting for replies ---

    /// Awaits the reply to `id` and shows the dialog, its content unchanged.
    void showDialog(std::uint16_t id);
    /// Awaits `id`, shows the dialog and switches it to the progress view.
    void OnShowProcess(std::uint16_t id);
    /// The progress view, and the watchdog's 15 s start again.
    void OnEnableProcess();
    /// Forgets one wait for `id` (none when it is not awaited); closes the dialog when no wait is left.
    void onHideDialog(std::uint16_t id);
    /// Forgets every wait; the dialog stays as it is.
    void removeAllWaiting();
    [[nodiscard]] const std::vector<std::uint16_t>& waiting() const { return addMessWaiting; }
    /// The progress view is up.
    [[nodiscard]] bool inProgress() const;

    // --- Keys, at level 10: submit presses button one, back button three; an active dialog takes both ---

    bool onSubmit() override;
    bool onBack() override;
    [[nodiscard]] int getLevel() const override { return 10; }

    Ref<Node> BtnOne, BtnTwo, BtnThree;
    Ref<Label> TitleDialog;
    Ref<Label> MessageDialog;
    Ref<Label> TextBtnOne, TextBtnTwo, TextBtnThree;
    Ref<Label> LbReason;
    Ref<Label> LbLoading;
    Ref<Node> ProcessItem;
    Ref<Input> BoxText1, BoxText2, BoxText3;
    /// Its height is the frame's height after a reset.
    Vec2 sizeOnResetOut{0, 0};
    /// The frame whose height follows the content.
    Ref<Widget> BoxOut;
    /// What the frame adds to the height of the message and the inputs: title band, buttons and margins.
    float framePadding = 370;
    Ref<Table> tableInfo;
    Ref<Grid> gridButton;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void OnReset();
    void OnSortMess();
    void OnSortBtn();
    void setButton(int index, std::string_view caption, std::string_view defaultKey, Action action);
    void press(int index);
    /// The edit box that shows and hides an input, with its hint and its text.
    [[nodiscard]] static UIEditBox* editBox(const Ref<Input>& input);
    void enableInput(const Ref<Input>& input, std::string_view hint, bool isPass);
    /// Starts or stops the dots that step after the percentage label's word while no percentage is known.
    void loadingDots(bool on);
    Routine OnDisconect();
    Routine delayMethod(float delay);

    Action _actionNonObjBtn1, _actionNonObjBtn2, _actionNonObjBtn3;
    float timeRun = 0;
    float oldTimer = 0;
    std::vector<std::uint16_t> addMessWaiting;
    /// The frame time of the last sign of life, from which the watchdog counts.
    double watchFrom = 0;
    float lastPercent = -1;
    RoutineHandle _disconect;
    RoutineHandle resendDelay;
    Subscription presses;
};

/// Passes a click on the dialog's message to `BoxDialogScripts::OnClickUrl`; sits on the message's node.
class DialogMessageLinks : public Component, public PointerTarget {
public:
    static void describe(Type<DialogMessageLinks>& type);

    Ref<BoxDialogScripts> dialog;

protected:
    void onClick(const PointerEvent& event) override;
};

/// Hides the floating mini-game button while the dialog on its node is up.
class BoxdialogBehavior : public Component {
public:
    static void describe(Type<BoxdialogBehavior>&) {}

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace orvex
