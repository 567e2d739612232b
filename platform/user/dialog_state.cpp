/*
 * Keeps the state of each dialog in a map keyed by window handle, and converts dialog units with
 * the base units stored there. An entry lives from addDialogState to dropDialogState, which also
 * deletes the font it owns.
 */
#include "user/dialog_state.h"

#include "win16.h"

#include <map>

namespace win16::user {
namespace {

// Map entries do not move when others are added, so a pointer to a state holds until its own entry
// is dropped.
std::map<HWND, DialogState>& states()
{
    static std::map<HWND, DialogState> dialogs;
    return dialogs;
}

} // namespace

DialogState* dialogState(HWND hwnd)
{
    auto it = states().find(hwnd);
    return it == states().end() || !IsWindow(hwnd) ? nullptr : &it->second;
}

DialogState& addDialogState(HWND hwnd)
{
    return states()[hwnd] = DialogState{};
}

void dropDialogState(HWND hwnd)
{
    // Searches the map directly: dialogState would hide an entry whose window is no longer valid,
    // and its font must still be freed.
    auto it = states().find(hwnd);
    if (it == states().end())
        return;
    if (it->second.ownedFont)
        DeleteObject(it->second.ownedFont);
    states().erase(it);
}

int unitsToPixelsX(const DialogState& d, int units)
{
    // Multiplying first keeps precision: 10 units at baseX 7 give 70 / 4 = 17, while dividing
    // first would give 10.
    return units * d.baseX / 4;
}

int unitsToPixelsY(const DialogState& d, int units)
{
    return units * d.baseY / 8;
}

void measureFont(HFONT font, int& baseX, int& baseY)
{
    HDC hdc = GetDC(0);
    HGDIOBJ old = SelectObject(hdc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(0, hdc);
    baseX = tm.tmAveCharWidth + tm.tmOverhang;
    baseY = tm.tmHeight;
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

LONG GetDialogBaseUnits()
{
    int x = 0;
    int y = 0;
    measureFont(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), x, y);
    return MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y));
}

void MapDialogRect(HWND hDlg, RECT* lpRect)
{
    const DialogState* d = dialogState(hDlg);
    if (!d || !lpRect)
        return;
    *lpRect = RECT{unitsToPixelsX(*d, lpRect->left), unitsToPixelsY(*d, lpRect->top),
                   unitsToPixelsX(*d, lpRect->right), unitsToPixelsY(*d, lpRect->bottom)};
}

} // extern "C"
