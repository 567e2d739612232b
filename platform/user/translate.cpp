// TranslateMessage: the character of a key press, as a US keyboard gives it in Windows ANSI,
// with Shift, Caps Lock and Ctrl taken into account.
#include "user/input.h"

#include <array>
#include <optional>
#include <span>

namespace win16::user {
namespace {

// Turns key presses into character messages. TranslateMessage passes the virtual key to
// keyCharacter, which combines it with the state of Shift, Ctrl and Caps Lock and tries letters,
// keypad digits, control keys and symbols in that order. A character found is queued for the task
// of the message's window; a key without one queues nothing.
struct KeyChars {
    WPARAM vk;
    char plain;
    char shifted;
};

// Keys that give the same character whatever Caps Lock says.
constexpr std::array<KeyChars, 28> kSymbolKeys{{
    {'0', '0', ')'},          {'1', '1', '!'},         {'2', '2', '@'},          {'3', '3', '#'},
    {'4', '4', '$'},          {'5', '5', '%'},         {'6', '6', '^'},          {'7', '7', '&'},
    {'8', '8', '*'},          {'9', '9', '('},         {VK_SPACE, ' ', ' '},     {0xBA, ';', ':'},
    {0xBB, '=', '+'},         {0xBC, ',', '<'},        {0xBD, '-', '_'},         {0xBE, '.', '>'},
    {0xBF, '/', '?'},         {0xC0, '`', '~'},        {0xDB, '[', '{'},         {0xDC, '\\', '|'},
    {0xDD, ']', '}'},         {0xDE, '\'', '"'},       {VK_MULTIPLY, '*', '*'},  {VK_ADD, '+', '+'},
    {VK_SUBTRACT, '-', '-'},  {VK_DECIMAL, '.', '.'},  {VK_DIVIDE, '/', '/'},    {VK_RETURN, '\r', '\r'},
}};

// Keys that give a control character.
constexpr std::array<KeyChars, 3> kControlKeys{{
    {VK_BACK, '\b', '\b'},
    {VK_TAB, '\t', '\t'},
    {VK_ESCAPE, '\x1b', '\x1b'},
}};

std::optional<BYTE> fromTable(std::span<const KeyChars> table, WPARAM vk, bool shift)
{
    for (const KeyChars& k : table)
        if (k.vk == vk)
            return static_cast<BYTE>(shift ? k.shifted : k.plain);
    return std::nullopt;
}

std::optional<BYTE> keyCharacter(WPARAM vk)
{
    const bool shift = keyDown(VK_SHIFT);
    const bool control = keyDown(VK_CONTROL);
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl is tested before the case of the letter, so Shift and Caps Lock don't matter:
        // Ctrl+C gives 'C' - 'A' + 1 = 3.
        if (control)
            return static_cast<BYTE>(vk - 'A' + 1);
        // Shift and Caps Lock cancel each other out: either one alone gives 'A', both together
        // give 'a'.
        const bool upper = shift != keyToggled(VK_CAPITAL);
        return static_cast<BYTE>(upper ? vk : vk - 'A' + 'a');
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return static_cast<BYTE>('0' + (vk - VK_NUMPAD0));
    // Looked up before the Ctrl test below, so Ctrl doesn't suppress these keys; only the symbol
    // table is closed to it.
    if (auto c = fromTable(kControlKeys, vk, shift))
        return c;
    if (control)
        return std::nullopt;
    return fromTable(kSymbolKeys, vk, shift);
}

} // namespace

} // namespace win16::user

extern "C" BOOL TranslateMessage(const MSG* lpMsg)
{
    if (!lpMsg || (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN))
        return FALSE;
    const auto c = win16::user::keyCharacter(lpMsg->wParam);
    if (!c)
        return FALSE;
    const UINT charMessage = lpMsg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    const win16::user::Window* w = win16::user::windowFromHandle(lpMsg->hwnd);
    // findTask compares the stored pointer with the live tasks without following it, so a task
    // that has ended is rejected.
    win16::user::Task* task = w ? win16::user::findTask(w->task) : nullptr;
    if (!task)
        return FALSE;
    MSG charMsg = *lpMsg;
    charMsg.message = charMessage;
    charMsg.wParam = *c;
    // Put at the front, so the character comes ahead of messages that were posted before it.
    task->posted.push_front(charMsg);
    return TRUE;
}
