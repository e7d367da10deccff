/*
 * Compiles the table's event adapters once and registers the event and adapter types. Each payload
 * has an event asset, which is raised with it, and an adapter, which passes it on to a handler.
 */
#include "games/cards1/samloc/SamlocEvents.h"

namespace orvex {

// These match the `extern template` lines of the header. A new adapter declared there needs its
// line here too, or the files that use it fail to link.
template class MsgHandleEvent<SamlocGameInfoGameEvent, std::shared_ptr<SamlocGameInfo>>;
template class MsgHandleEvent<PutCardEventGameEvent, PutCardEvent>;
template class MsgHandleEvent<PutCardEventArrayGameEvent, std::vector<PutCardEvent>>;
template class MsgHandleEvent<ResultInfoArrayGameEvent, std::vector<ResultInfo>>;
template class MsgHandleEvent<TurnInfoGameEvent, TurnInfo>;
template class MsgHandleEvent<SamlocUserInfoGameEvent, std::shared_ptr<SamlocUserInfo>>;
template class MsgHandleEvent<StartGameSamlocGameEvent, StartGameSamloc>;

// A new event or adapter class also needs its own line in this list.
ORVEX_TYPE(PutCardEventGameEvent, DataAsset);
ORVEX_TYPE(PutCardEventArrayGameEvent, DataAsset);
ORVEX_TYPE(ResultInfoArrayGameEvent, DataAsset);
ORVEX_TYPE(SamlocGameInfoGameEvent, DataAsset);
ORVEX_TYPE(TurnInfoGameEvent, DataAsset);
ORVEX_TYPE(SamlocUserInfoGameEvent, DataAsset);
ORVEX_TYPE(StartGameSamlocGameEvent, DataAsset);
ORVEX_TYPE(SamlocGameInfoHandleMsg, BaseMsgHandleEvent);
ORVEX_TYPE(PutCardEventHandleMsg, BaseMsgHandleEvent);
ORVEX_TYPE(PutCardEventArrayHandleMsg, BaseMsgHandleEvent);
ORVEX_TYPE(ResultInfoArrayHandleMsg, BaseMsgHandleEvent);
ORVEX_TYPE(TurnInfoEventHandleMsg, BaseMsgHandleEvent);
ORVEX_TYPE(SamlocUserInfoHandleMsg, BaseMsgHandleEvent);
ORVEX_TYPE(StartGameSamlocHandleMsg, BaseMsgHandleEvent);

} // namespace orvex
