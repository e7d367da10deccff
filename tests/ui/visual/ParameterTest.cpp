/*
 * Checks how parameter components write their values into the arguments of handlers before these
 * run. A Shop records each call as text, so one list shows which action ran, with what arguments
 * and in what order. Values go into argument slots by position, and only where the slot's type
 * fits. The target is either the button on the same node or a named member of another component.
 */
#include "support/Calls.h"
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/types/SceneFile.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Handlers.h"
#include "ui/visual/WidgetButtonParameterString.h"
#include "ui/visual/WidgetParameterInt.h"

#include <gmock/gmock.h>

namespace orvex {

/// Takes the arguments that buttons pass, and holds handlers of its own.
class Shop : public Component {
public:
    // The fields one and many are registered so that nameEventDelegate can find them by name, the
    // first as a single handler and the second as a list.
    static void describe(Type<Shop>& type) {
        type.field("one", &Shop::one)
            .field("many", &Shop::many)
            .action("buy", &Shop::buy)
            .action("mix", &Shop::mix)
            .action("say", &Shop::say)
            .action("none", &Shop::none);
    }
    void buy(std::int32_t item, std::int32_t count) { heard.push_back(fmt::format("buy {} {}", item, count)); }
    void mix(std::string text, std::int32_t count) { heard.push_back(fmt::format("mix {} {}", text, count)); }
    void say(std::string text) { heard.push_back("say " + text); }
    void none() { heard.push_back("none"); }

    ActionCall one;
    std::vector<ActionCall> many;
    std::vector<std::string> heard;
};
ORVEX_TYPE(Shop, Component);

namespace {

using ::testing::ElementsAre;

using testing::call;

class Parameters : public testing::Fresh {
protected:
    // The button node is left inactive, so a test can set handlers and parameters first and
    // activate it when both are there.
    Parameters() {
        shop = &root.add<Shop>();
        buttonNode.setActive(false);
        button = &buttonNode.add<Button>();
    }
    void click() {
        button->activate();
        frames();
    }

    Node& root = world().createRoot("root");
    Node& buttonNode = root.addChild("button");
    Shop* shop = nullptr;
    Button* button = nullptr;
};

TEST_F(Parameters, IntegersFillTheSlotsOfTheirType) {
    button->click = {call("Shop.buy"), call("Shop.mix(\"gold\", 1)"), call("Shop.none")};
    auto& ints = buttonNode.add<WidgetParameterInt>();
    ints.setParameters({5, 7, 9});
    buttonNode.setActive(true);
    click();
    EXPECT_THAT(shop->heard, ElementsAre("buy 5 7", "mix gold 7", "none"))
        << "the third value goes nowhere; a text slot keeps its own value, the integer beside it takes its value";

    // One value replaces the first slot alone; the 7 written earlier stays in the second.
    shop->heard.clear();
    ints.setParameters({8});
    EXPECT_EQ(button->click[0].arguments[0], Value(5)) << "set, then written at the next frame";
    frames();
    click();
    EXPECT_THAT(shop->heard, ElementsAre("buy 8 7", "mix gold 7", "none"));
}

TEST_F(Parameters, TextsGoToANamedMemberOfAnotherComponent) {
    shop->one = call("Shop.say");
    shop->many = {call("Shop.say(\"old\")"), call("Shop.mix(\"x\", 2)")};
    button->click = {call("Shop.say(\"mine\")")};
    auto& texts = buttonNode.add<WidgetButtonParameterString>();
    texts.isIgnoreButton = true;
    texts._target = &root;
    texts.nameComponent = "Shop";
    texts.nameEventDelegate = "many";
    texts.setParameters({"lan"});
    buttonNode.setActive(true);
    // No button raises this list, so it is run by hand. Only text slots are filled: "old" becomes
    // "lan", and in mix the 2 stays.
    runHandlers(shop->many, root);
    click();
    EXPECT_THAT(shop->heard, ElementsAre("say lan", "mix lan 2", "say mine")) << "the button is left alone";

    texts.nameEventDelegate = "one";
    // Here the text is in place at once, with no frame run in between.
    texts.setParameters({"minh"});
    EXPECT_EQ(shop->one.arguments, std::vector<Value>{Value("minh")});
    // An unknown member or component leaves the earlier arguments as they were.
    texts.nameEventDelegate = "missing";
    texts.setParameters({"x"});
    texts.nameComponent = "Nobody";
    texts.setParameters({"y"});
    EXPECT_EQ(shop->one.arguments, std::vector<Value>{Value("minh")});
}

// Both buttons come from one template, whose amount goes to the parameters field of each use. The
// differing results show that the two do not share their arguments.
TEST_F(Parameters, ScenesGiveEachButtonItsArguments) {
    MemorySource files;
    files.files["templates/chip.xml"] = R"xml(<template>
  <param name="amount" node="" field="parameters"/>
  <node name="chip"><Button click="Shop.buy"/><WidgetParameterInt/></node>
</template>)xml";
    files.files["scenes/bets.xml"] = R"xml(<scene>
  <node name="bets"><Shop/>
    <node name="small" use="chip" amount="1000;1"/>
    <node name="large" use="chip" amount="50000;2"/>
  </node>
</scene>)xml";
    std::vector<SceneError> errors;
    auto roots = SceneFiles(files).loadScene("bets", errors);
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    Node& bets = world().addRoot(std::move((*roots)[0]));
    frames();
    bets.find("small")->get<Button>()->activate();
    bets.find("large")->get<Button>()->activate();
    EXPECT_THAT(bets.get<Shop>()->heard, ElementsAre("buy 1000 1", "buy 50000 2"));
}

} // namespace
} // namespace orvex
