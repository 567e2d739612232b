// The Windows calls that make, select, inspect and delete GDI objects.
#include "gdi/dc.h"

#include <algorithm>
#include <cstring>

namespace win16::gdi {
namespace {

// Copies a record into a caller's buffer: the size needed for a null buffer, else the bytes copied.
template <typename T>
int copyOut(const T& record, int cbBuffer, void* lpvObject)
{
    if (lpvObject == nullptr)
        return static_cast<int>(sizeof(T));
    // Clamping makes a negative count copy nothing and keeps memcpy inside the record when the
    // caller's buffer is larger than it.
    const int n = std::clamp(cbBuffer, 0, static_cast<int>(sizeof(T)));
    std::memcpy(lpvObject, &record, static_cast<std::size_t>(n));
    return n;
}

// Puts h into the slot of its kind and returns what was there.
HGDIOBJ swapSelection(HGDIOBJ& slot, HGDIOBJ h)
{
    HGDIOBJ previous = slot;
    slot = h;
    return previous;
}

} // namespace

// Falls back to the stock white brush when the DC's handle names no live brush. The fallback
// exists only once createStockObjects has run; the pen and font versions below rely on the same.
const Brush& selectedBrush(const DC& dc)
{
    const Brush* b = lookup<Brush>(dc.state.brush);
    return b != nullptr ? *b : *lookup<Brush>(defaultBrush());
}

const Pen& selectedPen(const DC& dc)
{
    const Pen* p = lookup<Pen>(dc.state.pen);
    return p != nullptr ? *p : *lookup<Pen>(defaultPen());
}

Font& selectedFont(const DC& dc)
{
    Font* f = lookup<Font>(dc.state.font);
    return f != nullptr ? *f : *lookup<Font>(defaultFont());
}

} // namespace win16::gdi

using namespace win16;
using namespace win16::gdi;

extern "C" {

HGDIOBJ GetStockObject(int fnObject)
{
    return stockObject(fnObject);
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject)
{
    DC* dc = dcFromHandle(hdc);
    if (dc == nullptr)
        return 0;
    // The handle's own kind picks the slot, so the caller gets back the previous object of that
    // same kind and can select it again later. Any other kind, an icon for instance, changes
    // nothing and gives 0.
    switch (handleKind(hObject)) {
    case HandleKind::Brush:
        return swapSelection(dc->state.brush, hObject);
    case HandleKind::Pen:
        return swapSelection(dc->state.pen, hObject);
    case HandleKind::Font:
        return swapSelection(dc->state.font, hObject);
    default:
        return 0;
    }
}

// Stock objects stay; an object selected into a DC is refused, so no DC draws with a freed one.
BOOL DeleteObject(HGDIOBJ hObject)
{
    const HandleKind kind = handleKind(hObject);
    if (kind != HandleKind::Brush && kind != HandleKind::Pen && kind != HandleKind::Font)
        return FALSE;
    const Object* o = handleObject<Object>(hObject, kind);
    // Reports success without freeing anything, and comes before the selection test, so a stock
    // object gives TRUE even while a DC holds it.
    if (o->stock)
        return TRUE;
    if (selectedAnywhere(hObject))
        return FALSE;
    destroyObject(hObject);
    return TRUE;
}

int GetObject(HGDIOBJ hObject, int cbBuffer, void* lpvObject)
{
    if (const Font* f = lookup<Font>(hObject))
        return copyOut(f->logfont, cbBuffer, lpvObject);
    if (const Brush* b = lookup<Brush>(hObject)) {
        // A Brush keeps no LOGBRUSH, so one is built here from its hollow flag and colour, with
        // the hatch field 0.
        const LOGBRUSH lb{static_cast<UINT>(b->hollow ? BS_HOLLOW : BS_SOLID), b->color, 0};
        return copyOut(lb, cbBuffer, lpvObject);
    }
    return 0;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    auto b = std::make_unique<Brush>();
    // Only the three colour bytes are kept: 0x02123456 is stored as 0x00123456.
    b->color = color & 0x00FFFFFF;
    return addObject(std::move(b));
}

HPEN CreatePen(int fnPenStyle, int nWidth, COLORREF color)
{
    if (fnPenStyle != PS_SOLID && fnPenStyle != PS_DASH && fnPenStyle != PS_DOT && fnPenStyle != PS_NULL)
        return 0;
    auto p = std::make_unique<Pen>();
    p->style = fnPenStyle;
    // A width of 0 or less becomes 1, and 40000 becomes 32767.
    p->width = std::clamp(nWidth, 1, 0x7FFF);
    p->color = color & 0x00FFFFFF;
    return addObject(std::move(p));
}

HFONT CreateFontIndirect(const LOGFONT* lplf)
{
    if (lplf == nullptr)
        return 0;
    auto f = std::make_unique<Font>();
    f->logfont = *lplf;
    // A caller's name may fill the whole array with no terminator; cutting it here keeps later
    // string reads inside the field.
    f->logfont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return addObject(std::move(f));
}

HFONT CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int fnWeight, BYTE fbItalic,
                 BYTE fbUnderline, BYTE fbStrikeOut, BYTE fbCharSet, BYTE fbOutputPrecision,
                 BYTE fbClipPrecision, BYTE fbQuality, BYTE fbPitchAndFamily, LPCSTR lpszFace)
{
    LOGFONT lf{};
    lf.lfHeight = static_cast<SHORT>(nHeight);
    lf.lfWidth = static_cast<SHORT>(nWidth);
    lf.lfEscapement = static_cast<SHORT>(nEscapement);
    lf.lfOrientation = static_cast<SHORT>(nOrientation);
    lf.lfWeight = static_cast<SHORT>(fnWeight);
    lf.lfItalic = fbItalic;
    lf.lfUnderline = fbUnderline;
    lf.lfStrikeOut = fbStrikeOut;
    lf.lfCharSet = fbCharSet;
    lf.lfOutPrecision = fbOutputPrecision;
    lf.lfClipPrecision = fbClipPrecision;
    lf.lfQuality = fbQuality;
    lf.lfPitchAndFamily = fbPitchAndFamily;
    // strncpy adds no terminator to a name that reaches its limit; the zeroed lf already has one
    // in the last byte. With a null pointer the name stays empty.
    if (lpszFace != nullptr)
        std::strncpy(lf.lfFaceName, lpszFace, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

} // extern "C"
