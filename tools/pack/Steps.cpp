#include "pack/AtlasStep.h"
#include "pack/Packer.h"
#include "pack/SoundSynth.h"

namespace orvex::pack {

std::vector<PackStep> standardSteps() {
    // Art first, so that the check sees what it made.
    return {
        atlasStep(), picturesStep(), soundsStep(), themeStylesStep(), checkScenesStep(checkScene),
    };
}

} // namespace orvex::pack
