#include "ui/widgets/NimoGroupTabWidget.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "framework/util/serialized/NimoObject.h"
#include "ui/widgets/NimoTabWidget.h"
#include "ui/widgets/UIElement.h"

namespace orvex {

void NimoGroupTabWidget::describe(Type<NimoGroupTabWidget>& type) {
    type.field("groupTab", &NimoGroupTabWidget::groupTab)
        .field("groupLayer", &NimoGroupTabWidget::groupLayer)
        .field("onChooseIndex", &NimoGroupTabWidget::onChooseIndex)
        .field("effectChangeTab", &NimoGroupTabWidget::effectChangeTab)
        .field("isLockOnEnable", &NimoGroupTabWidget::isLockOnEnable)
        .field("isReload", &NimoGroupTabWidget::isReload)
        .property("CurrentTab", &NimoGroupTabWidget::CurrentTab, &NimoGroupTabWidget::setCurrentTab)
        .action("reloadTabs", &NimoGroupTabWidget::reloadTabs)
        .action("changeTab", &NimoGroupTabWidget::changeTab);
}
ORVEX_TYPE(NimoGroupTabWidget, Component);

void NimoGroupTabWidget::onEnable() {
    reloadTabs();
    rewired = false;
    // A row whose tabs are made at run time has none yet: there is nothing to choose.
    if (groupTab.empty() && groupLayer.empty())
        return;
    if (isReload)
        changeTab(0);
    else if (!isFirst && !isLockOnEnable && currentTab == 0)
        changeTab(0);
}

void NimoGroupTabWidget::start() {
    isFirst = false;
    // A screen that filled and wired the tabs before the group's first frame (a list whose answer came at once)
    // keeps its wiring and its choice.
    if (rewired)
        return;
    reloadTabs();
    if (groupTab.empty() && groupLayer.empty())
        return;
    if (isReload || currentTab == 0)
        changeTab(0);
}

void NimoGroupTabWidget::reloadTabs() {
    rewired = true;
    for (std::size_t i = 0; i < groupTab.size(); ++i) {
        NimoTabWidget* tab = groupTab[i].get();
        if (!tab)
            continue;
        tab->setIndex(std::int32_t(i));
        Button* button = tab->button();
        if (!button)
            continue;
        button->clearHandlers();
        ActionCall choose{"NimoGroupTabWidget", "changeTab", {Value(std::int32_t(i))}, Ref<Component>(this)};
        button->click.push_back(std::move(choose));
    }
}

void NimoGroupTabWidget::changeTab(std::int32_t index) {
    const std::size_t tabs = groupTab.size(), layers = groupLayer.size();
    // A group whose rows have not come yet (a list before its first answer) has nothing to choose.
    if (tabs == 0 && layers == 0)
        return;
    if (index < 0 || (std::size_t(index) >= tabs && std::size_t(index) >= layers)) {
        logError("{} has no tab {}", node().path(), index);
        return;
    }
    const auto at = std::size_t(index);
    for (ActionCall& call : onChooseIndex) {
        const TypeInfo* type = TypeRegistry::find(call.typeName);
        if (const ActionInfo* action = type ? type->action(call.actionName) : nullptr; action && action->arity() == 1)
            call.arguments = {Value(index)};
    }
    for (const ActionCall& call : std::vector(onChooseIndex))
        if (!call.invoke(node()))
            logError("No {} for {}.{} from {}", call.typeName, call.typeName, call.actionName, node().path());
    chosen(index);

    currentTab = index;
    Node* current = at < layers ? groupLayer[at].get() : nullptr;
    for (std::size_t i = 0; i < layers; ++i) {
        Node* layer = groupLayer[i].get();
        if (!layer)
            continue;
        auto* element = layer->get<UIElement>();
        if (i != at) {
            // A node that stands for the chosen tab too stays shown; another of the same name (each tab's own "on"
            // from one template) does not.
            if (layer == current)
                continue;
            if (element && effectChangeTab) {
                element->_tweenClose = "ElementClose";
                element->close();
            } else {
                layer->setActive(false);
            }
            continue;
        }
        if (element && effectChangeTab) {
            element->_tweenShow = "ElementShow";
            element->show();
        } else {
            layer->setActive(true);
        }
        if (auto* indexed = layer->get<NimoObject>())
            indexed->initIndex(std::int32_t(i));
    }
    if (current && !current->activeSelf())
        current->setActive(true);
    for (std::size_t i = 0; i < tabs; ++i)
        if (NimoTabWidget* tab = groupTab[i].get())
            tab->setPressed(i == at);
}

} // namespace orvex
