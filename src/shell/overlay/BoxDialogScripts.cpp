/*
 * Fills, lays out and closes the app's shared dialog, and gives up on replies that take too long.
 * Activation resets the content, then callers set texts, inputs and buttons. A press is passed on
 * by button index to the action stored last for that button. Awaited ids live apart from the
 * content and decide when a reply may close the dialog. In the progress view `SetInfoLoad` moves
 * `watchFrom` on, and the watchdog routine reads it each time it wakes.
 */
#include "shell/overlay/BoxDialogScripts.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/values/Utf8.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Widget.h"
#include "framework/util/Texts.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/PanelMotion.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"
#include "ui/widgets/NimoLoadingText.h"
#include "ui/widgets/UIElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace orvex {
namespace {

/// How long the watchdog waits for a sign of life.
constexpr double watchSeconds = 15;

// The reset switches title and message off, so setting their text alone would leave them hidden;
// this switches the label on as well.
void show(const Ref<Label>& label, std::string_view text) {
    if (!label)
        return;
    label->setText(std::string(text));
    label->node().setActive(true);
}

} // namespace

void BoxDialogScripts::describe(Type<BoxDialogScripts>& type) {
    type.field("BtnOne", &BoxDialogScripts::BtnOne)
        .field("BtnTwo", &BoxDialogScripts::BtnTwo)
        .field("BtnThree", &BoxDialogScripts::BtnThree)
        .field("TitleDialog", &BoxDialogScripts::TitleDialog)
        .field("MessageDialog", &BoxDialogScripts::MessageDialog)
        .field("TextBtnOne", &BoxDialogScripts::TextBtnOne)
        .field("TextBtnTwo", &BoxDialogScripts::TextBtnTwo)
        .field("TextBtnThree", &BoxDialogScripts::TextBtnThree)
        .field("LbReason", &BoxDialogScripts::LbReason)
        .field("LbLoading", &BoxDialogScripts::LbLoading)
        .field("ProcessItem", &BoxDialogScripts::ProcessItem)
        .field("BoxText1", &BoxDialogScripts::BoxText1)
        .field("BoxText2", &BoxDialogScripts::BoxText2)
        .field("BoxText3", &BoxDialogScripts::BoxText3)
        .field("sizeOnResetOut", &BoxDialogScripts::sizeOnResetOut)
        .field("BoxOut", &BoxDialogScripts::BoxOut)
        .field("framePadding", &BoxDialogScripts::framePadding)
        .field("tableInfo", &BoxDialogScripts::tableInfo)
        .field("gridButton", &BoxDialogScripts::gridButton);
}
ORVEX_TYPE(BoxDialogScripts, Component);

// Connected once, by index: `press` looks the action up at the click, so setting a button anew
// needs no new connection.
void BoxDialogScripts::awake() {
    const Ref<Node>* buttons[] = {&BtnOne, &BtnTwo, &BtnThree};
    for (int index = 0; index < 3; ++index)
        if (*buttons[index])
            if (Button* button = (*buttons[index])->get<Button>())
                presses += button->clicked.connect([this, index] { press(index); });
}

void BoxDialogScripts::onEnable() {
    TopLayer& top = TopLayer::Instance();
    top.addListenerSubmit(*this);
    top.addListenerBack(*this);
    OnReset();
    OnSetMessage(uiText("dialog/enter_info"));
}

void BoxDialogScripts::onDisable() {
    OnReset();
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw()) {
        top->removeLisnterSubmit(*this);
        top->removeLisnterBack(*this);
    }
}

void BoxDialogScripts::update() {
    if (timeRun <= 0)
        return;
    timeRun -= frameClock().deltaTime;
    // The clamp matters in a long frame: from 1.5 a step of 4 s leaves -2.5, which would truncate
    // to -2, miss the `whole == 0` case below and not be looked at again. With a delay of 30, the
    // first short frame shows 29.
    const float whole = std::trunc(std::max(timeRun, 0.0f));
    if (whole != oldTimer) {
        oldTimer = whole;
        setTextOf(TextBtnThree, uiText("dialog/resend_in", {fmt::format("{:02}", int(whole))}));
    }
    // Comes after the countdown text, so a caption with 00 is replaced in the same frame.
    if (whole == 0)
        setTextOf(TextBtnThree, uiText("dialog/resend"));
}

// --- Showing and hiding ---

void BoxDialogScripts::OnShowBoxDialog() {
    showPanel(node());
}

void BoxDialogScripts::OnHideBoxDialog() {
    closePanel(node());
}

