#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

namespace orvex {

class Label;
class Panel;

/// Keeps a label inside the width of a clipping panel: as the label's size changes it stays at its starting
/// place while it fits, and is pushed back so that its edge meets the region's edge when it does not.
class UILabelLockRegion : public Component {
public:
    static void describe(Type<UILabelLockRegion>& type);

    Ref<Panel> regionLock;

    void onChangeText();

protected:
    void start() override;

private:
    Ref<Label> label;
    Vec3 cachePos{};
    bool skip = false;
    Subscription resized;
};

} // namespace orvex
