/*
 * Turns an SDL key into a Windows virtual-key code. The lookup tries its sources in a fixed order:
 * the key's symbol for letters, the cursor table when Num Lock is off, the runs of consecutive
 * codes, and last the table of single keys. After the symbol test everything goes by scancode,
 * that is by physical position. The tables are constants and nothing is remembered between calls.
 */
#include "display/sdl_keymap.h"

#include "display/keys.h"
#include "win16/messages.h"

#include <array>
#include <span>

namespace win16::display {
namespace {

// Entry of both single-key tables. The code must not be 0, since lookUp returns 0 for a miss.
struct ScancodeKey {
    SDL_Scancode scancode;
    WPARAM vk;
};

// Several scancodes may share a code: left and right Ctrl, Shift and Alt merge, and both Enter
// keys give VK_RETURN. The number pad's period gets VK_DECIMAL only with Num Lock on, because
// kNumPadCursorKeys claims it first otherwise.
constexpr std::array kScancodeKeys = {
    ScancodeKey{SDL_SCANCODE_RETURN, VK_RETURN},
    ScancodeKey{SDL_SCANCODE_ESCAPE, VK_ESCAPE},
    ScancodeKey{SDL_SCANCODE_BACKSPACE, VK_BACK},
    ScancodeKey{SDL_SCANCODE_TAB, VK_TAB},
    ScancodeKey{SDL_SCANCODE_SPACE, VK_SPACE},
    ScancodeKey{SDL_SCANCODE_MINUS, vk::Minus},
    ScancodeKey{SDL_SCANCODE_EQUALS, vk::Equals},
    ScancodeKey{SDL_SCANCODE_LEFTBRACKET, vk::LeftBracket},
    ScancodeKey{SDL_SCANCODE_RIGHTBRACKET, vk::RightBracket},
    ScancodeKey{SDL_SCANCODE_BACKSLASH, vk::Backslash},
    ScancodeKey{SDL_SCANCODE_NONUSBACKSLASH, vk::Backslash},
    ScancodeKey{SDL_SCANCODE_SEMICOLON, vk::Semicolon},
    ScancodeKey{SDL_SCANCODE_APOSTROPHE, vk::Quote},
    ScancodeKey{SDL_SCANCODE_GRAVE, vk::Backquote},
    ScancodeKey{SDL_SCANCODE_COMMA, vk::Comma},
    ScancodeKey{SDL_SCANCODE_PERIOD, vk::Period},
    ScancodeKey{SDL_SCANCODE_SLASH, vk::Slash},
    ScancodeKey{SDL_SCANCODE_CAPSLOCK, VK_CAPITAL},
    ScancodeKey{SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT},
    ScancodeKey{SDL_SCANCODE_SCROLLLOCK, VK_SCROLL},
    ScancodeKey{SDL_SCANCODE_PAUSE, VK_PAUSE},
    ScancodeKey{SDL_SCANCODE_INSERT, VK_INSERT},
    ScancodeKey{SDL_SCANCODE_HOME, VK_HOME},
    ScancodeKey{SDL_SCANCODE_PAGEUP, VK_PRIOR},
    ScancodeKey{SDL_SCANCODE_DELETE, VK_DELETE},
    ScancodeKey{SDL_SCANCODE_END, VK_END},
    ScancodeKey{SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    ScancodeKey{SDL_SCANCODE_RIGHT, VK_RIGHT},
    ScancodeKey{SDL_SCANCODE_LEFT, VK_LEFT},
    ScancodeKey{SDL_SCANCODE_DOWN, VK_DOWN},
    ScancodeKey{SDL_SCANCODE_UP, VK_UP},
    ScancodeKey{SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK},
    ScancodeKey{SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
    ScancodeKey{SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY},
    ScancodeKey{SDL_SCANCODE_KP_MINUS, VK_SUBTRACT},
    ScancodeKey{SDL_SCANCODE_KP_PLUS, VK_ADD},
    ScancodeKey{SDL_SCANCODE_KP_ENTER, VK_RETURN},
    ScancodeKey{SDL_SCANCODE_KP_PERIOD, VK_DECIMAL},
    ScancodeKey{SDL_SCANCODE_LCTRL, VK_CONTROL},
    ScancodeKey{SDL_SCANCODE_RCTRL, VK_CONTROL},
    ScancodeKey{SDL_SCANCODE_LSHIFT, VK_SHIFT},
    ScancodeKey{SDL_SCANCODE_RSHIFT, VK_SHIFT},
    ScancodeKey{SDL_SCANCODE_LALT, VK_MENU},
    ScancodeKey{SDL_SCANCODE_RALT, VK_MENU},
};

// The scancodes of a run of keys with consecutive virtual keys: digits, F-keys, the number pad.
struct ScancodeRun {
    SDL_Scancode first;
    // Inclusive, so a run of one key has last equal to first.
    SDL_Scancode last;
    WPARAM firstVk;
};

// SDL numbers 1 to 9 before 0, on the main row and on the pad, while the virtual keys begin with
// 0; hence 0 needs a run of its own. The A to Z run serves keys whose symbol is not a Latin
// letter, as on a Cyrillic layout.
constexpr std::array kScancodeRuns = {
    ScancodeRun{SDL_SCANCODE_A, SDL_SCANCODE_Z, 'A'},
    ScancodeRun{SDL_SCANCODE_1, SDL_SCANCODE_9, '1'},
    ScancodeRun{SDL_SCANCODE_0, SDL_SCANCODE_0, '0'},
    ScancodeRun{SDL_SCANCODE_F1, SDL_SCANCODE_F12, VK_F1},
    ScancodeRun{SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, VK_NUMPAD0 + 1},
    ScancodeRun{SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_0, VK_NUMPAD0},
};

// The number pad with Num Lock off: the cursor keys printed under the digits.
constexpr std::array kNumPadCursorKeys = {
    ScancodeKey{SDL_SCANCODE_KP_7, VK_HOME},  ScancodeKey{SDL_SCANCODE_KP_8, VK_UP},
    ScancodeKey{SDL_SCANCODE_KP_9, VK_PRIOR}, ScancodeKey{SDL_SCANCODE_KP_4, VK_LEFT},
    ScancodeKey{SDL_SCANCODE_KP_6, VK_RIGHT}, ScancodeKey{SDL_SCANCODE_KP_1, VK_END},
    ScancodeKey{SDL_SCANCODE_KP_2, VK_DOWN},  ScancodeKey{SDL_SCANCODE_KP_3, VK_NEXT},
    ScancodeKey{SDL_SCANCODE_KP_0, VK_INSERT}, ScancodeKey{SDL_SCANCODE_KP_PERIOD, VK_DELETE},
};

WPARAM lookUp(std::span<const ScancodeKey> table, SDL_Scancode scancode)
{
    for (const ScancodeKey& entry : table) {
        if (entry.scancode == scancode)
            return entry.vk;
    }
    return 0;
}

} // namespace

WPARAM virtualKeyOf(const SDL_Keysym& key)
{
    // Tested before the scancodes, or the A key of an AZERTY keyboard would come out as Q. The
    // symbol 'q' is 16 past 'a' and gives 'A' + 16 = 'Q'.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return static_cast<WPARAM>('A' + (key.sym - SDLK_a));
    // Must precede the runs, which would report pad digits whatever the state of Num Lock. Pad
    // keys outside the cursor table, such as plus, fall through to the later lookups.
    if (!(key.mod & KMOD_NUM)) {
        if (WPARAM vk = lookUp(kNumPadCursorKeys, key.scancode))
            return vk;
        // Without this return the run below would report the 5 as VK_NUMPAD0 + 5.
        if (key.scancode == SDL_SCANCODE_KP_5)
            return 0;
    }
    // SDL_SCANCODE_F5 lies 4 past the start of its run and gives VK_F1 + 4 = VK_F5.
    for (const ScancodeRun& run : kScancodeRuns) {
        if (key.scancode >= run.first && key.scancode <= run.last)
            return static_cast<WPARAM>(run.firstVk + (key.scancode - run.first));
    }
    return lookUp(kScancodeKeys, key.scancode);
}

} // namespace win16::display