// --- Content ---

void BoxDialogScripts::OnReset() {
    // Awaited ids are not touched, so the dialog can be refilled while replies are still pending.
    if (BoxOut)
        BoxOut->setSize({BoxOut->width(), std::trunc(sizeOnResetOut.y)});
    setShown(ProcessItem, false);
    for (const Ref<Input>* input : {&BoxText1, &BoxText2, &BoxText3})
        if (UIEditBox* box = editBox(*input)) {
            box->setText({});
            box->closeNow();
        }
    for (const Ref<Label>* label : {&MessageDialog, &TitleDialog})
        if (*label) {
            (*label)->setText({});
            (*label)->node().setActive(false);
        }
    for (const Ref<Label>* caption : {&TextBtnOne, &TextBtnTwo, &TextBtnThree})
        setTextOf(*caption, {});
    setTextOf(LbReason, {});
    setTextOf(LbLoading, "Loading...");
    loadingDots(true);
    for (const Ref<Node>* button : {&BtnOne, &BtnTwo, &BtnThree})
        setShown(*button, false);
    _actionNonObjBtn1 = _actionNonObjBtn2 = _actionNonObjBtn3 = {};
    // Back to 100 for the three inputs, so a caller's own limit has to be set after the reset.
    OnSetCharacterLimit(100);
}

void BoxDialogScripts::OnEnableDialog(std::string_view title, std::string_view message) {
    OnReset();
    OnSetTitle(title);
    OnSetMessage(message);
    OnSetBtnOne();
}

void BoxDialogScripts::OnEnableDialog(std::string_view message) {
    OnEnableDialog(localized("txt_dialog_title"), message);
}

void BoxDialogScripts::OnEnableDialogTag(std::string_view titleKey, std::string_view messageKey) {
    OnReset();
    OnSetTitle(localized(titleKey));
    OnSetMessage(localized(messageKey));
    OnSetBtnOne();
}

// No title is set here: the reset has hidden it, so `OnSetMessage` puts in the default one.
void BoxDialogScripts::OnEnableDialogTag(std::string_view messageKey) {
    OnReset();
    OnSetMessage(localized(messageKey));
    OnSetBtnOne();
}

void BoxDialogScripts::OnSetTitle(std::string_view text) {
    show(TitleDialog, text);
}

void BoxDialogScripts::OnSetMessage(std::string_view text) {
    if (TitleDialog && !TitleDialog->node().activeSelf())
        OnSetTitle(localized("txt_dialog_title"));
    show(MessageDialog, text);
    OnSortMess();
}

// `index` runs from 0 to 2 and is not checked. The three tables must keep the same order, since
// one index picks the caption, the node and the action.
void BoxDialogScripts::setButton(int index, std::string_view caption, std::string_view defaultKey, Action action) {
    const Ref<Label>* captions[] = {&TextBtnOne, &TextBtnTwo, &TextBtnThree};
    const Ref<Node>* buttons[] = {&BtnOne, &BtnTwo, &BtnThree};
    Action* actions[] = {&_actionNonObjBtn1, &_actionNonObjBtn2, &_actionNonObjBtn3};
    setTextOf(*captions[index], caption.empty() ? localized(defaultKey) : std::string(caption));
    setShown(*buttons[index], true);
    *actions[index] = std::move(action);
    OnSortBtn();
}

void BoxDialogScripts::OnSetBtnOne(std::string_view caption, Action action) {
    setButton(0, caption, "tovark/txt_dialog_ok", std::move(action));
}

void BoxDialogScripts::OnSetBtnTwo(std::string_view caption, Action action) {
    setButton(1, caption, "tovark/txt_dialog_cancel", std::move(action));
}

void BoxDialogScripts::OnSetBtnThree(std::string_view caption, Action action, float delay) {
    setButton(2, caption, "tovark/txt_dialog_close", std::move(action));
    Button* button = BtnThree ? BtnThree->get<Button>() : nullptr;
    // A routine left from an earlier call would enable the button too soon: called with 30 and
    // again 20 s later, the first would end 10 s into the second wait.
    resendDelay.stop();
    if (delay != 0) {
        if (button)
            button->setIsEnabled(false);
        timeRun = oldTimer = delay;
        resendDelay = startRoutine(delayMethod(delay));
    } else {
        if (button)
            button->setIsEnabled(true);
        timeRun = oldTimer = 0;
    }
}

