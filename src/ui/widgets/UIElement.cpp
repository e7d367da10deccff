/*
 * Runs a panel's open and close animations through two records, `showing` and `closing`. `show`
 * marks its record before it completes the animation already running, `close` marks its own after,
 * because the completion hooks read and clear these flags. Each then plays this component's own
 * copy of a style, whose hook ends in `showEnded` or `closeEnded`; without a style the same end is
 * reached within the call. Deactivating the node clears both records. `UIEditBox` adds a text
 * input that is filled as the box wakes.
 */
#include "ui/widgets/UIElement.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Input.h"

namespace orvex {

// A new enumerator needs an entry here and a larger array bound in the header.
const std::pair<EffectDisplay, std::string_view> EnumNames<EffectDisplay>::names[3] = {
    {EffectDisplay::NONE, "NONE"},
    {EffectDisplay::FADE, "FADE"},
    {EffectDisplay::FADE_SCALE, "FADE_SCALE"},
};
const std::span<const std::pair<EffectDisplay, std::string_view>> EnumNames<EffectDisplay>::list{names};

namespace {

// Only `stepEnable` tests for this name; `show` and `close` simply get no copy for it.
constexpr std::string_view noStyle = "None";

} // namespace

bool UIElement::Play::running() const {
    if (!on)
        return false;
    // Between `begin` and the tween's start the play already counts as running, so a handler that
    // calls `show` again while the node is being activated is dropped.
    if (!started)
        return true;
    // The weak pointer does not keep the tween alive: once it has been destroyed or is no longer
    // active, the flag stops counting though `on` is still set.
    const auto tween = run.lock();
    return tween && tween->active();
}

void UIElement::describe(Type<UIElement>& type) {
    type.property("_tweenShow", &UIElement::tweenShow, &UIElement::setTweenShow)
        .property("_tweenClose", &UIElement::tweenClose, &UIElement::setTweenClose)
        .field("effect", &UIElement::effect)
        .field("onEnableEvent", &UIElement::onEnableEvent)
        .field("onDisableEvent", &UIElement::onDisableEvent)
        .field("onStartEvent", &UIElement::onStartEvent)
        .field("onInitEvent", &UIElement::onInitEvent)
        .field("onEnableLateUpdateEvent", &UIElement::onEnableLateUpdateEvent)
        .field("onStartClose", &UIElement::onStartClose)
        .action("show", &UIElement::show)
        .action("close", &UIElement::close)
        .action("closeNow", &UIElement::closeNow)
        .action("change", &UIElement::change)
        .action("stepEnable", &UIElement::stepEnable)
        .action("showRelative", &UIElement::showRelative)
        .action("hideRelative", &UIElement::hideRelative)
        .action("resetTween", &UIElement::resetTween)
        .action("handleEffect", &UIElement::handleEffect);
}
ORVEX_TYPE(UIElement, Component);

// A scene sets the names through these, so the copies are made as the panel is loaded or cloned, when the
// database is there already; code that assigns the members directly changes only what is not copied yet.
void UIElement::setTweenShow(SelectorTween name) {
    _tweenShow = std::move(name);
    if (TweenStyleDatbase::Instance())
        fill(cacheTweenShow, _tweenShow, true);
}

void UIElement::setTweenClose(SelectorTween name) {
    _tweenClose = std::move(name);
    if (TweenStyleDatbase::Instance())
        fill(cacheTweenClose, _tweenClose, false);
}

void UIElement::fill(Poly<BaseTween>& cache, const SelectorTween& name, bool forShow) {
    auto copy = TweenStyleDatbase::copy(name.tween);
    // An unknown name leaves the cache as it was; if it was empty, `style` looks the name up again
    // at the next play.
    if (!copy)
        return;
    // The copy is ours alone, so its completion hook is added once and serves every play.
    copy->_onCompleteCallBack.add([this, forShow] { forShow ? showEnded() : closeEnded(); });
    cache = std::move(copy);
}

BaseTween* UIElement::style(Poly<BaseTween>& cache, const SelectorTween& name, bool forShow) {
    if (!cache)
        fill(cache, name, forShow);
    return cache.get();
}

bool UIElement::showTweening() const {
    return showing.running();
}

bool UIElement::closeTweening() const {
    return closing.running();
}

bool UIElement::isShown() const {
    return node().activeSelf() && !closeTweening();
}

void UIElement::completeRunning() {
    // Passing true completes the tweens instead of just stopping them, so their completion hooks
    // run before this returns.
    tweens().kill(node(), true);
}

void UIElement::show() {
    if (showTweening())
        return;
    Node& self = node();
    // An active node gets no activation events, so an interrupted animation is announced here.
    if (self.activeSelf() && tweens().isTweening(self))
        onEnableEvent.raise(self);
    // Marked before the node is activated and the old animation completed: `closeEnded` reads this
    // flag to decide whether to hide the node.
    showing.begin();
    self.setActive(true);
    // A running close completes now: it runs `_actionOnClose` but leaves the node shown.
    completeRunning();
    BaseTween* copy = style(cacheTweenShow, _tweenShow, true);
    std::shared_ptr<Tween> running;
    if (copy) {
        copy->setTarget(&self);
        running = copy->onExcute();
    }
    // With no animation to wait for, the panel is fully shown already, and no hook will come to
    // clear the flag.
    if (!running) {
        showing.clear();
        return;
    }
    running->setTarget(self);
    showing.started = true;
    showing.run = running;
}

void UIElement::showEnded() {
    showing.clear();
}

void UIElement::close() {
    if (closeTweening())
        return;
    Node& self = node();
    // Handlers run before `closing` is marked and before a running show is completed, so they
    // still see the panel as it was.
    onStartClose.raise(self);
    // What runs ends first (a show jumps to its end), so that its completion cannot take this close's flag.
    completeRunning();
    closing.begin();
    BaseTween* copy = style(cacheTweenClose, _tweenClose, false);
    std::shared_ptr<Tween> running;
    if (copy) {
        copy->setTarget(&self);
        running = copy->onExcute();
    }
    if (!running) {
        finishClose();
        return;
    }
    running->setTarget(self);
    closing.started = true;
    closing.run = running;
}

void UIElement::finishClose() {
    // Hidden before the callback runs, so a callback that shows the panel again is not undone by
    // this close.
    node().setActive(false);
    if (_actionOnClose)
        _actionOnClose();
    closing.clear();
}

void UIElement::closeEnded() {
    // Cleared before the callback, so that a callback may start a new show or close without being
    // taken for a repeat.
    closing.clear();
    if (!showing.on)
        node().setActive(false);
    if (_actionOnClose)
        _actionOnClose();
}

void UIElement::closeNow() {
    if (closeTweening()) {
        // The close under way is the one: it ends now, and its callback runs once.
        completeRunning();
        return;
    }
    // A running show jumps to its end first; `close` then either finishes within the call or
    // starts a tween, which is completed at once below.
    completeRunning();
    close();
    if (closeTweening())
        completeRunning();
}

void UIElement::change() {
    // A panel that is closing is still active, so here the call goes to `close` and is dropped,
    // whereas `stepEnable` opens it again.
    if (node().activeSelf())
        close();
    else
        show();
}

void UIElement::stepEnable() {
    if (_tweenShow.tween != noStyle && _tweenClose.tween != noStyle) {
        if (node().activeSelf() && !closeTweening())
            close();
        else
            show();
        return;
    }
    node().setActive(!node().activeSelf());
}

void UIElement::showRelative() {
    if (!node().activeSelf())
        show();
    // Two owners bring the count to 2; the first `hideRelative` leaves 1 and the panel open, the
    // second reaches 0 and hides it.
    ++relative;
}

void UIElement::hideRelative() {
    if (--relative <= 0)
        node().setActive(false);
}

void UIElement::resetTween() {
    // Walks the tree with an explicit stack. An inactive child is skipped with its whole subtree,
    // while the starting node is rewound whatever its state.
    std::vector<Node*> pending{&node()};
    while (!pending.empty()) {
        Node* at = pending.back();
        pending.pop_back();
        tweens().rewind(*at);
        for (Node* child : at->children())
            if (child->activeSelf())
                pending.push_back(child);
    }
}

// The event is taken by value because the routine outlives the caller's argument; a copied event
// brings its scene calls but no listeners.
Routine UIElement::delayAction(float pDelay, EventList<> pEvent) {
    co_await seconds(pDelay);
    pEvent.raise(node());
}

void UIElement::onEnable() {
    isFirst = true;
    onEnableEvent.raise(node());
    onStartEvent.raise(node());
    lateStep = world().onPhase(FramePhase::LateUpdate, [this] {
        // Moving the subscription into a local ends it when this step returns and leaves the
        // member free, so a handler that disables and re-enables the node can store a new one.
        const Subscription ending = std::move(lateStep);
        if (!isFirst)
            return;
        isFirst = false;
        onEnableLateUpdateEvent.raise(node());
    });
    // Joined to the same subscription, so the busy test lasts just until the late step has run or
    // the node is disabled.
    lateStep += world().addBusyTest([] { return true; });
}

void UIElement::onDisable() {
    // Cleared before the event, so handlers see no animation under way, and a panel hidden by
    // other code halfway through can be shown again.
    showing.clear();
    closing.clear();
    lateStep.reset();
    onDisableEvent.raise(node());
}

void UIElement::start() {
    onInitEvent.raise(node());
}

// --- UIEditBox ---

void UIEditBox::describe(Type<UIEditBox>& type) {
    type.field("_hint", &UIEditBox::_hint).field("_text", &UIEditBox::_text);
}
ORVEX_TYPE(UIEditBox, UIElement);

orvex::Input* UIEditBox::Input() {
    // The qualified type name is needed because the method `Input` hides the class of that name
    // inside this class.
    if (!_input)
        _input = node().get<orvex::Input>();
    return _input.get();
}

namespace {

bool written(const NimoStringXml& text) {
    // In key mode only the tag counts, otherwise only the plain text; the other one may be filled
    // without effect.
    return text._xml ? !text._tag.empty() : !text._stringDefault.empty();
}

} // namespace

void UIEditBox::awake() {
    orvex::Input* input = Input();
    if (!input)
        return;
    if (written(_hint))
        input->setHint(_hint.nm_str());
    if (written(_text))
        input->setValueSilently(_text.nm_str());
}

void UIEditBox::setHint(std::string str, bool pXml) {
    _hint._xml = pXml;
    // The text is read back through `nm_str` for display, since in key mode `str` is the key and
    // not the words to show. It is stored even when the node has no input.
    _hint.setNm_str(std::move(str));
    if (auto* input = Input())
        input->setHint(_hint.nm_str());
}

void UIEditBox::setHint(std::string str) {
    // Changes the input only; `_hint` keeps what it held.
    if (auto* input = Input())
        input->setHint(std::move(str));
}

void UIEditBox::setText(std::string str) {
    if (auto* input = Input())
        input->setValue(std::move(str));
}

} // namespace orvex
