/*
 * Reads nThemeId a single time in awake, so a later change does not alter the picture; without a
 * NimoFrameCache nothing happens.
 */
#include "ui/widgets/BackgroundScripts.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "net/connection/ConnectManager.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void BackgroundScripts::describe(Type<BackgroundScripts>&) {}
ORVEX_TYPE(BackgroundScripts, Component);

void BackgroundScripts::awake() {
    if (auto* frames = node().get<NimoFrameCache>())
        frames->setFrameIndex3(ConnectManager::Instance().nThemeId);
}

} // namespace orvex
