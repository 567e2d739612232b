// Layout of the window frame and the hit test over it.
#include "user/nonclient.h"

#include "user/menubar.h"
#include "user/metrics.h"
#include "user/rect_math.h"

#include <algorithm>
#include <utility>

namespace win16::user {
namespace {

using namespace metrics;

// The caption buttons sit at the right end of the caption, closing button outermost.
void layoutCaptionButtons(const Window& w, FrameLayout& f)
{
    // The boxes are squares with a pixel free above and below: a caption rectangle 18 high gives
    // boxes of 16.
    const int size = height(f.caption) - 2;
    const int top = f.caption.top + 1;
    int right = f.caption.right - 2;
    // Puts a box at the current right end and moves that end left by its width. The order of the
    // calls is thus the order from right to left, and a button the style lacks leaves no hole.
    auto take = [&](RECT& box) {
        box = RECT{right - size, top, right, top + size};
        right -= size;
    };
    if (w.style & WS_SYSMENU) {
        f.sysBox = RECT{f.caption.left + 1, top, f.caption.left + 1 + size, top + size};
        take(f.closeBox);
        // Sets the closing button two pixels apart from the others.
        right -= 2;
    }
    if (w.style & WS_MAXIMIZEBOX)
        take(f.maxBox);
    if (w.style & WS_MINIMIZEBOX)
        take(f.minBox);
}

// Which part of a sizing frame a point lies on; corners reach along the edges for a caption's
// height, so that they are easy to grab.
LRESULT sizingEdge(POINT p, int w, int h)
{
    const int corner = kCaption;
    const bool left = p.x < kFrame, right = p.x >= w - kFrame;
    const bool top = p.y < kFrame, bottom = p.y >= h - kFrame;
    const bool nearLeft = p.x < corner, nearRight = p.x >= w - corner;
    const bool nearTop = p.y < corner, nearBottom = p.y >= h - corner;
    // Corners come before edges, because a point in a corner also passes an edge test. With a
    // frame of 4 and a corner reach of 18, the point (2, 10) is on the left edge and near the top,
    // so it gives HTTOPLEFT.
    if ((top && nearLeft) || (left && nearTop))
        return HTTOPLEFT;
    if ((top && nearRight) || (right && nearTop))
        return HTTOPRIGHT;
    if ((bottom && nearLeft) || (left && nearBottom))
        return HTBOTTOMLEFT;
    if ((bottom && nearRight) || (right && nearBottom))
        return HTBOTTOMRIGHT;
    if (left)
        return HTLEFT;
    if (right)
        return HTRIGHT;
    if (top)
        return HTTOP;
    // Reached by elimination: the caller must pass a point that lies on the frame.
    return HTBOTTOM;
}

} // namespace

int frameThickness(DWORD style, DWORD exStyle)
{
    if (style & WS_THICKFRAME)
        return kFrame;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so this comparison holds for the dialog
    // bit alone. A captioned window without a sizing or modal frame goes on to the plain border.
    if ((style & WS_CAPTION) == WS_DLGFRAME || (exStyle & WS_EX_DLGMODALFRAME))
        return kDialogFrame;
    return (style & WS_BORDER) ? kBorder : 0;
}

bool hasCaption(const Window& w)
{
    // Both bits of WS_CAPTION must be set; testing for a nonzero result would accept a mere
    // border.
    return (w.style & WS_CAPTION) == WS_CAPTION && !(w.style & WS_MINIMIZE);
}

// Works from the outside in: frame, caption, menu bar, scroll bars, and what remains is the client
// area. A minimised window is all client area, with a frame of 0.
FrameLayout frameLayout(const Window& w, int windowWidth, int windowHeight)
{
    FrameLayout f;
    if (w.style & WS_MINIMIZE) {
        f.client = RECT{0, 0, windowWidth, windowHeight};
        return f;
    }
    f.frame = frameThickness(w.style, w.exStyle);
    const int inner = windowWidth - 2 * f.frame;
    int top = f.frame;
    if (hasCaption(w)) {
        // The rectangle is one pixel shorter than the space taken. The row left over is the line
        // under the caption, which paintCaption draws and hitTest counts as caption.
        f.caption = RECT{f.frame, top, windowWidth - f.frame, top + kCaption - 1};
        top += kCaption;
        layoutCaptionButtons(w, f);
    }
    // In a child window the menu argument of CreateWindow is a control identifier, so no bar is
    // laid out there.
    if (!(w.style & WS_CHILD) && w.menu) {
        int bar = menuBarHeight(w, inner);
        f.menuBar = RECT{f.frame, top, windowWidth - f.frame, top + bar};
        top += bar;
    }
    RECT client{f.frame, top, windowWidth - f.frame, windowHeight - f.frame};
    const bool vertical = (w.style & WS_VSCROLL) && w.vscroll.shown;
    const bool horizontal = (w.style & WS_HSCROLL) && w.hscroll.shown;
    if (vertical)
        client.right -= kScrollBar;
    if (horizontal)
        client.bottom -= kScrollBar;
    // In a window too small for its parts the client area becomes empty instead of inverted. The
    // scroll bars are placed afterwards, so they start at the corrected edges.
    client.right = std::max(client.left, client.right);
    client.bottom = std::max(client.top, client.bottom);
    if (vertical)
        f.vscroll = RECT{client.right, client.top, client.right + kScrollBar, client.bottom};
    if (horizontal)
        f.hscroll = RECT{client.left, client.bottom, client.right, client.bottom + kScrollBar};
    f.client = client;
    return f;
}

FrameLayout frameLayout(const Window& w)
{
    return frameLayout(w, width(w.rect), height(w.rect));
}

LRESULT hitTest(const Window& w, POINT screen)
{
    RECT wr = screenWindowRect(w);
    if (!inside(wr, screen.x, screen.y))
        return HTNOWHERE;
    if (w.style & WS_MINIMIZE)
        return HTCAPTION;
    POINT p{screen.x - wr.left, screen.y - wr.top};
    FrameLayout f = frameLayout(w);
    auto in = [&](const RECT& r) { return inside(r, p.x, p.y); };
    if (in(f.client))
        return HTCLIENT;
    const int ww = width(wr), wh = height(wr);
    const bool onFrame = p.x < f.frame || p.y < f.frame || p.x >= ww - f.frame || p.y >= wh - f.frame;
    // A maximised window cannot be sized by its frame, so it reports HTBORDER like a window
    // without a sizing frame.
    if (onFrame)
        return (w.style & WS_THICKFRAME) && !(w.style & WS_MAXIMIZE) ? sizingEdge(p, ww, wh) : HTBORDER;
    const RECT captionWithLine{f.caption.left, f.caption.top, f.caption.right, f.caption.bottom + 1};
    // The first match wins. The buttons lie inside the caption and must stand before it, or they
    // would all report HTCAPTION.
    const std::pair<const RECT*, LRESULT> parts[] = {
        {&f.closeBox, HTCLOSE}, {&f.maxBox, HTMAXBUTTON}, {&f.minBox, HTMINBUTTON}, {&f.sysBox, HTSYSMENU},
        {&captionWithLine, HTCAPTION}, {&f.menuBar, HTMENU}, {&f.vscroll, HTVSCROLL}, {&f.hscroll, HTHSCROLL},
    };
    for (const auto& [part, code] : parts)
        if (in(*part))
            return code;
    // The square between two scroll bars, for one, belongs to no part and ends here.
    return HTNOWHERE;
}

} // namespace win16::user
