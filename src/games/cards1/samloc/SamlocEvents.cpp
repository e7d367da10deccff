#include "games/cards1/samloc/SamlocEvents.h"

namespace orvex {

ORVEX_TYPE(PutCardEventGameEvent, DataAsset);
ORVEX_TYPE(PutCardEventArrayGameEvent, DataAsset);
ORVEX_TYPE(ResultInfoArrayGameEvent, DataAsset);
ORVEX_TYPE(SamlocGameInfoGameEvent, DataAsset);
ORVEX_TYPE(TurnInfoGameEvent, DataAsset);
ORVEX_TYPE(SamlocGameInfoHandleMsg, BaseMsgHandleEvent);
ORVEX_TYPE(PutCardEventHandleMsg, BaseMsgHandleEvent);
ORVEX_TYPE(PutCardEventArrayHandleMsg, BaseMsgHandleEvent);
ORVEX_TYPE(ResultInfoArrayHandleMsg, BaseMsgHandleEvent);
ORVEX_TYPE(TurnInfoEventHandleMsg, BaseMsgHandleEvent);

} // namespace orvex
