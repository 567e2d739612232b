// A layer with a top-level parent window for bars, and helpers that read bars as a user sees them.
#pragma once

#include "keltaris.h"
#include "layer_test.h"

#include <commctrl.h>

#include <string>
#include <vector>

class BarTest : public LayerTest {
protected:
    static constexpr int kParentWidth = 640;
    static constexpr int kParentHeight = 400;
    static constexpr WORD kBarId = 2;
    static constexpr WORD kNotify = 0x0464;

    void SetUp() override;

    // KLX_SET on the parent with the test's identifier and notification message.
    HWND setBar(const char* spec, WORD flags = 5, WORD id = kBarId, HANDLE font = 0);

    // The edges the bar reports: bx, then the right edges of its parts.
    static std::vector<int> edgeArray(HWND bar);
    static std::string fieldText(HWND bar, int index);
    static WORD borderType(HWND bar, int index);
    static int recordWordCount(HWND bar);

    // Screen coordinates of a point of the bar's client area.
    static POINT onBar(HWND bar, int x, int y);
    // The vertical middle of the bar's client area, in client coordinates.
    static int middleRow(HWND bar);

    // Takes the test task's messages until none is left, dispatching them, and returns the
    // notifications among them (message, field index, kind).
    struct Notification {
        UINT message;
        WPARAM wParam;
        SHORT field;
        WORD kind;
        bool operator==(const Notification&) const = default;
    };
    static std::vector<Notification> collect(UINT message = kNotify);

    HWND parent = 0;
};

// The bar font's measurements on a screen device context.
struct FontMeasure {
    explicit FontMeasure(HWND bar);
    ~FontMeasure();
    FontMeasure(const FontMeasure&) = delete;
    FontMeasure& operator=(const FontMeasure&) = delete;
    int aveCharWidth() const;
    int width(const char* text) const;
    TEXTMETRIC metrics() const;

    HDC dc;
    HGDIOBJ previous;
};
