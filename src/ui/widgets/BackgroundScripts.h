#pragma once

#include "engine/core/Component.h"

namespace orvex {

template <class>
class Type;

/// Shows the background of the season: frame `ConnectManager::nThemeId` of the `NimoFrameCache` on its node (0 the
/// everyday picture, 1 the Noel one, 2 the Tet one), once, as it wakes.
class BackgroundScripts : public Component {
public:
    static void describe(Type<BackgroundScripts>& type);

protected:
    void awake() override;
};

} // namespace orvex
