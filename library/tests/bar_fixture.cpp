/*
 * Builds a parent window for each test and turns the library's packed results into plain values to
 * compare. SetUp must run before setBar, which lays out a bar on that parent and pumps messages so
 * that later reads see the result. Most readers go through the exported KLX functions, while
 * collect drains the message queue for notifications. FontMeasure selects the bar's font into a
 * device context of its own and releases that context when destroyed.
 */
#include "bar_fixture.h"

#include <cstring>

namespace {

LRESULT parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

void BarTest::SetUp()
{
    LayerTest::SetUp();
    WNDCLASS wc{};
    wc.lpfnWndProc = parentProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "KeltarisTestParent";
    ASSERT_NE(RegisterClass(&wc), 0);
    parent = CreateWindow("KeltarisTestParent", "parent", WS_POPUP | WS_VISIBLE, 0, 0, kParentWidth, kParentHeight,
                          0, 0, instance, nullptr);
    ASSERT_NE(parent, 0);
    pumpMessages();
}

HWND BarTest::setBar(const char* spec, WORD flags, WORD id, HANDLE font)
{
    const auto bar = static_cast<HWND>(KLX_SET(parent, id, kNotify, flags, 0, font, spec));
    pumpMessages();
    return bar;
}

std::vector<int> BarTest::edgeArray(HWND bar)
{
    const auto n = static_cast<int>(KLX_FIELDCOUNT(bar));
    // Index -1 asks for the whole edge array, bx plus n right edges; it is copied at once because
    // the library's buffer lasts until the next call.
    const auto* words = reinterpret_cast<const SHORT*>(KLX_FIELDPOS(bar, -1));
    return std::vector<int>(words, words + n + 1);
}

std::string BarTest::fieldText(HWND bar, int index)
{
    return reinterpret_cast<const char*>(KLX_TEXTGET(bar, static_cast<SHORT>(index)));
}

WORD BarTest::borderType(HWND bar, int index)
{
    return HIWORD(KLX_TEXTLEN(bar, static_cast<SHORT>(index)));
}

int BarTest::recordWordCount(HWND bar)
{
    const HGLOBAL block = GetProp(bar, "PS");
    // The record is counted in 16-bit words, hence half the byte size; a bar without the property
    // counts as 0.
    return block ? static_cast<int>(GlobalSize(block) / 2) : 0;
}

POINT BarTest::onBar(HWND bar, int x, int y)
{
    POINT pt{x, y};
    ClientToScreen(bar, &pt);
    return pt;
}

int BarTest::middleRow(HWND bar)
{
    RECT rc{};
    GetClientRect(bar, &rc);
    return (rc.top + rc.bottom) / 2;
}

std::vector<BarTest::Notification> BarTest::collect(UINT message)
{
    std::vector<Notification> got;
    // The second round picks up any messages posted by the work that Win16RunPending does once the
    // queue is empty.
    for (int round = 0; round < 2; ++round) {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            if (msg.message == message)
                got.push_back({msg.message, msg.wParam, static_cast<SHORT>(LOWORD(msg.lParam)), HIWORD(msg.lParam)});
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        Win16RunPending();
    }
    return got;
}

FontMeasure::FontMeasure(HWND bar)
    : dc(CreateDC("DISPLAY", nullptr, nullptr, nullptr)),
      previous(SelectObject(dc, static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0))))
{
}

FontMeasure::~FontMeasure()
{
    // The bar's font must not be selected when the context is deleted, so the earlier object is
    // put back first.
    SelectObject(dc, previous);
    DeleteDC(dc);
}

TEXTMETRIC FontMeasure::metrics() const
{
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    return tm;
}

int FontMeasure::aveCharWidth() const
{
    return metrics().tmAveCharWidth;
}

int FontMeasure::width(const char* text) const
{
    SIZE size{};
    GetTextExtentPoint(dc, text, static_cast<int>(std::strlen(text)), &size);
    return size.cx;
}
