#pragma once

#include "engine/core/Component.h"
#include "engine/types/Type.h"

namespace orvex {

/// Fills the sprite on its node with a plain colour.
class NimoRectUI : public Component {
public:
    static void describe(Type<NimoRectUI>& type);

    Color color{1, 1, 1, 1};

protected:
    void start() override;
};

} // namespace orvex
