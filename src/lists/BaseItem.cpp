#include "lists/BaseItem.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"

namespace orvex {

void RowItem::describe(Type<RowItem>& type) {
    type.field("_onData", &RowItem::_onData)
        .field("_indexItem", &RowItem::_indexItem)
        .action("onExecute", &RowItem::onExecute)
        .action("onExecuteFirst", &RowItem::onExecuteFirst)
        .action("onExecuteSecond", &RowItem::onExecuteSecond);
}
ORVEX_TYPE(RowItem, Component);

namespace {

/// Blanks the labels of the nodes that are on themselves: a row filled while its list is still being switched on
/// is not active in the scene yet.
void blankLabels(Node& node) {
    if (!node.activeSelf())
        return;
    for (Label* label : node.getAll<Label>())
        label->setText({});
    for (Node* child : node.children())
        blankLabels(*child);
}

} // namespace

void RowItem::empty() {
    blankLabels(node());
}

void RowItem::onExecute(int index) {
    if (index < 0 || std::size_t(index) >= _onData.size())
        return;
    // A copy, since a listener may change the row's actions.
    const EventOnDataItem action = _onData[std::size_t(index)];
    action.Invoke(boxedInfo(), node());
}

void RowItem::onExecuteFirst() {
    onExecute(0);
}

void RowItem::onExecuteSecond() {
    onExecute(1);
}

} // namespace orvex
