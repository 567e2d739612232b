// Window data: GetWindowLong/Word, SetWindowLong/Word, the window procedure, window texts.
#include "user/names.h"
#include "user/window.h"
#include "win16.h"

#include <algorithm>
#include <cstring>

namespace win16::user {
namespace {

// Extra bytes hold 32-bit longs and 16-bit words, little-endian, as the class reserved them.
template <typename T>
bool extraFits(const Window& w, int offset)
{
    // The sign is tested first because a negative offset would turn into a huge unsigned number
    // and the sum could wrap to a small one. With 4 extra bytes, a 32-bit long fits only at offset
    // 0 and a word at offsets 0 to 2.
    return offset >= 0 && static_cast<std::size_t>(offset) + sizeof(T) <= w.extra.size();
}

template <typename T>
T readExtra(const Window& w, int offset)
{
    T value{};
    // Copied bytewise because the offset need not be aligned for T; a value that doesn't fit reads
    // as zero.
    if (extraFits<T>(w, offset))
        std::memcpy(&value, w.extra.data() + offset, sizeof(T));
    return value;
}

template <typename T>
T writeExtra(Window& w, int offset, T value)
{
    // Read before the copy overwrites it. An offset that doesn't fit gives 0 and writes nothing.
    T old = readExtra<T>(w, offset);
    if (extraFits<T>(w, offset))
        std::memcpy(w.extra.data() + offset, &value, sizeof(T));
    return old;
}

// A top-level window may be owned by any other, as long as no ring of owners forms.
bool canOwn(HWND owner, const Window& w)
{
    // Climbs from the proposed owner. If A owns B, making B the owner of A is refused, because the
    // climb from B reaches A. A window with a parent can't be an owner or stand in the chain.
    // Owner 0 has nothing to climb, so ownership can be removed.
    for (const Window* o = windowFromHandle(owner); o; o = windowFromHandle(o->owner))
        if (o == &w || o->parent)
            return false;
    return true;
}

HWND parentOrOwner(const Window& w)
{
    return w.parent ? w.parent : w.owner;
}

// The word-sized fields that both the word and the long functions reach.
WORD getWordField(const Window& w, int index)
{
    switch (index) {
    case GWW_ID:
        return w.id;
    case GWW_HWNDPARENT:
        return parentOrOwner(w);
    case GWW_HINSTANCE:
        return w.instance;
    default:
        // Any other index is a byte offset into the extra bytes.
        return readExtra<WORD>(w, index);
    }
}

WORD setWordField(Window& w, int index, WORD value)
{
    WORD old = getWordField(w, index);
    switch (index) {
    case GWW_ID:
        w.id = value;
        break;
    case GWW_HWNDPARENT:
        // A child keeps its parent, and a refused owner leaves the old one in place; the caller
        // gets the previous value in either case.
        if (!w.parent && canOwn(value, w))
            w.owner = value;
        break;
    case GWW_HINSTANCE:
        w.instance = value;
        break;
    default:
        writeExtra<WORD>(w, index, value);
        break;
    }
    return old;
}

} // namespace
} // namespace win16::user

using namespace win16::user;

extern "C" {

LONG_PTR GetWindowLong(HWND hwnd, int nIndex)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w)
        return 0;
    switch (nIndex) {
    case GWL_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_STYLE:
        // The cast to a signed long makes a style with the top bit set, such as WS_POPUP, come
        // back negative.
        return static_cast<LONG>(w->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(w->exStyle);
    case GWW_ID:
    case GWW_HWNDPARENT:
    case GWW_HINSTANCE:
        return getWordField(*w, nIndex);
    default:
        return readExtra<LONG>(*w, nIndex);
    }
}

LONG_PTR SetWindowLong(HWND hwnd, int nIndex, LONG_PTR dwNewLong)
{
    Window* w = windowFromHandle(hwnd);
    if (!w)
        return 0;
    // Fetched before the switch, since the cases below overwrite the field.
    LONG_PTR old = GetWindowLong(hwnd, nIndex);
    switch (nIndex) {
    case GWL_WNDPROC:
        // A null procedure is refused: the present one stays, and the result is 0 instead of the
        // old address.
        if (dwNewLong)
            w->proc = reinterpret_cast<WNDPROC>(dwNewLong);
        else
            old = 0;
        break;
    case GWL_STYLE:
        // Only the stored bits change here; nothing is repainted or moved.
        w->style = static_cast<DWORD>(dwNewLong);
        break;
    case GWL_EXSTYLE:
        w->exStyle = static_cast<DWORD>(dwNewLong);
        break;
    case GWW_ID:
    case GWW_HWNDPARENT:
    case GWW_HINSTANCE:
        // These fields are word-sized, so the high word is dropped: 0x00012345 is stored as
        // 0x2345.
        setWordField(*w, nIndex, LOWORD(dwNewLong));
        break;
    default:
        writeExtra<LONG>(*w, nIndex, static_cast<LONG>(dwNewLong));
        break;
    }
    return old;
}

WORD GetWindowWord(HWND hwnd, int nIndex)
{
    const Window* w = windowFromHandle(hwnd);
    return w ? getWordField(*w, nIndex) : 0;
}

WORD SetWindowWord(HWND hwnd, int nIndex, WORD wNewWord)
{
    Window* w = windowFromHandle(hwnd);
    return w ? setWordField(*w, nIndex, wNewWord) : 0;
}

LRESULT CallWindowProc(WNDPROC lpPrevWndFunc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return lpPrevWndFunc ? lpPrevWndFunc(hwnd, msg, wParam, lParam) : 0;
}

FARPROC MakeProcInstance(FARPROC lpProc, HINSTANCE)
{
    // The procedure is handed back unchanged and nothing is allocated, which is why
    // FreeProcInstance has nothing to do.
    return lpProc;
}

void FreeProcInstance(FARPROC) {}

BOOL SetWindowText(HWND hwnd, LPCSTR lpString)
{
    if (!IsWindow(hwnd))
        return FALSE;
    // Goes through the window procedure, so a control or subclass can handle its own text; a null
    // string is sent as an empty one.
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString ? lpString : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR lpString, int nMaxCount)
{
    if (!isTextPointer(lpString) || nMaxCount <= 0)
        return 0;
    *lpString = '\0';
    // The buffer already holds an empty string here, so a caller that ignores the result can still
    // read it.
    if (!IsWindow(hwnd))
        return 0;
    // The size is capped to fit 16 bits: 70000 is sent as 65535.
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(std::min(nMaxCount, 0xFFFF)),
                                        reinterpret_cast<LPARAM>(lpString)));
}

int GetWindowTextLength(HWND hwnd)
{
    return IsWindow(hwnd) ? static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

} // extern "C"
