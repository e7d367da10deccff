/*
 * Loads a scene whose component refers to two records with "@name", where the records themselves
 * stand in a separate data file that the scene pulls in with a <data> element. Sources live in
 * memory, so the path runs from XML text through SceneFiles to live components without touching
 * the disk. A second, faulty data file then goes through validation alone, to show where an error
 * is reported.
 */
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/types/SceneFile.h"
#include "engine/types/Type.h"
#include "framework/actions/NimoExtends.h"
#include "framework/util/pools/DelayExtendObject.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

/// Names the two kinds of record asset, as a scene would.
class ExtendsReader : public Component {
public:
    // The field names given here are the attribute names that the scene's <ExtendsReader> element
    // uses.
    static void describe(Type<ExtendsReader>& type) {
        type.field("sheet", &ExtendsReader::sheet).field("delay", &ExtendsReader::delay);
    }
    Ref<SpriteAnimationExtends> sheet;
    Ref<DelayExtendObject> delay;
};
ORVEX_TYPE(ExtendsReader, Component);

class RecordAssets : public testing::Fresh {};

TEST_F(RecordAssets, ASheetAndADelayComeFromADataFileWhole) {
    MemorySource files;
    files.files["data/extends.xml"] = R"(<data>
  <SpriteAnimationExtends name="coinSpin">
    <value><_spriteSheets>
      <item _sprite="coin/0" _duration="0.05"/><item _sprite="coin/1" _duration="0.1"/>
    </_spriteSheets></value>
  </SpriteAnimationExtends>
  <DelayExtendObject name="beforeDeal"><value delay="0.75"/></DelayExtendObject>
</data>)";
    files.files["scenes/s.xml"] =
        R"(<scene><data src="data/extends.xml"/><node><ExtendsReader sheet="@coinSpin" delay="@beforeDeal"/></node></scene>)";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("s", errors);
    // The message indexes errors only when the assertion fails.
    ASSERT_TRUE(roots) << errors[0].text();
    const auto& reader = *(*roots)[0]->get<ExtendsReader>();
    ASSERT_TRUE(reader.sheet);
    const auto& frames = reader.sheet->value._spriteSheets;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1]._sprite, "coin/1");
    EXPECT_FLOAT_EQ(frames[1]._duration, 0.1f);
    ASSERT_TRUE(reader.delay);
    EXPECT_FLOAT_EQ(reader.delay->value.delay, 0.75f);

    // A frame field that does not fit fails with its line.
    files.files["data/bad.xml"] =
        "<data>\n<SpriteAnimationExtends name=\"x\"><value><_spriteSheets><item _duration=\"long\"/>"
        "</_spriteSheets></value></SpriteAnimationExtends></data>";
    const auto faults = scenes.validate("data/bad.xml", files.files["data/bad.xml"]);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults[0].text(), ::testing::StartsWith("data/bad.xml:2:"));
}

} // namespace
} // namespace orvex
