// The machines that the lobby's own bundle carries play their sounds from the bundles every client has, not from
// a machine's bundle that may never have been downloaded.
#include "PackedBundles.h"
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/types/SceneFile.h"
#include "games/slots/SlotMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvex {
namespace {

class SlotSounds : public testing::Fresh {};

TEST_F(SlotSounds, TheMachinesOfTheLobbysBundleFindTheirSoundsInTheBaseBundles) {
    ASSERT_NO_FATAL_FAILURE(testing::mountPackedBundles({"core", "common", "asset_lobby", "asset_main"}));
    SceneFiles scenes{assets()};
    for (const char* name : {"dong202", "dong203", "dong252"}) {
        std::vector<SceneError> errors;
        const auto roots = scenes.loadScene(name, errors);
        ASSERT_TRUE(roots && !roots->empty()) << name;
        const SlotMachine* machine = roots->front()->getInChildren<SlotMachine>(true);
        ASSERT_TRUE(machine) << name;
        for (const std::string& sound : {machine->soundRollShort, machine->soundRollLength})
            EXPECT_TRUE(assets().contains("sounds/" + sound + ".wav")) << name << " plays " << sound;
    }
}

} // namespace
} // namespace orvex
