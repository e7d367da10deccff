/*
 * Opens and closes panels, leaving the work to a node's `UIElement` when it has one and otherwise
 * tweening the scale between 0.92 and 1. In the second case the closing tween's id is what marks a
 * node as closing, since it stays active until the tween ends.
 */
#include "shell/overlay/PanelMotion.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "ui/widgets/UIElement.h"

#include <string>

namespace orvex {
namespace {

constexpr float openSeconds = 0.16f;
constexpr float closeSeconds = 0.1f;

// Built from the node's address, so that live nodes never share an id.
std::string closingId(const Node& node) {
    return "panel-close-" + std::to_string(reinterpret_cast<std::uintptr_t>(&node));
}

} // namespace

void showPanel(Node& node) {
    if (UIElement* panel = node.get<UIElement>()) {
        panel->show();
        return;
    }
    // Stops a closing still under way, whose end would deactivate the node just shown.
    tweens().kill(node);
    node.setActive(true);
    node.setLocalScale(0.92f);
    tweenTo([&node] { return node.localScale(); }, [&node](Vec3 scale) { node.setLocalScale(scale); }, Vec3(1),
            openSeconds)
        ->setEase(Ease::OutBack)
        .setTarget(node);
}

void closePanel(Node& node, std::function<void()> closed) {
    if (UIElement* panel = node.get<UIElement>()) {
        if (!panel->isShown())
            return;
        if (closed)
            panel->_actionOnClose = std::move(closed);
        panel->close();
        return;
    }
    // A second call during the closing is ignored, and its `closed` is dropped.
    if (!node.activeSelf() || tweens().isTweening(closingId(node)))
        return;
    tweens().kill(node);
    Ref<Node> held = &node;
    tweenTo([&node] { return node.localScale(); }, [&node](Vec3 scale) { node.setLocalScale(scale); }, Vec3(0.92f),
            closeSeconds)
        ->setId(closingId(node))
        .setTarget(node)
        .onComplete([held, closed = std::move(closed)] {
            if (!held)
                return;
            // Hidden before the scale returns to 1, so the jump from 0.92 is not seen. `closed`
            // comes last and finds the node inactive.
            held->setActive(false);
            held->setLocalScale(1.0f);
            if (closed)
                closed();
        });
}

void closePanelNow(Node& node) {
    if (UIElement* panel = node.get<UIElement>()) {
        panel->closeNow();
        return;
    }
    tweens().kill(node);
    node.setActive(false);
    node.setLocalScale(1.0f);
}

bool panelShown(const Node& node) {
    if (const UIElement* panel = node.get<UIElement>())
        return panel->isShown();
    return node.activeSelf() && !tweens().isTweening(closingId(node));
}

} // namespace orvex
