/*
 * Moves queued notices across a clipped band, and feeds the queue from server messages and from a
 * list fetched over HTTP. addNewNotice sorts into `_lstNoticeInfo`, update takes the first entry
 * whenever `_mainLabel` is empty, OnRunNotifi clones a label and sets it moving, and finish
 * destroys it at the end of its way. `_mainLabel` is the newest label while it still holds back
 * the next one; `playingText` holds all labels still moving. Updates rest when nothing is queued
 * or holding back, so adding a notice must wake them.
 */
#include "shell/notices/NoticeLayer.h"

#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/values/Json.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "framework/actions/ValueActions.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace orvex {
namespace {

constexpr float rotationSeconds = 45;
constexpr std::string_view noticeListPath = "/api/v1/Public/LoadListNoticeLobby";

/// Half a label's width, cut to a whole number.
float halfWidth(const Label& label) {
    return float(int(label.width()) / 2);
}

} // namespace

// --- The ticker ---

void NoticeLayer::describe(Type<NoticeLayer>& type) {
    type.field("speed", &NoticeLayer::speed)
        .field("distanceSmall", &NoticeLayer::distanceSmall)
        .field("distanceBig", &NoticeLayer::distanceBig)
        .field("panel", &NoticeLayer::panel)
        .required()
        .field("attachMent", &NoticeLayer::attachMent)
        .required()
        .field("labelTemplate", &NoticeLayer::labelTemplate)
        .field("backGround", &NoticeLayer::backGround)
        .field("iconNoti", &NoticeLayer::iconNoti)
        .field("spots", &NoticeLayer::spots)
        .field("lastID", &NoticeLayer::lastID);
}
ORVEX_TYPE(NoticeLayer, Component);

std::int32_t& NoticeLayer::idNoti() {
    struct Counter {
        std::int32_t next = 0;
    };
    return runLocal<Counter>().next;
}

void NoticeLayer::start() {
    playingText.clear();
}

void NoticeLayer::addNewNotice(std::string_view text, std::int32_t time, std::int32_t nOder, std::int32_t pType) {
    const std::int32_t id = idNoti();
    // All copies of one notice share an id, and the counter moves on once a call, so ids follow
    // the order in which notices were added.
    for (std::int32_t i = 0; i < time; ++i)
        _lstNoticeInfo.push_back({std::string(text), pType, nOder, id});
    ++idNoti();
    // update puts itself to rest when the queue runs dry; without this the new notice would wait
    // unseen.
    restUpdates(false);
    // A lower `oder` goes first, then the earlier id: (2, id 5), (1, id 7), (1, id 6) run as ids
    // 6, 7, 5. Only waiting notices are sorted; one already moving is not interrupted.
    std::ranges::stable_sort(_lstNoticeInfo, [](const noticeStruct& a, const noticeStruct& b) {
        return a.oder != b.oder ? a.oder < b.oder : a.id < b.id;
    });
}

float NoticeLayer::viewWidth() const {
    return panel ? panel->clipSize.x : 0;
}

void NoticeLayer::update() {
    if (!_mainLabel && !_lstNoticeInfo.empty()) {
        // Copied, because the erase below would leave a reference to the front entry pointing at
        // something else.
        const noticeStruct next = _lstNoticeInfo.front();
        _lstNoticeInfo.erase(_lstNoticeInfo.begin());
        OnRunNotifi(next);
        return;
    }
    if (_mainLabel && panel) {
        const float end = _mainLabel->node().localPosition().x + halfWidth(*_mainLabel);
        // The next notice may start once this label's right edge is 100 units inside the band's
        // right edge. With the panel at 0 and 1000 wide, that is when the edge passes 400.
        // Clearing `_mainLabel` only opens the way; the label itself moves on.
        if (end < panel->node().localPosition().x + viewWidth() * 0.5f - 100)
            _mainLabel = nullptr;
    }
    // With no notice running and none queued there is nothing to follow until the next is added.
    restUpdates(!_mainLabel && _lstNoticeInfo.empty());
}

