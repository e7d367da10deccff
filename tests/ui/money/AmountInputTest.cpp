/*
 * Feeds text to an Input that shares its node with an AmountInput, then compares the text shown
 * with the number reported. The text goes in through setValue, so what is read back has already
 * been rewritten by the AmountInput. Each test gets its own node, label and components from the
 * fixture.
 */
#include "support/Fresh.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "ui/money/AmountInput.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class AmountInputTest : public testing::Fresh {
protected:
    AmountInputTest() {
        input.label = &node.addChild("label").add<Label>();
        frames();
    }
    void typed(std::string text) { input.setValue(std::move(text)); }

    Node& node = world().createRoot("amount");
    Input& input = node.add<Input>();
    AmountInput& amount = node.add<AmountInput>();
};

TEST_F(AmountInputTest, ShowsWhatItSendsWithDotsWhateverIsTyped) {
    struct Case {
        const char* typed;
        const char* shown;
        std::int64_t amount;
    };
    const Case cases[] = {{"1500000", "1.500.000", 1'500'000},
                          {"1.500.000", "1.500.000", 1'500'000},
                          {"12a3", "123", 123},
                          {"abc", "", 0},
                          {"", "", 0},
                          {"-5000", "5.000", 5'000}};
    for (const Case& c : cases) {
        typed(c.typed);
        EXPECT_EQ(input.value(), c.shown) << c.typed;
        EXPECT_EQ(amount.amount(), c.amount) << c.typed;
    }
    // The second text is far above the int64_t maximum of about 9.2e18, so both the shown 2.500
    // and the number 2500 must survive it.
    typed("2500");
    typed("99999999999999999999999");
    EXPECT_EQ(input.value(), "2.500") << "digits past what an amount holds keep the last amount";
    EXPECT_EQ(amount.amount(), 2'500);
}

TEST_F(AmountInputTest, ASmallAmountStaysAsTypedWhenTypingEnds) {
    typed("500");
    input.submitted("500");
    EXPECT_EQ(input.value(), "500");
    EXPECT_EQ(amount.amount(), 500);
}

} // namespace
} // namespace orvex
