/*
 * Runs actions on a node: `runAction` files each one as an entry and sets it up, and a frame
 * callback steps the entries until they finish, are stopped or throw. The callback exists only
 * while the runner is active and has entries, so code that changes either must end in
 * `refreshStepping`. Entries can be removed while a step is under way; the step works on a copy of
 * the list and relies on each entry's `removed` flag. Named groups of descriptions are converted
 * and started through the same path.
 */
#include "framework/actions/RootMotionController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/World.h"

namespace orvex {

namespace {

/// How many runners are stepping now: actions started meanwhile wait for the next frame.
struct RunnerSteps {
    // A count rather than a flag, so a step nested in another does not end the outer one's mark.
    int depth = 0;
};

RunnerSteps& runnerSteps() {
    return runLocal<RunnerSteps>();
}

// Two absent names are equal, so a call without a name reaches the unnamed actions. An absent name
// differs from an empty string.
bool sameName(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a == b;
}

} // namespace

RootMotionController::RootMotionController() {
    init();
}

void RootMotionController::init() {
    // The running list exists from the start; there is no animator to look up yet.
}

// Actions already running are not stopped; the default groups start beside them.
void RootMotionController::reNew() {
    init();
    runDefaultGroups();
}

void RootMotionController::runAction(Node* pObject, std::vector<std::shared_ptr<NimoAction>> pAction) {
    if (!pObject)
        return;
    auto* runner = pObject->get<RootMotionController>();
    // Starting adds a runner to a node that lacks one, while the static stop calls leave such a
    // node alone.
    if (!runner)
        runner = &pObject->add<RootMotionController>();
    runner->runAction(std::move(pAction));
}

void RootMotionController::stopAllAction(Node* pObject) {
    if (!pObject)
        return;
    if (auto* runner = pObject->get<RootMotionController>())
        runner->stopAllAction(false);
}

void RootMotionController::stopAction(Node* pObject, const std::optional<std::string>& pNameAction) {
    if (!pObject)
        return;
    if (auto* runner = pObject->get<RootMotionController>())
        runner->stopActionByName(pNameAction);
}

void RootMotionController::runAction(std::vector<std::shared_ptr<NimoAction>> pAction) {
    const std::int64_t frame = world().clock().frameCount;
    const bool duringStep = runnerSteps().depth > 0;
    for (auto& action : pAction) {
        if (!action)
            continue;
        auto entry = std::make_shared<Entry>();
        entry->target._action = action;
        // An action started in frame 10 from inside a step first runs in frame 11, even on a
        // runner whose turn in frame 10 is still to come. Started outside a step, it may run in
        // frame 10.
        entry->firstFrame = duringStep ? frame + 1 : frame;
        entries.push_back(entry);
        action->setUpAction(this);
    }
    // The earlier mode is saved only on the change to ACTION. Saving it on a second start would
    // store ACTION itself, and `step` could no longer restore the real one.
    if (enableRootMotion != TypeRoot::ACTION) {
        _beforeRootType = enableRootMotion;
        enableRootMotion = TypeRoot::ACTION;
    }
    refreshStepping();
}

void RootMotionController::stopAllAction(bool pBoolInCuleChild) {
    enableRootMotion = TypeRoot::NONE;
    // Clearing the list is not enough: a step under way holds its own copy and skips an entry only
    // by this flag.
    for (const auto& entry : entries)
        entry->removed = true;
    entries.clear();
    if (pBoolInCuleChild)
        for (RootMotionController* other : node().getAllInChildren<RootMotionController>())
            if (other != this)
                other->stopAllAction(false);
    refreshStepping();
}

// Only marks the action. The entry leaves the list at its next turn in `step`, without a further
// write to the node and without `_endMove`.
void RootMotionController::stopActionByName(const std::optional<std::string>& pName) {
    for (const auto& entry : entries)
        if (sameName(entry->target._action->getName(), pName))
            entry->target._action->IsStop = true;
}

void RootMotionController::pauseActionByName(const std::optional<std::string>& pName) {
    for (const auto& entry : entries)
        if (sameName(entry->target._action->getName(), pName))
            entry->target._action->_pause = true;
}

void RootMotionController::resumeActionByName(const std::optional<std::string>& pName) {
    for (const auto& entry : entries)
        if (sameName(entry->target._action->getName(), pName))
            entry->target._action->_pause = false;
}

void RootMotionController::stopAllActionWithTarget(const Node* pObject) {
    // Loops over a copy because `remove` erases from `entries`.
    for (const auto& entry : std::vector(entries))
        if (entry->target._targetObject.get() == pObject)
            remove(entry);
    refreshStepping();
}

void RootMotionController::runActionExist(const std::string& name, bool isStopAll) {
    // Starting and stopping actions calls into other code, so the loop uses a copy that changes to
    // the group list cannot disturb.
    const auto groups = _arrayAction;
    for (const auto& group : groups) {
        if (group._name != name)
            continue;
        for (const auto& entry : group._arrayAction) {
            Node* target = entry._target.get();
            if (isStopAll && target)
                if (auto* runner = target->get<RootMotionController>())
                    runner->stopAllAction(false);
            // A description that names no action class is skipped, and a null target makes
            // `runAction` return at once; the remaining entries still start.
            if (auto action = ActionCustomExtends::covertAction(entry._info))
                runAction(target, {action});
        }
    }
}

void RootMotionController::updateSkin(NimoAction& pMove) {
    pMove.extendCallBack(node());
}

void RootMotionController::resetDefaultPos() {
    node().setLocalPosition(defaultPos);
}

bool RootMotionController::isEnabled() const {
    return node().activeSelf() && enabled();
}

void RootMotionController::onEnable() {
    refreshStepping();
}

// The entries are kept, so actions carry on from where they stood once stepping resumes.
void RootMotionController::onDisable() {
    refreshStepping();
}

void RootMotionController::start() {
    runDefaultGroups();
}

void RootMotionController::runDefaultGroups() {
    const auto groups = _arrayAction;
    for (const auto& group : groups)
        if (group._isDefault)
            runActionExist(group._name, false);
}

// `entry` must refer to a pointer held outside `entries`, as both callers do, because erasing
// shifts the elements of that list.
void RootMotionController::remove(const std::shared_ptr<Entry>& entry) {
    entry->removed = true;
    std::erase(entries, entry);
}

// Can be called at any time: it subscribes once, keeps a present subscription and drops it when
// there is nothing to step.
void RootMotionController::refreshStepping() {
    const bool wanted = activeAndEnabled() && !entries.empty();
    if (!wanted) {
        stepping.reset();
        return;
    }
    if (stepping)
        return;
    // The callback holds a `Ref` and checks it, rather than relying on a bare `this`.
    stepping = world().onPhase(FramePhase::Update, [self = Ref<RootMotionController>(this)] {
        if (RootMotionController* runner = self.get(); runner && runner->activeAndEnabled())
            runner->step();
    });
    // Joined to the same handle, so the busy report ends together with the frame callback.
    stepping += world().addBusyTest([] { return true; });
}

void RootMotionController::step() {
    const FrameClock& clock = world().clock();
    const std::int64_t frame = clock.frameCount;
    ++runnerSteps().depth;
    const auto due = entries;
    // Goes from the newest entry to the oldest: three entries run as 2, 1, 0. When two of them
    // write the same property, the one started first writes last and its value stays.
    for (std::size_t index = due.size(); index-- > 0;) {
        const auto& entry = due[index];
        if (entry->removed || entry->firstFrame > frame)
            continue;
        const auto action = entry->target._action;
        if (action->IsStop) {
            remove(entry);
            continue;
        }
        if (action->_pause)
            continue;
        const float seconds = _isRunOnRealTime ? clock.fixedDeltaTime : clock.deltaTime;
        try {
            const int result = action->apply(seconds);
            // An event fired inside `apply` may have stopped everything; then neither the node nor
            // the callbacks are touched.
            if (entry->removed)
                continue;
            updateSkin(*action);
            if (action->_evMoving)
                action->_evMoving(action->_currentTime);
            // -1 means still running, 0 finished. The final value has been written by now, so
            // `_endMove` sees the node in its end state and can start a follow-up, which waits for
            // the next frame.
            if (result >= 0) {
                if (action->_endMove)
                    action->_endMove();
                remove(entry);
            }
        } catch (...) {
            // Drops only the action that threw. The loop goes on, and the step count below is
            // still lowered.
            logException("an action");
            remove(entry);
        }
    }
    --runnerSteps().depth;
    // After `stopAllAction` the mode is NONE, not ACTION, so nothing is restored in that case.
    if (entries.empty() && enableRootMotion == TypeRoot::ACTION)
        enableRootMotion = _beforeRootType;
    refreshStepping();
}

template <>
struct EnumNames<TypeRoot> {
    static constexpr std::pair<TypeRoot, std::string_view> names[] = {
        {TypeRoot::NONE, "NONE"}, {TypeRoot::ANIMATOR, "ANIMATOR"}, {TypeRoot::ACTION, "ACTION"}};
    static constexpr std::span<const std::pair<TypeRoot, std::string_view>> list{names};
};

// An empty callback just removes the present receivers.
void RootMotionController::setEventAnimator(std::function<void(AnimationEvent&)> callback) {
    _eventAnimator.clear();
    addEventAnimator(std::move(callback));
}

void RootMotionController::addEventAnimator(std::function<void(AnimationEvent&)> callback) {
    if (callback)
        _eventAnimator.push_back(std::move(callback));
}

void RootMotionController::onEventAnimator(Ref<AnimationEvent> event) {
    if (!event)
        return;
    // A receiver may add or replace receivers; the copy keeps this loop valid, and the change
    // counts from the next event. All receivers get the same event object, so a later one sees
    // what an earlier one altered.
    const auto receivers = _eventAnimator;
    for (const auto& receiver : receivers)
        receiver(*event);
}

void RootMotionController::describe(Type<RootMotionController>& type) {
    // Running entries, the root mode and animator receivers are not described; only the settings
    // and the methods callable by name are.
    type.field("_isRunOnRealTime", &RootMotionController::_isRunOnRealTime)
        .field("_arrayAction", &RootMotionController::_arrayAction)
        .field("defaultPos", &RootMotionController::defaultPos)
        .action("runActionByName", &RootMotionController::runActionByName)
        .action("resetDefaultPos", &RootMotionController::resetDefaultPos)
        .action("onEventAnimator", &RootMotionController::onEventAnimator);
}
ORVEX_TYPE(RootMotionController, CacheBehaviour);

} // namespace orvex
