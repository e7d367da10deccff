#pragma once

#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// Called with the seconds gathered since its last call.
using ScheduleUpdate = std::function<void(float seconds)>;

/// One callback called at most once a frame, whenever `_limitUpdate` seconds have gathered; time beyond the
/// interval is not carried over.
struct UpdateObject {
    UpdateObject(ScheduleUpdate callback, float limit) : _limitUpdate(limit), _sche(std::move(callback)) {}

    /// False: the frame's scaled step. True: the fixed step, which time scaling leaves alone.
    bool _runOnRealTime = false;
    [[nodiscard]] bool RunOnRealTime() const { return _runOnRealTime; }
    void setRunOnRealTime(bool value) { _runOnRealTime = value; }
    std::string _name;
    float _limitUpdate = 0;
    float _currentUpdate = 0;
    ScheduleUpdate _sche;
};

/// Calls its entries from its node's frame step, in the order they were added. Entries live as long as the layer;
/// one added twice is stepped twice a frame, and one added by a callback is stepped in the same pass.
class ScheduleLayer : public Component {
public:
    static void describe(Type<ScheduleLayer>&) {}

    void scheduleUpdate(std::shared_ptr<UpdateObject> entry);
    void scheduleUpdate(ScheduleUpdate callback, float seconds);
    /// The first entry of that name, or null.
    [[nodiscard]] std::shared_ptr<UpdateObject> getObjectUpdateName(std::string_view name) const;

protected:
    void update() override;

private:
    std::vector<std::shared_ptr<UpdateObject>> _listUpdate;
};

} // namespace orvex
