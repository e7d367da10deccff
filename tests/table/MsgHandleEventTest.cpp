/*
 * Checks the adapters that join an event asset to a list of calls on components. An adapter
 * listens to its `ownerEvent` between `OnEnable` and `OnDisable`; each raise puts the payload into
 * the calls that take one parameter and runs the list in order. `OnEnable` receives the node from
 * which the calls find their targets. The tests build adapters in code, through the card table's
 * manager and from a scene, and read the outcome from an `AdapterSink`.
 */
#include "table/TableFixture.h"

#include "engine/assets/Assets.h"
#include "engine/types/SceneFile.h"
#include "table/events/MsgHandleEvent.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace orvex::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Records what the bound calls hand it.
class AdapterSink : public Component {
public:
    // Calls are written as text such as "AdapterSink.say", and these names are what the part after
    // the dot has to match.
    static void describe(Type<AdapterSink>& type) {
        type.action("say", &AdapterSink::say)
            .action("pair", &AdapterSink::pair)
            .action("ping", &AdapterSink::ping)
            .action("count", &AdapterSink::count)
            .action("flag", &AdapterSink::flag)
            .action("names", &AdapterSink::names);
    }
    void say(std::string text) { heard.push_back("say " + text); }
    void pair(std::string text, int number) { heard.push_back(fmt::format("pair {} {}", text, number)); }
    void ping() { heard.push_back("ping"); }
    void count(int number) { heard.push_back(fmt::format("count {}", number)); }
    void flag(bool on) { heard.push_back(on ? "flag on" : "flag off"); }
    void names(const std::vector<std::string>& list) { heard.push_back(fmt::format("names {}", fmt::join(list, ","))); }

    std::vector<std::string> heard;
};
ORVEX_TYPE(AdapterSink, Component);

/// Holds adapters as a game's manager does.
class AdapterHost : public Component {
public:
    static void describe(Type<AdapterHost>& type) {
        type.field("onName", &AdapterHost::onName).field("more", &AdapterHost::more);
    }
    // One adapter is held by value with a fixed type, while the list holds adapters of mixed
    // types, so a scene's element name picks the type of each entry.
    StringHandleEvent onName;
    std::vector<Poly<BaseMsgHandleEvent>> more;
};
ORVEX_TYPE(AdapterHost, Component);

/// A payload that `Value` does not hold.
class NamesEvent : public EventAsset<std::vector<std::string>> {};
// Pairs the event with its payload type; the registration below names the common base, as the
// adapters in a `Poly` list are held by it.
class NamesHandleMsg : public MsgHandleEvent<NamesEvent, std::vector<std::string>> {};
ORVEX_TYPE(NamesHandleMsg, BaseMsgHandleEvent);

// Parses each text as a scene would. A text that does not parse fails the test and names itself,
// but its call is still added, so the indexes keep matching the list.
std::vector<ActionCall> calls(std::initializer_list<std::string_view> texts) {
    std::vector<ActionCall> made;
    for (auto text : texts) {
        ActionCall call;
        EXPECT_TRUE(ActionCall::parse(text, call)) << text;
        made.push_back(call);
    }
    return made;
}

class Adapters : public TableFixture {
protected:
    // The sink sits on its own root, and the tests pass that root's node to `OnEnable` so that the
    // calls find it.
    Adapters() { sink = &world().createRoot("bindings").add<AdapterSink>(); }

    AdapterSink* sink = nullptr;
    StringGameEvent tableName;
};

TEST_F(Adapters, ARaiseFillsOnlyOneParameterCallsAndRunsTheWholeListInOrder) {
    StringHandleEvent adapter;
    adapter.ownerEvent = &tableName;
    // "cũ" is only a placeholder that the payload replaces. `pair` has two parameters and keeps
    // its written arguments, and `ping` takes none.
    adapter.onRecevie = calls({R"(AdapterSink.say("cũ"))", R"(AdapterSink.pair("giữ", 7))", "AdapterSink.ping"});
    adapter.OnEnable(sink->node());

    tableName.raise("Bàn 12");
    tableName.raise("Bàn 13");
    EXPECT_THAT(sink->heard, ElementsAre("say Bàn 12", "pair giữ 7", "ping", "say Bàn 13", "pair giữ 7", "ping"));
    EXPECT_THAT(adapter.onRecevie[0].arguments, ElementsAre(Value("Bàn 13"))) << "the last value stays stored";

    // The count stays at 6, three calls for each of two raises, so the third raise no longer
    // arrives.
    adapter.OnDisable();
    tableName.raise("Bàn 14");
    EXPECT_EQ(sink->heard.size(), 6u);
}

