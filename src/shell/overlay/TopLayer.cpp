#include "shell/overlay/TopLayer.h"

#include "net/connection/Url.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Services.h"
#include "engine/values/Utf8.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "framework/core/BaseDontDestroy.h"
#include "framework/util/StringUtils.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/ids/TournamentMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/games/GameRegistry.h"
#include "shell/lobby/LoadGameBehavior.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/PanelMotion.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/scenes/SceneManageState.h"

#include <algorithm>
#include <utility>

namespace orvex {

TopLayer::TopLayer() = default;
TopLayer::~TopLayer() = default;
namespace {

constexpr float pingSeconds = 15;
constexpr std::string_view pingLost = "Kết nối tới máy chủ đã gián đoạn. Mời bạn đăng nhập lại!";

bool inScene(std::string_view part) {
    return SceneManageState::currentName().find(part) != std::string::npos;
}

} // namespace

void TopLayer::describe(Type<TopLayer>& type) {
    type.field("boxDialog", &TopLayer::boxDialog)
        .field("boxToast", &TopLayer::boxToast)
        .field("btnMiniGame", &TopLayer::btnMiniGame)
        .field("boxBanner", &TopLayer::boxBanner)
        .field("attachMent", &TopLayer::attachMent)
        .field("blackBG", &TopLayer::blackBG)
        .field("boxInvite", &TopLayer::boxInvite)
        .field("boxSendInvite", &TopLayer::boxSendInvite)
        .field("noticeLayer", &TopLayer::noticeLayer)
        .field("boxTimeSicbo", &TopLayer::boxTimeSicbo)
        .field("boxTimeMD5", &TopLayer::boxTimeMD5)
        .field("inputToPaste", &TopLayer::inputToPaste)
        .field("textsFile", &TopLayer::textsFile);
}
ORVEX_TYPE(TopLayer, Component);

std::vector<IPauseBehaviour*>& TopLayer::listerOnPause() {
    struct Listeners {
        std::vector<IPauseBehaviour*> list;
    };
    return runLocal<Listeners>().list;
}

void TopLayer::awake() {
    if (const Ref<TopLayer>& registered = _instance(); registered && registered.get() != this) {
        // The overlay of the run lives on; this one shares its key lists and does nothing else.
        _onBacks = registered->_onBacks;
        _onSubmits = registered->_onSubmits;
        passive = true;
        return;
    }
    _instance() = this;
    world().keepAcrossScenes(node());
    if (!textsFile.empty()) {
        if (const auto text = assets().read(textsFile)) {
            if (const std::string fault = services().texts.load(*text); !fault.empty())
                logError("{}: {}", textsFile, fault);
        } else {
            logError("The overlay's texts {} are missing", textsFile);
        }
    }
    serverMessages = ConnectManager::onServerMessage([this](const KxMessagePtr& message) { onExecuteMsg(message); });
    keys += inputSystem().backKey.connect([this] { dispatchBack(); });
    keys += inputSystem().submitKey.connect([this] { dispatchSubmit(); });
}

void TopLayer::onEnable() {
    if (passive)
        return;
    NmEventManager::AddListener<LoadGameEvent>(*this);
    showDailyBanner();
}

void TopLayer::onDisable() {
    NmEventManager::RemoveListener<LoadGameEvent>(*this);
}

// --- Dialogs ---

BoxDialogScripts& TopLayer::BoxDialog() const {
    if (!boxDialog)
        throw std::logic_error("the overlay has no dialog");
    return *boxDialog;
}

Node& TopLayer::ShowDialogFromSever(std::int64_t code, Action btn1, Action btn2) {
    return ShowDialogFromSever(code, {}, std::move(btn1), std::move(btn2));
}

Node& TopLayer::ShowDialogFromSever(std::int64_t code, std::string_view errDes, Action btn1, Action btn2) {
    BoxDialogScripts& dialog = BoxDialog();
    if (dialog.activeAndEnabled())
        dialog.OnHideBoxDialog();
    std::string text(errDes);
    if (text.empty())
        text = localized("tovark/txt_errsv_" + std::to_string(code));
    if (text.empty())
        text = "Lỗi không xác định: " + std::to_string(code);
    dialog.OnShowBoxDialog();
    dialog.OnEnableDialog(text);
    if (code == 409 || code == 2101 || code == 2102 || code == 2103) {
        if (btn1)
            dialog.OnSetBtnOne("Đồng ý", std::move(btn1));
    } else {
        if (btn1) {
            dialog.OnSetBtnOne(std::move(btn1));
            dialog.OnSetBtnThree();
        }
        if (btn2)
            dialog.OnSetBtnTwo(std::move(btn2));
    }
    return dialog.node();
}

void TopLayer::closeDialog() {
    if (const Ref<TopLayer> top = InstanceRaw())
        top->BoxDialog().OnHideBoxDialog();
}

Node& TopLayer::ShowDialogFromClient(ErrorCodeClient code, Action btn1, Action btn2) {
    return ShowDialogFromClient(code, {}, std::move(btn1), std::move(btn2));
}

Node& TopLayer::ShowDialogFromClient(ErrorCodeClient code, std::string_view errDes, Action btn1, Action btn2) {
    _errorCode = code;
    BoxDialogScripts& dialog = BoxDialog();
    if (dialog.activeAndEnabled())
        dialog.OnHideBoxDialog();
    std::string text(errDes);
    if (text.empty())
        text = localized("tovark/txt_errclient_" + std::to_string(std::int32_t(code)));
    dialog.OnShowBoxDialog();
    layoutClientDialog(code, text, btn1, btn2);
    return dialog.node();
}

void TopLayer::layoutClientDialog(ErrorCodeClient code, const std::string& text, const Action& btn1,
                                  const Action& btn2) {
    BoxDialogScripts& dialog = BoxDialog();
    // Button one with a caption of its own, when the caller gave it something to do.
    const auto oneWhenGiven = [&](std::string_view caption) {
        if (btn1)
            dialog.OnSetBtnOne(caption, btn1);
    };
    switch (code) {
    case ERR_LOCAL_USERNAMENULL:
        dialog.OnEnableDialog(text);
        dialog.OnEnableBoxInput1("Nhập nickname");
        oneWhenGiven("Cập nhật");
        dialog.OnSetCharacterLimit(20);
        break;
    case ERR_LOCAL_INSERT_PHONENUMBER:
        dialog.OnEnableDialog("Đã đến lúc bảo vệ tài khoản! Trong trường hợp quên thông tin, mật khẩu & mã PIN sẽ "
                              "được gửi về e-mail. Hãy nhập e-mail của bạn tại đây (chúng tôi không sử dụng e-mail "
                              "của bạn cho bất kỳ mục đích nào khác ngoài lấy lại thông tin tài khoản)");
        dialog.OnEnableBoxInput1("Nhập email");
        oneWhenGiven("Cập nhật");
        dialog.OnSetBtnThree("Bỏ Qua", {});
        break;
    case ERR_LOCAL_OPEN_CHANGEPASS:
        dialog.OnEnableDialog("ĐỔI MẬT KHẨU", "Nhập mật khẩu của bạn và mật khẩu mới.");
        dialog.OnEnableBoxInput1("Nhập mật khẩu cũ", true);
        dialog.OnEnableBoxInput2("Nhập mật khẩu mới", true);
        dialog.OnEnableBoxInput3("Nhập lại mật khẩu mới", true);
        oneWhenGiven({});
        dialog.OnSetBtnThree();
        dialog.OnSetCharacterLimit(25);
        break;
    case ERR_LOCAL_VERIFY_FAIL:
        dialog.OnEnableDialog(text);
        dialog.OnEnableBoxInput1("Nhập mã xác nhận");
        if (btn1) {
            dialog.OnSetBtnOne("Xác nhận", btn1);
            dialog.OnSetBtnTwo("Hủy bỏ", {});
        } else {
            dialog.OnSetBtnThree();
        }
        dialog.OnSetCharacterLimit(20);
        break;
    case ERR_LOCAL_SHOW_CREATE_PIN:
        dialog.OnEnableDialog("TẠO MÃ PIN", text);
        dialog.OnEnableBoxInput1("Nhập mã PIN mới", true);
        dialog.OnEnableBoxInput2("Nhập lại mã PIN mới", true);
        oneWhenGiven("Tạo mã PIN");
        dialog.OnSetBtnThree();
        dialog.OnSetCharacterLimit(SupportScripts::CharLimitPass);
        break;
    case ERR_LOCAL_VERIFY_PHONE:
        dialog.OnEnableDialog("KÍCH HOẠT TÀI KHOẢN", text);
        dialog.OnEnableBoxInput1("Nhập số điện thoại");
        oneWhenGiven("Kích hoạt");
        dialog.OnSetBtnThree();
        dialog.OnSetCharacterLimit(13);
        break;
    case ERR_LOCAL_LOGOUT:
        dialog.OnEnableDialog(text);
        oneWhenGiven("Đồng Ý");
        dialog.OnSetBtnThree();
        break;
    case ERR_LOCAL_BACK_LQP:
        dialog.OnEnableDialog(text);
        oneWhenGiven({});
        dialog.OnSetBtnTwo();
        break;
    case ERR_LOCAL_INSERT_GIFTCODE:
        dialog.OnEnableDialog("GIFTCODE", "Nhập mã nhận thưởng để nhận được những phần quà thú vị từ " +
                                              std::string(SupportScripts::GameName));
        dialog.OnEnableBoxInput1("Nhập mã nhận thưởng");
        dialog.OnSetBtnOne("Xác nhận", shellHooks().giftCodeSubmit);
        dialog.OnSetBtnThree();
        dialog.OnSetCharacterLimit(30);
        break;
    case ERR_INVITE_JOIN_TABLE_TOURN_NTF:
    case ERR_INVITE_CHECK_IN:
        dialog.OnEnableDialog("THÔNG BÁO", text);
        oneWhenGiven(code == ERR_INVITE_CHECK_IN ? "Check In" : "Vào Bàn");
        // The close button declines: it runs btn2 when the caller gave one.
        dialog.OnSetBtnThree(btn2);
        break;
    case ERR_LOCAL_UPDATE_PHONENUMBER:
        dialog.OnEnableDialog("Nhập email mới mà bạn muốn thay đổi");
        dialog.OnEnableBoxInput1("Nhập email");
        dialog.OnEnableBoxInput2("Nhập mật khẩu", true);
        dialog.OnEnableBoxInput3("Nhập mã pin", true);
        oneWhenGiven("Cập nhật");
        dialog.OnSetBtnThree("Bỏ Qua", {});
        break;
    case ERR_LOCAL_FORGET_PASS:
        dialog.OnEnableDialog("Chọn phương thức nhận OTP để đặt lại mật khẩu");
        dialog.OnSetTitle("QUÊN MẬT KHẨU");
        dialog.OnEnableBoxInput1("Nhập số điện thoại hoặc email");
        if (btn1) {
            dialog.OnSetBtnOne("Email", btn1);
            dialog.OnSetBtnTwo("Điện thoại", btn2);
        }
        dialog.OnSetBtnThree("Bỏ Qua", {});
        break;
    case ERR_LOCAL_INSERT_777:
        dialog.OnEnableDialog("Nhập thông tin tài khoản");
        dialog.OnEnableBoxInput1("Nhập tài khoản");
        dialog.OnEnableBoxInput2("Nhập mật khẩu", true);
        dialog.OnEnableBoxInput3("Nhập mã pin", true);
        dialog.OnSetBtnOne("Đồng Ý", shellHooks().moneyBackSubmit);
        dialog.OnSetBtnThree("Bỏ Qua", {});
        break;
    case ERR_LOCAL_REQUEST_OTP:
        dialog.OnEnableDialog("Lựa chọn phương thức nhận OTP của bạn");
        dialog.OnSetBtnOne("QUA SDT", btn1);
        dialog.OnSetBtnTwo("QUA EMAIL", btn2);
        dialog.OnSetBtnThree();
        break;
    case ERR_LOCAL_SET_PASSNEW:
        dialog.OnEnableDialog("Đổi mật khẩu của bạn để vào game");
        dialog.OnEnableBoxInput1("Nhập mật khẩu mới", true);
        dialog.OnSetCharacterLimit(SupportScripts::CharLimitPass);
        oneWhenGiven("Đồng Ý");
        dialog.OnSetBtnThree();
        break;
    case ERR_LOCAL_CONFIRM_OTP_CHANGEPASS:
        dialog.OnEnableDialog(text);
        dialog.OnSetTitle("THÔNG BÁO");
        dialog.OnEnableBoxInput1("Nhập mã OTP");
        oneWhenGiven("Đồng ý");
        dialog.OnSetBtnThree("Bỏ Qua", {});
        break;
    case ERR_LOCAL_NOT_HAVE_GG2FA:
        dialog.OnEnableDialog(text);
        dialog.OnSetBtnOne("Đồng Ý", btn1);
        dialog.OnSetBtnThree(btn2);
        dialog.OnSetCharacterLimit(30);
        break;
    case ERR_LOCAL_DEFAULT2:
        dialog.OnEnableDialog(text);
        oneWhenGiven({});
        if (btn2)
            dialog.OnSetBtnTwo(btn2);
        dialog.OnSetBtnThree();
        break;
    default:
        dialog.OnEnableDialog(text);
        oneWhenGiven({});
        if (btn2)
            dialog.OnSetBtnTwo(btn2);
        break;
    }
}

void TopLayer::OnShowProgress() {
    BoxDialogScripts& dialog = BoxDialog();
    dialog.OnShowBoxDialog();
    dialog.OnEnableProcess();
}

// --- Toasts ---

void TopLayer::showToast(std::string_view text, float seconds) {
    if (!boxToast)
        return;
    if (Label* label = boxToast->getInChildren<Label>(true))
        label->setText(std::string(text));
    delayToast.stop();
    boxToast->setActive(false);
    boxToast->setActive(true);
    delayToast = startRoutine(hideToastAfter(seconds));
}

void TopLayer::toast(std::string_view text, float seconds) {
    if (const Ref<TopLayer> top = InstanceRaw())
        top->showToast(text, seconds);
}

void TopLayer::dialog(std::string_view text, ErrorCodeClient code) {
    if (const Ref<TopLayer> top = InstanceRaw())
        top->ShowDialogFromClient(code, text);
}

void TopLayer::addToast(std::string_view text, float seconds) {
    if (!boxToast)
        return;
    std::string shown(text);
    if (boxToast->activeInScene())
        if (const Label* label = boxToast->getInChildren<Label>(true); label && !label->text().empty())
            shown = label->text() + "\n" + shown;
    showToast(shown, seconds);
}

Routine TopLayer::hideToastAfter(float seconds) {
    co_await orvex::seconds(seconds);
    if (boxToast)
        boxToast->setActive(false);
}

// --- Pop-ups ---

Node* TopLayer::showPopup(std::map<std::string, Ref<Node>>& cache, std::string_view templateName, std::int64_t gameId,
                          std::int64_t& current, bool bingo) {
    const ShellHooks& hooks = shellHooks();
    std::string key = hooks.gameResource ? hooks.gameResource(gameId) : std::string();
    if (key.empty())
        return nullptr;
    if (const GameEntry* game = gameRegistry().find(gameId); bingo && game && !game->jackpotResource.empty())
        key = game->jackpotResource;
    Ref<Node>& cached = cache[key];
    if (!cached) {
        const Node* shape = hooks.gameTemplate ? hooks.gameTemplate(key, templateName) : nullptr;
        if (!shape || !attachMent)
            return nullptr;
        Node& copy = shape->cloneUnder(attachMent.get());
        copy.setLocalPosition(shape->localPosition());
        cached = &copy;
    }
    cached->setActive(true);
    current = gameId;
    return cached.get();
}

void TopLayer::hidePopup(std::map<std::string, Ref<Node>>& cache, std::int64_t gameId, std::int64_t& current,
                         bool bingo) {
    if (gameId != current)
        return;
    const ShellHooks& hooks = shellHooks();
    std::string key = hooks.gameResource ? hooks.gameResource(gameId) : std::string();
    if (const GameEntry* game = gameRegistry().find(gameId); bingo && game && !game->jackpotResource.empty())
        key = game->jackpotResource;
    if (const auto found = cache.find(key); found != cache.end() && found->second) {
        found->second->setActive(false);
        if (blackBG)
            blackBG->setActive(false);
    }
    current = -1;
}

Node* TopLayer::showBigwin(std::int64_t gameId) {
    return showPopup(listBigWin, "bigwin", gameId, currentBigwin, false);
}

Node* TopLayer::showBingo(std::int64_t gameId) {
    return showPopup(listHu, "bingo", gameId, currentBingo, true);
}

void TopLayer::hideBigWin(std::int64_t gameId) {
    hidePopup(listBigWin, gameId, currentBigwin, false);
}

void TopLayer::hideBingo(std::int64_t gameId) {
    hidePopup(listHu, gameId, currentBingo, true);
}

void TopLayer::hideCurrent() {
    hideBingo(currentBingo);
    hideBigWin(currentBigwin);
}

// --- Small services ---

void TopLayer::showBtnMini() {
    if (btnMiniGame)
        btnMiniGame->setActive(true);
}

void TopLayer::hideBtnMini() {
    if (btnMiniGame)
        btnMiniGame->setActive(false);
}

void TopLayer::openUrlNewTab(std::string_view url) {
    if (services().links && !services().links->open(url))
        logError("Could not open a link to {}", schemeAndHost(url));
}

void TopLayer::ShowBoxLogin() {
    if (shellHooks().openLogin)
        shellHooks().openLogin();
}

void TopLayer::setPasteFromJava(std::string_view text) {
    if (inputToPaste && inputToPaste->hasFocus())
        inputToPaste->insert(text);
}

void TopLayer::cancelScheduleNotification() {
    if (services().notifications)
        services().notifications->cancelAll();
}

void TopLayer::showDailyBanner(Node* box) {
    if (box)
        boxBanner = box;
    Preferences& preferences = *services().preferences;
    const std::int64_t last = preferences.getInt("BDay", 0);
    const std::int64_t today = localNow().day;
    if (last != today)
        preferences.setInt("isNotShow", 0);
    if (!boxBanner)
        return;
    if (preferences.getInt("isNotShow", 0) == 0) {
        preferences.setInt("BDay", today);
        showPanel(*boxBanner);
    } else {
        closePanelNow(*boxBanner);
    }
}

// --- Keys ---

void TopLayer::addListenerBack(IBackBehavior& listener) {
    _onBacks->push_back(&listener);
    std::stable_sort(_onBacks->begin(), _onBacks->end(),
                     [](const IBackBehavior* a, const IBackBehavior* b) { return a->getLevel() < b->getLevel(); });
}

void TopLayer::removeLisnterBack(IBackBehavior& listener) {
    if (const auto found = std::find(_onBacks->begin(), _onBacks->end(), &listener); found != _onBacks->end())
        _onBacks->erase(found);
}

void TopLayer::addListenerSubmit(ISubmitBehavior& listener) {
    _onSubmits->push_back(&listener);
    std::stable_sort(_onSubmits->begin(), _onSubmits->end(),
                     [](const ISubmitBehavior* a, const ISubmitBehavior* b) { return a->getLevel() < b->getLevel(); });
}

void TopLayer::removeLisnterSubmit(ISubmitBehavior& listener) {
    if (const auto found = std::find(_onSubmits->begin(), _onSubmits->end(), &listener); found != _onSubmits->end())
        _onSubmits->erase(found);
}

void TopLayer::dispatchBack() {
    // From a copy: a listener may close its panel, which leaves the list. One that left is not asked.
    const BackList listeners = *_onBacks;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        if (std::find(_onBacks->begin(), _onBacks->end(), *it) != _onBacks->end() && (*it)->onBack())
            return;
}

void TopLayer::dispatchSubmit() {
    const SubmitList listeners = *_onSubmits;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        if (std::find(_onSubmits->begin(), _onSubmits->end(), *it) != _onSubmits->end() && (*it)->onSubmit())
            return;
}

// --- The server's messages ---

void TopLayer::onExecuteMsg(const KxMessagePtr& message) {
    if (!message)
        return;
    const ShellHooks& hooks = shellHooks();
    switch (const std::uint16_t type = message->msgType()) {
    case MSG_CHANGE_INFO_ACK:
    case MSG_CHANGE_PASSWORD_ACK:
    case MSG_ACTIVE_ACCOUNT_ACK:
    case MSG_CHANGE_PIN_ACK:
    case MSG_GET_MONEY_BACK_ACK:
    case MSG_GET_AUTHOR_INFO_BY_EMAIL_ACK:
        if (hooks.accountReply)
            hooks.accountReply(message);
        break;
    case MSG_SEND_GIFTCODE_ACK:
        if (hooks.accountReply)
            hooks.accountReply(message);
        break;
    case MSG_PING_ACK: _isGetPing = true; break;
    case MSG_CHARGE_CARD_ACK: onChargeCard(message); break;
    case MSG_COMMON_NOTICE_NTF: onCommonNotice(message); break;
    case MSG_TRANSFER_MONEY_NTF: onTransferMoney(message); break;
    case MSG_NEW_MAIL_NTF:
        UserInfo::Instance().setUnreadMail(ConnectSupoort::getInt(message->getAt(mNewMailNTF::COUNTER)));
        break;
    case MSG_MONEY_CHANGE_NTF: onMoneyChange(message); break;
    case MSG_INVITE_JOIN_GAME_NTF: onInvite(message); break;
    case MSG_NOTICE_POPUP_NTF:
        ShowDialogFromClient(ERR_LOCAL_DEFAULT,
                             ConnectSupoort::getString(message->getAt(mNoticePopupNTF::TAG_CONTENT)));
        break;
    case TournamentsMessage::TournamentMsgNtf::MSG_INVITE_JOIN_TABLE_NTF: onInviteJoinTable(message); break;
    case TournamentsMessage::TournamentMsgNtf::MSG_INVITE_CHECKIN_NTF: onInviteCheckIn(message); break;
    default:
        if (gameRegistry().notice(type))
            onHiddenMiniGame(message);
        else if (gameRegistry().isJoinReply(type) && hooks.joinReply)
            hooks.joinReply(message);
        break;
    }
}

void TopLayer::onChargeCard(const KxMessagePtr& message) {
    // Only an accepted card is announced; a refused one says why.
    const std::int64_t code = ConnectSupoort::getLong(message->getAt(mACKBaseParam::ERRCODE));
    if (code == 0)
        showToast("Bạn đã nạp thẻ thành công!", 4);
    else
        ShowDialogFromSever(code, ConnectSupoort::getString(message->getAt(mACKBaseParam::ERRDES)));
}

void TopLayer::onCommonNotice(const KxMessagePtr& message) {
    const std::int64_t code = ConnectSupoort::getLong(message->getAt(mACKBaseParam::ERRCODE));
    if (code == 0)
        return;
    if (boxDialog)
        boxDialog->OnHideBoxDialog();
    returnToLogin();
    ShowDialogFromSever(code, ConnectSupoort::getString(message->getAt(mACKBaseParam::ERRDES)));
}

void TopLayer::onTransferMoney(const KxMessagePtr& message) {
    const std::int64_t code = ConnectSupoort::getLong(message->getAt(mACKBaseParam::ERRCODE));
    if (code != 0) {
        ShowDialogFromSever(code, ConnectSupoort::getString(message->getAt(mACKBaseParam::ERRDES)));
        return;
    }
    UserInfo& user = UserInfo::Instance();
    const std::int64_t money = ConnectSupoort::getLong(message->getAt(mTransferMoneyNTF::MONEY));
    const std::string amount = StringUtils::convertMoneyAndAddDot(money) + " " + std::string(SupportScripts::MoneyName);
    const std::string partner = ConnectSupoort::getString(message->getAt(mTransferMoneyNTF::USER_PARTNER));
    if (ConnectSupoort::getInt(message->getAt(mTransferMoneyNTF::TRANSFER_TYPE)) == 1) {
        showToast("Bạn đã nhận được [FFFF00FF]" + amount + "[FFFFFFFF] từ người chơi " + partner, 4);
        user.setMoney(user.Money() + money);
    } else {
        showToast("Bạn đã chuyển [FFFF00FF]" + amount + "[FFFFFFFF] đến người chơi " + partner, 4);
        user.setMoney(user.Money() - money);
    }
    user.setMoneyQueue(ConnectSupoort::getLong(message->getAt(mTransferMoneyNTF::CURRENT_MONEY)));
}

void TopLayer::onMoneyChange(const KxMessagePtr& message) {
    UserInfo& user = UserInfo::Instance();
    user.setMoney(user.Money() + ConnectSupoort::getLong(message->getAt(mMoneyChangeNTF::MONEY_CHANGE)));
    user.setMoneyQueue(ConnectSupoort::getLong(message->getAt(mMoneyChangeNTF::CURRENT_MONEY)));
}

void TopLayer::onInvite(const KxMessagePtr& message) {
    if (!isGetInvite || !boxInvite)
        return;
    InviteBox* box = boxInvite->get<InviteBox>();
    if (boxInvite->activeInScene()) {
        if (box)
            box->ExecuteLoadInviteInfo(message, false);
    } else if (inScene("main")) {
        showPanel(*boxInvite);
        if (box)
            box->ExecuteLoadInviteInfo(message, true);
    }
}

void TopLayer::onInviteJoinTable(const KxMessagePtr& message) {
    using Tag = TournamentsMessage::mInviteJoinTableNTF;
    const std::string round = SupportScripts::GetNameRound(ConnectSupoort::getInt(message->getAt(Tag::TAG_STATE)));
    const std::string name = ConnectSupoort::getString(message->getAt(Tag::TAG_TOURNAMENT_NAME));
    const std::string text = "Đã đến thời gian tham gia vòng " + round + " giải đấu " + toUpper(name) + ". Đừng bỏ lỡ.";
    if (!inScene("main")) {
        ShowDialogFromClient(ERR_LOCAL_DEFAULT, text);
        return;
    }
    const std::int64_t tableId = ConnectSupoort::getLong(message->getAt(Tag::TAG_TABLE_ID));
    const std::int64_t gameId = ConnectSupoort::getLong(message->getAt(Tag::TAG_GAME_ID));
    isGetInviteTour = true;
    Ref<TopLayer> self = this;
    ShowDialogFromClient(
        ERR_INVITE_JOIN_TABLE_TOURN_NTF, text,
        [self, tableId, gameId] {
            if (!self)
                return;
            self->JoinGame(tableId, gameId);
            self->BoxDialog().OnHideBoxDialog();
            self->isGetInviteTour = false;
        },
        // Declining lets the lobby's checks after the login go on.
        [self] {
            if (!self)
                return;
            self->BoxDialog().OnHideBoxDialog();
            if (self->isGetInviteTour) {
                self->isGetInviteTour = false;
                if (shellHooks().lobbyCheckLogin)
                    shellHooks().lobbyCheckLogin();
            }
        });
}

void TopLayer::onInviteCheckIn(const KxMessagePtr& message) {
    using Tag = TournamentsMessage::mInviteCheckInNTF;
    const std::string name = ConnectSupoort::getString(message->getAt(Tag::TAG_TOURNAMENT_NAME));
    if (!inScene("main")) {
        ShowDialogFromClient(ERR_LOCAL_DEFAULT, "Đã đến thời gian tham gia giải đấu " + name + ". Đừng bỏ lỡ.");
        return;
    }
    const std::int32_t tournamentId = ConnectSupoort::getInt(message->getAt(Tag::TAG_TOURNAMENT_ID));
    Ref<TopLayer> self = this;
    ShowDialogFromClient(ERR_INVITE_CHECK_IN, "Đã đến thời gian tham gia giải đấu " + toUpper(name) + ". Đừng bỏ lỡ.",
                         [self, tournamentId] {
                             const ShellHooks& hooks = shellHooks();
                             if (UserInfo::Instance().IsJoinTourn() != 1 && hooks.primeTournamentBox)
                                 hooks.primeTournamentBox();
                             if (hooks.showTournament)
                                 hooks.showTournament(1, tournamentId);
                             if (hooks.openCheckIn)
                                 hooks.openCheckIn();
                             if (self)
                                 self->BoxDialog().OnHideBoxDialog();
                         });
}

void TopLayer::onHiddenMiniGame(const KxMessagePtr& message) {
    // A game's overlay that is open applies its own results; a hidden one leaves them to the queued balance.
    const HiddenNotice* notice = gameRegistry().notice(message->msgType());
    const Node* overlay = notice && notice->overlay ? notice->overlay() : nullptr;
    if (!overlay || overlay->activeSelf())
        return;
    if (const std::optional<std::int64_t> balance = notice->balance(*message))
        UserInfo::Instance().setMoneyQueue(*balance);
}

void TopLayer::JoinGame(std::int64_t tableId, std::int64_t gameId) {
    if (shellHooks().joinGame)
        shellHooks().joinGame(tableId, gameId);
}

LoadGameBehavior* TopLayer::gameLoader() const {
    return node().get<LoadGameBehavior>();
}

void TopLayer::OnNmEvent(const LoadGameEvent& event) {
    if (event.process != ProcessLoadGame::COMPLETE || !event.goGameNow || !event.bundleScene)
        return;
    // A join given up while its bundles downloaded (a return to the login, a join of another game since) leaves
    // nothing for the table to take over.
    const bool waited =
        joiningGame && ConnectManager::Instance().isHoldingMess() && UserInfo::Instance().GameId() == event._gameID;
    if (GameConfig::StartDefineMsg(event._gameID) && !waited)
        return;
    const std::vector<std::string> paths = event.bundleScene->scenePaths();
    // A second download of the same bundles, started while the first ran, finds the scene on its way already.
    if (paths.empty() || SceneManageState::currentName() == paths.front())
        return;
    SceneManageState::Instance().loadScene(paths.front());
    if (std::exchange(planePing, false))
        ProgressPing();
}

// --- Keep-alive and the end of a session ---

void TopLayer::ProgressPing() {
    if (inScene("login")) {
        _isGetPing = true;
        timeCount.stop();
        timeCount = {};
        return;
    }
    if (_isGetPing) {
        timeCount.stop();
        _isGetPing = false;
        ConnectManager::Instance().sendMess(
            request(MSG_PING_REQ, {{mREQBaseParam::TOKENID, UserInfo::Instance().SessionID()}}), false);
        timeCount = startRoutine(pingAfter(pingSeconds));
        return;
    }
    ShowDialogFromClient(ERR_DISCONECT_BY_PING, pingLost);
    returnToLogin();
}

Routine TopLayer::pingAfter(float delay) {
    co_await seconds(delay);
    ProgressPing();
}

void TopLayer::returnToLogin() {
    if (const Ref<BaseDontDestroy> top = BaseDontDestroy::getInstance("GameTop"))
        top->forceDestroy();
    hideBtnMini();
    UserInfo::Instance().reset();
    if (boxDialog)
        boxDialog->removeAllWaiting();
    joiningGame = false;
    planePing = false;
    ConnectManager& connection = ConnectManager::Instance();
    connection.registerHoldMess(false);
    connection.clearHoldMess();
    SceneManageState::Instance().loadScene("login");
    timeCount.stop();
    _isGetPing = true;
}

// --- Pause and resume ---

void TopLayer::OnApplicationPause(bool pausedNow) {
    setPausedState(pausedNow);
}

void TopLayer::OnApplicationFocus(bool focused) {
    setPausedState(!focused);
}

void TopLayer::onPauseWebgl() {
    OnApplicationPause(true);
    frameClock().timeScale = 0;
}

void TopLayer::onResumeWebgl() {
    frameClock().timeScale = 1;
    OnApplicationPause(false);
}

void TopLayer::setPausedState(bool pausedNow) {
    if (passive || pausedNow == currentStatePause)
        return;
    currentStatePause = pausedNow;
    // From a copy: a listener may leave the list while it is told (a table game rejoining on resume).
    const std::vector<IPauseBehaviour*> listeners = listerOnPause();
    const auto stillListening = [](IPauseBehaviour* listener) {
        const auto& list = listerOnPause();
        return std::find(list.begin(), list.end(), listener) != list.end();
    };
    if (pausedNow) {
        for (IPauseBehaviour* listener : listeners)
            if (stillListening(listener))
                listener->onPause();
        // The slot machines too: a machine hidden in mid-spin settles its spin and is ready again when shown.
        for (Node* overlay : gameRegistry().overlays())
            if (overlay->activeSelf()) {
                listObjectNeedPause.emplace_back(overlay);
                overlay->setActive(false);
            }
        if (services().notifications) {
            Notifications& notifications = *services().notifications;
            notifications.cancelAll();
            const auto now = services().clock->now();
            for (const ScheduleNotificationInfo& reminder : scheduleNotifi)
                if (reminder.tourStart >= now)
                    notifications.post(reminder.id, {.channel = "chanel_id",
                                                     .title = "Giải đấu",
                                                     .text = "Giải đấu sắp bắt đầu, Check - in để tham gia ngay.",
                                                     .fireAt = reminder.tourStart});
        }
    } else {
        cancelScheduleNotification();
        for (IPauseBehaviour* listener : listeners)
            if (stillListening(listener))
                listener->onResume();
        for (const Ref<Node>& overlay : listObjectNeedPause)
            if (overlay)
                overlay->setActive(true);
        listObjectNeedPause.clear();
    }
}

} // namespace orvex
