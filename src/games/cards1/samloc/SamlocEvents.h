#pragma once
/// The shared event assets of a Sâm lốc table, defined in its data file ("sam_scene", data/samloc.xml), and the
/// adapters that carry them back to the manager's handlers. The manager turns each server message into a payload
/// record and raises the matching event; the seats hear some events directly, and the manager hears most of them
/// through the adapters of its `TotalEvent`, whose call lists the scene binds. A raise runs every listener before
/// it returns. Main thread.

#include "games/cards1/samloc/SamlocRecords.h"
#include "shell/start/SplashScene.h"
#include "table/events/MsgHandleEvent.h"
#include "table/events/TableVariables.h"

#include <memory>
#include <vector>

namespace orvex {

class PutCardEventGameEvent : public EventAsset<PutCardEvent> {};
class PutCardEventArrayGameEvent : public EventAsset<std::vector<PutCardEvent>> {};
class ResultInfoArrayGameEvent : public EventAsset<std::vector<ResultInfo>> {};
class SamlocGameInfoGameEvent : public EventAsset<std::shared_ptr<SamlocGameInfo>> {};
class TurnInfoGameEvent : public EventAsset<TurnInfo> {};
class SamlocUserInfoGameEvent : public EventAsset<std::shared_ptr<SamlocUserInfo>> {};
class StartGameSamlocGameEvent : public EventAsset<StartGameSamloc> {};

// The adapters' code is compiled once, in SamlocEvents.cpp, not again in every file that makes one.
extern template class MsgHandleEvent<SamlocGameInfoGameEvent, std::shared_ptr<SamlocGameInfo>>;
extern template class MsgHandleEvent<PutCardEventGameEvent, PutCardEvent>;
extern template class MsgHandleEvent<PutCardEventArrayGameEvent, std::vector<PutCardEvent>>;
extern template class MsgHandleEvent<ResultInfoArrayGameEvent, std::vector<ResultInfo>>;
extern template class MsgHandleEvent<TurnInfoGameEvent, TurnInfo>;
extern template class MsgHandleEvent<SamlocUserInfoGameEvent, std::shared_ptr<SamlocUserInfo>>;
extern template class MsgHandleEvent<StartGameSamlocGameEvent, StartGameSamloc>;

class SamlocGameInfoHandleMsg : public MsgHandleEvent<SamlocGameInfoGameEvent, std::shared_ptr<SamlocGameInfo>> {};
class PutCardEventHandleMsg : public MsgHandleEvent<PutCardEventGameEvent, PutCardEvent> {};
class PutCardEventArrayHandleMsg : public MsgHandleEvent<PutCardEventArrayGameEvent, std::vector<PutCardEvent>> {};
class ResultInfoArrayHandleMsg : public MsgHandleEvent<ResultInfoArrayGameEvent, std::vector<ResultInfo>> {};
class TurnInfoEventHandleMsg : public MsgHandleEvent<TurnInfoGameEvent, TurnInfo> {};
class SamlocUserInfoHandleMsg : public MsgHandleEvent<SamlocUserInfoGameEvent, std::shared_ptr<SamlocUserInfo>> {};
class StartGameSamlocHandleMsg : public MsgHandleEvent<StartGameSamlocGameEvent, StartGameSamloc> {};

} // namespace orvex
