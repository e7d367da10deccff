/*
 * Fills the shared `services()` object with the desktop implementations, passing the start options
 * on to those that need them. The steps run in order, so an exception from one leaves the later
 * ones undone.
 */
#include "platform/services/DesktopServices.h"

#include "engine/services/DataFolder.h"
#include "engine/services/DeviceId.h"
#include "engine/services/Services.h"
#include "platform/services/BeastWebSocketClient.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/services/DesktopLinkOpener.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/SdlClipboard.h"
#include "platform/services/SecretCredentialStore.h"

namespace orvex {

void installDesktopServices(const DesktopServiceOptions& options) {
    Services& installed = services();
    // HTTP and WebSocket get the same extra CA file and plaintext setting, so both kinds of
    // connection follow one policy; only their size limits differ, by default 8 MiB for a reply
    // and 4 MiB for a message.
    installed.http.install<CurlHttpClient>(CurlHttpClient::Options{.extraCaFile = options.extraCaFile,
                                                                   .allowPlaintext = options.allowPlaintext,
                                                                   .maxReplyBytes = options.maxReplyBytes});
    installed.webSockets.install<BeastWebSocketClient>(
        BeastWebSocketClient::Options{.extraCaFile = options.extraCaFile,
                                      .allowPlaintext = options.allowPlaintext,
                                      .maxMessageBytes = options.maxMessageBytes});
    installed.credentials.install<SecretCredentialStore>();
    installed.clipboard.install<SdlClipboard>();
    installed.links.install<DesktopLinkOpener>();
    installed.notifications.install<DesktopNotifications>();
    // The data folder is read here and for the device id below, so choosing another one afterwards
    // does not move either path.
    installed.preferences.install<FilePreferences>(dataFolder() / "preferences.json");
    installed.device = {.deviceId = loadDeviceId(dataFolder() / "device-id"),
                        .applicationId = options.applicationId,
                        .launchAddress = options.launchAddress};
}

} // namespace orvex
