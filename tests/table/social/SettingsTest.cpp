/*
 * Checks the table settings box: how values from the server appear in its controls, who may change
 * them, and what is sent on OK. Each test pushes settings in through an OnSetInfo call, works the
 * handlers, and reads the last change request back from the socket. The game id in UserInfo
 * selects which rules and fields apply; it is 8 from the fixture unless a test changes it.
 * Controls for other games are built by the tests and hung on the box's public pointers.
 */
#include "table/social/SocialFixture.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "net/ids/TableMessages.h"
#include "table/social/settings/BoxSettingChanScripts.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/UINimoText.h"

#include <cstdint>

namespace orvex::testing {
namespace {

class Settings : public SocialFixture {
protected:
    // The box is active and has run its first frames before a test begins, so its buttons and
    // ticks are ready to be used.
    Settings()
        : root(open("social/settings", [](Node& made) { made.get<BoxSettingChanScripts>()->StartDefineMsg = base; })),
          box(*root.get<BoxSettingChanScripts>()) {
        root.setActive(true);
        frames();
    }
    // Gives null when nothing has been sent, which lets a test check that a toggle alone sends no
    // message.
    KxMessagePtr lastSent() {
        const auto sent = sentOf(base + GameBaseMsg::CHANGE_SETTING_REQ);
        return sent.empty() ? nullptr : sent.back();
    }

    static constexpr std::uint16_t base = 12800;
    Node& root;
    BoxSettingChanScripts& box;
};

TEST_F(Settings, AskingToJoinToggledTwiceIsAsBeforeAndOnlyOkSendsIt) {
    box.OnSetInfoBase(InfoSettingBase(1));
    EXPECT_TRUE(active(root, "box/askJoin/check/tick"));
    box.OnSetAskJoin();
    EXPECT_FALSE(active(root, "box/askJoin/check/tick"));
    box.OnSetAskJoin();
    EXPECT_TRUE(active(root, "box/askJoin/check/tick"));
    EXPECT_EQ(lastSent(), nullptr);
    box.OnSentSetting();
    ASSERT_NE(lastSent(), nullptr);
    EXPECT_EQ(ConnectSupoort::getInt(lastSent()->getAt(mChangeSettingBaseREQ::TAG_ASK_TO_GAME)), 1);
    // A field that was never set may come back null, so it is read as KX_UNDEFINED before its type
    // is compared.
    const KxValue chicken = lastSent()->getAt(FieldTag::at(128));
    EXPECT_NE(chicken ? chicken->getType() : KX_UNDEFINED, KX_NUMBER) << "Sâm lốc sends the ask-to-join field alone";
}

TEST_F(Settings, ChanTurnTimesFollowTheSliderFromFifteenToThirtySeconds) {
    // Game 1 makes OnSentSetting add the three extra fields 128 to 130 that are checked below.
    UserInfo::Instance().setGameId(1);
    Slider& slider = root.addChild("slider").add<Slider>();
    box.slide = &slider;
    Node& time = root.addChild("time");
    const Label& shown = time.add<Label>();
    box.lbTime = &time.add<UINimoText>();
    // The box fills {0} with the seconds, and the text widget writes the result into the Label on
    // the same node.
    box.lbTime->_string._stringDefault = "{0} Giây";
    box.OnSetInfoChan(InfoSettingChan(1, 2, 22));
    // The slider runs from 0 to 1 over the 15 seconds above 15, so 22 gives (22 - 15) / 15, about
    // 0.47.
    EXPECT_FLOAT_EQ(slider.value(), 7.0f / 15);
    EXPECT_EQ(shown.text(), "22 Giây");
    // The silent setter raises no change event, so updateTimeLine is called by hand to turn 1 into
    // 15 + 15 = 30 seconds.
    slider.setValueSilently(1);
    box.updateTimeLine();
    EXPECT_EQ(box.TimeChan(), 30);
    EXPECT_EQ(shown.text(), "30 Giây");
    box.OnSentSetting();
    ASSERT_NE(lastSent(), nullptr);
    EXPECT_EQ(ConnectSupoort::getInt(lastSent()->getAt(FieldTag::at(128))), 1);
    EXPECT_EQ(ConnectSupoort::getInt(lastSent()->getAt(FieldTag::at(129))), 2);
    EXPECT_EQ(ConnectSupoort::getInt(lastSent()->getAt(FieldTag::at(130))), 30);

    // A time from the wire at the ends of 32 bits puts the slider at an end.
    box.OnSetInfoChan(InfoSettingChan(1, 2, INT32_MIN));
    // INT32_MIN - 15 does not fit in 32 bits, so the value must be limited, or widened, before the
    // subtraction. Otherwise a wrapped result could land at the wrong end.
    EXPECT_FLOAT_EQ(slider.value(), 0);
    box.OnSetInfoChan(InfoSettingChan(1, 2, INT32_MAX));
    EXPECT_FLOAT_EQ(slider.value(), 1);
}

TEST_F(Settings, OnlyTheHostOfAWaitingTableMayChangeSamlocs) {
    const struct {
        bool host, waiting, enabled;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    // For game 8 both conditions have to hold: a host during a match and a guest at a waiting
    // table are each refused.
    for (const auto& each : cases) {
        box.OnCheckShowBtn(each.host, each.waiting);
        EXPECT_EQ(box.BtnOk->isEnabled(), each.enabled);
        EXPECT_EQ(box.BtnAskJoin->isEnabled(), each.enabled);
    }
    UserInfo::Instance().setGameId(3);
    box.OnCheckShowBtn(true, false);
    EXPECT_TRUE(box.BtnOk->isEnabled()) << "at Poker the host may change it during a match";
}

TEST_F(Settings, MauBinhTimesPickTheirTab) {
    NimoGroupTabWidget& tabs = root.addChild("tabs").add<NimoGroupTabWidget>();
    // The three layers must exist before a time is set, since the times 30, 45 and 60 select tabs
    // 0, 1 and 2 among them.
    for (int i = 0; i < 3; ++i)
        tabs.groupLayer.emplace_back(&root.addChild("layer" + std::to_string(i)));
    box.TabGuide = &tabs;
    for (const auto& [seconds, tab] : {std::pair{30, 0}, {45, 1}, {60, 2}}) {
        box.OnSetInfoMb(InfoSettingMb(seconds));
        EXPECT_EQ(tabs.CurrentTab(), tab) << seconds;
    }
}

} // namespace
} // namespace orvex::testing