TEST_F(Adapters, NumbersAndFlagsReachTheirCalls) {
    IntGameEvent score;
    IntHandleMsg onScore;
    onScore.ownerEvent = &score;
    // The written 0 must give way to the raised -42; in the same way the `true` below is replaced
    // by each flag.
    onScore.onRecevie = calls({"AdapterSink.count(0)"});
    onScore.OnEnable(sink->node());
    BoolGameEvent ready;
    BoolHandleMsg onReady;
    onReady.ownerEvent = &ready;
    onReady.onRecevie = calls({"AdapterSink.flag(true)", "AdapterSink.pair(\"giữ\", 1)"});
    onReady.OnEnable(sink->node());

    score.raise(-42);
    ready.raise(false);
    ready.raise(true);
    // Two raises of two calls come before this and one raise after it, so the flag adapter adds
    // four entries and not six.
    onReady.OnDisable();
    ready.raise(false);
    EXPECT_THAT(sink->heard, ElementsAre("count -42", "flag off", "pair giữ 1", "flag on", "pair giữ 1"));
}

TEST_F(Adapters, ARecordPayloadIsLentToTheCallsOnlyWhileTheyRun) {
    NamesEvent seated;
    NamesHandleMsg adapter;
    adapter.ownerEvent = &seated;
    // `names` is written without an argument, and the payload still reaches it as its only
    // parameter.
    adapter.onRecevie = calls({"AdapterSink.names", "AdapterSink.ping"});
    adapter.OnEnable(sink->node());

    seated.raise({"Bình", "Hùng"});
    // An empty list is still a payload: the call runs and records "names " with nothing after it.
    seated.raise({});
    EXPECT_THAT(sink->heard, ElementsAre("names Bình,Hùng", "ping", "names ", "ping"));
    // The stored argument names the lent value, which is gone: it reads as nothing, never as a stale list.
    EXPECT_FALSE(adapter.onRecevie[0].arguments[0].as<std::vector<std::string>>());
}

TEST_F(Adapters, TheCardTableSwitchesItsAdaptersWithItself) {
    StringHandleEvent adapter;
    adapter.ownerEvent = &tableName;
    adapter.onRecevie = calls({"AdapterSink.say"});
    StringHandleEvent empty;
    empty.ownerEvent = &tableName;
    // The manager is already active here, so these adapters are first enabled when it is switched
    // off and on again. `empty` has no calls, which must not disturb the other adapter on the same
    // event.
    manager->adapters = {&adapter, &empty};
    // Bound calls find their targets from the manager's node up.
    manager->node().add<AdapterSink>();
    AdapterSink& heard = *manager->node().get<AdapterSink>();

    tableName.raise("before");
    EXPECT_THAT(heard.heard, IsEmpty()) << "the adapters were listed after the table became active";

    manager->node().setActive(false);
    manager->node().setActive(true);
    tableName.raise("shown");
    // Switching the table off disables its adapters, so "hidden" is not recorded.
    manager->node().setActive(false);
    tableName.raise("hidden");
    EXPECT_THAT(heard.heard, ElementsAre("say shown"));
}

TEST_F(Adapters, ASceneBindsAdaptersToItsEventAssets) {
    MemorySource files;
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    // The files are added after `SceneFiles` was made, which works because they are read only when
    // loading. The data comes before the scene, so "@tableName" and "@bet" have assets to refer
    // to.
    files.files["data/table.xml"] = R"(<data><StringGameEvent name="tableName"/><IntGameEvent name="bet"/></data>)";
    ASSERT_TRUE(scenes.loadData("data/table.xml", errors)) << errors[0].text();
    files.files["scenes/test.xml"] = R"(<scene><node name="table"><AdapterSink/><AdapterHost>
      <onName ownerEvent="@tableName" onRecevie="AdapterSink.say;AdapterSink.ping" _isArray="true"/>
      <more><IntHandleMsg ownerEvent="@bet" onRecevie="AdapterSink.count"/></more>
    </AdapterHost></node></scene>)";
    auto roots = scenes.loadScene("test", errors);
    ASSERT_TRUE(roots && errors.empty()) << (errors.empty() ? "no scene" : errors[0].text());
    Node& table = world().addRoot(std::move(roots->front()));
    auto& host = *table.get<AdapterHost>();
    ASSERT_EQ(host.more.size(), 1u);
    // `AdapterHost` does not enable its adapters, so the test does it, with the node that carries
    // the sink.
    host.onName.OnEnable(table);
    host.more[0]->OnEnable(table);

    // The assets are looked up by type and name and are the same objects the adapters listen to.
    // Each adapter answers only its own event, so the bet reaches `count` and not `say`.
    dataAssets().find<StringGameEvent>("tableName")->raise("Bàn VIP");
    dataAssets().find<IntGameEvent>("bet")->raise(5000);
    EXPECT_THAT(table.get<AdapterSink>()->heard, ElementsAre("say Bàn VIP", "ping", "count 5000"));
}

} // namespace
} // namespace orvex::testing
