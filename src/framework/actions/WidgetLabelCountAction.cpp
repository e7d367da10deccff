#include "framework/actions/WidgetLabelCountAction.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "framework/actions/RootMotionController.h"

#include <algorithm>
#include <string>

namespace orvex {

std::shared_ptr<WidgetLabelCountAction> WidgetLabelCountAction::to(std::int64_t target, float pUnit,
                                                                   bool calculByTime) {
    auto made = std::make_shared<WidgetLabelCountAction>();
    made->_to = target;
    made->_unit = pUnit;
    made->_calculByTime = calculByTime;
    return made;
}

std::shared_ptr<WidgetLabelCountAction> WidgetLabelCountAction::from(std::int64_t start) {
    _from = start;
    return std::static_pointer_cast<WidgetLabelCountAction>(shared_from_this());
}

std::shared_ptr<WidgetLabelCountAction> WidgetLabelCountAction::onUpdate(Update callback) {
    update = std::move(callback);
    return std::static_pointer_cast<WidgetLabelCountAction>(shared_from_this());
}

void WidgetLabelCountAction::setUpAction(RootMotionController* pRoot) {
    if (!label && pRoot)
        label = pRoot->node().get<Label>();
    _current = _from;
    // The distance only sets the duration of a count by speed, where a float is close enough.
    _time = durationFor(float(_to > _from ? double(_to) - double(_from) : double(_from) - double(_to)));
}

int WidgetLabelCountAction::apply(float pTime) {
    chooseLinearWhenUnset();
    if (_currentLoop <= 0) {
        IsDone = true;
        return 0;
    }
    updateTime(pTime);
    if (percentage >= 1) {
        _current = _to;
        _currentLoop = 0;
        IsDone = true;
        return 0;
    }
    const double fraction = std::clamp(double(ease(0, 1, percentage)), 0.0, 1.0);
    // The difference of two amounts may not fit 64 bits; the double holds it, the end is written exactly.
    _current = _from + std::int64_t((double(_to) - double(_from)) * fraction);
    return -1;
}

void WidgetLabelCountAction::extendCallBack(Node&) {
    if (!label)
        return;
    label->setText(std::to_string(_current));
    if (update)
        update(*label, _current);
}

} // namespace orvex