// Enables the button by its own wait, apart from `update`, which only changes the caption. Node
// and button are looked up after the wait, since either may have gone in the meantime.
Routine BoxDialogScripts::delayMethod(float delay) {
    co_await seconds(delay);
    if (BtnThree)
        if (Button* button = BtnThree->get<Button>())
            button->setIsEnabled(true);
}

UIEditBox* BoxDialogScripts::editBox(const Ref<Input>& input) {
    return input ? input->node().get<UIEditBox>() : nullptr;
}

void BoxDialogScripts::enableInput(const Ref<Input>& input, std::string_view hint, bool isPass) {
    UIEditBox* box = editBox(input);
    if (!box)
        return;
    input->password = isPass;
    box->setHint(std::string(hint));
    box->show();
    OnSortMess();
}

void BoxDialogScripts::OnEnableBoxInput1(std::string_view hint, bool isPass) {
    enableInput(BoxText1, hint, isPass);
}

void BoxDialogScripts::OnEnableBoxInput2(std::string_view hint, bool isPass) {
    enableInput(BoxText2, hint, isPass);
}

void BoxDialogScripts::OnEnableBoxInput3(std::string_view hint, bool isPass) {
    enableInput(BoxText3, hint, isPass);
}

void BoxDialogScripts::OnSetCharacterLimit(int maxLeng) {
    for (const Ref<Input>* input : {&BoxText1, &BoxText2, &BoxText3})
        if (*input)
            (*input)->characterLimit = maxLeng;
}

// Only this input can be read unconverted; the other two always go through `ConvertChat`. A
// missing input counts as empty text.
std::string BoxDialogScripts::OnGetText1(bool isConvert) const {
    const std::string text = BoxText1 ? BoxText1->value() : std::string();
    return isConvert ? SupportScripts::ConvertChat(text) : text;
}

std::string BoxDialogScripts::OnGetText2() const {
    return SupportScripts::ConvertChat(BoxText2 ? BoxText2->value() : std::string());
}

std::string BoxDialogScripts::OnGetText3() const {
    return SupportScripts::ConvertChat(BoxText3 ? BoxText3->value() : std::string());
}

void BoxDialogScripts::loadingDots(bool on) {
    if (LbLoading)
        if (NimoLoadingText* dots = LbLoading->node().get<NimoLoadingText>())
            dots->setEnabled(on);
}

void BoxDialogScripts::SetInfoLoad(std::string_view reason, float percent) {
    setTextOf(LbReason, std::string(reason));
    loadingDots(false);
    // `percent` is a fraction, and the cast cuts off rather than rounds: 0.5 gives 50%, 0.999
    // gives 99%.
    setTextOf(LbLoading, fmt::format("{:02}%", int(percent * 100)));
    // A download that moves is alive, however long it takes as a whole.
    if (percent != lastPercent) {
        lastPercent = percent;
        watchFrom = frameClock().time;
    }
}

void BoxDialogScripts::OnClickUrl(Vec2 at) {
    if (!MessageDialog)
        return;
    const std::optional<std::string> link = MessageDialog->linkAt(at);
    if (!link)
        return;
    const std::string address = SupportScripts::IsNumber(*link) ? "tel://" + *link : *link;
    TopLayer::Instance().openUrlNewTab(address);
}

void BoxDialogScripts::OnSortMess() {
    if (MessageDialog)
        MessageDialog->node().setLocalPosition(Vec2(0, 0));
    // Inputs shown in this frame have not fitted their pictures to themselves yet; the stack measures those.
    if (tableInfo) {
        tableInfo->node().walk(false, [](const Node& node) {
            for (Widget* widget : node.getAll<Widget>())
                widget->updateAnchors();
            return false;
        });
        tableInfo->reposition();
    }
    // The frame follows what the stack holds: the message and the inputs shown, with their gaps.
    float height = 0;
    // Without a table or bounds the height stays 0 and the frame gets just `framePadding`. With
    // the default 370, content 120.6 high gives 120 + 370 = 490.
    if (tableInfo) {
        if (const std::optional<Rect> content = widgetBounds(tableInfo->node()))
            height = content->size().y;
    }
    if (BoxOut)
        BoxOut->setSize({BoxOut->width(), std::trunc(height) + framePadding});
}

// The frame's height is left alone: `framePadding` already holds the room for the buttons, however
// many are shown.
void BoxDialogScripts::OnSortBtn() {
    if (gridButton)
        gridButton->reposition();
    if (tableInfo)
        tableInfo->reposition();
}

