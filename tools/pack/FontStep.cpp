#include "pack/FontStep.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace orvex::pack {

std::vector<FontFile> debianFonts() {
    const std::filesystem::path roboto = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF";
    return {
        {roboto / "Roboto-Regular.ttf", "Roboto-Regular.ttf"},
        {roboto / "Roboto-Medium.ttf", "Roboto-Medium.ttf"},
        {roboto / "Roboto-Bold.ttf", "Roboto-Bold.ttf"},
        {roboto / "Roboto-Italic.ttf", "Roboto-Italic.ttf"},
        {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "NotoColorEmoji.ttf"},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "wqy-microhei.ttc"},
    };
}

PackStep fontsStep(std::string bundle, std::vector<FontFile> fonts) {
    std::vector<std::filesystem::path> inputs;
    for (const FontFile& font : fonts)
        inputs.push_back(font.source);
    return {.name = "fonts",
            .run =
                [bundle = std::move(bundle), fonts = std::move(fonts)](BundleBuild& build) {
                    if (build.name != bundle)
                        return;
                    for (const FontFile& font : fonts) {
                        std::ifstream in(font.source, std::ios::binary);
                        std::ostringstream bytes;
                        bytes << in.rdbuf();
                        if (!in || bytes.str().empty()) {
                            build.problems.push_back(fmt::format(
                                "{}: the font is missing; install the font packages that packages.txt lists",
                                font.source.string()));
                            continue;
                        }
                        build.files["fonts/" + font.name] = std::move(bytes).str();
                    }
                },
            .inputs = std::move(inputs)};
}

} // namespace orvex::pack
