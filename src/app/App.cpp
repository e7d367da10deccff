#include "app/App.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/LocalBundles.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Microphone.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Wake.h"
#include "engine/core/World.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pictures.h"
#include "framework/settings/ClientSettings.h"
#include "framework/util/Texts.h"
#include "games/cards1/chan/ChanGame.h"
#include "games/cards1/samloc/SamlocGame.h"
#include "games/cards2/baucua/BauCuaGame.h"
#include "games/cards2/lieng/LiengGame.h"
#include "games/cards2/maubinh/MauBinhGame.h"
#include "games/cards2/poker/PokerGame.h"
#include "games/mini/caothap/LongShortHooks.h"
#include "games/mini/lottery/LotteryHooks.h"
#include "games/mini/sicbo/SicboHooks.h"
#include "games/mini/vezizozur/VezIzoZurHooks.h"
#include "games/slots/poker/PokerMiniHooks.h"
#include "games/slots/reels/ReelHooks.h"
#include "games/slots/roll3x3/Roll3x3Hooks.h"
#include "platform/Memory.h"
#include "platform/SdlAudio.h"
#include "platform/SdlGlyphSource.h"
#include "platform/SdlPictureCodec.h"
#include "platform/SdlSystem.h"
#include "platform/SdlWindow.h"
#include "platform/services/DesktopServices.h"
#include "shell/account/AccountDialogs.h"
#include "shell/lobby/LobbyHooks.h"
#include "shell/login/HomeScene.h"
#include "shell/overlay/OverlayPorts.h"
#include "shell/overlay/ShellHooks.h"
#include "table/join/TableJoin.h"
#include "table/tournament/TournamentsSceneScripts.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace orvex {
namespace {

/// The scene files of the mounted bundles, for the world's scene loads.
struct Scenes {
    std::unique_ptr<SceneFiles> files;
    Subscription mounting;
};

} // namespace

App::App(const AppOptions& options) : rasterize(options.rasterize) {
    returnLargeBlocksToSystem();
    std::string error;
    auto settings = ClientSettings::load(options.settingsFile, error);
    if (!settings)
        throw StartError(error);
    setClientSettings(*settings);
    if (!options.dataFolder.empty())
        setDataFolder(options.dataFolder);

    try {
        system = std::make_unique<SdlSystem>(options.headless);
        installDesktopServices({.extraCaFile = settings->caFile,
                                .applicationId = settings->applicationId,
                                .launchAddress = options.launchAddress,
                                .allowPlaintext = settings->allowPlaintext,
                                .maxReplyBytes = settings->maxReplyBytes,
                                .maxMessageBytes = settings->maxMessageBytes});
    } catch (const std::exception& failure) {
        throw StartError(failure.what());
    }

    if (options.headless) {
        headlessDevice = std::make_unique<SoftwareDevice>(options.width, options.height);
    } else {
        try {
            window = std::make_unique<SdlWindow>(WindowOptions{"Orvex", options.width, options.height});
        } catch (const std::exception& failure) {
            throw StartError(failure.what());
        }
    }
    // Without a sound device (and always when headless) sources keep their time on the frame clock, unheard.
    if (!options.headless) {
        std::string why;
        audio = SdlAudio::open(why);
        if (audio) {
            setAudioMixer(audio.get());
            setCaptureDevice(audio.get());
        } else {
            logInfo("No sound: {}", why);
        }
    }
    setPictureCodec(std::make_shared<SdlPictureCodec>());

    // The bundles that ship with the program sit beside its folder; the rest come through the download cache.
    std::filesystem::path shipped = options.bundleFolder;
    if (shipped.empty()) {
        std::error_code error;
        shipped = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "shipped";
    }
    setReadOnlyDataFolder(shipped);
    setGlyphSource(SdlGlyphSource::withFonts(shipped / "fonts"));
    auto& scenes = runLocal<Scenes>();
    scenes.files = std::make_unique<SceneFiles>(assets());
    // What a bundle brings becomes usable as it mounts: its pictures, its sounds, its templates.
    scenes.mounting = assets().mounted.connect([&scenes](const std::shared_ptr<const AssetSource>& source) {
        std::string error;
        if (!pictures().mount(source, error))
            logError("{}", error);
        audioClips().forget();
        scenes.files->forget();
    });
    if (!mountBuiltInResources())
        logError("The built-in resources are missing from {}", shipped.string());
    // The launcher shows its texts before any bundle is downloaded: the built-in resources carry them.
    else if (const std::string fault = loadTextTables(assets()); !fault.empty())
        logError("The built-in resources' texts: {}", fault);
    setBundleCache(std::make_unique<BundleCache>(dataFolder() / "bundles", *services().http,
                                                 [] { return services().clock->now(); }));

    // The message layer reaches the overlay and the scene switcher through these.
    installShellPorts();
    TableJoin::install();
    TournamentsSceneScripts::install();
    installLobbyHooks();
    // The lobby's table arena comes from the card tables' bundle.
    shellHooks().fillTableArena = [&scenes](Node& slot) {
        std::vector<SceneError> errors;
        auto arena = scenes.files->instantiate("arena/arena", errors);
        for (const auto& fault : errors)
            logError("{}", fault.text());
        if (!arena)
            return false;
        slot.adopt(std::move(arena));
        return true;
    };
    // The lobby's boxes of the layers above the shell come from their templates.
    shellHooks().instantiate = [&scenes](std::string_view name) -> std::unique_ptr<Node> {
        std::vector<SceneError> errors;
        auto made = scenes.files->instantiate(name, errors);
        for (const auto& fault : errors)
            logError("{}", fault.text());
        return made;
    };
    installAccountHooks();
    // The overlay opens the login layer of the login scene's root.
    shellHooks().openLogin = [] { HomeScene::Instance().OnOpenLogin(); };
    // The games: each registers itself, and the shell reads the registry.
    registerChan();
    registerSamloc();
    registerMauBinh();
    registerLieng();
    registerPoker();
    registerSicbo();
    registerRoll3x3();
    registerPokerMini();
    registerReels();
    registerBauCua();
    registerLongShort();
    registerLottery();
    registerVezIzoZur();

    world().setSceneSource([&scenes](std::string_view name) -> std::optional<std::vector<std::unique_ptr<Node>>> {
        // A scene that no bundle holds is the world's to report, once.
        if (!assets().contains(fmt::format("scenes/{}.xml", name)))
            return std::nullopt;
        std::vector<SceneError> errors;
        auto roots = scenes.files->loadScene(name, errors);
        for (const auto& fault : errors)
            logError("{}", fault.text());
        return roots;
    });
    if (!options.firstScene.empty() && assets().contains("scenes/" + options.firstScene + ".xml"))
        world().loadScene(options.firstScene);
}

