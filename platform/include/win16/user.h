// USER: window classes and windows, messages, input, focus, painting, timers.
#pragma once

#include "win16/messages.h"
#include "win16/types.h"

// Class styles
constexpr UINT CS_VREDRAW = 0x0001;
// Class styles are single bits joined with | into WNDCLASS.style, a 16-bit UINT, so no flag above
// 0x8000 would fit.
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_PARENTDC = 0x0080;
constexpr UINT CS_GLOBALCLASS = 0x4000;

// Window styles
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
// WS_CAPTION is WS_BORDER and WS_DLGFRAME together (0x00800000 | 0x00400000). Test it with (style
// & WS_CAPTION) == WS_CAPTION: a plain nonzero test is also true for a window that has just a
// border.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
// Shares its bit with WS_GROUP, as WS_MAXIMIZEBOX does with WS_TABSTOP. The bit alone does not say
// which is meant: controls in a dialog read it as grouping and tab order, captioned windows as the
// frame's boxes.
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// Adds up to 0x00CF0000. WS_OVERLAPPED is 0 and contributes nothing, so an overlapped window is
// recognised by WS_POPUP and WS_CHILD both being clear.
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// Holds the border bit but not WS_DLGFRAME, so a popup that needs a title bar must add WS_CAPTION
// itself.
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;

// The cast through SHORT makes this -32768, not 32768. Code that checks a position or size for it
// must compare with this constant, since a plain 0x8000 in an int does not match.
constexpr int CW_USEDEFAULT = static_cast<SHORT>(0x8000);

// GetWindowLong / GetWindowWord / GetClassLong indices
constexpr int GWL_WNDPROC = -4;
// The predefined indices are negative because indices from 0 up are byte offsets into the extra
// bytes reserved by cbWndExtra.
constexpr int GWW_HINSTANCE = -6;
constexpr int GWW_HWNDPARENT = -8;
constexpr int GWW_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
// The class indices use values that no window index above has, so one given to the wrong function
// is not mistaken for another field.
constexpr int GCL_WNDPROC = -24;
constexpr int GCW_HBRBACKGROUND = -10;
constexpr int GCW_HICON = -14;
constexpr int GCW_STYLE = -26;

// GetWindow relations
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// ShowWindow commands
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
// Same value as SW_SHOWNORMAL, as SW_MAXIMIZE is of SW_SHOWMAXIMIZED. A switch with a case for
// both names of a pair does not compile.
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// SetWindowPos flags and insert-after values
constexpr UINT SWP_NOSIZE = 0x0001;
// The SWP_NO bits each turn a part of the call off, so flags of 0 ask for a move, a resize, a new
// place in the order and activation at once. To change just the order, pass SWP_NOMOVE |
// SWP_NOSIZE, which is 3.
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr HWND HWND_TOP = 0;
// Cannot be confused with a real window, because the handle table gives out no value below
// kFirstHandle (0x0040).
constexpr HWND HWND_BOTTOM = 1;

// GetSystemMetrics indices
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_CXMIN = 28;
constexpr int SM_CYMIN = 29;
constexpr int SM_CXSIZE = 30;
constexpr int SM_CYSIZE = 31;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;

// Scroll bars: which bar, and the requests of WM_HSCROLL / WM_VSCROLL
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;
// The up and left names share values, as do down and right, so one switch can serve both
// WM_HSCROLL and WM_VSCROLL. These requests also start at 0 like the bar numbers above: SB_LINEUP
// equals SB_HORZ, and only the parameter it is passed in tells them apart.
constexpr WPARAM SB_LINEUP = 0;
constexpr WPARAM SB_LINELEFT = 0;
constexpr WPARAM SB_LINEDOWN = 1;
constexpr WPARAM SB_LINERIGHT = 1;
constexpr WPARAM SB_PAGEUP = 2;
constexpr WPARAM SB_PAGELEFT = 2;
constexpr WPARAM SB_PAGEDOWN = 3;
constexpr WPARAM SB_PAGERIGHT = 3;
constexpr WPARAM SB_THUMBPOSITION = 4;
constexpr WPARAM SB_THUMBTRACK = 5;
constexpr WPARAM SB_TOP = 6;
constexpr WPARAM SB_BOTTOM = 7;
constexpr WPARAM SB_ENDSCROLL = 8;

// PeekMessage options
constexpr UINT PM_NOREMOVE = 0x0000;
// PM_NOREMOVE is 0 and cannot be tested as a bit; whether a message stays queued is told by this
// bit being clear.
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// System colours
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;

