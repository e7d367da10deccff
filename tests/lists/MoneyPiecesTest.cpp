/*
 * Tests a betting chip and a page bar on nodes built by hand. The chip turns its record's amount
 * into a caption and a picture and hands the record on when tapped; the bar keeps its page within
 * range and disables the button at either end. In both tests the parts are assigned before the
 * component is used, and the listener is held in a Subscription.
 */
#include "support/Fresh.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "lists/money/SicboBtnNumber.h"
#include "lists/paging/PageBar.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class MoneyPieces : public testing::Fresh {};

TEST_F(MoneyPieces, ChipsShowShortAmountsOrCaptionsAndHandTheirRecordOnATap) {
    struct Case {
        std::int32_t amount;
        const char* caption;
        const char* picture;
    };
    // Negative amounts select a fixed caption and picture instead of being shortened. From 1'000
    // up the amount is divided, and a remainder shows three decimals: 1'500 becomes 1.500K, while
    // 1'000 is plain 1K.
    const Case cases[] = {{0, "0", "gold"},          {999, "999", "gold"},      {1'000, "1K", "gold"},
                          {1'500, "1.500K", "gold"}, {1'000'000, "1M", "gold"}, {-3, "ALL", "red"},
                          {-2, "000", "gold"},       {-1, "", "blank"}};
    Node& node = world().createRoot("chip");
    node.add<Button>();
    auto& chip = node.add<SicboBtnNumber>();
    chip.lblNumber = &node.addChild("label").add<Label>();
    chip.face = &node.addChild("face").add<Sprite>();
    chip.pictures = {"gold", "blank", "red"};
    // One chip takes all the cases in turn, so each setInfo must replace both the caption and the
    // picture left by the last.
    for (const Case& c : cases) {
        chip.setInfo(Pos(4, c.amount));
        EXPECT_EQ(chip.lblNumber->text(), c.caption) << c.amount;
        EXPECT_EQ(chip.face->pictureName(), c.picture) << c.amount;
    }
    std::vector<Pos> taps;
    const Subscription hearing = chip.chosen.connect([&](Pos record) { taps.push_back(record); });
    // Set with the listener already connected; the single entry in taps shows that the tap raises
    // the signal and setInfo does not.
    chip.setInfo(Pos(2, 50'000));
    chip.onExecuteFirst();
    EXPECT_THAT(taps, ::testing::ElementsAre(Pos(2, 50'000)));

    chip.face = {};
    chip.setInfo(Pos(0, -3));
    EXPECT_EQ(chip.lblNumber->text(), "ALL") << "a chip without pictures still shows its caption";
}

TEST_F(MoneyPieces, ThePageBarKeepsWithinThePagesAndGreysTheEnds) {
    // Pages count from zero: 30 records at ten a page end on page 2, the 31st opens page 3, and an
    // empty list gives page 0, not -1.
    EXPECT_EQ(PageBar::lastPageOf(0, 10), 0);
    EXPECT_EQ(PageBar::lastPageOf(30, 10), 2);
    EXPECT_EQ(PageBar::lastPageOf(31, 10), 3);
    EXPECT_EQ(PageBar::lastPageOf(3, 3), 0);

    Node& node = world().createRoot("pager");
    auto& bar = node.add<PageBar>();
    bar.btnPrevious = &node.addChild("previous").add<Button>();
    bar.btnNext = &node.addChild("next").add<Button>();
    bar.currentPage = &node.addChild("page").add<Label>();
    std::vector<std::int32_t> told;
    const Subscription hearing = bar.pageChanged.connect([&](std::int32_t page) { told.push_back(page); });

    bar.show(0, 2);
    EXPECT_FALSE(bar.btnPrevious->isEnabled());
    EXPECT_TRUE(bar.btnNext->isEnabled());
    // Three steps from page 0 with a last page of 2: the third has nowhere to go.
    bar.nextPage();
    bar.nextPage();
    bar.nextPage();
    EXPECT_EQ(bar.page(), 2);
    EXPECT_FALSE(bar.btnNext->isEnabled());
    // The label counts from one, so page 2 of a last page 2 reads 3/3.
    EXPECT_EQ(bar.currentPage->text(), "3/3");
    EXPECT_THAT(told, ::testing::ElementsAre(1, 2)) << "a step off the end tells nobody";

    bar.show(5, 0);
    EXPECT_EQ(bar.page(), 0) << "a page past the last is held to it";
    // With a single page, that page is both first and last, so both buttons are off.
    EXPECT_FALSE(bar.btnPrevious->isEnabled());
    EXPECT_FALSE(bar.btnNext->isEnabled());
}

} // namespace
} // namespace orvex