void NoticeLayer::OnRunNotifi(const noticeStruct& info) {
    // The notice has already left the queue, so one without a template is dropped and the next
    // update tries the one after it.
    if (info.type < 0 || std::size_t(info.type) >= labelTemplate.size() || !labelTemplate[std::size_t(info.type)])
        return;
    if (backGround)
        backGround->setActive(true);
    if (iconNoti)
        iconNoti->setActive(true);
    const float w = viewWidth();
    // `s` is where the left edge of the new label will start: the right edge of the band, or
    // further right behind a label still moving.
    float s = w * 0.5f;
    // Labels destroyed elsewhere leave empty references, which must go before the last one is
    // dereferenced below.
    std::erase_if(playingText, [](const Ref<Label>& label) { return !label; });
    if (!playingText.empty()) {
        const Label& previous = *playingText.back();
        s = previous.node().localPosition().x + halfWidth(previous) + (info.id == lastID ? distanceSmall : distanceBig);
        const bool lobby = SceneManageState::currentName().find("main") != std::string::npos;
        // The start is never inside the band. With a width of 1000, a previous right edge at 390
        // and a gap of 200, the label starts at 590; in the lobby the lower limit is 1700, so it
        // starts there.
        s = std::max(s, lobby ? 1200 + w * 0.5f : w * 0.5f);
    }
    Node& made = labelTemplate[std::size_t(info.type)]->node().cloneUnder(attachMent.get());
    made.setLocalPosition(Vec3(0));
    made.setActive(true);
    Ref<Label> label = made.get<Label>();
    label->setText(info.text);
    // Measured only now, since the width depends on the text. Positions are those of the label's
    // centre, so half the width is added to put its left edge at `s`.
    const float half = halfWidth(*label);
    made.setLocalPosition(Vec3(s + half, 0, 0));
    // The way ends with the right edge at the band's left edge: a width of 1000 and a half of 150
    // give -650. The sign of `speed` does not matter.
    auto move = NimoMove::to(Vec3(-(w * 0.5f) - half, 0, 0), std::abs(speed), false);
    RootMotionController::runAction(&made,
                                    {Sequences::create({move, CallFunc::create([this, label] { finish(label); })})});
    playingText.push_back(label);
    _mainLabel = label;
}

void NoticeLayer::finish(const Ref<Label>& label) {
    // The label leaves the list before the test below, so the background and icon go only when no
    // other label is still moving.
    std::erase_if(playingText, [&](const Ref<Label>& moving) { return !moving || moving == label; });
    if (label)
        label->node().destroy();
    if (playingText.empty()) {
        if (backGround)
            backGround->setActive(false);
        if (iconNoti)
            iconNoti->setActive(false);
    }
}

bool NoticeLayer::placeAt(std::string_view name) {
    const Node* spot = spots ? spots->find(name) : nullptr;
    const Node* band = spot ? spot->find("band") : nullptr;
    const Widget* window = band ? band->get<Widget>() : nullptr;
    // All that the band needs is checked before anything changes, so a false result leaves the
    // ticker as it was. The "back" and "icon" nodes are optional.
    if (!window || !panel)
        return false;
    node().setActive(true);
    panel->node().setLocalPosition(band->localPosition());
    // viewWidth reads this size, so later notices start and end by the new width, while labels
    // already moving keep the target they were given.
    panel->clipSize = window->size();
    if (const Node* back = spot->find("back"); back && backGround) {
        backGround->setLocalPosition(back->localPosition());
        Widget* pill = backGround->get<Widget>();
        if (const Widget* size = back->get<Widget>(); pill && size)
            pill->setSize(size->size());
    }
    if (const Node* icon = spot->find("icon"); icon && iconNoti)
        iconNoti->setLocalPosition(icon->localPosition());
    return true;
}

void NoticeLayer::OnClearAllNoti() {
    playingText.clear();
    // The queue is emptied together with the screen, or the next update would start a waiting
    // notice.
    _lstNoticeInfo.clear();
    _mainLabel = nullptr;
    if (attachMent)
        for (Node* child : attachMent->children())
            child->destroy();
}

// --- The lobby's sources ---

void NoticeNystra::describe(Type<NoticeNystra>& type) {
    type.action("test", &NoticeNystra::test).action("StartNotice", &NoticeNystra::StartNotice);
}
ORVEX_TYPE(NoticeNystra, NoticeLayer);

