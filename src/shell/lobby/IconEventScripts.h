#pragma once
/// A seasonal theme's decoration on a room or a button: hidden without a theme; with one, the frame of its own
/// slot in that theme's five frames, in the order shuffled once a run (`ConnectManager::numbers_event_id`).

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>

namespace orvex {

class NimoFrameCache;

class IconEventScripts : public Component {
public:
    static void describe(Type<IconEventScripts>& type);

    /// Stores which icon this is and shows it again.
    void setTheme(std::int32_t id);
    [[nodiscard]] std::int32_t IdIcon() const { return idIcon; }

    Ref<NimoFrameCache> iconDown;
    std::int32_t idIcon = 0;

protected:
    void awake() override { show(); }
    void start() override { show(); }

private:
    void show();
};

} // namespace orvex
