#include "shell/scenes/TavroLoadingManager.h"

#include "engine/base/RunLocal.h"
#include "engine/core/World.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"

namespace orvex {
namespace {

constexpr float fadeSeconds = 0.2f;

struct LoadingNames {
    std::string loadingScreen = "LoadingScene";
    std::string target;
};

LoadingNames& names() {
    return runLocal<LoadingNames>();
}

} // namespace

void TavroLoadingManager::describe(Type<TavroLoadingManager>& type) {
    type.field("LoadCompleteDelay", &TavroLoadingManager::LoadCompleteDelay)
        .action("LoadingComplete", &TavroLoadingManager::LoadingComplete);
}
ORVEX_TYPE(TavroLoadingManager, Component);

std::string& TavroLoadingManager::LoadingScreenSceneName() {
    return names().loadingScreen;
}

std::string& TavroLoadingManager::sceneToLoad() {
    return names().target;
}

void TavroLoadingManager::LoadScene(std::string_view name) {
    sceneToLoad() = std::string(name);
    // Background loads here always take the next frames; there is no priority to raise.
    if (!LoadingScreenSceneName().empty())
        (void)orvex::world().loadScene(LoadingScreenSceneName());
}

void TavroLoadingManager::start() {
    Ref<TavroLoadingManager> self = this;
    const auto begin = [self] {
        if (self && !sceneToLoad().empty())
            (void)self->startRoutine(self->LoadAsynchronously());
    };
    if (const Ref<FadeLayout> cover = FadeLayout::InstanceRaw())
        cover->fadeIn(fadeSeconds, begin);
    else
        begin();
}

Routine TavroLoadingManager::LoadAsynchronously() {
    _asyncOperation = world().loadSceneInBackground(sceneToLoad());
    _asyncOperation->allowSceneActivation = false;
    while (_asyncOperation->progress() < 0.9f)
        co_await nextFrame();
    co_await seconds(LoadCompleteDelay);
    LoadingComplete();
    _asyncOperation->allowSceneActivation = true;
}

void TavroLoadingManager::LoadingComplete() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->showBtnMini();
}

void TavroLoadingManager::delayAction(float delay, std::function<void()> action) {
    (void)startRoutine(runAfter(delay, std::move(action)));
}

Routine TavroLoadingManager::runAfter(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

} // namespace orvex
