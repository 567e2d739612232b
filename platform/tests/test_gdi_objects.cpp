// GDI objects: stock objects, selection, deletion, refused handles, system colours and icons.
#include "test_gdi_fixture.h"

#include <cstdlib>
#include <vector>

namespace {

TEST_F(GdiTest, StockObjectsAreRealHandlesOfTheirKind)
{
    // The loop includes NULL_BRUSH, which must answer GetObject like the others although it paints
    // nothing; only its style differs, BS_NULL instead of BS_SOLID.
    for (int brush : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH}) {
        LOGBRUSH lb{};
        ASSERT_EQ(GetObject(GetStockObject(brush), sizeof lb, &lb), static_cast<int>(sizeof lb)) << brush;
        EXPECT_EQ(lb.lbStyle, brush == NULL_BRUSH ? BS_NULL : BS_SOLID);
    }
    LOGBRUSH light{};
    GetObject(GetStockObject(LTGRAY_BRUSH), sizeof light, &light);
    EXPECT_EQ(light.lbColor, RGB(192, 192, 192));
    for (int font = OEM_FIXED_FONT; font <= SYSTEM_FIXED_FONT; ++font) {
        // The stock font numbers run from 10 to 16, but 15 inside that range is the default
        // palette, so the loop has to step over it.
        if (font == DEFAULT_PALETTE)
            continue;
        LOGFONT lf{};
        EXPECT_EQ(GetObject(GetStockObject(font), sizeof lf, &lf), static_cast<int>(sizeof lf)) << font;
        EXPECT_GT(GetStockObject(font), 0x20) << font;
    }
    EXPECT_EQ(GetStockObject(-1), 0);
    EXPECT_EQ(GetStockObject(99), 0);
}

TEST_F(GdiTest, DeletingStockObjectsChangesNothing)
{
    // The result of DeleteObject is not checked here. What counts is that the handle stays the
    // same and can still be used afterwards.
    HGDIOBJ black = GetStockObject(BLACK_BRUSH);
    DeleteObject(black);
    DeleteObject(GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetStockObject(BLACK_BRUSH), black);
    const RECT r{0, 0, 2, 2};
    EXPECT_EQ(FillRect(hdc, &r, static_cast<HBRUSH>(black)), 1);
    EXPECT_EQ(GetPixel(hdc, 0, 0), kBlack);
    // SYSTEM_FONT is the font a new DC starts with, so reading its metrics shows that the selected
    // font outlived the DeleteObject call as well.
    TEXTMETRIC tm{};
    EXPECT_TRUE(GetTextMetrics(hdc, &tm));
}

