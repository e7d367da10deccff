#pragma once

#include "engine/types/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Component;
class Node;

/// A stored call of a registered action, as a scene writes it: "BoxVoucher.submit" or "BoxShop.buy(3, \"vip\")".
/// The target is the nearest component of that type on the calling node or its ancestors, unless one is set.
/// The arguments are kept and may be rewritten by code before the call.
struct ActionCall {
    std::string typeName;
    std::string actionName;
    std::vector<Value> arguments;
    Ref<Component> target;

    /// Reads the scene form, checking that the type and its action are registered.
    static bool parse(std::string_view text, ActionCall& call);

    /// Runs the action for `caller`; false when no target was found. A throw from the action is logged.
    bool invoke(Node& caller) const;
    friend bool operator==(const ActionCall&, const ActionCall&) = default;
};

} // namespace orvex
