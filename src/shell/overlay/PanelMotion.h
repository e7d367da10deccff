#pragma once
/// How the overlay opens and closes its panels (the dialog, the banner, the invitation box): through the panel's
/// `UIElement` and its styles when it has one, else with a short scale of its own.

#include <functional>

namespace orvex {

class Node;

/// Activates the node and plays its opening.
void showPanel(Node& node);
/// Plays the closing and deactivates the node at its end, unless the node is shown again meanwhile; then runs
/// `closed`. A node that is not active is left as it is, and `closed` does not run.
void closePanel(Node& node, std::function<void()> closed = {});
/// Deactivates the node within this call.
void closePanelNow(Node& node);
/// Active and not closing.
[[nodiscard]] bool panelShown(const Node& node);

} // namespace orvex