void BoxDialogScripts::press(int index) {
    Action* actions[] = {&_actionNonObjBtn1, &_actionNonObjBtn2, &_actionNonObjBtn3};
    // A copy: the action may fill the dialog anew, replacing itself.
    const Action action = *actions[index];
    if (action)
        action();
    else
        OnHideBoxDialog();
}

// --- Waiting for replies ---

void BoxDialogScripts::showDialog(std::uint16_t id) {
    // Added even when the id is already there: two waits for one id need two replies.
    addMessWaiting.push_back(id);
    OnShowBoxDialog();
}

// Showing comes first: the activation resets the content and would wipe out a progress view set
// before it.
void BoxDialogScripts::OnShowProcess(std::uint16_t id) {
    showDialog(id);
    OnEnableProcess();
}

// After the reset only the title is set, not through `OnSetMessage`, so no layout runs and the
// frame keeps its reset height.
void BoxDialogScripts::OnEnableProcess() {
    OnReset();
    OnSetTitle(toUpper(localized("txt_dialog_loading")));
    setShown(ProcessItem, true);
    if (MessageDialog)
        MessageDialog->node().setActive(false);
    watchFrom = frameClock().time;
    // No fraction equals -1, so the first report counts as a change even at 0%.
    lastPercent = -1;
    // One watchdog, counting from the latest sign of life: an earlier request's 15 s do not end a later wait.
    if (!_disconect.running())
        _disconect = startRoutine(OnDisconect());
}

// Sleeps for the time left, then works it out again, because progress may have moved `watchFrom`
// during the sleep. Started at 100 with progress at 110, it wakes at 115, finds 110 + 15 - 115 =
// 10 s left, and gives up at 125 if nothing else came.
Routine BoxDialogScripts::OnDisconect() {
    for (;;) {
        const double left = watchFrom + watchSeconds - frameClock().time;
        if (left <= 0)
            break;
        co_await seconds(float(left));
    }
    // The wait may have ended while the routine slept: a closed dialog, or one filled with
    // something else, is left as it is.
    if (!inProgress())
        co_return;
    if (SceneManageState::currentName().find("login") == std::string::npos)
        TopLayer::Instance().returnToLogin();
    removeAllWaiting();
    // Hides the progress view too, so `inProgress` is false from here on and the message is not
    // taken for a wait.
    OnReset();
    OnSetTitle(uiText("txt_dialog_title"));
    OnSetMessage(uiText("dialog/no_server"));
    OnSetBtnOne();
}

// One reply ends one wait: with 5, 5 and 7 awaited, the reply to 5 leaves 5 and 7, and the dialog
// stays up.
void BoxDialogScripts::onHideDialog(std::uint16_t id) {
    if (const auto found = std::find(addMessWaiting.begin(), addMessWaiting.end(), id); found != addMessWaiting.end())
        addMessWaiting.erase(found);
    if (addMessWaiting.empty())
        closePanel(node());
}

void BoxDialogScripts::removeAllWaiting() {
    addMessWaiting.clear();
}

bool BoxDialogScripts::inProgress() const {
    return ProcessItem && ProcessItem->activeSelf() && node().activeInScene();
}

// --- Keys ---

bool BoxDialogScripts::onSubmit() {
    // With no first button shown nothing is pressed, but an active dialog still takes the key.
    if (activeAndEnabled() && BtnOne && BtnOne->activeSelf())
        if (Button* button = BtnOne->get<Button>())
            button->activate();
    return activeAndEnabled();
}

bool BoxDialogScripts::onBack() {
    // `OnEnableDialog` shows button one only, so Back presses nothing in such a dialog and is
    // still taken.
    if (activeAndEnabled() && BtnThree && BtnThree->activeSelf())
        if (Button* button = BtnThree->get<Button>())
            button->activate();
    return activeAndEnabled();
}

// --- Around the dialog ---

void BoxdialogBehavior::onEnable() {
    TopLayer::Instance().hideBtnMini();
}

void BoxdialogBehavior::onDisable() {
    // The mini button comes back only outside scenes with "login" in their name, and only while
    // there is still a layer to show it.
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        if (SceneManageState::currentName().find("login") == std::string::npos)
            top->showBtnMini();
}
ORVEX_TYPE(BoxdialogBehavior, Component);

void DialogMessageLinks::describe(Type<DialogMessageLinks>& type) {
    type.field("dialog", &DialogMessageLinks::dialog);
}
ORVEX_TYPE(DialogMessageLinks, Component);

void DialogMessageLinks::onClick(const PointerEvent& event) {
    if (dialog)
        dialog->OnClickUrl(event.position);
}

} // namespace orvex
