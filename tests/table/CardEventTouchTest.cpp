/*
 * Loads a small scene whose card event is bound to three calls written as text, then raises the
 * event from code. The event passes the card and its flag to the scene's calls and to a listener
 * added in code. `TouchableCard` serves as both the owner of the event and the target of the
 * calls, and records what each one received.
 */
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/types/SceneFile.h"
#include "table/cards/CardItem.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace orvex {

/// A selectable card as a game's card view carries one, and what the scene binds to it.
class TouchableCard : public Component {
public:
    // These strings are the names the scene's `onTouch` attribute uses, so renaming one here
    // breaks the binding in the XML.
    static void describe(Type<TouchableCard>& type) {
        type.field("onTouch", &TouchableCard::onTouch)
            .action("both", &TouchableCard::both)
            .action("card", &TouchableCard::card)
            .action("tag", &TouchableCard::tag);
    }
    // An empty reference is written as "-", so a call that arrives without its card shows up in
    // the record instead of crashing.
    void both(Ref<CardItem> view, bool chosen) {
        heard.push_back(fmt::format("both {} {}", view ? view->node().name() : "-", chosen));
    }
    void card(Ref<CardItem> view) { heard.push_back(fmt::format("card {}", view ? view->node().name() : "-")); }
    void tag(std::string text) { heard.push_back("tag " + text); }

    CardEventTouch onTouch;
    std::vector<std::string> heard;
};
ORVEX_TYPE(TouchableCard, Component);

namespace {

class CardTouch : public testing::Fresh {};

TEST_F(CardTouch, ATouchReachesTheScenesCallsWithTheCardAndItsFlagThenTheListeners) {
    MemorySource files;
    files.files["scenes/card.xml"] = R"xml(<scene>
  <node name="hand">
    <TouchableCard onTouch="TouchableCard.both;TouchableCard.card;TouchableCard.tag(&quot;giữ&quot;)"/>
    <node name="seven"><CardItem/></node>
  </node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("card", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    // The loaded root is moved into the world first; the references below are taken from the node
    // that lives there.
    Node& hand = world().addRoot(std::move((*roots)[0]));
    TouchableCard& bindings = *hand.get<TouchableCard>();
    CardItem& seven = *hand.find("seven")->get<CardItem>();
    std::vector<bool> flags;
    Subscription hearing = bindings.onTouch.listen([&](CardItem& view, bool chosen) {
        EXPECT_EQ(&view, &seven);
        flags.push_back(chosen);
    });

    bindings.onTouch.raise(seven, true);
    bindings.onTouch.raise(seven, false);
    // Two raises of three calls give six entries, in the order of the attribute. `both` takes card
    // and flag, `card` only the card, and `tag` keeps the argument written in the scene.
    EXPECT_THAT(bindings.heard, ::testing::ElementsAre("both seven true", "card seven", "tag giữ", "both seven false",
                                                       "card seven", "tag giữ"));
    EXPECT_THAT(flags, ::testing::ElementsAre(true, false));
}

} // namespace
} // namespace orvex
