// The "Static" class: text labels with "&" mnemonics, icons, and plain rectangles and frames.
#include "user/controls/control_state.h"
#include "user/controls/control_util.h"
#include "user/controls/controls.h"

#include <cstdlib>
#include <string>

namespace win16::user::controls {
namespace {

// Kept per window. A zero icon means there is nothing to draw, and paint then leaves only the
// background.
struct StaticState {
    HFONT font = 0;
    HICON icon = 0;
};

StateTable<StaticState> states;

// The kind is a number held in the low style bits, not a set of flags, so it has to be compared
// whole.
DWORD kind(HWND hwnd)
{
    return styleOf(hwnd) & SS_TYPEMASK;
}

// An icon static names its icon by its text: "#n" for resource n of the window's module,
// or a resource name.
HICON iconFromText(HWND hwnd, const std::string& text)
{
    auto instance = static_cast<HINSTANCE>(GetWindowWord(hwnd, GWW_HINSTANCE));
    // A lone "#" is too short to be a number and is looked up as a name.
    if (text.size() > 1 && text[0] == '#') {
        long id = std::strtol(text.c_str() + 1, nullptr, 10);
        // Only 1 to 65535 fits a resource number. "#12" loads resource 12; "#abc" parses as 0 and
        // gives no icon.
        return id > 0 && id <= 0xFFFF ? LoadIcon(instance, MAKEINTRESOURCE(static_cast<WORD>(id))) : 0;
    }
    return text.empty() ? 0 : LoadIcon(instance, text.c_str());
}

// Icon statics take the size of their icon, as their dialog layout expects.
void setIcon(HWND hwnd, StaticState& s, HICON icon)
{
    s.icon = icon;
    // Clearing the icon leaves the window's size alone, but the repaint below is still needed to
    // remove the old picture.
    if (icon)
        SetWindowPos(hwnd, 0, 0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// Turns the kind into DrawText flags. Kinds not listed wrap and align left, as plain left labels
// do; the two single-line kinds never wrap.
UINT textFormat(DWORD style)
{
    UINT format = DT_EXPANDTABS;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP: format |= DT_LEFT | DT_SINGLELINE; break;
    default: format |= DT_LEFT | DT_WORDBREAK; break;
    }
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    return format;
}

// Colour of the filled rectangles and frames of SS_BLACKRECT .. SS_WHITEFRAME.
int shapeColor(DWORD type)
{
    switch (type) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME: return COLOR_WINDOWFRAME;
    case SS_GRAYRECT:
    case SS_GRAYFRAME: return COLOR_BTNSHADOW;
    // Reached for the white shapes, since paint calls this only for the six rectangle and frame
    // kinds.
    default: return COLOR_BTNHIGHLIGHT;
    }
}

void paint(HWND hwnd, StaticState& s)
{
    PaintScope paint(hwnd, s.font);
    HDC hdc = paint.dc();
    RECT rc;
    GetClientRect(hwnd, &rc);
    DWORD style = styleOf(hwnd);
    DWORD type = style & SS_TYPEMASK;
    // The range tests rely on the three rectangle kinds being consecutive numbers, and likewise
    // the three frames. Both return before any background or text work; a frame leaves its inside
    // untouched.
    if (type >= SS_BLACKRECT && type <= SS_WHITERECT) {
        FillRect(hdc, &rc, GetSysColorBrush(shapeColor(type)));
        return;
    }
    if (type >= SS_BLACKFRAME && type <= SS_WHITEFRAME) {
        FrameRect(hdc, &rc, GetSysColorBrush(shapeColor(type)));
        return;
    }
    // The whole client area is filled here because WM_ERASEBKGND paints nothing. This also comes
    // before GetTextColor below, so a text colour set on the DC during the call is the one used.
    FillRect(hdc, &rc, backgroundBrush(hwnd, hdc, CTLCOLOR_STATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT));
    if (type == SS_ICON) {
        if (s.icon)
            DrawIcon(hdc, 0, 0, s.icon);
        return;
    }
    drawLabel(hdc, windowText(hwnd), rc, textFormat(style), IsWindowEnabled(hwnd) != 0, GetTextColor(hdc));
}

LRESULT onCreate(HWND hwnd, StaticState& s, const CREATESTRUCT* cs)
{
    if (kind(hwnd) == SS_ICON && cs && cs->lpszName)
        setIcon(hwnd, s, iconFromText(hwnd, cs->lpszName));
    return 0;
}

LRESULT onSetText(HWND hwnd, StaticState& s, LPARAM lParam)
{
    // The text must be stored first, because iconFromText is then given what windowText reads
    // back. A name that yields no icon clears the current one.
    LRESULT result = DefWindowProc(hwnd, WM_SETTEXT, 0, lParam);
    if (kind(hwnd) == SS_ICON)
        setIcon(hwnd, s, iconFromText(hwnd, windowText(hwnd)));
    else
        InvalidateRect(hwnd, nullptr, TRUE);
    return result;
}

LRESULT onSetIcon(HWND hwnd, StaticState& s, WPARAM icon)
{
    // Saved before setIcon overwrites it, as the sender of STM_SETICON gets the previous icon
    // back.
    HICON old = s.icon;
    setIcon(hwnd, s, static_cast<HICON>(icon));
    return old;
}

LRESULT staticMessage(HWND hwnd, StaticState& s, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: return onCreate(hwnd, s, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_PAINT: paint(hwnd, s); return 0;
    // Claims the erasing is done, so that the background is not filled once here and again in
    // paint.
    case WM_ERASEBKGND: return TRUE;
    case WM_SETTEXT: return onSetText(hwnd, s, lParam);
    case WM_SETFONT: setFont(hwnd, s.font, wParam, lParam); return 0;
    case WM_GETFONT: return s.font;
    case STM_SETICON: return onSetIcon(hwnd, s, wParam);
    case STM_GETICON: return s.icon;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    // Lets the mouse through to the window underneath, so a label does not take clicks meant for
    // its parent.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

WNDPROC staticWindowProc()
{
    // The table and the handler are template arguments, so states has to remain an object with
    // static storage.
    return stateProc<states, staticMessage>;
}

} // namespace win16::user::controls
