/*
 * Answers font lookups from a list of name pairs that the scene fills.
 */
#include "shell/widgets/LabelManager.h"

#include "engine/types/Type.h"

namespace orvex {

void LalBelSwap::describe(Type<LalBelSwap>& type) {
    type.field("fontA", &LalBelSwap::fontA).field("fontB", &LalBelSwap::fontB);
}
ORVEX_TYPE(LalBelSwap, LalBelSwap);

void LabelManager::describe(Type<LabelManager>& type) {
    type.field("listSwap", &LabelManager::listSwap);
}
ORVEX_TYPE(LabelManager, Component);

// Names are compared exactly and the result is not looked up again: with pairs A to B and B to C,
// asking for A gives B.
std::optional<std::string> LabelManager::findFont(std::string_view font) const {
    for (const LalBelSwap& swap : listSwap)
        if (swap.fontA == font)
            return swap.fontB;
    return std::nullopt;
}

} // namespace orvex
