#include "engine/core/Component.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/types/Type.h"

namespace orvex {

Component::~Component() {
    routines.stopAll();
}

World& Component::world() const {
    return orvex::world();
}

const TypeInfo* Component::type() const {
    return TypeRegistry::of(*this);
}

void Component::setEnabled(bool value) {
    if (enabledSelf == value)
        return;
    enabledSelf = value;
    refreshRunning();
}

void Component::wake() {
    if (awakened || ended || !owner || !owner->activeInScene())
        return;
    awakened = true;
    guarded("awake", [&] { awake(); });
}

void Component::refreshRunning() {
    wake();
    const bool should = enabledSelf && !ended && !condemned && owner && owner->activeInScene();
    if (should == running)
        return;
    running = should;
    if (running) {
        orvex::world().enlist(*this);
        guarded("onEnable", [&] { onEnable(); });
    } else {
        orvex::world().dismiss(*this);
        routines.stopAll();
        guarded("onDisable", [&] { onDisable(); });
    }
}

void Component::runStart() {
    if (started || !running)
        return;
    started = true;
    guarded("start", [&] { start(); });
}

void Component::end() {
    if (ended)
        return;
    ended = true;
    refreshRunning();
    routines.stopAll();
    if (awakened)
        guarded("onDestroy", [&] { onDestroy(); });
    expire();
}

RoutineHandle Component::startRoutine(Routine routine) {
    return routines.start(*this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& handle) {
    handle.stop();
}

void Component::stopAllRoutines() {
    routines.stopAll();
}

void Component::destroy(bool immediately) {
    if (ended)
        return;
    if (immediately) {
        end();
        if (owner)
            orvex::world().bury(owner->detachComponent(*this));
        return;
    }
    if (!condemned) {
        condemned = true;
        orvex::world().condemn(*this);
    }
}

} // namespace orvex
