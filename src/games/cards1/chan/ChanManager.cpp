#include "games/cards1/chan/ChanManager.h"

#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "games/cards1/chan/BoxCallBingoScripts.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ShowResultScripts.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "table/social/settings/BoxSettingChanScripts.h"
#include "ui/sound/SoundEffects.h"

namespace orvex {
namespace {

struct ChanManagerSlot {
    Ref<ChanManager> instance;
};

} // namespace

void ChanManager::describe(Type<ChanManager>& type) {
    type.field("boxXuongCuoc", &ChanManager::boxXuongCuoc)
        .field("boxResult", &ChanManager::boxResult)
        .field("layerButtonOutGame", &ChanManager::layerButtonOutGame)
        .field("layerButtonInGame", &ChanManager::layerButtonInGame)
        .field("layerWaiting", &ChanManager::layerWaiting)
        .field("layerInGameNormal", &ChanManager::layerInGameNormal)
        .field("layerInGameCHIU", &ChanManager::layerInGameCHIU)
        .field("layerU", &ChanManager::layerU)
        .field("btnEatCard", &ChanManager::btnEatCard)
        .field("btnPutCard", &ChanManager::btnPutCard)
        .field("btnNext", &ChanManager::btnNext)
        .field("btnBoChiu", &ChanManager::btnBoChiu)
        .field("docks5", &ChanManager::docks5)
        .field("posDealMid1", &ChanManager::posDealMid1)
        .field("posDealMid2", &ChanManager::posDealMid2)
        .field("dock1", &ChanManager::dock1)
        .field("dock2", &ChanManager::dock2)
        .field("btnSetting", &ChanManager::btnSetting)
        .field("chicken", &ChanManager::chicken)
        .field("gameMode", &ChanManager::gameMode)
        .field("time", &ChanManager::time)
        .field("countNoc", &ChanManager::countNoc)
        .field("attachMentCardResult", &ChanManager::attachMentCardResult)
        .field("bgNoc", &ChanManager::bgNoc)
        .field("textDraw", &ChanManager::textDraw)
        .field("drawHint", &ChanManager::drawHint)
        .field("soundXoeBai", &ChanManager::soundXoeBai)
        .field("soundUroi", &ChanManager::soundUroi)
        .field("chiuAudio", &ChanManager::chiuAudio)
        .field("eatCardAudio", &ChanManager::eatCardAudio)
        .field("putCardAudio", &ChanManager::putCardAudio)
        .field("takeCardAudio", &ChanManager::takeCardAudio)
        .action("progressPutCard", &ChanManager::progressPutCard)
        .action("progressEatCard", &ChanManager::progressEatCard)
        .action("progressTakeCard", &ChanManager::progressTakeCard)
        .action("progressNextTurn", &ChanManager::progressNextTurn)
        .action("progressBuzzing", &ChanManager::progressBuzzing)
        .action("progressSkipChiu", &ChanManager::progressSkipChiu)
        .action("progressSkipU", &ChanManager::progressSkipU)
        .action("progressPickDesk", &ChanManager::progressPickDesk);
}
ORVEX_TYPE(ChanManager, CardTableCore);

Ref<ChanManager> ChanManager::InstanceRaw() {
    return runLocal<ChanManagerSlot>().instance;
}

void ChanManager::awake() {
    runLocal<ChanManagerSlot>().instance = this;
    GameMsgDefine = GameChanMsg::MSG_GAME_CHAN;
    CardTableCore::awake();
}

void ChanManager::onEnable() {
    NmEventManager::AddListener<ChanChangeStateEvent>(*this);
    NmEventManager::AddListener<CHANUIBehaviorEvent>(*this);
    CardTableCore::onEnable();
}

void ChanManager::onDisable() {
    CardTableCore::onDisable();
    NmEventManager::RemoveListener<ChanChangeStateEvent>(*this);
    NmEventManager::RemoveListener<CHANUIBehaviorEvent>(*this);
}

void ChanManager::initGame() {
    CardTableCore::initGame();
    pileHome.clear();
    for (const Ref<Node>& pile : docks5)
        pileHome.push_back(pile ? pile->localPosition() : Vec3(0));
    const auto save = [](const std::vector<Ref<Node>>& row, std::vector<Vec3>& saved) {
        saved.clear();
        for (const Ref<Node>& place : row)
            saved.push_back(place ? place->localPosition() : Vec3(0));
    };
    save(posDealMid1, cachePos1);
    save(posDealMid2, cachePos2);
    resetPiles();
}

void ChanManager::toast(std::string_view text, float seconds) const {
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->showToast(text, seconds);
}

void ChanManager::playSoundNamed(const std::string& name) const {
    if (!name.empty())
        if (SoundEffects* sounds = soundEffects())
            sounds->playOnce(name);
}

std::shared_ptr<UserChanInfo> ChanManager::recordOf(const std::string& user) const {
    const auto record = info();
    if (!record)
        return nullptr;
    for (const auto& player : record->_infoUsers)
        if (player && player->UserName == user)
            return player;
    return nullptr;
}

bool ChanManager::myTurn() const {
    const auto record = info();
    return record && record->UserTurning() == SelfUsername();
}

std::size_t ChanManager::freeCards() const {
    std::size_t free = 0;
    for (ChanCard* card : cardViews())
        free += card->Position() == CURRENT_POSITION::DOCK && !card->node().activeSelf() ? 1 : 0;
    return free;
}

// --- Messages ---

void ChanManager::executeGameMsg(const KxMessage& message) {
    using namespace ChanMessage;
    switch (message.msgType()) {
    case START_GAME_NTF: executeStartGame(message); break;
    case END_GAME_NTF: executeEndGame(message); break;
    case PICK_DESK_NTF: executePickDesk(message); break;
    case PICK_FIRST_NTF: executePickFirst(message); break;
    case PUT_CARD_NTF: executePutCard(message); break;
    case EAT_CARD_NTF: executeEatCard(message); break;
    case TAKE_CARD_NTF: executeTakeCard(message); break;
    case NEXT_NTF: executeNext(message); break;
    case NOTICE_BUZZ_NTF: executeNoticeBuzz(message); break;
    case CHANCE_CHIU_NTF: executeChanceChiu(message); break;
    case CHANCE_BUZZ_NTF: executeChanceBuzz(message); break;
    case CALL_BUZZ_NTF: executeCallBuzz(message); break;
    case SKIP_CHIU_NTF: raise(CHANUIBehavior::DONE_CHIU); break;
    case SKIP_BUZZ_NTF: raise(CHANUIBehavior::DONE_U); break;
    case PUT_CARD_ACK:
    case EAT_CARD_ACK:
    case NEXT_ACK:
    case BUZZING_ACK: executeAck(message); break;
    default:
        if (message.msgType() == msgId(GameBaseMsgNTF::CHANGE_SETTING_BASE_NTF))
            executeSettings(message);
        break;
    }
}

void ChanManager::executeJoinGame(const KxMessage& message) {
    CardTableCore::executeJoinGame(message);
    if (cells::number(message.getAt(mACKBaseParam::ERRCODE)) != 0 || !own())
        return;
    const ChanState state = StateGame();
    raise(CHANUIBehavior::INGAME);
    if (state == ChanState::END_GAME) {
        raise(CHANUIBehavior::GAMING, false);
    } else if (state != ChanState::WAIT_START) {
        raise(CHANUIBehavior::GAMING, true);
        raise(CHANUIBehavior::ANOTHER_TURN);
    }
}

void ChanManager::executeLeaveGameNotify(const KxMessage& message) {
    const bool wasOwn = cells::text(message.getAt(mLeaveGameBaseNTF::USERNAME)) == SelfUsername();
    CardTableCore::executeLeaveGameNotify(message);
    if (cells::number(message.getAt(mACKBaseParam::ERRCODE)) != 0)
        return;
    if (wasOwn)
        raise(CHANUIBehavior::OUTGAME);
    if (CounterPlayerInTable() == 1 && own())
        raise(CHANUIBehavior::UNREADY);
}

void ChanManager::onOwnStoodUp() {}

void ChanManager::executeReadyNotify(const KxMessage& message) {
    CardTableCore::executeReadyNotify(message);
    ChanAvatar* place = seatOf(cells::text(message.getAt(mReadyBaseNTF::USERNAME)));
    if (place && place == own() && takesReady())
        raise(cells::number(message.getAt(mReadyBaseNTF::IS_READY)) == 1 ? CHANUIBehavior::READY
                                                                         : CHANUIBehavior::UNREADY);
}

bool ChanManager::conditionSortPos(const UserGameInfo& ownRecord) const {
    return ownRecord.isInGame || StateGame() == ChanState::WAIT_START;
}

bool ChanManager::conditionCountDownAutoReady() const {
    return StateGame() == ChanState::WAIT_START && CardTableCore::conditionCountDownAutoReady();
}

bool ChanManager::matchRunning() const {
    return StateGame() == ChanState::STATE_GAMING || StateGame() == ChanState::DEAL_CARD;
}

void ChanManager::btnBack() {
    CardTableCore::btnBack();
}

void ChanManager::onResultCountdownEnd() {
    if (StateGame() == ChanState::END_GAME)
        NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::WAIT_START, false));
}

