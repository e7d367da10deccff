/*
 * Checks texts that are either fixed or looked up by key, the container that stores them as XML,
 * and grids filled from template files. The `Texts` fixture loads a one-entry language table that
 * the keyed lookups answer from. Files come from a `MemorySource` mounted on the run's assets, so
 * a test decides when an asset begins to exist.
 */
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Services.h"
#include "framework/util/serialized/NimoObject.h"
#include "framework/util/serialized/NimoStringXml.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace orvex {
namespace {

using ::testing::ElementsAre;

class Texts : public testing::Fresh {
protected:
    Texts() { EXPECT_EQ(services().texts.load(R"({"txt_big_win": "THẮNG LỚN"})"), ""); }
};

TEST_F(Texts, AFixedTextOrAKeyOfTheCurrentLanguage) {
    NimoStringXml fixed{"", "Đăng nhập", "", false};
    EXPECT_EQ(fixed.nm_str(), "Đăng nhập");
    EXPECT_EQ(fixed._stringXml, "") << "a fixed text looks nothing up";
    // The same setter writes the default text here and the key in `_tag` once `setXml(true)` is
    // set, so the mode has to be chosen first.
    fixed.setNm_str("Thoát");
    EXPECT_EQ(fixed._stringDefault, "Thoát");

    NimoStringXml keyed;
    keyed.setXml(true);
    keyed.setNm_str("txt_big_win");
    EXPECT_EQ(keyed._tag, "txt_big_win");
    EXPECT_EQ(keyed.nm_str(), "THẮNG LỚN");
    EXPECT_EQ(keyed._stringXml, "THẮNG LỚN");
    EXPECT_EQ(NimoStringContainer::getString("txt_big_win"), "THẮNG LỚN");
}

TEST_F(Texts, TheContainerGoesToXmlAndBack) {
    NimoStringContainer container;
    container.nimoStrings = {{"txt_big_win", "", "", true}, {"", "Hủy <b>&", "", false}};
    const std::string xml = container.toXml();
    // The entry holds only its key, so writing the XML looks up the current text.
    EXPECT_THAT(xml, ::testing::HasSubstr("<nm_str>THẮNG LỚN</nm_str>"));

    const auto back = NimoStringContainer::LoadFromText(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nimoStrings[0], (NimoStringXml{"txt_big_win", "", "", true}));
    EXPECT_EQ(back->nimoStrings[1], (NimoStringXml{"", "Hủy <b>&", "", false}));
    EXPECT_FALSE(NimoStringContainer::LoadFromText("<other/>"));
    EXPECT_FALSE(NimoStringContainer::LoadFromText("not xml"));

    const auto file = std::filesystem::path(::testing::TempDir()) / "nimostring.xml";
    ASSERT_TRUE(container.Save(file));
    EXPECT_EQ(NimoStringContainer::LoadFromText(*readWholeFile(file))->nimoStrings.size(), 2u);
    std::filesystem::remove(file);
}

TEST_F(Texts, TheRunsContainerIsReadOnFirstUseOnceItExists) {
    EXPECT_EQ(NimoStringContainer::getInstance(), nullptr);
    auto files = std::make_shared<MemorySource>();
    NimoStringContainer container;
    container.nimoStrings = {{"txt_big_win", "", "", true}};
    files->files["texts/nimostring.xml"] = container.toXml();
    assets().mount(files);
    // The earlier null answer was not kept: once the asset is mounted, the same call finds it.
    ASSERT_NE(NimoStringContainer::getInstance(), nullptr);
    EXPECT_EQ(NimoStringContainer::getInstance()->nimoStrings.size(), 1u);
    EXPECT_EQ(NimoStringContainer::getInstance(), &*NimoStringContainer::xmlString()) << "read once, then kept";

    // What the run keeps is what it answers, whatever the asset holds by then.
    NimoStringContainer::xmlString()->nimoStrings.clear();
    EXPECT_TRUE(NimoStringContainer::getInstance()->nimoStrings.empty());
}

// Multiplies the index by ten, so a test can tell that the grid called this override and did not
// set the index itself.
class Numbered : public NimoObject {
public:
    void initIndex(std::int32_t index) override { setIndex(index * 10); }
};
ORVEX_TYPE(Numbered, NimoObject);

TEST_F(Texts, AGridOfTemplateCopies) {
    auto files = std::make_shared<MemorySource>();
    for (int i = 0; i < 5; ++i)
        files->files["templates/cell" + std::to_string(i) + ".xml"] =
            R"(<template><node name="cell"><Numbered/></node></template>)";
    assets().mount(files);
    Node& parent = world().createRoot("grid");
    NimoAsset::loadNimoTemplate("cell{0}", 5, {100, 50}, 2, false, parent);

    std::vector<std::string> names;
    std::vector<Vec3> places;
    for (Node* child : parent.children()) {
        names.push_back(child->name());
        places.push_back(child->localPosition());
    }
    // A name carries its index twice: `cell{0}` becomes `cell1` for copy 1, and the index after it
    // makes `cell11`.
    EXPECT_THAT(names, ElementsAre("cell00", "cell11", "cell22", "cell33", "cell44"));
    // With two columns, copy i stands at x = (i % 2) * 100 and y = (i / 2) * 50, so copy 3 is at
    // (100, 50) and copy 4 opens the third row.
    EXPECT_THAT(places, ElementsAre(Vec3(0, 0, 0), Vec3(100, 0, 0), Vec3(0, 50, 0), Vec3(100, 50, 0), Vec3(0, 100, 0)));
    EXPECT_EQ(parent.child(3)->get<Numbered>()->Index(), 30);

    EXPECT_THROW(NimoAsset::loadNimoTemplate("missing{0}", 1, {1, 1}, 1, false, parent), std::runtime_error);
    // Zero columns leave no way to split an index into column and row, so the call must refuse
    // them.
    EXPECT_THROW(NimoAsset::loadNimoTemplate("cell{0}", 1, {1, 1}, 0, false, parent), std::invalid_argument);
}

} // namespace
} // namespace orvex