void NoticeNystra::start() {
    NoticeLayer::start();
}

void NoticeNystra::onEnable() {
    serverMessages = ConnectManager::onServerMessage(*this, &NoticeNystra::onExecuteMsg);
    startRoutine(GetNotice());
}

void NoticeNystra::onDisable() {
    serverMessages.reset();
}

void NoticeNystra::onExecuteMsg(const KxMessagePtr& message) {
    if (message->msgType() == MSG_LOBBY_NTF)
        executeNoticLobbyNTF(*message);
}

void NoticeNystra::executeNoticLobbyNTF(const KxMessage& message) {
    // The message sets its own place in the queue. The lobby's own notices use 1, so a tag of 0
    // runs before those still waiting and a tag of 2 after them.
    addNewNotice(ConnectSupoort::getString(message.getAt(mLobbyNotifyNTF::CONTENT)), 1,
                 ConnectSupoort::getInt(message.getAt(mLobbyNotifyNTF::TAG_ODER)), 0);
}

Routine NoticeNystra::GetNotice() {
    const std::string& base = ConnectManager::Instance().url_connect;
    if (base.empty())
        co_return;
    HttpRequest request = SupportScripts::baseGetApi(base + std::string(noticeListPath));
    request.headers = {{"Content-Type", "application/json"}};
    request.timeout = std::chrono::seconds(5);
    const auto call = SupportScripts::callApi(std::move(request));
    co_await call;
    // The rotation is started only by an answer; an empty address or a failed call adds nothing
    // and leaves a rotation already waiting as it was.
    if (call->ok())
        executeNoticLobbyAPI(call->body());
}

void NoticeNystra::executeNoticLobbyAPI(std::string_view answer) {
    // Cleared before parsing, so an answer without a usable list leaves no old notices. The
    // rotation then goes on without adding any.
    pInfoHistorys.clear();
    if (const auto parsed = parseJson(answer); parsed && parsed->is_object()) {
        const auto data = parsed->find("data");
        if (data != parsed->end() && data->is_array())
            for (const Json& item : *data)
                if (item.is_object())
                    pInfoHistorys.push_back({jsonText(item, "title"), jsonText(item, "content")});
    }
    // The old wait is stopped before StartNotice overwrites its handle; otherwise two rotations
    // would run side by side, each adding notices.
    stopRoutine(rotation);
    StartNotice();
}

void NoticeNystra::StartNotice() {
    // The lobby's own notices come round in the lobby only: at a table the band would cross the top seats every
    // 45 s. Elsewhere the rotation looks again each second, so the next one shows as the lobby comes back. The
    // server's notices show in every scene.
    if (world().sceneName().find("main") == std::string::npos) {
        rotation = startRoutine(OnShowNotice(1));
        return;
    }
    if (!pInfoHistorys.empty()) {
        // A newly fetched list can be shorter than the last: with `nCount` at 4 and three notices,
        // the round begins again at 0.
        if (nCount < 0 || std::size_t(nCount) >= pInfoHistorys.size())
            nCount = 0;
        const noticeAPI& notice = pInfoHistorys[std::size_t(nCount)];
        addNewNotice(notice.title + ": " + notice.content, 1, 1, 0);
        nCount = std::size_t(nCount + 1) >= pInfoHistorys.size() ? 0 : nCount + 1;
    }
    rotation = startRoutine(OnShowNotice(rotationSeconds));
}

// Each wait ends in StartNotice, which starts the next wait, so the chain keeps itself going with
// one wait pending at a time.
Routine NoticeNystra::OnShowNotice(float after) {
    co_await seconds(after);
    StartNotice();
}

void NoticeNystra::test() {
    addNewNotice("Asdasdasd", 1, 0, 0);
}

void placeTicker(std::string_view spot) {
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    // The search includes inactive children, as placeAt is what switches the ticker on. Without an
    // overlay or a ticker nothing happens, and an unknown spot leaves the ticker in its place.
    if (NoticeLayer* ticker = top && top->noticeLayer ? top->noticeLayer->getInChildren<NoticeLayer>(true) : nullptr)
        ticker->placeAt(spot);
}

} // namespace orvex
