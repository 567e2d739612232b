// USER: the clipboard and the caret.
#pragma once

#include "win16/types.h"

// Clipboard formats
constexpr UINT CF_TEXT = 1;

extern "C" {

// The clipboard: one window at a time opens it. Data are global memory handles (GlobalAlloc)
// that belong to the clipboard once set: it frees them when it is emptied.
BOOL OpenClipboard(HWND hwnd);
BOOL CloseClipboard();
// Frees the data and makes the window that opened the clipboard its owner.
BOOL EmptyClipboard();
// Returns the handle, or 0 when the clipboard is not open or the handle is no global block.
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem);
// The handle stays the clipboard's: read it, do not free it.
HANDLE GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT uFormat);
HWND GetClipboardOwner();

// The caret: one per system, owned by a window. hBitmap 0 gives a solid caret; width or
// height 0 give the system's border width and the height of a line of the system font.
void CreateCaret(HWND hwnd, HANDLE hBitmap, int nWidth, int nHeight);
void DestroyCaret();
// Shown when the show count reaches zero: HideCaret counts down, ShowCaret counts up again.
void ShowCaret(HWND hwnd);
void HideCaret(HWND hwnd);
// Client coordinates of the caret's window.
void SetCaretPos(int x, int y);
void GetCaretPos(POINT* lpPoint);
void SetCaretBlinkTime(UINT uMSeconds);
UINT GetCaretBlinkTime();

} // extern "C"