TEST_F(GdiTest, SelectObjectReturnsThePreviousObjectOfThatKind)
{
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(4, 5, 6));
    // The DC is fresh, so the first selection of each kind hands back the default: white brush,
    // black pen and, below, the system font. The brush and pen replace only their own kind.
    const HGDIOBJ stockBrush = SelectObject(hdc, brush);
    const HGDIOBJ stockPen = SelectObject(hdc, pen);
    EXPECT_EQ(stockBrush, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(stockPen, GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT)), GetStockObject(SYSTEM_FONT));
    // Putting the stock objects back returns the test's own handles and releases them. Without
    // this step the two deletions below would be refused, because the objects would still be
    // selected.
    EXPECT_EQ(SelectObject(hdc, stockBrush), brush);
    EXPECT_EQ(SelectObject(hdc, stockPen), pen);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(GdiTest, ObjectSelectedIntoADCIsNotDeleted)
{
    HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
    SelectObject(hdc, brush);
    // The refusal must leave the brush intact, which the rectangle then shows by painting with it.
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_TRUE(Rectangle(hdc, 0, 0, 5, 5));
    // The rectangle covers 0 to 4 in both directions and the default black pen draws its border,
    // so the brush colour has to be read from an inner pixel such as (2, 2).
    EXPECT_EQ(GetPixel(hdc, 2, 2), RGB(10, 20, 30));
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(GdiTest, StaleAndWrongKindHandlesAreRefused)
{
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    ASSERT_TRUE(DeleteObject(brush));
    const RECT r{0, 0, 4, 4};
    EXPECT_EQ(FillRect(hdc, &r, brush), 0);
    EXPECT_EQ(SelectObject(hdc, brush), 0);
    EXPECT_FALSE(DeleteObject(brush));
    // With a live object a null buffer asks for the size needed, so the 0 here comes from the
    // handle being stale and not from the missing buffer.
    EXPECT_EQ(GetObject(brush, sizeof(LOGBRUSH), nullptr), 0);

    // From here on the handles are live but of the wrong kind, or were never handed out. Each
    // function reports refusal in its own way: 0, FALSE or CLR_INVALID.
    const HGDIOBJ font = GetStockObject(SYSTEM_FONT);
    EXPECT_EQ(FillRect(hdc, &r, font), 0);
    EXPECT_EQ(SelectObject(font, GetStockObject(BLACK_PEN)), 0);
    EXPECT_EQ(SelectObject(hdc, hdc), 0);
    EXPECT_FALSE(DeleteObject(hdc));
    EXPECT_EQ(GetPixel(font, 0, 0), CLR_INVALID);
    EXPECT_FALSE(Rectangle(0, 0, 0, 4, 4));
    EXPECT_FALSE(LineTo(0xFFFF, 1, 1));
    EXPECT_EQ(SetTextColor(font, kBlack), CLR_INVALID);
    EXPECT_EQ(SaveDC(font), 0);
    // None of the refused calls may have painted: the 4 by 4 area still holds its 16 white pixels
    // from SetUp.
    EXPECT_EQ(countPixels(RECT{0, 0, 4, 4}, kWhite), 16);

    // A second DC is used for the stale case, because the fixture's own hdc must stay valid for
    // TearDown.
    HDC gone = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_TRUE(DeleteDC(gone));
    EXPECT_FALSE(DeleteDC(gone));
    EXPECT_EQ(FillRect(gone, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(CreateDC("PRINTER", nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(CreateDC(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(GdiTest, GetObjectOfAFontGivesItsLogFont)
{
    HFONT f = CreateFont(-17, 0, 0, 0, FW_BOLD, 1, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_SWISS, "Helv");
    LOGFONT lf{};
    // A size of 0 with a null buffer is a query: nothing is copied and the result is the number of
    // bytes a LOGFONT takes.
    EXPECT_EQ(GetObject(f, 0, nullptr), static_cast<int>(sizeof lf));
    EXPECT_EQ(GetObject(f, sizeof lf, &lf), static_cast<int>(sizeof lf));
    EXPECT_EQ(lf.lfHeight, -17);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_STREQ(lf.lfFaceName, "Helv");
    LOGFONT indirect = lf;
    // An identical description still makes a new object with its own handle, so both fonts have to
    // be deleted separately.
    HFONT copy = CreateFontIndirect(&indirect);
    EXPECT_NE(copy, f);
    EXPECT_EQ(CreateFontIndirect(nullptr), 0);
    DeleteObject(f);
    DeleteObject(copy);
}

TEST_F(GdiTest, PenRequestsAreChecked)
{
    EXPECT_EQ(CreatePen(77, 1, kBlack), 0);
    HPEN wide = CreatePen(PS_SOLID, 3, kBlack);
    SelectObject(hdc, wide);
    MoveTo(hdc, 10, 10);
    // LineTo leaves out its end point, so the points are x 10 to 19 on row 10. Squares of three
    // pixels around them cover x 9 to 20 and y 9 to 11, which is 12 * 3 = 36 pixels.
    LineTo(hdc, 20, 10);
    // Squares of three pixels centred on the ten points of the line.
    EXPECT_EQ(countPixels(RECT{0, 0, 30, 30}, kBlack), 12 * 3);
    EXPECT_EQ(GetPixel(hdc, 9, 9), kBlack);
    // Selecting the null pen also releases the wide pen. The next line would cross the counted
    // area, so an unchanged 36 shows that nothing was drawn.
    SelectObject(hdc, GetStockObject(NULL_PEN));
    LineTo(hdc, 20, 20);
    EXPECT_EQ(countPixels(RECT{0, 0, 30, 30}, kBlack), 12 * 3);
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(wide);
}

TEST_F(GdiTest, SystemColoursAreTheClassicScheme)
{
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), kWhite);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), kWhite);
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), kBlack);
    // A COLORREF keeps blue in its third byte, 0x00BBGGRR, so 0x800000 is dark blue and not dark
    // red.
    EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), 0x800000u);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), 0x800000u);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT), kWhite);
    EXPECT_EQ(GetSysColor(COLOR_GRAYTEXT), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_MENU), GetSysColor(COLOR_BTNFACE));
    // An index outside the table gives 0, which cannot be told from black by the value alone.
    EXPECT_EQ(GetSysColor(-1), 0u);

    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    ASSERT_NE(face, 0);
    // System colour brushes belong to the layer: after DeleteObject the same handle must still
    // paint, and asking again must return it.
    DeleteObject(face);
    const RECT r{0, 0, 3, 3};
    FillRect(hdc, &r, face);
    EXPECT_EQ(GetPixel(hdc, 1, 1), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);
    EXPECT_EQ(GetSysColorBrush(500), 0);
}

