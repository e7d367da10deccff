#pragma once

#include "engine/services/Clipboard.h"
#include "engine/services/CredentialStore.h"
#include "engine/services/Http.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Localization.h"
#include "engine/services/Notifications.h"
#include "engine/services/Preferences.h"
#include "engine/services/Random.h"
#include "engine/services/TimeZone.h"
#include "engine/services/WallClock.h"
#include "engine/services/WebSocket.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace orvex {

[[noreturn]] void throwMissingService(const std::type_info& service);

/// The installed implementation of one service. Using it before anything is installed throws, naming the service.
template <class T>
class ServiceSlot {
public:
    T& operator*() const {
        if (!held)
            throwMissingService(typeid(T));
        return *held;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return held != nullptr; }

    /// Installs `implementation` in place of the present one, which ends here.
    template <class Implementation>
    Implementation& install(std::unique_ptr<Implementation> implementation) {
        Implementation& installed = *implementation;
        held = std::move(implementation);
        return installed;
    }
    template <class Implementation, class... Args>
    Implementation& install(Args&&... args) {
        return install(std::make_unique<Implementation>(std::forward<Args>(args)...));
    }

private:
    std::unique_ptr<T> held;
};

/// What the app knows about where it runs. The app fills it at start.
struct DeviceInfo {
    std::string deviceId;      ///< stable for the installation (`loadDeviceId`)
    std::string applicationId; ///< the identifier of the installed app
    std::string launchAddress; ///< the address the app was launched with, if any
};

/// The device's services of the present run. The engine installs those it can make from the standard library (a
/// system clock and zone, seeded randomness, preferences in memory, an empty text table); the app installs the
/// platform's and the file-backed preferences; a test installs fakes. Main thread only.
struct Services {
    Services();

    ServiceSlot<WallClock> clock;
    ServiceSlot<TimeZone> timeZone;
    Random random;
    ServiceSlot<Preferences> preferences;
    ServiceSlot<CredentialStore> credentials;
    ServiceSlot<HttpClient> http;
    ServiceSlot<WebSocketClient> webSockets;
    ServiceSlot<Clipboard> clipboard;
    ServiceSlot<LinkOpener> links;
    ServiceSlot<Notifications> notifications;
    Localization texts;
    DeviceInfo device;
};

/// The services of the present run; they end with the run.
[[nodiscard]] Services& services();

/// The local date and time now, by the installed clock and zone.
[[nodiscard]] LocalDateTime localNow();

} // namespace orvex
