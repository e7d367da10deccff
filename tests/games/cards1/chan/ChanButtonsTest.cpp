// The action buttons of a Chắn table: what each behaviour shows, hides and enables.
#include "games/cards1/chan/ChanTableFixture.h"

namespace orvex::chantest {
namespace {

using namespace ChanMessage;
using B = CHANUIBehavior;

// An empty reference counts as hidden, so an EXPECT_FALSE on this also passes for a button that is
// not there at all.
bool shown(const Ref<Node>& node) {
    return node && node->activeSelf();
}
// Looks up the Button on the node and uses it unchecked, so pass only nodes that carry one. The
// draw pile does: it is both a place on the table and something to tap.
bool enabled(const Node& node) {
    return node.get<Button>()->isEnabled();
}

// Walks the own seat through five states on one table without a reset between them, so each row
// also proves that the buttons of the row before were put away.
TEST_F(ChanTable, OnTheOwnTurnTheButtonsAreThoseOfWhatThePlayerMayDoNext) {
    joinPlaying({5, 14}, "nguoichoi1");
    struct Case {
        StatePlayerChan state;
        bool drawPile, eat, put, next;
        const char* label;
    };
    const Case cases[] = {
        {StatePlayerChan::EAT_1, true, true, false, false, nullptr},
        {StatePlayerChan::EAT_2, false, true, false, true, nullptr},
        {StatePlayerChan::PUT, false, false, true, false, "danh"},
        {StatePlayerChan::PUT_AFTER_CHIU, false, false, true, false, "tracua"},
        {StatePlayerChan::NOTHING, false, false, false, false, nullptr},
    };
    Node& pile = *manager->_anchorStartDealCard;
    for (const Case& each : cases) {
        // The event carries an empty list, so the state must be in the seat's record before it
        // fires; the other way round the buttons would be checked against the state of the row
        // before.
        seat(0).info()->_state = each.state;
        NmEventManager::TriggerEvent(CHANUIBehaviorEvent(B::MYTURN, {}, false));
        const int state = int(each.state);
        EXPECT_TRUE(shown(buttons->layerInGameNormal)) << state;
        // The drawPile value of the NOTHING row is not compared; that row checks only the layer
        // and the three buttons.
        if (each.state != StatePlayerChan::NOTHING) {
            EXPECT_EQ(enabled(pile), each.drawPile) << state;
            EXPECT_EQ(shown(buttons->drawHint), each.drawPile) << state;
        }
        EXPECT_EQ(shown(buttons->btnEatCard), each.eat) << state;
        EXPECT_EQ(shown(buttons->btnPutCard), each.put) << state;
        EXPECT_EQ(shown(buttons->btnNext), each.next) << state;
        // The put button holds two captions as child nodes and one of them shows at a time: for
        // PUT "danh" is active and "tracua" is not, for PUT_AFTER_CHIU the reverse. A null label
        // skips the check, as the button is hidden in those rows.
        if (each.label) {
            EXPECT_TRUE(buttons->btnPutCard->childNamed(each.label)->activeSelf()) << state;
            EXPECT_FALSE(buttons->btnPutCard->childNamed(std::string_view(each.label) == "danh" ? "tracua" : "danh")
                             ->activeSelf())
                << state;
        }
    }
    NmEventManager::TriggerEvent(CHANUIBehaviorEvent(B::ANOTHER_TURN, {}, false));
    EXPECT_FALSE(shown(buttons->layerInGameNormal));
    EXPECT_FALSE(enabled(pile)) << "no drawing on another player's turn";
}

TEST_F(ChanTable, AnUChanceOverAChiuChanceGoesBackToTheChiuOnceDone) {
    joinPlaying({5, 5, 5, 23, 7}, "binh88");
    deliver(server(CHANCE_CHIU_NTF, {{mChanceChiuNTF::TAG_TIME, number(15)}}));
    EXPECT_TRUE(shown(buttons->layerInGameCHIU));
    EXPECT_TRUE(shown(buttons->btnBoChiu)) << "not the own turn: the chíu may be skipped";
    EXPECT_FALSE(shown(buttons->btnNext));
    deliver(server(CHANCE_BUZZ_NTF, {{mChanceBuzzNTF::TAG_TIME, number(10)}}));
    EXPECT_TRUE(shown(buttons->layerU));
    EXPECT_FALSE(shown(buttons->layerInGameCHIU)) << "the Ù chance covers the chíu";
    manager->progressSkipU();
    EXPECT_FALSE(shown(buttons->layerU));
    EXPECT_TRUE(shown(buttons->layerInGameCHIU)) << "the chíu chance is still open";
    manager->progressSkipChiu();
    EXPECT_FALSE(shown(buttons->layerInGameCHIU));
    EXPECT_FALSE(manager->chiuOpen());
}

} // namespace
} // namespace orvex::chantest