// Resource and cursor identifiers: small numbers carried in a text pointer.
inline LPCSTR MAKEINTRESOURCE(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id)); }
// These are inline const and not constexpr because a reinterpret_cast is not allowed in a constant
// expression. The pointers hold a number and must not be read as text; a value that fits in 16
// bits marks an identifier.
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline const LPCSTR IDI_HAND = MAKEINTRESOURCE(32513);
inline const LPCSTR IDI_QUESTION = MAKEINTRESOURCE(32514);
inline const LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline const LPCSTR IDI_ASTERISK = MAKEINTRESOURCE(32516);
// The same number as IDI_APPLICATION; whether it means an icon or a cursor depends on its going to
// LoadIcon or LoadCursor.
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    // The + 1 keeps 0 free to mean no brush, since COLOR_SCROLLBAR is itself 0. COLOR_WINDOW is
    // stored as 6, and the highest value, COLOR_BTNHIGHLIGHT + 1 = 21, stays below kFirstHandle,
    // so it cannot clash with a brush handle.
    HBRUSH hbrBackground; // a brush handle, or a COLOR_* value + 1
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

// The fields are the parameters of CreateWindowEx in reverse order, so cy comes before cx and y
// before x. An initialiser written in parameter order would swap them.
struct CREATESTRUCT {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    // Signed, unlike the WS_ constants: a style with WS_POPUP (0x80000000) is negative here. Test
    // it with masks, not by its sign or size.
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

// BeginPaint fills this and EndPaint takes the same structure back, so keep it unchanged between
// the two calls.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};

// Holds the parameters of SetWindowPos in the same order.
struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
};

// Sizes are carried in POINTs too: in the size members x is a width and y a height.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

