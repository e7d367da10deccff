#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace orvex {

class RootMotionController;

/// A component base that keeps its lookups of the node's other components: each stays until that component is
/// destroyed, and is then looked up once more on next use (none is ever added).
class CacheBehaviour : public Component {
public:
    [[nodiscard]] RootMotionController* RootMotion();

protected:
    template <class T>
    T* cached(Ref<T>& slot) {
        if (!slot)
            slot = node().get<T>();
        return slot.get();
    }

private:
    Ref<RootMotionController> rootMotion;
};

} // namespace orvex
