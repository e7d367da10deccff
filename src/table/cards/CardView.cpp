/*
 * Resets a card between matches by running the view's own turn-down before hiding it, and gathers
 * the widgets of its subtree.
 */
#include "table/cards/CardView.h"

#include "engine/core/Node.h"
#include "engine/widgets/Widget.h"

namespace orvex {

void CardView::describe(Type<CardView>& type) {
    type.field("depth", &CardView::depth).field("soundUpCard", &CardView::soundUpCard);
}

void CardView::refreshNewMatch() {
    downCard();
    node().setActive(false);
}

std::vector<Widget*> CardView::widgets() {
    return node().getAllInChildren<Widget>(true);
}

ORVEX_TYPE(CardView, Component);

} // namespace orvex
