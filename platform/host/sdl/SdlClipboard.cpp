/*
 * Passes clipboard text between the program and SDL.
 */
#include "platform/host/sdl/SdlClipboard.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform {

std::string SdlClipboard::GetText() {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL hands over an allocated copy, which must be released with SDL_free.
    SDL_free(text);
    return result;
}

void SdlClipboard::SetText(std::string_view text) {
    // SDL needs a terminated string, which a string_view does not promise.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Log::Warning(std::string("Clipboard: ") + SDL_GetError());
}

}  // namespace platform
