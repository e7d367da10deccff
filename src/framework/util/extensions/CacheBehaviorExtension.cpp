#include "framework/util/extensions/CacheBehaviorExtension.h"

#include "framework/actions/CacheBehaviour.h"
#include "framework/util/pools/ScheduleLayer.h"

namespace orvex {

void CacheBehaviorExtension::scheduleUpdate(CacheBehaviour& cached, std::shared_ptr<UpdateObject> entry) {
    ScheduleLayer* layer = cached.Schedule();
    if (!layer)
        layer = &cached.node().add<ScheduleLayer>();
    layer->scheduleUpdate(std::move(entry));
}

} // namespace orvex
