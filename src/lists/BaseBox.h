#pragma once
/// A list screen: a list box that is the one recorded instance of its screen type and that, while it is active and
/// enabled, hears every message of the game server on the main thread through `ConnectManager`.

#include "engine/base/RunLocal.h"
#include "engine/core/World.h"
#include "lists/BaseNormalBox.h"
#include "net/connection/ConnectManager.h"
#include "net/message/KxMessage.h"

namespace orvex {

/// The list screen over screen type `T` (normally the declaring class itself), rows `T0` and records `T1`.
///
/// There is one instance slot for each triple of type arguments. A screen records itself when its node is first
/// active (`awake`); it listens to the server from `onEnable` to `onDisable`. A screen that overrides one of
/// these calls the base first, before it sends any request, unless it means to replace the step. Requests go
/// out with `ConnectManager::Instance().sendMess(request(...))`.
template <class T, class T0, class T1>
class BaseBox : public BaseNormalBox<T0, T1> {
public:
    /// The recorded screen, or null when none is recorded or it has been destroyed; never searches or creates.
    [[nodiscard]] static T* InstanceRaw() { return slot().get(); }
    /// The recorded screen; else the first active one in the loaded scenes, recorded; else a new bare one on a new
    /// root node, recorded. A bare screen has no container or template, so it shows no rows.
    [[nodiscard]] static T* Instance() {
        Ref<T>& recorded = slot();
        if (!recorded)
            recorded = world().template findObject<T>();
        if (!recorded)
            recorded = &world().createRoot().template add<T>();
        return recorded.get();
    }

protected:
    /// The creation step: records this screen. A class declared over another screen's type is not that type,
    /// and leaves that screen's record alone.
    void awake() override {
        if (T* self = dynamic_cast<T*>(this))
            slot() = self;
    }
    /// The activation step: starts listening to the server.
    void onEnable() override {
        // The manager calls only while this screen is active and enabled, so `this` is alive whenever it does.
        listening =
            ConnectManager::onServerMessage(*this, [this](const KxMessagePtr& message) { onExecuteMessage(*message); });
    }
    /// The deactivation step: stops listening.
    void onDisable() override { listening.reset(); }
    /// The message hook, on the main thread, for every message while the screen listens; pick by `msgType()`. What
    /// it throws is logged and keeps the message from no other listener.
    virtual void onExecuteMessage(const KxMessage& /*msg*/) {}

private:
    struct Slot {
        Ref<T> screen;
    };
    static Ref<T>& slot() { return runLocal<Slot>().screen; }

    Subscription listening;
};

} // namespace orvex