TEST_F(GdiTest, IconResourceIsDrawnWithTransparency)
{
    // Icon pixels are 0xAARRGGBB, row by row from the top, unlike a COLORREF, where red is the
    // lowest byte. That is why 0xFF0000FF is blue here.
    std::vector<DWORD> pixels(4 * 4, 0xFF0000FF); // opaque blue
    pixels[0] = 0x00FF0000;                       // transparent corner
    pixels[15] = 0x80000000;                      // half-transparent black, last pixel
    ASSERT_TRUE(Win16AddIconResource(instance, 1, 4, 4, pixels.data()));
    HICON icon = LoadIcon(instance, MAKEINTRESOURCE(1));
    ASSERT_NE(icon, 0);
    EXPECT_EQ(LoadIcon(instance, MAKEINTRESOURCE(1)), icon);
    EXPECT_TRUE(DrawIcon(hdc, 10, 10, icon));
    // The corner pixel carries red under an alpha of 0, so white here shows that alpha decides and
    // the hidden colour is ignored.
    EXPECT_EQ(GetPixel(hdc, 10, 10), kWhite);
    EXPECT_EQ(GetPixel(hdc, 11, 10), RGB(0, 0, 255));
    // Of the 16 pixels, the transparent corner and the half-transparent last one are not pure
    // blue, which leaves 14.
    EXPECT_EQ(countPixels(RECT{0, 0, 30, 30}, RGB(0, 0, 255)), 14);
    // Pixel 15 is column 3, row 3, and lands at (13, 13). Black with alpha 0x80 = 128 over white
    // leaves 255 - 128 = 127 in each channel.
    EXPECT_EQ(GetPixel(hdc, 13, 13), RGB(127, 127, 127));
    // An icon from LoadIcon is shared, as the second load above returned the same handle, so
    // DeleteObject must not take it away.
    EXPECT_FALSE(DeleteObject(icon));
    EXPECT_EQ(LoadIcon(instance, MAKEINTRESOURCE(2)), 0);
    EXPECT_EQ(LoadIcon(instance, "named"), 0);
    EXPECT_FALSE(DrawIcon(hdc, 0, 0, hdc));
    EXPECT_FALSE(Win16AddIconResource(instance, 3, 0, 4, pixels.data()));
    EXPECT_FALSE(Win16AddIconResource(instance, 3, 4, 4, nullptr));
}

TEST_F(GdiTest, SystemIconsAreDistinctPictures)
{
    std::vector<HICON> icons;
    // System icons are loaded with instance 0. The order matters below, where the second entry,
    // IDI_HAND, is found again by its position on the screen.
    for (LPCSTR id : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
        HICON icon = LoadIcon(0, id);
        ASSERT_NE(icon, 0);
        icons.push_back(icon);
    }
    EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(7)), 0);
    std::vector<std::vector<COLORREF>> pictures;
    int x = 0;
    for (HICON icon : icons) {
        DrawIcon(hdc, x, 0, icon);
        std::vector<COLORREF> picture;
        for (int py = 0; py < 32; ++py)
            for (int px = 0; px < 32; ++px)
                picture.push_back(GetPixel(hdc, x + px, py));
        EXPECT_EQ(picture.front(), kWhite) << "corner shows the background";
        pictures.push_back(std::move(picture));
        // Icons are 32 pixels wide and drawn 40 apart, which leaves a gap of 8, so no picture
        // contains part of its neighbour.
        x += 40;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
    // IDI_HAND was drawn second, at x = 40, so this is the middle column of its picture, four rows
    // down.
    EXPECT_EQ(GetPixel(hdc, 40 + 16, 4), RGB(255, 0, 0)); // the stop sign is red
}

} // namespace

namespace {

// Runs one whole cycle from startup to shutdown and returns the packed text extent, so that the
// caller can compare two cycles. The layer must be stopped when it is called.
DWORD extentAfterStart()
{
    EXPECT_NE(Win16Startup("/proc/self/exe"), 0);
    HDC hdc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HFONT font = CreateFont(-15, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "helv");
    SelectObject(hdc, font);
    const DWORD extent = GetTextExtent(hdc, "Restart", 7);
    EXPECT_TRUE(TextOut(hdc, 0, 0, "Restart", 7));
    // The DC goes before the font, because a font that is still selected into a DC is not deleted.
    DeleteDC(hdc);
    DeleteObject(font);
    Win16Shutdown();
    return extent;
}

// Outside a running layer there is no screen to draw on; a restarted layer has its fonts again.
TEST(GdiLifecycle, RefusesDrawingWhenStoppedAndStartsAgain)
{
    // This test has no fixture, so the layer is not running yet. The variable has to be set before
    // the first Win16Startup, which happens inside extentAfterStart.
    setenv("WIN16_DRIVER", "headless", 1);
    EXPECT_EQ(CreateDC("DISPLAY", nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(LoadIcon(0, IDI_HAND), 0);
    EXPECT_EQ(GetStockObject(SYSTEM_FONT), 0);
    const DWORD first = extentAfterStart();
    EXPECT_EQ(CreateDC("DISPLAY", nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(extentAfterStart(), first);
    // Two failed measurements would both be 0 and compare equal, so the width must also be above
    // zero.
    EXPECT_GT(LOWORD(first), 0);
}

} // namespace
