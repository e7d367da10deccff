/*
 * Packs small asset trees into bundles with manifests and checks what is written, what is skipped
 * and what is refused. Each folder under the assets becomes one bundle, which passes through the
 * given steps in order before it is written. Repeated runs on the same output show when a bundle
 * is left alone: its files, the tool string and the written bundle must all be as the last good
 * run left them.
 */
#include "pack/Packer.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace orvex::pack {
namespace {

using namespace orvex::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

// Starts with two bundles, one of scenes and templates and one with a single sound, so a change to
// one can be seen to leave the other alone. The output folder lies two levels deep and does not
// exist beforehand.
class PackerTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path assets = folder / "assets";
    fs::path output = folder / "build/bundles";

    PackReport pack(std::vector<PackStep> steps = standardSteps(), std::string tool = "1") {
        return packAll({.assets = assets, .output = output, .steps = std::move(steps), .toolStamp = tool});
    }

    void SetUp() override {
        writeFile(assets / "common_scene/scenes/login.xml", "<scene>\n  <node name='form'/>\n</scene>\n");
        writeFile(assets / "common_scene/scenes/splash.xml", "<scene/>");
        writeFile(assets / "common_scene/templates/panel.xml", "<template><node name='panel'/></template>");
        // A hidden file that must not get into the bundle; the list of packed files below would
        // show it.
        writeFile(assets / "common_scene/.login.xml.swp", "editor litter");
        writeFile(assets / "asset_sound/sounds/deal.wav", std::string(3000, 'd'));
    }
};

TEST_F(PackerTest, PacksEachFolderIntoABundleAndItsManifest) {
    const PackReport report = pack();
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.problems);
    // Bundles are reported in the order of their names.
    EXPECT_THAT(report.packed, ElementsAre("asset_sound", "common_scene"));

    const std::string bytes = readFile(output / "common_scene.bundle");
    const auto bundle = Bundle::fromZip("common_scene", bytes);
    ASSERT_TRUE(bundle);
    EXPECT_THAT(bundle->list(""), ElementsAre("scenes/login.xml", "scenes/splash.xml", "templates/panel.xml"));
    EXPECT_EQ(bundle->read("scenes/login.xml"), "<scene>\n  <node name='form'/>\n</scene>\n");

    const std::string text = readFile(output / "common_scene.bundle.manifest");
    // The manifest's hash is taken over the bundle file's bytes as they lie on disk, so the two
    // must always be written as a pair.
    EXPECT_EQ(manifestHash(text), BundleHash::of(bytes));
    const auto manifest = BundleManifest::parse(text);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->name, "common_scene");
    EXPECT_EQ(manifest->bytes, bytes.size());
    // Scenes are listed by bare name, without folder or ending, and templates are not among them.
    EXPECT_THAT(manifest->scenes, ElementsAre("login", "splash"));
}

TEST_F(PackerTest, RepacksOnlyWhatChangedAndGivesTheSameBytesForTheSameFiles) {
    ASSERT_TRUE(pack().ok());
    const std::string before = readFile(output / "common_scene.bundle");
    // Nothing has changed since the run before, so both bundles are skipped.
    EXPECT_THAT(pack().unchanged, ElementsAre("asset_sound", "common_scene"));

    // Touched but equal: packed again, to the same bytes and so the same hash.
    fs::last_write_time(assets / "common_scene/scenes/splash.xml",
                        fs::last_write_time(assets / "common_scene/scenes/splash.xml") + std::chrono::seconds(5));
    PackReport report = pack();
    EXPECT_THAT(report.packed, ElementsAre("common_scene"));
    // File times must not find their way into the archive, or the hash would change although the
    // content did not.
    EXPECT_EQ(readFile(output / "common_scene.bundle"), before);

    writeFile(assets / "common_scene/scenes/lobby.xml", "<scene/>");
    EXPECT_THAT(pack().packed, ElementsAre("common_scene"));
    // From here on the runs pass "2" as well; going back to "1" would repack everything and hide
    // what each change does by itself.
    EXPECT_THAT(pack(standardSteps(), "2").packed, ElementsAre("asset_sound", "common_scene"))
        << "a new tool repacks all";

    // The sources are untouched, so the packer has to look at the written bundle too, not only at
    // the files it came from.
    writeFile(output / "asset_sound.bundle", "damaged");
    EXPECT_THAT(pack(standardSteps(), "2").packed, ElementsAre("asset_sound"));

    // A bundle whose folder is gone is taken out of the output together with its manifest, and
    // nothing else is packed for it.
    fs::remove_all(assets / "asset_sound");
    EXPECT_THAT(pack(standardSteps(), "2").packed, IsEmpty());
    EXPECT_FALSE(fs::exists(output / "asset_sound.bundle"));
    EXPECT_FALSE(fs::exists(output / "asset_sound.bundle.manifest"));
}

