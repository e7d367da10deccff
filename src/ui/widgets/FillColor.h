#pragma once
/// The download tint of a lobby tile: a dark cover over the tile's picture whose strength `fill` sets, from 0 (not
/// drawn) to 1 (opaque). It works on the widget of its own node.

#include "engine/core/Component.h"
#include "engine/types/Type.h"

namespace orvex {

class FillColor : public Component {
public:
    static void describe(Type<FillColor>& type);

    /// Covers the picture at `alpha` strength; 0 hides the cover.
    void fill(float alpha);
    [[nodiscard]] float strength() const { return current; }

protected:
    void awake() override;

private:
    float current = 0;
};

} // namespace orvex
