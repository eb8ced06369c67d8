/*
 * Translates SDL's physical key codes into engine keys without keeping any state: runs of
 * consecutive codes are converted by offset, and the remaining keys go through a switch.
 */
#include "engine/window/SdlKeys.h"

namespace eng {

std::optional<Key> keyFromScancode(SDL_Scancode code) {
    // The offset arithmetic relies on Key listing A to Z consecutively in the same order as SDL;
    // D, 3 past A, becomes Key::A + 3. Reordering or inserting enumerators there would silently
    // remap letters, and the digit and F-key runs depend on Key the same way.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9 then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0: return Key::Alpha0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        // Both Enter keys merge into one Key, so the result cannot tell them apart.
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;  // a phone's back button pauses too
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        // Keypad digits and F13 upward, among others, end here, so callers must check the optional
        // before using it.
        default: return std::nullopt;
    }
}

}  // namespace eng