extern "C" {

// Classes
ATOM RegisterClass(const WNDCLASS* lpWndClass);
BOOL UnregisterClass(LPCSTR lpClassName, HINSTANCE hInstance);
BOOL GetClassInfo(HINSTANCE hInstance, LPCSTR lpClassName, WNDCLASS* lpWndClass);
int GetClassName(HWND hwnd, LPSTR lpClassName, int nMaxCount);
// Returns LONG_PTR because GCL_WNDPROC yields a host pointer. GetClassWord keeps 16 bits, enough
// for a handle or the class style but not for a procedure.
LONG_PTR GetClassLong(HWND hwnd, int nIndex);
WORD GetClassWord(HWND hwnd, int nIndex);

// Windows
HWND CreateWindow(LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int x, int y, int nWidth,
                  int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, void* lpParam);
HWND CreateWindowEx(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, void* lpParam);
BOOL DestroyWindow(HWND hwnd);
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Used when a window's procedure has been replaced: SetWindowLong with GWL_WNDPROC gives back the
// old one, and the new procedure passes on through this call the messages it does not handle.
LRESULT CallWindowProc(WNDPROC lpPrevWndFunc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LONG_PTR GetWindowLong(HWND hwnd, int nIndex);
LONG_PTR SetWindowLong(HWND hwnd, int nIndex, LONG_PTR dwNewLong);
WORD GetWindowWord(HWND hwnd, int nIndex);
WORD SetWindowWord(HWND hwnd, int nIndex, WORD wNewWord);
// A property holds a 16-bit HANDLE, so a host pointer does not fit. Data of that size has to sit
// behind a handle.
BOOL SetProp(HWND hwnd, LPCSTR lpString, HANDLE hData);
HANDLE GetProp(HWND hwnd, LPCSTR lpString);
HANDLE RemoveProp(HWND hwnd, LPCSTR lpString);
BOOL SetWindowText(HWND hwnd, LPCSTR lpString);
// nMaxCount includes the terminator, while GetWindowTextLength does not: a text of 3 characters
// needs a buffer of 4.
int GetWindowText(HWND hwnd, LPSTR lpString, int nMaxCount);
int GetWindowTextLength(HWND hwnd);
// FARPROC takes no parameters, so the result must be cast back to the routine's real type before
// it is called with arguments.
FARPROC MakeProcInstance(FARPROC lpProc, HINSTANCE hInstance);
void FreeProcInstance(FARPROC lpProc);

// Hierarchy
HWND GetParent(HWND hwnd);
HWND SetParent(HWND hwndChild, HWND hwndNewParent);
BOOL IsChild(HWND hwndParent, HWND hwnd);
BOOL IsWindow(HWND hwnd);
HWND GetWindow(HWND hwnd, UINT uCmd);
HWND GetDlgItem(HWND hDlg, int nIDDlgItem);
int GetDlgCtrlID(HWND hwnd);
HWND ChildWindowFromPoint(HWND hwndParent, POINT pt);
// Takes screen coordinates, whereas ChildWindowFromPoint expects the parent's client coordinates.
HWND WindowFromPoint(POINT pt);
HWND GetDesktopWindow();
HWND FindWindow(LPCSTR lpClassName, LPCSTR lpWindowName);
LRESULT SendDlgItemMessage(HWND hDlg, int nIDDlgItem, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND hDlg, int nIDDlgItem, LPCSTR lpString);
UINT GetDlgItemText(HWND hDlg, int nIDDlgItem, LPSTR lpString, int nMaxCount);

// Geometry
void GetClientRect(HWND hwnd, RECT* lpRect);
void GetWindowRect(HWND hwnd, RECT* lpRect);
void ClientToScreen(HWND hwnd, POINT* lpPoint);
void ScreenToClient(HWND hwnd, POINT* lpPoint);
// Takes a width and height, not a right and bottom edge. A rectangle from GetWindowRect with left
// 10 and right 110 becomes cx = 100.
BOOL SetWindowPos(HWND hwnd, HWND hwndInsertAfter, int x, int y, int cx, int cy, UINT uFlags);
BOOL MoveWindow(HWND hwnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint);
BOOL ShowWindow(HWND hwnd, int nCmdShow);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL BringWindowToTop(HWND hwnd);
int GetSystemMetrics(int nIndex);
DWORD GetSysColor(int nIndex);

// Rectangles
BOOL SetRect(RECT* lprc, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* lprc);
BOOL CopyRect(RECT* dst, const RECT* src);
BOOL IsRectEmpty(const RECT* lprc);
// The right and bottom edges lie outside a rectangle: with left 0 and right 10, x = 9 is inside
// and x = 10 is not.
BOOL PtInRect(const RECT* lprc, POINT pt);
BOOL OffsetRect(RECT* lprc, int dx, int dy);
BOOL InflateRect(RECT* lprc, int dx, int dy);
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
BOOL EqualRect(const RECT* a, const RECT* b);

// Messages
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Returns before the message is handled, unlike SendMessage, so whatever lParam points to must
// outlive the caller's stack frame.
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PeekMessage(MSG* lpMsg, HWND hwnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Returns FALSE for WM_QUIT, which ends the usual loop of GetMessage, TranslateMessage and
// DispatchMessage.
BOOL GetMessage(MSG* lpMsg, HWND hwnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
BOOL TranslateMessage(const MSG* lpMsg);
LRESULT DispatchMessage(const MSG* lpMsg);
void PostQuitMessage(int nExitCode);
BOOL WaitMessage();
DWORD GetMessageTime();
// Packs x in the low word and y in the high word. Unpack with MAKEPOINT, which restores the sign:
// a low word of 0xFFFF is x = -1, not 65535.
DWORD GetMessagePos();
BOOL InSendMessage();
// The program's message hook: one routine for all windows of the calling task whose
// messages lie in [wMsgFilterMin, wMsgFilterMax]. A null routine removes it.
BOOL SetMessageHook(MSGHOOKPROC lpfnHook, UINT wMsgFilterMin, UINT wMsgFilterMax);

// Timers
UINT SetTimer(HWND hwnd, UINT nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hwnd, UINT uIDEvent);

// Mouse
HWND SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();
void GetCursorPos(POINT* lpPoint);
void SetCursorPos(int x, int y);
HCURSOR LoadCursor(HINSTANCE hInstance, LPCSTR lpCursorName);
HCURSOR SetCursor(HCURSOR hCursor);

// Keyboard
SHORT GetKeyState(int nVirtKey);
// The buffer must hold 256 bytes, one for each virtual key code; the pointer carries no size to
// check.
void GetKeyboardState(BYTE* lpKeyState);
void SetKeyboardState(const BYTE* lpKeyState);
SHORT GetAsyncKeyState(int vKey);

// Focus, activation, enabling
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL EnableWindow(HWND hwnd, BOOL bEnable);
BOOL IsWindowEnabled(HWND hwnd);
HWND SetSysModalWindow(HWND hwnd);
HWND GetSysModalWindow();

// Painting
BOOL InvalidateRect(HWND hwnd, const RECT* lpRect, BOOL bErase);
BOOL ValidateRect(HWND hwnd, const RECT* lpRect);
BOOL GetUpdateRect(HWND hwnd, RECT* lpRect, BOOL bErase);
void UpdateWindow(HWND hwnd);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* lpPaint);
void EndPaint(HWND hwnd, const PAINTSTRUCT* lpPaint);
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
// Pairs with GetDC and GetWindowDC. A DC from BeginPaint is given back through EndPaint instead.
int ReleaseDC(HWND hwnd, HDC hdc);
// Takes the plain COLOR_ value, without the + 1 used in hbrBackground.
HBRUSH GetSysColorBrush(int nIndex);

// The standard scroll bars of a window's frame (SB_HORZ, SB_VERT)
int SetScrollPos(HWND hwnd, int nBar, int nPos, BOOL bRedraw);
int GetScrollPos(HWND hwnd, int nBar);
void SetScrollRange(HWND hwnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw);
void GetScrollRange(HWND hwnd, int nBar, int* lpMinPos, int* lpMaxPos);
// Puts a window's standard bars (SB_HORZ, SB_VERT or SB_BOTH) on its frame or takes them off;
// an empty scroll range hides a bar too, and a range to scroll shows it.
void ShowScrollBar(HWND hwnd, int nBar, BOOL bShow);

// Icons (resources of a module)
HICON LoadIcon(HINSTANCE hInstance, LPCSTR lpIconName);

} // extern "C"
