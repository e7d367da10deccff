/*
 * Loads a small scene from memory and checks that the panel's references are bound to the named
 * nodes. It then calls the panel's operations and expects each label's text to be unchanged.
 */
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Label.h"
#include "games/mini/sicbo/BoxThanhDu.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

class StreakPanel : public testing::Fresh {};

TEST_F(StreakPanel, ThePanelBindsItsViewsAndKeepsWhatTheSceneWroteThroughItsOperations) {
    MemorySource files;
    std::string views;
    // Each node is given its own name as its text, so the check at the end needs no table of
    // expected values.
    for (const char* name : {"lbLienthang", "lbMoneyTrue", "lbTotalMoney", "lbMoneyReward", "lbMoneyNextReward",
                             "lbPointPre", "lbPointNext", "lbTypeBet"})
        views += std::string("<node name=\"") + name + "\"><Label text=\"" + name + "\"/></node>";
    files.files["scenes/streak.xml"] =
        R"xml(<scene><node name="streak">
  <BoxThanhDu iconChoose="icon" lbLienthang="lbLienthang" lbMoneyTrue="lbMoneyTrue" lbTotalMoney="lbTotalMoney"
              lbMoneyReward="lbMoneyReward" lbMoneyNextReward="lbMoneyNextReward" lbPointPre="lbPointPre"
              lbPointNext="lbPointNext" lbTypeBet="lbTypeBet"/>
  <node name="icon"><Sprite/><NimoFrameCache/></node>)xml" +
        views + "</node></scene>";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("streak", errors);
    // The message is evaluated only when the assertion fails, so errors is not indexed after a
    // good load.
    ASSERT_TRUE(roots) << errors[0].text();
    Node& root = world().addRoot(std::move((*roots)[0]));
    BoxThanhDu& panel = *root.get<BoxThanhDu>();
    ASSERT_TRUE(panel.iconChoose);
    panel.OnEndTurn();
    panel.OnChangType();
    panel.OnUpdateBet();
    // The reference is asserted before its label is read, so an unbound one ends the test instead
    // of being followed.
    for (const Ref<Label>& label : {panel.lbLienthang, panel.lbMoneyTrue, panel.lbTotalMoney, panel.lbMoneyReward,
                                    panel.lbMoneyNextReward, panel.lbPointPre, panel.lbPointNext, panel.lbTypeBet}) {
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), label->node().name());
    }
}

} // namespace
} // namespace orvex
