// Text output and measuring in a DC's selected font.
#include "gdi/textrun.h"

#include "gdi/framebuffer.h"

#include <algorithm>
#include <cstring>

namespace win16::gdi {
namespace {

// The text a call names, or nothing for a null text with characters or a negative count.
std::optional<std::string_view> textOf(LPCSTR s, int count)
{
    if (count < 0 || (s == nullptr && count > 0))
        return std::nullopt;
    return std::string_view(s == nullptr ? "" : s, static_cast<std::size_t>(count));
}

// The extent of a text in a DC's font, or nothing for a bad DC or text.
std::optional<SIZE> extentOf(HDC hdc, LPCSTR s, int count)
{
    const DC* dc = dcFromHandle(hdc);
    const std::optional<std::string_view> text = textOf(s, count);
    if (dc == nullptr || !text)
        return std::nullopt;
    RealFont& font = realise(selectedFont(*dc));
    return SIZE{textWidth(font, *text), font.metrics().tmHeight};
}

} // namespace
} // namespace win16::gdi

using namespace win16::gdi;

extern "C" {

BOOL ExtTextOut(HDC hdc, int x, int y, UINT fuOptions, const RECT* lprc, LPCSTR lpString, UINT cbCount,
                const int* lpDx)
{
    const DC* dc = dcFromHandle(hdc);
    const std::optional<std::string_view> text = textOf(lpString, cbCount);
    if (dc == nullptr || !text)
        return FALSE;
    if (lprc != nullptr && (fuOptions & ETO_OPAQUE))
        raster::fill(dc->clipRects, dc->toScreen(*lprc), toPixel(dc->state.bkColor));
    RealFont& font = realise(selectedFont(*dc));
    if (lprc != nullptr && (fuOptions & ETO_CLIPPED)) {
        const std::vector<RECT> clip = dc->clipTo(*lprc);
        drawTextRun(*dc, font, x, y, *text, lpDx, clip);
    } else {
        drawTextRun(*dc, font, x, y, *text, lpDx, dc->clipRects);
    }
    return TRUE;
}

BOOL TextOut(HDC hdc, int x, int y, LPCSTR lpString, int nCount)
{
    if (nCount < 0)
        return FALSE;
    return ExtTextOut(hdc, x, y, 0, nullptr, lpString, static_cast<UINT>(nCount), nullptr);
}

DWORD GetTextExtent(HDC hdc, LPCSTR lpString, int nCount)
{
    const std::optional<SIZE> size = extentOf(hdc, lpString, nCount);
    if (!size)
        return 0;
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(std::min(size->cx, 0x7FFF)), static_cast<WORD>(size->cy)));
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR lpString, int nCount, SIZE* lpSize)
{
    const std::optional<SIZE> size = extentOf(hdc, lpString, nCount);
    if (!size || lpSize == nullptr)
        return FALSE;
    *lpSize = *size;
    return TRUE;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* lptm)
{
    const DC* dc = dcFromHandle(hdc);
    if (dc == nullptr || lptm == nullptr)
        return FALSE;
    *lptm = realise(selectedFont(*dc)).metrics();
    return TRUE;
}

// The name of the installed face the selected font was matched to.
int GetTextFace(HDC hdc, int nCount, LPSTR lpFaceName)
{
    const DC* dc = dcFromHandle(hdc);
    if (dc == nullptr || nCount <= 0 || lpFaceName == nullptr)
        return 0;
    const std::string& family = realise(selectedFont(*dc)).family();
    const std::size_t n = std::min(family.size(), static_cast<std::size_t>(nCount - 1));
    std::memcpy(lpFaceName, family.data(), n);
    lpFaceName[n] = '\0';
    return static_cast<int>(n);
}

} // extern "C"
