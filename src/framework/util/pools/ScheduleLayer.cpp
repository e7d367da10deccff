/*
 * Steps a list of timed callbacks once a frame, adding each entry's chosen time step to its
 * gathered time and calling it when its limit is reached.
 */
#include "framework/util/pools/ScheduleLayer.h"

#include "engine/core/Time.h"

namespace orvex {

ORVEX_TYPE(ScheduleLayer, Component);

// The entry must not be null, as update reads it without a check.
void ScheduleLayer::scheduleUpdate(std::shared_ptr<UpdateObject> entry) {
    _listUpdate.push_back(std::move(entry));
}

void ScheduleLayer::scheduleUpdate(ScheduleUpdate callback, float seconds) {
    scheduleUpdate(std::make_shared<UpdateObject>(std::move(callback), seconds));
}

std::shared_ptr<UpdateObject> ScheduleLayer::getObjectUpdateName(std::string_view name) const {
    for (const auto& entry : _listUpdate)
        if (entry->_name == name)
            return entry;
    return nullptr;
}

void ScheduleLayer::update() {
    const FrameClock& clock = frameClock();
    for (std::size_t i = 0; i < _listUpdate.size(); ++i) {
        // A callback may add entries and so move the vector's storage; the index and this copy of
        // the pointer stay valid.
        const std::shared_ptr<UpdateObject> entry = _listUpdate[i];
        entry->_currentUpdate += entry->_runOnRealTime ? clock.fixedDeltaTime : clock.deltaTime;
        // With a limit of 0.5 and steps of 0.2, the third step calls with 0.6 and counting
        // restarts at 0.
        if (entry->_limitUpdate <= entry->_currentUpdate) {
            const float gathered = entry->_currentUpdate;
            if (entry->_sche)
                entry->_sche(gathered);
            entry->_currentUpdate = 0;
        }
    }
}

} // namespace orvex