TEST_F(PackerTest, AFaultySceneFailsWithFileAndLine) {
    ASSERT_TRUE(pack().ok());
    writeFile(assets / "common_scene/scenes/login.xml", "<scene>\n  <node name='form'>\n</scene>\n");
    const PackReport report = pack();
    ASSERT_THAT(report.problems,
                ElementsAre(::testing::StartsWith((assets / "common_scene/scenes/login.xml").string() + ":3: ")));
    // The good bundle is still handled in the same run; one fault does not hold up the others.
    EXPECT_THAT(report.unchanged, ElementsAre("asset_sound"));
    // Still faulty on the next run: the failure left no stamp behind.
    EXPECT_FALSE(pack().ok());
}

TEST_F(PackerTest, ACheckSeesTheWholeBundleAndNamesTheFaultyFile) {
    const PackReport report = pack({checkScenesStep(
        [](const AssetSource& bundle, std::string_view path, std::string_view) -> std::vector<SceneError> {
            // Called for each scene, the check speaks up only for the login, so one problem comes
            // out. It can do so only because it sees the template beside the scene.
            if (path == "scenes/login.xml" && bundle.contains("templates/panel.xml"))
                return {{.file = "templates/panel.xml", .line = 1, .cause = "unknown component \"Box\""}};
            return {};
        })});
    // The path comes from the error's own file field, not from the scene that was being checked.
    EXPECT_THAT(report.problems,
                ElementsAre((assets / "common_scene/templates/panel.xml").string() + ":1: unknown component \"Box\""));
}

TEST_F(PackerTest, StepsRunInOrderAndTheirProblemsStopTheBundle) {
    std::vector<std::string> seen;
    std::vector<PackStep> steps = {{.name = "art",
                                    .run =
                                        [&](BundleBuild& build) {
                                            seen.push_back("art " + build.name);
                                            // A file put into the build by a step ends up in the
                                            // bundle without ever lying in the assets.
                                            build.files["pictures/atlas.png"] = "made";
                                        }},
                                   {.name = "check", .run = [&](BundleBuild& build) {
                                        seen.push_back("check " + build.name);
                                        if (build.files.contains("sounds/deal.wav"))
                                            build.problem("sounds/deal.wav", 0, "too quiet");
                                    }}};
    const PackReport report = pack(steps);
    // All steps of one bundle run before the next bundle begins, and the failure of the first does
    // not keep the second from being packed.
    EXPECT_THAT(seen, ElementsAre("art asset_sound", "check asset_sound", "art common_scene", "check common_scene"));
    EXPECT_THAT(report.problems, ElementsAre((assets / "asset_sound/sounds/deal.wav").string() + ": too quiet"));
    EXPECT_THAT(report.packed, ElementsAre("common_scene"));
    EXPECT_TRUE(Bundle::open(output / "common_scene.bundle")->contains("pictures/atlas.png"));
}

TEST_F(PackerTest, RefusesLinksAndToleratesMissingAssets) {
    // Whether the link's target exists does not matter to the expected message, which is about the
    // link itself.
    fs::create_symlink("/etc/hostname", assets / "common_scene/scenes/host.xml");
    EXPECT_THAT(pack().problems,
                ElementsAre((assets / "common_scene/scenes/host.xml").string() + ": a link cannot go into a bundle"));

    // With no assets folder at all the run succeeds and packs nothing.
    fs::remove_all(assets);
    const PackReport report = pack();
    EXPECT_TRUE(report.ok());
    EXPECT_THAT(report.packed, IsEmpty());
}

} // namespace
} // namespace orvex::pack
