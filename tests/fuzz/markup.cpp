// Parses bytes as label markup and checks what the layout relies on: every run points inside the source text,
// links index the link list, and a run of text is a stretch of the source.
#include "engine/draw/Markup.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Pictures 1 to 99 exist, as in a room's emoticon sheet.
    const orvex::MarkupText parsed =
        orvex::parseMarkup(text, orvex::Color{1, 1, 1, 0.5f}, [](int n) { return n >= 1 && n <= 99; });
    for (const orvex::TextRun& run : parsed.runs) {
        if (run.source > size || run.text.size() > size)
            std::abort();
        if (run.link < -1 || run.link >= static_cast<int>(parsed.links.size()))
            std::abort();
        if (run.picture < -1 || run.picture > 99)
            std::abort();
        if (run.picture < 0 && text.substr(run.source, run.text.size()) != run.text)
            std::abort(); // a run of text is a stretch of the source
    }
    (void)parsed.plain();
    if (orvex::stripMarkup(text).size() > size)
        std::abort();
    return 0;
}
