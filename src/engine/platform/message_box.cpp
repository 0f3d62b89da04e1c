/*
 * Every text is recorded before the interactive test, so shown() lists the same messages whether
 * or not a box was put up.
 */
#include "engine/platform/message_box.h"

#include <SDL2/SDL.h>

namespace regolith::platform {

void MessageBox::show(const std::string& text, Kind kind) {
    shown_.push_back(text);
    if (interactive_)
        SDL_ShowSimpleMessageBox(kind == Kind::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION,
                                 "Regolith", text.c_str(),
                                 SDL_GetKeyboardFocus());  // modal to the game window
}

}  // namespace regolith::platform
