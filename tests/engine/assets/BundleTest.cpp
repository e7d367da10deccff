/*
 * Checks how asset bundles are opened, from zip bytes, from a zip file or from an unpacked folder,
 * and how a bundle is looked up by name in the read-only data folder. The first tests build zips
 * in memory, open them through `Bundle` and compare what can be read, listed or refused, together
 * with the reason given. The fixture at the end points the process-wide data folder at a temporary
 * one, so its tests go through `openLocalBundle` and the shared `assets()`, and both must be put
 * back afterwards.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/LocalBundles.h"
#include "engine/assets/ZipFixture.h"
#include "engine/base/Log.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using namespace orvex::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// The lists expected below depend on these entries: two scenes directly in `scenes/`, a deeper
// one, a file there that is not XML, an explicit folder entry, and a sound of 5000 bytes.
std::string goodZip() {
    return makeZip({{.name = "scenes/splash.xml", .bytes = "<scene/>"},
                    {.name = "scenes/login.xml", .bytes = "<scene name='login'/>"},
                    {.name = "scenes/parts/row.xml", .bytes = "<node/>"},
                    {.name = "scenes/readme.txt", .bytes = "not a scene"},
                    {.name = "sounds/", .bytes = "", .mode = 040755},
                    {.name = "sounds/deal.wav", .bytes = std::string(5000, 'w')}});
}

TEST(Bundle, OpensAZipAndTellsItsScenes) {
    std::string why;
    const auto bundle = Bundle::fromZip("common_scene", goodZip(), &why);
    ASSERT_TRUE(bundle) << why;
    EXPECT_EQ(bundle->name(), "common_scene");
    EXPECT_EQ(bundle->read("scenes/login.xml"), "<scene name='login'/>");
    EXPECT_EQ(bundle->read("sounds/deal.wav"), std::string(5000, 'w'));
    EXPECT_FALSE(bundle->read("sounds/none.wav"));
    // The folder entry in the zip is accepted but does not count as content, so neither `contains`
    // nor `list` shows it.
    EXPECT_FALSE(bundle->contains("sounds/"));
    EXPECT_THAT(bundle->list("sounds/"), ElementsAre("sounds/deal.wav"));
    EXPECT_TRUE(bundle->holdsScenes());
    // Names come back sorted, without folder or extension, though the zip holds splash first.
    // Neither `parts/row.xml` nor `readme.txt` appears.
    EXPECT_THAT(bundle->scenePaths(), ElementsAre("login", "splash"));
    EXPECT_EQ(bundle->read(sceneFile("login")), "<scene name='login'/>");

    const auto sounds = Bundle::fromZip("asset_sound", makeZip({{.name = "sounds/a.wav", .bytes = "a"}}));
    ASSERT_TRUE(sounds);
    EXPECT_FALSE(sounds->holdsScenes());
}

TEST(Bundle, RefusesWhatIsNotASoundDataBundle) {
    const std::string good = goodZip();
    // Stored without compression, the text stands as it is in the zip, so `find` can locate it.
    std::string altered = makeZip({{.name = "texts/vi.txt", .bytes = "Xin chao ban", .stored = true}});
    // Flipping the lowest bit turns "chao" into "bhao". Every length and offset stays right, so
    // only the entry's checksum can tell.
    altered[altered.find("chao")] ^= 1;

    struct Case {
        std::string label;
        std::string bytes;
        std::string reason;
    };
    // The modes are Unix file types in octal: 0120777 is a symbolic link and 020644 a character
    // device. The link's bytes would be its target.
    const std::vector<Case> cases = {
        {"empty", "", "is empty"},
        {"not a zip", "<html>Not found</html>", "cut short"},
        {"cut in half", good.substr(0, good.size() / 2), "cut short"},
        {"last byte missing", good.substr(0, good.size() - 1), "cut short"},
        {"altered byte", altered, "damaged"},
        {"parent folder", makeZip({{.name = "../x", .bytes = "x"}}), "leaves the bundle"},
        {"parent inside", makeZip({{.name = "scenes/../../x", .bytes = "x"}}), "leaves the bundle"},
        {"absolute", makeZip({{.name = "/etc/cron.d/x", .bytes = "x"}}), "leaves the bundle"},
        {"backslash", makeZip({{.name = "..\\x", .bytes = "x"}}), "leaves the bundle"},
        {"link", makeZip({{.name = "texts/vi.txt", .bytes = "/etc/passwd", .mode = 0120777}}), "is a link"},
        {"device", makeZip({{.name = "texts/vi.txt", .bytes = "", .mode = 020644}}), "not a plain file"},
    };
    for (const Case& test : cases) {
        std::string why;
        EXPECT_FALSE(Bundle::fromZip("core", test.bytes, &why)) << test.label;
        EXPECT_THAT(why, HasSubstr(test.reason)) << test.label;
        // The reason must also name the bundle, as given to `fromZip`.
        EXPECT_THAT(why, HasSubstr("\"core\"")) << test.label;
    }
}

TEST(Bundle, StaysReadableAfterItsFileIsGone) {
    TempFolder folder;
    writeFile(folder / "core.bundle", goodZip());
    const auto bundle = Bundle::open(folder / "core.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "core");
    // Removing the file while the bundle is open shows that a later read does not look it up by
    // its path again.
    fs::remove(folder / "core.bundle");
    EXPECT_EQ(bundle->read("scenes/splash.xml"), "<scene/>");
}

TEST(Bundle, ALayoutCheckTrustsTheBytesButNotThePaths) {
    TempFolder folder;
    std::string altered = makeZip({{.name = "texts/vi.txt", .bytes = "Xin chao ban", .stored = true},
                                   {.name = "atlases/a.png", .bytes = "\x89PNG header and the rest"}});
    altered[altered.find("chao")] ^= 1;
    writeFile(folder / "core.bundle", altered);
    std::string why;
    // With no check named, opening already reads the entries, so the altered byte is found here.
    EXPECT_FALSE(Bundle::fromZipFile("core", folder / "core.bundle", &why));
    EXPECT_THAT(why, HasSubstr("damaged"));

    // A file whose digest was just checked opens without reading its entries; a damaged one fails as it is read.
    const auto opened = Bundle::fromZipFile("core", folder / "core.bundle", &why, Bundle::Check::Layout);
    ASSERT_TRUE(opened) << why;
    EXPECT_FALSE(opened->read("texts/vi.txt"));
    // The escape ends after 89 because P is not a hex digit, so these are four bytes.
    EXPECT_EQ(opened->readStart("atlases/a.png", 4), "\x89PNG");
    // Asking for more than the entry holds gives the whole entry, here 24 bytes, and is not a
    // failure.
    EXPECT_EQ(opened->readStart("atlases/a.png", 1000), "\x89PNG header and the rest");
    EXPECT_FALSE(opened->readStart("atlases/none.png", 4));

    writeFile(folder / "escaping.bundle", makeZip({{.name = "../x", .bytes = "x"}}));
    // Even the lighter check looks at the entry names, so a path out of the bundle is still
    // refused on opening.
    EXPECT_FALSE(Bundle::fromZipFile("core", folder / "escaping.bundle", &why, Bundle::Check::Layout));
    EXPECT_THAT(why, HasSubstr("leaves the bundle"));
}

TEST(Bundle, OpensAnUnpackedFolderButNotOneWithALink) {
    TempFolder folder;
    writeFile(folder / "common_scene/scenes/login.xml", "<scene/>");
    writeFile(folder / "common_scene/pictures/bg.png", "png");
    auto bundle = Bundle::open(folder / "common_scene");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "common_scene");
    EXPECT_THAT(bundle->scenePaths(), ElementsAre("login"));
    // An empty prefix lists the files of the whole bundle, sorted, by their paths from its root.
    EXPECT_THAT(bundle->list(""), ElementsAre("pictures/bg.png", "scenes/login.xml"));
    EXPECT_EQ(bundle->read("pictures/bg.png"), "png");
    // This path would lead back to a file that exists, yet it is refused because it steps out of
    // the bundle on the way.
    EXPECT_FALSE(bundle->read("../common_scene/pictures/bg.png"));

    // One link anywhere in the folder refuses the whole bundle, even though the same folder opened
    // a moment ago.
    fs::create_symlink("/etc/hostname", folder / "common_scene/pictures/host.png");
    std::string why;
    EXPECT_FALSE(Bundle::open(folder / "common_scene", &why));
    EXPECT_THAT(why, HasSubstr("pictures/host.png is a link"));
}

// Gives each test an empty data folder. `TearDown` runs before the member `folder` is destroyed,
// so the global setting never points at a removed folder, and resetting `assets()` drops what a
// test mounted.
class LocalBundlesTest : public ::testing::Test {
protected:
    void SetUp() override { setReadOnlyDataFolder(folder.path()); }
    void TearDown() override {
        setReadOnlyDataFolder({});
        assets() = Assets();
    }

    TempFolder folder;
};

TEST_F(LocalBundlesTest, FindsAFileOrFolderByName) {
    // The three layouts a name can match: a file with the `.bundle` ending, a file with exactly
    // that name, and a folder.
    writeFile(folder / "core.bundle", goodZip());
    writeFile(folder / "chan_scene", goodZip());
    writeFile(folder / "asset_lobby/pictures/a.png", "a");
    EXPECT_TRUE(openLocalBundle("core"));
    EXPECT_TRUE(openLocalBundle("chan_scene"));
    const auto lobby = openLocalBundle("asset_lobby");
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->read("pictures/a.png"), "a");
    EXPECT_FALSE(openLocalBundle("common"));

    // With no data folder set, "core" is not found although its file is still on disk.
    setReadOnlyDataFolder({});
    EXPECT_FALSE(openLocalBundle("core"));
}

TEST_F(LocalBundlesTest, ABadOrEscapingOneCountsAsAbsent) {
    writeFile(folder / "core.bundle", goodZip().substr(0, 100));
    // A good zip beside the data folder, so that only its place can be the reason for refusing it.
    // Its name is built from the temporary folder's own name.
    writeFile(folder.path().parent_path() / (folder.path().filename().string() + "-outside"), goodZip());
    std::vector<std::string> errors;
    const Subscription log = captureLog([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    EXPECT_FALSE(openLocalBundle("core"));
    // Exactly one error is logged for the broken file. The caller itself only gets an empty
    // result.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cut short")));
    EXPECT_FALSE(openLocalBundle("../" + folder.path().filename().string() + "-outside"));
    EXPECT_FALSE(openLocalBundle(""));
    // The file lies outside `folder`, so it is removed by hand.
    fs::remove(folder.path().parent_path() / (folder.path().filename().string() + "-outside"));
}

TEST_F(LocalBundlesTest, MountsTheBuiltInResources) {
    writeFile(folder / "resources/data/TweenStyleDatabase.xml", "<styles/>");
    // Files under `resources` become readable by their path from that folder.
    EXPECT_TRUE(mountBuiltInResources());
    EXPECT_EQ(assets().read("data/TweenStyleDatabase.xml"), "<styles/>");
}

} // namespace
} // namespace orvex
