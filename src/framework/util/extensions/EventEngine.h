#pragma once

#include "engine/core/Component.h"
#include "engine/types/ActionCall.h"
#include "engine/types/Type.h"

#include <vector>

namespace orvex {

/// Runs a list of calls that a scene sets, when told to (an animation event or a button).
class EventEngine : public Component {
public:
    static void describe(Type<EventEngine>& type);

    /// Runs every call in order; one that fails is logged and the rest still run.
    void excute();

    std::vector<ActionCall> _event;
};

} // namespace orvex
