/*
 * Checks that dictionaries and a call list written in a scene file arrive in working components,
 * and that textures and views are found by name. A scene text is put into an in-memory source,
 * loaded, and its first root is handed to the world. The dictionaries are then written back into
 * their key and value lists, which shows the order each kind keeps.
 */
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/draw/Texture.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "framework/util/extensions/CacheTexture2D.h"
#include "framework/util/extensions/CameraExtension.h"
#include "framework/util/extensions/EventEngine.h"
#include "framework/util/extensions/SerializableDictionary.h"
#include "framework/util/extensions/SpriteExtends.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

/// Keeps two dictionaries as a screen would, and counts the calls it is given.
class Tables : public Component {
public:
    // These names are the ones the scene text uses: prices and weights as elements, ring in the
    // event list.
    static void describe(Type<Tables>& type) {
        type.field("prices", &Tables::prices).field("weights", &Tables::weights).action("ring", &Tables::ring);
    }
    // Adds its argument instead of counting one per call, so the total shows that each call came
    // with its own number.
    void ring(int times) { rung += times; }

    StringIntDictionary prices;
    SceneNodeFloatDictionary weights;
    int rung = 0;
};
ORVEX_TYPE(Tables, Component);

class StoredValues : public testing::Fresh {
protected:
    // Each call replaces the text stored under the same path. The failure message reads errors[0]
    // only when the check fails, so an empty error list does no harm after a good load.
    Node& load(const std::string& scene) {
        files.files["scenes/s.xml"] = scene;
        SceneFiles scenes(files);
        std::vector<SceneError> errors;
        auto roots = scenes.loadScene("s", errors);
        EXPECT_TRUE(roots) << errors[0].text();
        // The node is moved into the world, which owns it from here on; the reference stays valid
        // after the local roots are gone.
        return world().addRoot(std::move((*roots)[0]));
    }

    MemorySource files;
};

TEST_F(StoredValues, DictionariesAndACallListComeFromASceneFile) {
    // The weights refer to nodes b and a, which come later in the text than the component, so
    // their keys can be resolved only once those nodes exist.
    Node& shop = load(R"xml(<scene>
  <node name="shop">
    <Tables>
      <prices keys="gold;gem;gold" values="5;9;7"/>
      <weights keys="b;a" values="0.5;2"/>
    </Tables>
    <EventEngine event="Tables.ring(2);Tables.ring(3)"/>
    <node name="b"/><node name="a"/>
  </node>
</scene>)xml");
    auto& tables = *shop.get<Tables>();
    ASSERT_TRUE(tables.prices.dictionary);
    EXPECT_EQ(tables.prices.dictionary->size(), 2u);
    EXPECT_EQ(tables.prices.dictionary->at("gold"), 7) << "a repeated key keeps its last value";
    EXPECT_TRUE(tables.prices.keys.empty()) << "the lists are dropped once the map is built";
    tables.prices.OnBeforeSerialize();
    // Text keys come back sorted, gem before gold, although gold came first in the scene.
    EXPECT_THAT(tables.prices.keys, ElementsAre("gem", "gold"));
    EXPECT_THAT(tables.prices.values, ElementsAre(9, 7));

    ASSERT_TRUE(tables.weights.dictionary);
    EXPECT_EQ(*tables.weights.dictionary->find(shop.find("a")), 2.0f);
    tables.weights.OnBeforeSerialize();
    EXPECT_THAT(tables.weights.keys, ElementsAre(shop.find("b"), shop.find("a")))
        << "nodes keep the order they came in";

    // Runs both entries of the list, 2 + 3 = 5.
    shop.get<EventEngine>()->excute();
    EXPECT_EQ(tables.rung, 5);
}

TEST_F(StoredValues, TexturesAndViewsAreFoundByName) {
    CacheTexture2D cache;
    auto first = std::make_shared<Texture>(2, 2);
    cache.addTexture("avatar", first);
    // A name already in use keeps its first texture; the second one is dropped without replacing
    // it.
    cache.addTexture("avatar", std::make_shared<Texture>(4, 4));
    EXPECT_EQ(cache.getTextureByName("avatar"), first);
    EXPECT_EQ(cache.getTextureByName("banner"), nullptr);
    // This lookup doesn't see the local cache, which does hold an "avatar".
    EXPECT_EQ(SpriteExtends::loadSprite("avatar"), nullptr);

    Node& hidden = world().createRoot("game");
    hidden.add<UIRoot>();
    // Both nodes have the same name, and the one created first is switched off, so a search that
    // ignored the active state would return the wrong view.
    hidden.setActive(false);
    Node& shown = world().createRoot("game");
    auto& view = shown.add<UIRoot>();
    EXPECT_EQ(CameraExtension::getCameraByName("game"), &view) << "the first that runs";
    EXPECT_EQ(CameraExtension::getCameraByName("lobby"), nullptr);
}

} // namespace
} // namespace orvex
