// Opens bytes as a bundle and, when they open, reads every file and scene name in it.
#include "engine/assets/Bundle.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string why;
    const auto bundle = orvex::Bundle::fromZip("fuzz", std::string(reinterpret_cast<const char*>(data), size), &why);
    if (!bundle) {
        if (why.empty())
            std::abort(); // a refusal always says why
        return 0;
    }
    for (const std::string& path : bundle->list("")) {
        if (!bundle->contains(path) || !bundle->read(path))
            std::abort(); // a listed file that checked whole at opening reads
    }
    for (const std::string& scene : bundle->scenePaths())
        if (!bundle->contains(orvex::sceneFile(scene)))
            std::abort();
    return 0;
}
