#pragma once
/// The lobby's jackpot poller, which asks the server for the jackpot amounts that the game tiles show (when it
/// becomes active, 1 s later and then every 3 s, in the login and lobby scenes only), and the entrance animation of
/// a jackpot panel.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

namespace orvex {

class Widget;

class BoxTopHu : public Component {
public:
    static constexpr float firstDelay = 1, period = 3;

    static void describe(Type<BoxTopHu>& type);

    /// One jackpot request (60), dropped while the socket is closed and sent only in the login and lobby scenes.
    void progressLoadtopHu();

protected:
    void onEnable() override;

private:
    /// Asks after `firstDelay`, then every `period`, while the poller stays active.
    Routine poll();
};

/// Grows its panel in from nothing and slides it over, each time it becomes active.
class BoxTopHuEffect : public Component {
public:
    static void describe(Type<BoxTopHuEffect>& type);

    [[nodiscard]] Widget* widget();

    Vec3 cachePos{0};

protected:
    void onEnable() override;

private:
    Ref<Widget> _widget;
};

} // namespace orvex
