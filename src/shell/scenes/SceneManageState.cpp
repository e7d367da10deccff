#include "shell/scenes/SceneManageState.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"
#include "net/connection/ConnectManager.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/overlay/TopLayer.h"

#include <algorithm>

namespace orvex {

SceneManageState::SceneManageState() = default;
SceneManageState::~SceneManageState() = default;
namespace {

constexpr float fadeSeconds = 0.2f;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

void SceneManageState::describe(Type<SceneManageState>& type) {
    type.field("currentScene", &SceneManageState::currentScene);
}
ORVEX_TYPE(SceneManageState, Component);

std::string SceneManageState::currentName() {
    const Ref<SceneManageState>& kept = _instance();
    return kept ? kept->currentScene : std::string();
}

bool SceneManageState::exists() {
    return bool(_instance());
}

void SceneManageState::loadScene(std::string_view target) {
    const std::string left = currentScene;
    const std::string next(target);
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    // The ticker belongs to the lobby; a table reached straight from the login does without it.
    if (left == "login" && contains(next, "main") && top && top->noticeLayer)
        top->noticeLayer->setActive(true);
    // Nor does the login form, after a logout or a lost connection: the band would run over its title.
    if (next == "login" && left != "login" && top && top->noticeLayer)
        top->noticeLayer->setActive(false);
    if (contains(left, "main") && shellHooks().detachNoticeLayer)
        shellHooks().detachNoticeLayer();
    currentScene = next;
    if (top)
        top->hideBtnMini();
    if (const Ref<FadeLayout> cover = FadeLayout::InstanceRaw())
        cover->fadeIn(fadeSeconds);
    const bool logout = contains(left, "main") && next == "login";
    delayAction(fadeSeconds, [next, logout] {
        if (logout) {
            // Closed here, under the cover, rather than at once: the logout request has gone out by now.
            ConnectManager::Instance().closeConnect();
        }
        // A missing scene is logged by the world.
        (void)orvex::world().loadScene(next);
        if (const Ref<FadeLayout> cover = FadeLayout::InstanceRaw())
            cover->fadeOut(fadeSeconds, [next] {
                if (next != "login")
                    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
                        top->showBtnMini();
            });
    });
}

void SceneManageState::addLayerState(IStateScene& layer) {
    allState.push_back(&layer);
    std::stable_sort(allState.begin(), allState.end(),
                     [](const IStateScene* a, const IStateScene* b) { return a->oderLayer() < b->oderLayer(); });
}

void SceneManageState::removeLayerState(IStateScene& layer) {
    if (const auto found = std::find(allState.begin(), allState.end(), &layer); found != allState.end())
        allState.erase(found);
}

void SceneManageState::onBack() {
    const std::vector<IStateScene*> layers = allState;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (std::find(allState.begin(), allState.end(), *it) != allState.end() && (*it)->onBack())
            return;
}

void SceneManageState::delayAction(float seconds, std::function<void()> action) {
    startRoutine(runAfter(seconds, std::move(action)));
}

Routine SceneManageState::runAfter(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

ORVEX_TYPE(FadeLayout, Component);

void FadeLayout::awake() {
    if (const Ref<FadeLayout>& kept = _instance(); kept && kept.get() != this)
        return;
    _instance() = this;
}

void FadeLayout::fadeIn(float seconds, std::function<void()> done) {
    fade(0, 1, seconds, std::move(done));
}

void FadeLayout::fadeOut(float seconds, std::function<void()> done) {
    fade(1, 0, seconds, std::move(done));
}

void FadeLayout::fade(float from, float to, float seconds, std::function<void()> done) {
    Widget* cover = node().get<Widget>();
    if (!cover) {
        if (done)
            done();
        return;
    }
    tweens().kill(*cover);
    node().setActive(true);
    cover->setAlpha(from);
    Ref<Widget> held = cover;
    tweenTo([held] { return held ? held->alpha() : 0.0f; },
            [held](float alpha) {
                if (held)
                    held->setAlpha(alpha);
            },
            to, seconds)
        ->setTarget(*cover)
        .onComplete(std::move(done));
}

} // namespace orvex

namespace orvex {

void GlowBehavior::describe(Type<GlowBehavior>& type) {
    type.field("countMarkDirty", &GlowBehavior::countMarkDirty);
}
ORVEX_TYPE(GlowBehavior, Component);

void GlowBehavior::onEnable() {
    currentBloom += countMarkDirty;
    SceneManageState& switcher = SceneManageState::Instance();
    for (std::int32_t i = 0; i < currentBloom; ++i)
        switcher.markDirtyBloom();
}

void GlowBehavior::onDisable() {
    // At the end of the run the switcher may be gone already.
    if (SceneManageState::exists()) {
        SceneManageState& switcher = SceneManageState::Instance();
        for (std::int32_t i = 0; i < currentBloom; ++i)
            switcher.removeDirtyBloom();
    }
    currentBloom = 0;
}

} // namespace orvex
