/*
 * Fills the guide panel with cloned labels the first time it is enabled, stacking them downwards
 * from `top`. Each entry's text is set before its height is measured, because that height places
 * the entry and the one after it.
 */
#include "games/mini/sicbo/GuideTaixiuScripts.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/UIElement.h"

#include <fmt/core.h>

namespace orvex {

void GuideTaixiuScripts::describe(Type<GuideTaixiuScripts>& type) {
    type.field("GuildLabel", &GuideTaixiuScripts::GuildLabel)
        .required()
        .field("GuildInfo", &GuideTaixiuScripts::GuildInfo)
        .required()
        .field("Parent", &GuideTaixiuScripts::Parent)
        .required()
        .field("top", &GuideTaixiuScripts::top)
        .field("gap", &GuideTaixiuScripts::gap)
        .action("OnCloseBox", &GuideTaixiuScripts::OnCloseBox);
}
ORVEX_TYPE(GuideTaixiuScripts, Component);

void GuideTaixiuScripts::onEnable() {
    // The panel can be hidden and enabled again; the filled list stops a second set of clones from
    // being stacked over the first.
    if (!_lstGuideInfo.empty())
        return;
    float y = top;
    for (int i = 0; i < entries; ++i) {
        const Label& from = i == 0 ? *GuildLabel : *GuildInfo;
        Node& entry = from.node().cloneUnder(Parent.get());
        entry.setName(fmt::format("entry{}", i));
        entry.setActive(true);
        Label& text = *entry.get<Label>();
        text.setText(services().texts.text(fmt::format("txt_guide_taixiu_{}", i)));
        // The label grows to its text; its top sits where the last one ended.
        const float height = text.layout().contentSize().y;
        // The pivot decides which point of the label is placed. With y 0, height 40 and pivot 0.5
        // the position is -20, so the top edge is at 0; with gap 10 the next entry starts at -50.
        entry.setLocalPosition(Vec3(entry.localPosition().x, y - height * (1 - text.pivot().y), 0));
        y -= height + gap;
        _lstGuideInfo.emplace_back(&entry);
    }
}

void GuideTaixiuScripts::OnCloseBox() {
    if (UIElement* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

} // namespace orvex
