#pragma once

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/types/ActionCall.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <vector>

namespace orvex {

class NimoTabWidget;

/// A row of tabs, each with the layer (a child panel) shown while it is chosen. It wires each tab's click to
/// `changeTab`; a change runs `onChooseIndex` with the index, hides the other layers, shows the chosen one and
/// presses its tab. One node may stand for several tabs' layers: it stays shown between them. With
/// `effectChangeTab`, layers that carry a `UIElement` open with "ElementShow" and close with "ElementClose".
///
///     <NimoGroupTabWidget groupTab="tabs/mail;tabs/news" groupLayer="mail;news" onChooseIndex="BoxMail.onTab"/>
///
/// Screens that fill the tabs at run time set `groupTab`, then call `reloadTabs` and `changeTab`.
class NimoGroupTabWidget : public Component {
public:
    static void describe(Type<NimoGroupTabWidget>& type);

    std::vector<Ref<NimoTabWidget>> groupTab;
    /// The layer of each tab, same index; an entry may be empty.
    std::vector<Ref<Node>> groupLayer;
    /// Run on every change of tab; a call of one parameter gets the index.
    std::vector<ActionCall> onChooseIndex;
    /// Raised after `onChooseIndex`, with the index.
    Signal<std::int32_t> chosen;
    bool effectChangeTab = false;
    /// Keep the tab as it is when the group becomes active again.
    bool isLockOnEnable = false;
    /// Go back to the first tab every time the group becomes active.
    bool isReload = false;

    [[nodiscard]] std::vector<Ref<NimoTabWidget>>& GroupTab() { return groupTab; }
    [[nodiscard]] std::vector<Ref<Node>>& GroupLayer() { return groupLayer; }
    [[nodiscard]] std::int32_t CurrentTab() const { return currentTab; }
    /// Only records the index; nothing is shown.
    void setCurrentTab(std::int32_t index) { currentTab = index; }

    /// Makes each tab's click choose it, and gives each tab its index.
    void reloadTabs();
    /// Chooses tab `index`. An index that names neither a tab nor a layer (as a server may send) is logged and
    /// changes nothing.
    void changeTab(std::int32_t index);

protected:
    void onEnable() override;
    void start() override;

private:
    std::int32_t currentTab = 0;
    bool isFirst = true;
    /// The tabs were wired again since the group became active.
    bool rewired = false;
};

} // namespace orvex
