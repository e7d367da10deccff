#pragma once
/// Poker mini's rules panel: a table of the nine hand levels under two column heads, laid out once when the panel
/// first runs (entries 5 and 6 are the heads, 7 to 15 the left column, 16 to 24 the right one), and its close.

#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <vector>

namespace orvex {

class GuidePokerminiScripts : public Component {
public:
    static void describe(Type<GuidePokerminiScripts>& type);
    void OnCloseBox();

    /// The panel's entries in scene order; the texts are scene data.
    std::vector<Ref<Node>> LstGuide;
    Ref<Node> Parent;

protected:
    void start() override;
};

} // namespace orvex
