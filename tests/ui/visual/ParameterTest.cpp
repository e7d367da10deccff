#include "support/Calls.h"
#include "support/Fresh.h"

#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Handlers.h"
#include "ui/visual/WidgetButtonParameterString.h"

#include <gmock/gmock.h>

namespace orvex {

/// Takes the arguments that buttons pass, and holds handlers of its own.
class Shop : public Component {
public:
    static void describe(Type<Shop>& type) {
        type.field("one", &Shop::one)
            .field("many", &Shop::many)
            .action("mix", &Shop::mix)
            .action("say", &Shop::say)
            .action("none", &Shop::none);
    }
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
    runHandlers(shop->many, root);
    click();
    EXPECT_THAT(shop->heard, ElementsAre("say lan", "mix lan 2", "say mine")) << "the button is left alone";

    texts.nameEventDelegate = "one";
    texts.setParameters({"minh"});
    EXPECT_EQ(shop->one.arguments, std::vector<Value>{Value("minh")});
    texts.nameEventDelegate = "missing";
    texts.setParameters({"x"});
    texts.nameComponent = "Nobody";
    texts.setParameters({"y"});
    EXPECT_EQ(shop->one.arguments, std::vector<Value>{Value("minh")});
}

} // namespace
} // namespace orvex
