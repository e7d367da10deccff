/*
 * Lays out the rows of a two-column table once, at start, by the places of its two column heads,
 * and hides the parent node when the box is closed.
 */
#include "games/slots/poker/GuidePokerminiScripts.h"

#include "engine/core/Node.h"

namespace orvex {
namespace {

/// The first row lies 47 below its head, the next ones 27 apart.
constexpr float firstGap = 20, rowGap = 27;
constexpr std::size_t leftHead = 5, rightHead = 6, firstLeft = 7, rows = 9;

} // namespace

void GuidePokerminiScripts::describe(Type<GuidePokerminiScripts>& type) {
    type.field("LstGuide", &GuidePokerminiScripts::LstGuide)
        .field("Parent", &GuidePokerminiScripts::Parent)
        .action("OnCloseBox", &GuidePokerminiScripts::OnCloseBox);
}
ORVEX_TYPE(GuidePokerminiScripts, Component);

void GuidePokerminiScripts::start() {
    // The last index used is 7 + 2 * 9 - 1 = 24, so a list shorter than 25 entries is left as the
    // scene placed it.
    if (LstGuide.size() < firstLeft + 2 * rows || !LstGuide[leftHead] || !LstGuide[rightHead])
        return;
    const Vec3 left = LstGuide[leftHead]->localPosition();
    const Vec3 right = LstGuide[rightHead]->localPosition();
    for (std::size_t k = 1; k <= rows; ++k) {
        // Both columns take their height from the left head: row 1 lies 20 + 27 = 47 below it, row
        // 9 lies 20 + 243 = 263 below.
        const float y = left.y - firstGap - rowGap * float(k);
        if (const Ref<Node>& entry = LstGuide[firstLeft + k - 1])
            entry->setLocalPosition(Vec3(left.x, y, left.z));
        if (const Ref<Node>& entry = LstGuide[firstLeft + rows + k - 1])
            entry->setLocalPosition(Vec3(right.x, y, right.z));
    }
}

void GuidePokerminiScripts::OnCloseBox() {
    if (Parent)
        Parent->setActive(false);
}

} // namespace orvex
