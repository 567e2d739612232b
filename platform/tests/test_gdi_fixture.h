// Fixture of the GDI tests: a started layer with a screen DC on a white screen.
#pragma once

#include "gdi/framebuffer.h"
#include "gdi/windowdc.h"
#include "layer_test.h"

#include <algorithm>

class GdiTest : public LayerTest {
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        hdc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        ASSERT_NE(hdc, 0);
        const RECT all{0, 0, GetDeviceCaps(hdc, HORZRES), GetDeviceCaps(hdc, VERTRES)};
        FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }

    void TearDown() override
    {
        DeleteDC(hdc);
        LayerTest::TearDown();
    }

    // Bounding box of the pixels in an area that differ from a colour (empty if none do).
    RECT inkBox(const RECT& area, COLORREF background = RGB(255, 255, 255)) const
    {
        RECT box{area.right, area.bottom, area.left, area.top};
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (GetPixel(hdc, x, y) == background)
                    continue;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
        return box.left < box.right ? box : RECT{};
    }

    int countPixels(const RECT& area, COLORREF color) const
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                n += GetPixel(hdc, x, y) == color ? 1 : 0;
        return n;
    }

    HDC hdc = 0;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