App::~App() {
    setBundleCache(nullptr);
    endRun();
    audio.reset();
    window.reset();
    headlessDevice.reset();
    system.reset();
}

RenderDevice& App::device() {
    return window ? static_cast<RenderDevice&>(window->device()) : *headlessDevice;
}

Image App::screenshot() {
    canvas().drawSettled(device());
    return device().readPixels();
}

double App::idleFor() const {
    if (canvas().needsDraw() || services().http->busy() || inputSystem().pending())
        return 0;
    return world().idleFor();
}

void App::frame(float elapsed) {
    services().http->pump();
    if (window)
        window->follow();
    world().frame(elapsed);
    if (rasterize)
        canvas().draw(device());
    else
        canvas().prepare();
}

int App::run(std::optional<double> seconds) {
    using Clock = std::chrono::steady_clock;
    const EventSink sink{
        .quit = [this] { quit = true; },
        .pause = [](bool paused) { inputSystem().setPaused(paused); },
        // The window was uncovered or its size changed: what it showed is drawn again, all of it.
        .exposed = [] { canvas().invalidateAll(); },
        .toCanvas = [this](float x, float y) { return window ? window->toCanvas(x, y) : Vec2(x, y); },
    };
    auto last = Clock::now();
    const auto end = seconds
                         ? last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*seconds))
                         : Clock::time_point::max();
    constexpr auto frameTime = std::chrono::microseconds(16'667);
    constexpr float frameSeconds = 1.0f / 60;
    while (!quit && Clock::now() < end) {
        // While something moves, a frame is due a 60th of a second after the last, and events wait for it; while
        // nothing does, the loop sleeps until an event comes, the loop is woken, the world's first timed wait is
        // due, or half a second has passed.
        const double idle = idleFor();
        const bool moving = idle <= 0;
        const auto now = Clock::now();
        auto due = moving ? std::min(end, last + frameTime) : end;
        if (!moving && idle < 3600)
            due = std::min(due, now + std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(idle)));
        if (now < due) {
            // Moving, the rest of a millisecond is slept below; idle, the wait runs to the end of its millisecond.
            const auto left = moving ? std::chrono::floor<std::chrono::milliseconds>(due - now).count()
                                     : std::chrono::ceil<std::chrono::milliseconds>(due - now).count();
            const bool any = system->pump(sink, int(std::clamp<std::int64_t>(left, 0, 500)));
            if (moving && Clock::now() < due) {
                // SDL waits in whole milliseconds: the rest of the wait is slept here.
                if (any)
                    continue;
                std::this_thread::sleep_until(due);
            }
        } else {
            system->pump(sink, 0);
        }
        if (quit)
            break;
        const auto start = Clock::now();
        float elapsed = std::chrono::duration<float>(start - last).count();
        last = start;
        if (!moving && elapsed > frameSeconds) {
            // Nothing was due while the loop slept: the world's clock moves on by the sleep, so that its timed
            // waits end on time, and the frame itself is one of a 60th of a second, as after any other.
            world().clock().pass(elapsed - frameSeconds);
            elapsed = frameSeconds;
        }
        frame(std::min(elapsed, 0.1f));
        if (audio)
            audio->rest();
        if (window)
            SdlSystem::followTextFocus([this](Vec2 point) { return window->toWindow(point); });
    }
    return 0;
}

} // namespace orvex
