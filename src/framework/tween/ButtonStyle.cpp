/*
 * Turns pointer presses and hovers into running tweens on the component's own node. Each event
 * takes an inline description or, failing that, a named style copied into this component's cache,
 * executes it, and marks the running tween with the node so that the next play can find it. The
 * two `play` functions differ in when they end the older tweens and in whether they keep the copy.
 * `NimoTweenBehaviour` follows activation instead and finds its tween by a text id.
 */
#include "framework/tween/ButtonStyle.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

namespace orvex {

namespace {

// Leaves the cache as it was when no copy comes back, so callers test the cache afterwards.
void fill(Poly<BaseTween>& cache, std::string_view name) {
    if (auto copy = TweenStyleDatbase::copy(name))
        cache = std::move(copy);
}

const std::string& nameOf(const std::string& style) {
    return style;
}

const std::string& nameOf(const SelectorTween& style) {
    return style.tween;
}

void dispose(Poly<BaseTween>& cache) {
    if (cache)
        cache->Dispose();
}

} // namespace

// --- PointerStyles ---

template <class StyleName>
void PointerStyles<StyleName>::awake() {
    // Without a database the caches stay empty here, and `play` fills each on its first use.
    if (!TweenStyleDatbase::Instance())
        return;
    fill(cacheHoverOutTween, nameOf(onHoverOutStyle));
    fill(cacheHoverInTween, nameOf(onHoverInStyle));
    fill(cachePressTween, nameOf(onPressStyle));
    fill(cacheUnPressTween, nameOf(onUnPressStyle));
}

template <class StyleName>
void PointerStyles<StyleName>::onDisable() {
    // The hover end must start before the kill: completing it right away puts the node at the end
    // values, while the reverse order would leave it running on a disabled component.
    OnHover(false);
    tweens().kill(node(), true);
}

template <class StyleName>
void PointerStyles<StyleName>::onDestroy() {
    dispose(cacheHoverOutTween);
    dispose(cacheHoverInTween);
    dispose(cacheUnPressTween);
    dispose(cachePressTween);
}

template <class StyleName>
template <class T>
void PointerStyles<StyleName>::describeStyles(Type<T>& type) {
    type.field("onPressStyle", &T::onPressStyle)
        .field("PressTween", &T::PressTween)
        .field("onUnPressStyle", &T::onUnPressStyle)
        .field("UnPressTween", &T::UnPressTween)
        .field("onHoverInStyle", &T::onHoverInStyle)
        .field("HoverInTween", &T::HoverInTween)
        .field("onHoverOutStyle", &T::onHoverOutStyle)
        .field("HoverOutTween", &T::HoverOutTween)
        .action("OnPress", &T::OnPress)
        .action("OnHover", &T::OnHover);
}

// The members are defined in this file, so both style name types are instantiated here for other
// files to link against.
template class PointerStyles<std::string>;
template class PointerStyles<SelectorTween>;

// --- ButtonStyle ---

void ButtonStyle::play(const std::string& style, const Poly<BaseTween>& inline_, Poly<BaseTween>& cache) {
    Node& self = node();
    // Runs before any style is looked up, so even a play that finds none completes the running
    // tweens.
    tweens().kill(self, true);
    BaseTween* description = inline_.get();
    if (!description) {
        if (!cache)
            fill(cache, style);
        if (!cache)
            return;
        // Only the cached copy is pointed at this node; an inline description keeps the target it
        // has.
        cache->setTarget(&self);
        description = cache.get();
    }
    if (auto running = description->onExcute())
        running->setTarget(self);
}

void ButtonStyle::describe(Type<ButtonStyle>& type) {
    describeStyles(type);
}
ORVEX_TYPE(ButtonStyle, Component);

// --- CommonStyle ---

void CommonStyle::play(const SelectorTween& style, const Poly<BaseTween>& inline_, Poly<BaseTween>& cache) {
    Node& self = node();
    if (inline_) {
        tweens().kill(self, true);
        if (auto running = inline_->onExcute())
            running->setTarget(self);
        return;
    }
    if (!cache) {
        fill(cache, style.tween);
        if (!cache)
            return;
    }
    // Reached only once a style is at hand, which is why a missing one disturbs nothing.
    tweens().kill(self, true);
    cache->setTarget(&self);
    auto running = cache->onExcute();
    // Sweeps finished entries on each uncached play, then stores the new copy beside its tween.
    if (!cacheTween) {
        // The emptied cache's copy lives on while its running tween needs it.
        std::erase_if(spent,
                      [](const auto& entry) { return entry.second.expired() || !entry.second.lock()->active(); });
        if (running)
            spent.emplace_back(std::move(cache), running);
        cache.reset();
    }
    if (running)
        running->setTarget(self);
}

void CommonStyle::describe(Type<CommonStyle>& type) {
    describeStyles(type);
    type.field("cacheTween", &CommonStyle::cacheTween);
}
ORVEX_TYPE(CommonStyle, Component);

// --- NimoTweenBehaviour ---

void NimoTweenBehaviour::onEnable() {
    for (const ActionCall& call : onEnableCalls)
        call.invoke(node());
    if (!tween)
        return;
    // `onDisable` and `Kill` find the tween by this id.
    if (auto running = tween->onExcute())
        running->setId(_mainKey);
}

void NimoTweenBehaviour::onDisable() {
    if (tween)
        tween->ResetTween();
    tweens().kill(_mainKey, false);
}

void NimoTweenBehaviour::Kill() {
    tweens().kill(_mainKey, false);
}

void NimoTweenBehaviour::changeValue() {
    if (tween)
        tween->setTarget(&node());
}

void NimoTweenBehaviour::describe(Type<NimoTweenBehaviour>& type) {
    type.field("tween", &NimoTweenBehaviour::tween)
        .field("onEnable", &NimoTweenBehaviour::onEnableCalls)
        .field("_mainKey", &NimoTweenBehaviour::_mainKey)
        .action("Kill", &NimoTweenBehaviour::Kill)
        .action("changeValue", &NimoTweenBehaviour::changeValue);
}
ORVEX_TYPE(NimoTweenBehaviour, Component);
ORVEX_TYPE(ButtonTween, Component);

} // namespace orvex
