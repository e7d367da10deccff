#include "framework/tween/ButtonStyle.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

namespace orvex {

namespace {

void fill(Poly<BaseTween>& cache, std::string_view name) {
    if (auto copy = TweenStyleDatbase::copy(name))
        cache = std::move(copy);
}

void dispose(Poly<BaseTween>& cache) {
    if (cache)
        cache->Dispose();
}

} // namespace

// --- ButtonStyle ---

void ButtonStyle::awake() {
    if (!TweenStyleDatbase::Instance())
        return;
    fill(cacheHoverOutTween, onHoverOutStyle);
    fill(cacheHoverInTween, onHoverInStyle);
    fill(cachePressTween, onPressStyle);
    fill(cacheUnPressTween, onUnPressStyle);
}

void ButtonStyle::play(const std::string& style, const Poly<BaseTween>& inline_, Poly<BaseTween>& cache) {
    Node& self = node();
    tweens().kill(self, true);
    BaseTween* description = inline_.get();
    if (!description) {
        if (!cache)
            fill(cache, style);
        if (!cache)
            return;
        cache->setTarget(&self);
        description = cache.get();
    }
    if (auto running = description->onExcute())
        running->setTarget(self);
}

void ButtonStyle::OnPress(bool press) {
    if (press)
        play(onPressStyle, PressTween, cachePressTween);
    else
        play(onUnPressStyle, UnPressTween, cacheUnPressTween);
}

void ButtonStyle::OnHover(bool hover) {
    if (hover)
        play(onHoverInStyle, HoverInTween, cacheHoverInTween);
    else
        play(onHoverOutStyle, HoverOutTween, cacheHoverOutTween);
}

void ButtonStyle::onDisable() {
    OnHover(false);
    tweens().kill(node(), true);
}

void ButtonStyle::onDestroy() {
    dispose(cacheHoverOutTween);
    dispose(cacheHoverInTween);
    dispose(cacheUnPressTween);
    dispose(cachePressTween);
}

void ButtonStyle::describe(Type<ButtonStyle>& type) {
    type.field("onPressStyle", &ButtonStyle::onPressStyle)
        .field("PressTween", &ButtonStyle::PressTween)
        .field("onUnPressStyle", &ButtonStyle::onUnPressStyle)
        .field("UnPressTween", &ButtonStyle::UnPressTween)
        .field("onHoverInStyle", &ButtonStyle::onHoverInStyle)
        .field("HoverInTween", &ButtonStyle::HoverInTween)
        .field("onHoverOutStyle", &ButtonStyle::onHoverOutStyle)
        .field("HoverOutTween", &ButtonStyle::HoverOutTween)
        .action("OnPress", &ButtonStyle::OnPress)
        .action("OnHover", &ButtonStyle::OnHover);
}
ORVEX_TYPE(ButtonStyle, Component);

// --- CommonStyle ---

void CommonStyle::awake() {
    if (!TweenStyleDatbase::Instance())
        return;
    fill(cacheHoverOutTween, onHoverOutStyle.tween);
    fill(cacheHoverInTween, onHoverInStyle.tween);
    fill(cachePressTween, onPressStyle.tween);
    fill(cacheUnPressTween, onUnPressStyle.tween);
}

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
    tweens().kill(self, true);
    cache->setTarget(&self);
    auto running = cache->onExcute();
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

void CommonStyle::OnPress(bool press) {
    if (press)
        play(onPressStyle, PressTween, cachePressTween);
    else
        play(onUnPressStyle, UnPressTween, cacheUnPressTween);
}

void CommonStyle::OnHover(bool hover) {
    if (hover)
        play(onHoverInStyle, HoverInTween, cacheHoverInTween);
    else
        play(onHoverOutStyle, HoverOutTween, cacheHoverOutTween);
}

void CommonStyle::onDisable() {
    OnHover(false);
    tweens().kill(node(), true);
}

void CommonStyle::onDestroy() {
    dispose(cacheHoverOutTween);
    dispose(cacheHoverInTween);
    dispose(cacheUnPressTween);
    dispose(cachePressTween);
}

void CommonStyle::describe(Type<CommonStyle>& type) {
    type.field("onPressStyle", &CommonStyle::onPressStyle)
        .field("PressTween", &CommonStyle::PressTween)
        .field("onUnPressStyle", &CommonStyle::onUnPressStyle)
        .field("UnPressTween", &CommonStyle::UnPressTween)
        .field("onHoverInStyle", &CommonStyle::onHoverInStyle)
        .field("HoverInTween", &CommonStyle::HoverInTween)
        .field("onHoverOutStyle", &CommonStyle::onHoverOutStyle)
        .field("HoverOutTween", &CommonStyle::HoverOutTween)
        .field("cacheTween", &CommonStyle::cacheTween)
        .action("OnPress", &CommonStyle::OnPress)
        .action("OnHover", &CommonStyle::OnHover);
}
ORVEX_TYPE(CommonStyle, Component);

// --- NimoTweenBehaviour ---

void NimoTweenBehaviour::onEnable() {
    for (const ActionCall& call : onEnableCalls)
        call.invoke(node());
    if (!tween)
        return;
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
