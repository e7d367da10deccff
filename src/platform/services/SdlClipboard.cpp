/*
 * Passes clipboard text through SDL: a null read becomes an empty string, and a failed write is
 * only logged.
 */
#include "platform/services/SdlClipboard.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace orvex {

std::string SdlClipboard::text() {
    char* held = SDL_GetClipboardText();
    std::string text = held ? held : "";
    // SDL allocated the text, so SDL frees it, after the copy.
    SDL_free(held);
    return text;
}

void SdlClipboard::setText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        logError("Clipboard not set: {}", SDL_GetError());
}

} // namespace orvex
