#include "pack/Packer.h"

namespace orvex::pack {

std::vector<PackStep> standardSteps() {
    return {
        // Art steps (SVG to atlas, fonts, synthesized sounds) go here, so that the check sees what they made.
        checkScenesStep(checkXml),
    };
}

} // namespace orvex::pack