void ChanManager::executeSettings(const KxMessage& message) {
    using F = ChanMessage::mChangeSettingChanNTF;
    showSettings(cells::number(message.getAt(F::TAG_IS_CHICKEN)), cells::number(message.getAt(F::TAG_GAME_MODE)),
                 cells::number(message.getAt(F::TAG_TIME_PER_TURN)));
}

void ChanManager::showSettings(std::int64_t chickenOn, std::int64_t mode, std::int64_t seconds) {
    _infoSettingChan = InfoSettingChan(std::int32_t(chickenOn), std::int32_t(mode), std::int32_t(seconds));
    if (_boxSetting)
        _boxSetting->OnSetInfoChan(_infoSettingChan);
    if (chicken)
        chicken->setActive(chickenOn == 1);
    if (gameMode)
        gameMode->setText(std::string(chan::winTypeCaption(mode)));
    if (time)
        time->setText(std::to_string(seconds) + " s");
}

// --- Turns ---

void ChanManager::updateTurn(bool reset) {
    const auto record = info();
    ChanAvatar* holder = record ? seatOf(record->UserTurning()) : nullptr;
    for (ChanAvatar* place : seats())
        if (place->record()) {
            // Without a reset the holder's countdown goes on from where its ring stands.
            if (place == holder && !reset && place->timerRunning())
                place->info()->timeLeft = place->timerLeft();
            place->finishTimer();
        }
    if (holder)
        holder->startTurn();
    const ChanState state = StateGame();
    raise(myTurn() && (state == ChanState::STATE_GAMING || state == ChanState::STATE_BUZZING)
              ? CHANUIBehavior::MYTURN
              : CHANUIBehavior::ANOTHER_TURN);
}

} // namespace orvex
