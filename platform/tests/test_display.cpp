// The drivers' translations: host text to Windows ANSI, key names, SDL keys to virtual keys.
#include "display/cp1252.h"
#include "display/keys.h"
#include "display/sdl_keymap.h"
#include "win16.h"

#include <gtest/gtest.h>

namespace {

using namespace win16::display;

// Runs tables of inputs and expected outputs through the translations between host and Windows
// forms: text in both directions, key names to virtual keys, and SDL key symbols to virtual keys.
// Rows are independent and checked with EXPECT, so one wrong row does not hide the others, and the
// input or a label is printed on failure. No window is created and no SDL event is sent; keysym
// fills in the SDL structure by hand.
struct TextCase {
    const char* utf8;
    const char* ansi;
};

TEST(AnsiText, Utf8BecomesCodePage1252)
{
    // A well-formed character that the code page lacks gives one "?", however many bytes it had:
    // E4 B8 AD becomes a single "?". Malformed input gives one for each bad byte, so the surrogate
    // ED A0 80 becomes three. The literals are split before "e" because a hex escape would
    // otherwise take that letter as another digit.
    const TextCase cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"Gr\xC3\xBC\xC3\x9F" "e", "Gr\xFC\xDF" "e"},              // Latin-1 letters keep their byte
        {"\xE2\x82\xAC 5", "\x80 5"},                              // the euro sign lives at 0x80
        {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"},                // curly quotes
        {"\xC5\xBD", "\x8E"},                                      // Z with caron
        {"\xE4\xB8\xAD", "?"},                                     // not in the code page
        {"\xF0\x9F\x98\x80", "?"},                                 // outside the BMP
        {"a\xC3", "a?"},                                           // cut short
        {"\xC0\xAF", "??"},                                        // overlong
        {"\xED\xA0\x80", "???"},                                   // a surrogate
        {"\xC2\x85", "?"},                                         // C1 control: no such character
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
}

TEST(AnsiText, EveryUsedByteRoundTripsThroughUtf8)
{
    // Code page 1252 assigns no character to these five values, so they cannot survive a round
    // trip. The loop below gathers the other 250 bytes from 1 to 255.
    const std::string unused = "\x81\x8D\x8F\x90\x9D";
    std::string every;
    // The counter is an int: an unsigned char would wrap from 255 to 0 and never end the loop.
    for (int b = 1; b <= 0xFF; ++b) {
        if (unused.find(static_cast<char>(b)) == std::string::npos)
            every += static_cast<char>(b);
    }
    EXPECT_EQ(utf8ToAnsi(ansiToUtf8(every)), every);
    // An unassigned byte turns into the replacement character U+FFFD, which is EF BF BD in UTF-8.
    for (char b : unused)
        EXPECT_EQ(ansiToUtf8(std::string(1, b)), "\xEF\xBF\xBD");
}

struct NameCase {
    const char* name;
    WPARAM vk;
};

TEST(KeyNames, NamesGiveVirtualKeysWithoutRegardToCase)
{
    // Several spellings may share a key, as Enter and Return do. Letters and digits give their
    // upper-case ASCII code, and num pad digits count up from VK_NUMPAD0.
    const NameCase cases[] = {
        {"Enter", VK_RETURN}, {"RETURN", VK_RETURN}, {"tab", VK_TAB},      {"Esc", VK_ESCAPE},
        {"F1", VK_F1},        {"f12", VK_F12},       {"a", 'A'},           {"Z", 'Z'},
        {"7", '7'},           {"PgDn", VK_NEXT},     {"PageUp", VK_PRIOR}, {"Num0", VK_NUMPAD0},
        {"num9", VK_NUMPAD0 + 9}, {"Alt", VK_MENU},  {"ctrl", VK_CONTROL}, {"Shift", VK_SHIFT},
        {"CapsLock", VK_CAPITAL}, {";", vk::Semicolon}, {"Backspace", VK_BACK}, {"Delete", VK_DELETE},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(keyFromName(c.name), c.vk) << c.name;
}

TEST(KeyNames, UnknownNamesAreRefused)
{
    // A name must match as a whole, so a valid beginning as in "F1x" is not enough, and a number
    // out of range, as in F0, F13 or Num10, is refused rather than clamped.
    for (const char* name : {"", "F0", "F13", "Num10", "ab", "Enterx", "F1x", "Num", "+"})
        EXPECT_FALSE(keyFromName(name)) << '"' << name << '"';
}

// Num Lock is on by default, so num pad keys mean digits unless a case passes 0 for the modifiers.
SDL_Keysym keysym(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NUM)
{
    SDL_Keysym k{};
    k.scancode = scancode;
    k.sym = sym;
    k.mod = mod;
    return k;
}

struct SdlCase {
    SDL_Keysym key;
    WPARAM vk;
    const char* what;
};

TEST(SdlKeys, MapToVirtualKeys)
{
    // The modifier state decides what a num pad key means: KP_7 gives VK_NUMPAD0 + 7 with Num Lock
    // and VK_HOME without it. Left and right variants fold into one code, and 0 stands for a key
    // that has none.
    const SdlCase cases[] = {
        {keysym(SDL_SCANCODE_A, SDLK_a), 'A', "letter"},
        // A letter follows the host layout: the key at US "Z" gives "Y" on a German keyboard.
        {keysym(SDL_SCANCODE_Z, SDLK_y), 'Y', "layout letter"},
        {keysym(SDL_SCANCODE_0, SDLK_0), '0', "digit 0"},
        {keysym(SDL_SCANCODE_9, SDLK_9), '9', "digit 9"},
        {keysym(SDL_SCANCODE_F1, SDLK_F1), VK_F1, "F1"},
        {keysym(SDL_SCANCODE_F12, SDLK_F12), VK_F12, "F12"},
        {keysym(SDL_SCANCODE_LEFT, SDLK_LEFT), VK_LEFT, "arrow"},
        {keysym(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN), VK_NEXT, "page down"},
        {keysym(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT), VK_SHIFT, "right shift"},
        {keysym(SDL_SCANCODE_LALT, SDLK_LALT), VK_MENU, "alt"},
        {keysym(SDL_SCANCODE_KP_0, SDLK_KP_0), VK_NUMPAD0, "num pad 0"},
        {keysym(SDL_SCANCODE_KP_7, SDLK_KP_7), VK_NUMPAD0 + 7, "num pad 7"},
        {keysym(SDL_SCANCODE_KP_7, SDLK_KP_7, 0), VK_HOME, "num pad 7 without Num Lock"},
        {keysym(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0), VK_DELETE, "num pad point without Num Lock"},
        {keysym(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), VK_RETURN, "num pad enter"},
        {keysym(SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON), vk::Semicolon, "semicolon"},
        {keysym(SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE), vk::Backquote, "backquote"},
        {keysym(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK), VK_CAPITAL, "caps lock"},
        {keysym(SDL_SCANCODE_APPLICATION, SDLK_APPLICATION), 0, "a key without a code"},
    };
    for (const SdlCase& c : cases)
        EXPECT_EQ(virtualKeyOf(c.key), c.vk) << c.what;
}

TEST(SdlKeys, OnlyCharacterKeysTypeText)
{
    // The letter and the digit are cast because a braced list in a range loop needs a single
    // element type.
    for (WPARAM vk : {WPARAM('A'), WPARAM('5'), VK_SPACE, vk::Comma, vk::Quote, VK_NUMPAD0, VK_ADD})
        EXPECT_TRUE(typesCharacter(vk)) << vk;
    // Enter, Tab, Backspace and Escape count as keys without text here, although Windows also
    // gives them control characters in WM_CHAR.
    for (WPARAM vk : {VK_RETURN, VK_TAB, VK_BACK, VK_ESCAPE, VK_F1, VK_SHIFT, VK_LEFT, VK_DELETE})
        EXPECT_FALSE(typesCharacter(vk)) << vk;
}

} // namespace
