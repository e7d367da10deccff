/*
 * Fills the two guide panels by cloning a template entry once per symbol, setting its picture
 * frame and scale and writing its label texts. The entry index drives everything: it picks the
 * frame, the text key and, on the first panel, the position. Each panel's entry list doubles as
 * its "already built" mark.
 */
#include "games/slots/reels/SlotGuide.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "framework/util/Texts.h"
#include "ui/widgets/NimoFrameCache.h"

#include <fmt/core.h>

namespace orvex {
namespace {

// The templates are switched off before cloning, so the copy is switched on here. A copy without a
// frame cache keeps the template's picture.
Node& entryFrom(const Node& source, Node* under, std::int32_t frame, float scale) {
    Node& made = source.cloneUnder(under);
    made.setActive(true);
    if (NimoFrameCache* frames = made.getInChildren<NimoFrameCache>(true))
        frames->setFrameIndex(frame, false);
    made.setLocalScale(Vec3(scale, scale, scale));
    return made;
}

} // namespace

std::string guideTextKey(std::string_view gamename, std::int32_t nType, std::int32_t line) {
    // Integer division makes the pairs: 3 and 4 give 3, 5 and 6 give 4, 11 and 12 give 7.
    const std::int32_t id = gamename == "virazedozavi" || nType <= 2 ? nType : (nType + 3) / 2;
    return fmt::format("txt_guide_{}_{}_{}", gamename, id, line);
}

void SprGuideScripts::describe(Type<SprGuideScripts>& type) {
    type.field("LstLabel", &SprGuideScripts::LstLabel);
}
ORVEX_TYPE(SprGuideScripts, Component);

void SprGuideScripts::SetInfoGuide(std::string_view gamename, std::int32_t nType) {
    for (std::size_t j = 0; j < LstLabel.size() && j < 3; ++j)
        if (LstLabel[j])
            LstLabel[j]->setText(uiText(guideTextKey(gamename, nType, std::int32_t(j))));
}

void BoxGuide2WingScripts::describe(Type<BoxGuide2WingScripts>& type) {
    type.field("SprGuide0", &BoxGuide2WingScripts::SprGuide0)
        .required()
        .field("attacment", &BoxGuide2WingScripts::attacment)
        .required();
}
ORVEX_TYPE(BoxGuide2WingScripts, Component);

void BoxGuide2WingScripts::onEnable() {
    if (!_lstGuide.empty())
        return;
    SprGuide0->setActive(false);
    // Entry 1 lands at (-445, 85), entry 4 at (335, 85), entry 5 starts the next row at (-445,
    // -40), and entry 12 ends at (335, -165).
    for (std::int32_t i = 0; i < 13; ++i) {
        Node& made = entryFrom(*SprGuide0, attacment.get(), i, 0.65f);
        if (SprGuideScripts* texts = made.get<SprGuideScripts>())
            texts->SetInfoGuide("2wing", i);
        // A heading entry, then three rows of four.
        made.setLocalPosition(i == 0 ? Vec3(-50, 209, 0)
                                     : Vec3(float((i - 1) % 4) * 260 - 445, 85 - float((i - 1) / 4) * 125, 0));
        _lstGuide.emplace_back(&made);
    }
}

void BoxGuideVirAzeDozaviScript::describe(Type<BoxGuideVirAzeDozaviScript>& type) {
    type.field("SprGuide1", &BoxGuideVirAzeDozaviScript::SprGuide1)
        .required()
        .field("Parent", &BoxGuideVirAzeDozaviScript::Parent)
        .required()
        .action("close", &BoxGuideVirAzeDozaviScript::close);
}
ORVEX_TYPE(BoxGuideVirAzeDozaviScript, Component);

void BoxGuideVirAzeDozaviScript::onEnable() {
    if (!_lstGuide.empty())
        return;
    SprGuide1->setActive(false);
    for (std::int32_t i = 0; i < 9; ++i) {
        Node& made = entryFrom(*SprGuide1, Parent.get(), i, 0.5f);
        if (SprGuideScripts* texts = made.get<SprGuideScripts>())
            texts->SetInfoGuide("virazedozavi", i);
        _lstGuide.emplace_back(&made);
    }
    // Runs after the loop so that the grid places all nine entries together.
    if (Layout* grid = Parent->get<Layout>())
        grid->reposition();
}

} // namespace orvex

namespace orvex {

// The entries stay in the list, so the next showing reuses them.
void BoxGuideVirAzeDozaviScript::close() {
    node().setActive(false);
}

} // namespace orvex
