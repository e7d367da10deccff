#pragma once
/// Shows or hides a node the way its panels expect: a node drawn by a widget stays active and only fades (alpha 1
/// or 0), so that its layout and its listeners keep running; a node without one is switched on or off.

namespace orvex {

class Node;

class ActiveAlpha {
public:
    static void setActiveAlpha(Node* node, bool shown);
};

} // namespace orvex
