/*
 * Checks the effect that shows a figure, up to four captions and an amount of money. `OnSetupItem`
 * prepares the node and hides the figure; `OnShowRig` then takes the event numbers, the amount and
 * whether the seat is the player's own, and sets captions, figure and money from them. The fixture
 * builds the node tree by hand with empty clips, so the tests compare texts, positions, names and
 * scales rather than drawn frames.
 */
#include "support/Fresh.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/FolderSource.h"
#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/util/Texts.h"
#include "table/effects/ItemEffectMb.h"

#include <gmock/gmock.h>

namespace orvex::testing {
namespace {

using ::testing::ElementsAreArray;

// A caption's text with its local position, so that one comparison covers both wording and layout.
struct Caption {
    std::string text;
    Vec2 place;
    friend bool operator==(const Caption& a, const Caption& b) {
        // Positions are floats, so each axis may differ by up to 0.0001.
        return a.text == b.text && glm::all(glm::lessThan(glm::abs(a.place - b.place), Vec2(1e-4f)));
    }
    friend std::ostream& operator<<(std::ostream& out, const Caption& c) {
        return out << c.text << " (" << c.place.x << ", " << c.place.y << ")";
    }
};

class Effect : public Fresh {
protected:
    Effect() {
        EXPECT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/common")), "");
        Node& root = world().createRoot("effect");
        // A faint red start colour makes the reset to opaque white in `OnSetupItem` visible; a
        // white widget would pass without it.
        root.add<Widget>().setColor(Color{1, 0, 0, 0.2f});
        effect = &root.add<ItemEffectMb>();
        effect->RigThrow = &root.addChild("rig").add<SkeletonAnimation>();
        // One animation per count of events, as the figure's data has them.
        for (int count = 1; count <= 4; ++count) {
            // The skeleton is given plain pointers while `clips` owns the objects. Holding them by
            // `unique_ptr` keeps those addresses valid when the vector grows.
            clips.push_back(std::make_unique<AnimationClip>());
            clips.back()->setName(std::to_string(count));
            clips.back()->setLength(1);
            effect->RigThrow->animations.emplace_back(clips.back().get());
        }
        for (int i = 0; i < 4; ++i)
            effect->lbTitleText.emplace_back(&root.addChild("title" + std::to_string(i)).add<Label>());
        effect->lbMoney = &root.addChild("money").add<Label>();
        // The effect starts hidden, so the setup test can tell that `OnSetupItem` switches it on.
        root.setActive(false);
    }
    // Skips inactive labels and keeps the label order, so a caption left over from an earlier call
    // appears as an extra entry.
    [[nodiscard]] std::vector<Caption> shownCaptions() const {
        std::vector<Caption> shown;
        for (const auto& label : effect->lbTitleText)
            if (label->node().activeSelf())
                shown.push_back({label->text(), Vec2(label->node().localPosition())});
        return shown;
    }

    std::vector<std::unique_ptr<AnimationClip>> clips;
    ItemEffectMb* effect = nullptr;
};

TEST_F(Effect, SetUpShowsTheEffectOpaqueWithTheFigureHidden) {
    effect->OnSetupItem();
    EXPECT_TRUE(effect->node().activeSelf());
    const Color colour = effect->node().get<Widget>()->color();
    EXPECT_EQ((std::array{colour.r, colour.g, colour.b, colour.a}), (std::array{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(effect->RigThrow->node().activeSelf());
}

TEST_F(Effect, EachCountOfEventsLaysOutItsCaptions) {
    // One event sits at the top centre, two are stacked, three put one above two, and four form a
    // two by two grid. No events, or more than four, show no caption. In {6, 2} the known event
    // keeps the lower place of a pair, because the layout follows the count of events and not of
    // visible captions.
    const struct {
        std::vector<std::int32_t> events;
        std::vector<Caption> shown;
    } cases[] = {
        {{3}, {{"Tứ quý hụt", {0, -1.188f}}}},
        {{0, 5, 2},
         {{"Trong cái rủi có cái may", {0, -1.188f}},
          {"Rồng thần Namek", {-3.69f, -2.74f}},
          {"Cước to nhịn ăn", {3.69f, -2.74f}}}},
        {{4, 1}, {{"Ba chàng lính ngự lâm", {0, -1.188f}}, {"Đen thôi, đỏ quên đi", {0, -2.74f}}}},
        {{1, 1, 2, 3},
         {{"Đen thôi, đỏ quên đi", {-3.69f, -1.188f}},
          {"Đen thôi, đỏ quên đi", {3.69f, -1.188f}},
          {"Cước to nhịn ăn", {-3.69f, -2.74f}},
          {"Tứ quý hụt", {3.69f, -2.74f}}}},
        {{}, {}},
        {{0, 1, 2, 3, 4}, {}},
        // A number the list does not know leaves its caption hidden instead of reading past the list.
        {{6, 2}, {{"Cước to nhịn ăn", {0, -2.74f}}}},
        {{-1}, {}},
    };
    // Set up once for all cases: each `OnShowRig` has to clear what the one before it showed, as
    // the empty list does after four captions.
    effect->OnSetupItem();
    for (const auto& c : cases) {
        effect->OnShowRig(c.events, 0, false);
        EXPECT_THAT(shownCaptions(), ElementsAreArray(c.shown)) << ::testing::PrintToString(c.events);
        EXPECT_TRUE(effect->RigThrow->node().activeSelf());
        // The animation is named after the number of events, and the fixture has clips for 1 to 4
        // only.
        if (!c.events.empty() && c.events.size() <= 4) {
            EXPECT_EQ(effect->RigThrow->animationName(), std::to_string(c.events.size()));
        }
    }
}

TEST_F(Effect, TheAmountShowsOnlyWhenPositiveAndTheOwnSeatGetsTheLargerFigure) {
    effect->OnSetupItem();
    effect->OnShowRig({3}, 1234567, true);
    EXPECT_TRUE(effect->lbMoney->node().activeSelf());
    EXPECT_EQ(effect->lbMoney->text(), "1.234.567");
    EXPECT_EQ(effect->RigThrow->node().localScale(), Vec3(60));

    // The call above left 1.234.567 in the label, so the text has to be emptied as well as hidden.
    for (std::int64_t amount : {0, -500}) {
        effect->OnShowRig({3}, amount, false);
        EXPECT_FALSE(effect->lbMoney->node().activeSelf()) << amount;
        EXPECT_EQ(effect->lbMoney->text(), "") << amount;
        EXPECT_EQ(effect->RigThrow->node().localScale(), Vec3(30));
    }
}

} // namespace
} // namespace orvex::testing
