// The caret: one for the system, a rectangle of inverted pixels in its window's client area
// that blinks. The blink timer is a windowless timer of a task of its own, so that no program
// sees a WM_TIMER for it.
#include "user/caret.h"

#include "gdi/framebuffer.h"
#include "user/rect_math.h"
#include "user/queue.h"
#include "user/window.h"
#include "win16.h"

namespace win16::user {
namespace {

// Draws the caret by inverting screen pixels, so that inverting the same pixels again takes it
// away. The drawn flag says which of the two states the screen is in, so code that moves or
// destroys the caret erases it first, while the old rectangle is still known. Two things hold it
// off: the hide count, which ShowCaret and HideCaret change, and offForPaint, which spans
// BeginPaint to EndPaint. The timer callback inverts the pixels on a tick when neither holds.
constexpr UINT kDefaultBlinkTime = 500;

struct Caret {
    HWND hwnd = 0;
    int width = 0;
    int height = 0;
    POINT pos{};
    int hideCount = 1; // a new caret is hidden until ShowCaret
    bool drawn = false;
    bool offForPaint = false;
    bool grey = false;
};

Caret caret;
UINT blinkTime = kDefaultBlinkTime;
Task* blinkTask = nullptr; // made when first needed, forgotten at shut-down
UINT blinkTimer = 0;

bool caretExists()
{
    // A caret whose window is gone is dropped without erasing, because invert needs the window to
    // find the pixels.
    if (caret.hwnd && !windowFromHandle(caret.hwnd))
        caret = Caret{};
    return caret.hwnd != 0;
}

// Inverts the caret's pixels where its window is visible.
void invert()
{
    Window* w = windowFromHandle(caret.hwnd);
    if (!w)
        return;
    RECT client = screenClientRect(*w);
    RECT box{client.left + caret.pos.x, client.top + caret.pos.y, client.left + caret.pos.x + caret.width,
             client.top + caret.pos.y + caret.height};
    gdi::Framebuffer& fb = gdi::screen();
    // Clipping to the framebuffer keeps the row and column indexes below in range when the window
    // hangs off the screen.
    box = intersect(box, RECT{0, 0, fb.width, fb.height});
    for (const RECT& part : visibleRegion(*w, true)) {
        RECT r = intersect(box, part);
        if (isEmpty(r))
            continue;
        for (int y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = fb.row(y);
            for (int x = r.left; x < r.right; ++x) {
                // A grey caret inverts every other pixel in a checkerboard: at screen row 4, x =
                // 10 is inverted and x = 11 is not.
                if (!caret.grey || ((x + y) & 1) == 0)
                    row[x] ^= 0x00FFFFFF;
            }
        }
        gdi::markDirty(r);
    }
    caret.drawn = !caret.drawn;
}

void erase()
{
    if (caret.drawn)
        invert();
}

void draw()
{
    if (!caret.drawn && caret.hideCount == 0)
        invert();
}

void onBlink(HWND, UINT, UINT, DWORD)
{
    if (!caretExists() || caret.hideCount > 0 || caret.offForPaint)
        return;
    invert();
}

void stopBlinking()
{
    if (blinkTimer)
        KillTimer(0, blinkTimer);
    blinkTimer = 0;
}

void restartBlinking()
{
    stopBlinking();
    // The stored task may have ended since the last call, so it is looked up again before use.
    if (!blinkTask || !findTask(blinkTask))
        blinkTask = createTask(0);
    TaskScope scope(blinkTask);
    blinkTimer = SetTimer(0, 0, blinkTime, onBlink);
}

int defaultCaretHeight(HWND hwnd)
{
    HDC hdc = GetDC(hwnd);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    ReleaseDC(hwnd, hdc);
    // tm starts as zeros, so a failed GetTextMetrics also ends in the menu height.
    return tm.tmHeight > 0 ? tm.tmHeight : GetSystemMetrics(SM_CYMENU);
}

} // namespace

void caretBeforePaint()
{
    if (caretExists() && caret.drawn) {
        invert();
        caret.offForPaint = true;
    }
}

void caretAfterPaint()
{
    if (!caret.offForPaint)
        return;
    caret.offForPaint = false;
    // draw checks the hide count, so a HideCaret made during painting keeps the caret off here.
    if (caretExists())
        draw();
}

void resetCaret()
{
    caret = Caret{};
    blinkTask = nullptr;
    blinkTimer = 0;
    blinkTime = kDefaultBlinkTime;
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

void CreateCaret(HWND hwnd, HANDLE hBitmap, int nWidth, int nHeight)
{
    if (!windowFromHandle(hwnd))
        return;
    // The old caret must be erased with its own position and size before the fields below replace
    // them.
    DestroyCaret();
    caret.hwnd = hwnd;
    caret.width = nWidth > 0 ? nWidth : GetSystemMetrics(SM_CXBORDER);
    caret.height = nHeight > 0 ? nHeight : defaultCaretHeight(hwnd);
    caret.grey = hBitmap == 1;
    restartBlinking();
}

void DestroyCaret()
{
    if (caretExists())
        erase();
    caret = Caret{};
    stopBlinking();
}

void ShowCaret(HWND hwnd)
{
    if (!caretExists() || (hwnd && hwnd != caret.hwnd) || caret.hideCount == 0)
        return;
    // Hides add up: a new caret (count 1) hidden twice more needs three ShowCaret calls. During
    // painting only the count changes, and caretAfterPaint draws.
    if (--caret.hideCount == 0 && !caret.offForPaint) {
        draw();
        restartBlinking();
    }
}

void HideCaret(HWND hwnd)
{
    if (!caretExists() || (hwnd && hwnd != caret.hwnd))
        return;
    if (caret.hideCount++ == 0)
        erase();
}

void SetCaretPos(int x, int y)
{
    if (!caretExists())
        return;
    // Read before erase, which clears the flag.
    const bool wasOn = caret.drawn;
    erase();
    caret.pos = POINT{x, y};
    if ((wasOn || caret.hideCount == 0) && !caret.offForPaint) {
        draw();
        restartBlinking();
    }
}

void GetCaretPos(POINT* lpPoint)
{
    if (!lpPoint)
        return;
    *lpPoint = caretExists() ? caret.pos : POINT{};
}

void SetCaretBlinkTime(UINT uMSeconds)
{
    blinkTime = uMSeconds > 0 ? uMSeconds : kDefaultBlinkTime;
    if (caretExists())
        restartBlinking();
}

UINT GetCaretBlinkTime()
{
    return blinkTime;
}

} // extern "C"
