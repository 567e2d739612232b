// Drawing attributes of a DC (colours, background mode) and the display's capabilities.
#include "gdi/dc.h"
#include "gdi/framebuffer.h"

namespace {

using win16::gdi::DC;

// Pixels per logical inch of the screen: the classic VGA value, which point sizes assume.
constexpr int kScreenDpi = 96;
using win16::gdi::dcFromHandle;

// Sets a field of a live DC and returns its old value, or the failure value for a bad handle.
template <typename T, typename Field>
T replace(HDC hdc, Field field, T value, T failure)
{
    DC* dc = dcFromHandle(hdc);
    if (dc == nullptr)
        return failure;
    T previous = dc->state.*field;
    dc->state.*field = value;
    return previous;
}

// A field of a live DC, or the failure value for a bad handle.
template <typename T, typename Field>
T read(HDC hdc, Field field, T failure)
{
    const DC* dc = dcFromHandle(hdc);
    return dc != nullptr ? dc->state.*field : failure;
}

} // namespace

using win16::gdi::DCState;

extern "C" {

COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    return replace(hdc, &DCState::textColor, color & 0x00FFFFFF, CLR_INVALID);
}

COLORREF GetTextColor(HDC hdc)
{
    return read(hdc, &DCState::textColor, CLR_INVALID);
}

COLORREF SetBkColor(HDC hdc, COLORREF color)
{
    return replace(hdc, &DCState::bkColor, color & 0x00FFFFFF, CLR_INVALID);
}

COLORREF GetBkColor(HDC hdc)
{
    return read(hdc, &DCState::bkColor, CLR_INVALID);
}

int SetBkMode(HDC hdc, int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return replace(hdc, &DCState::bkMode, mode, 0);
}

int GetBkMode(HDC hdc)
{
    return read(hdc, &DCState::bkMode, 0);
}

int GetDeviceCaps(HDC hdc, int nIndex)
{
    if (dcFromHandle(hdc) == nullptr)
        return 0;
    const win16::gdi::Framebuffer& fb = win16::gdi::screen();
    switch (nIndex) {
    case HORZRES:
        return fb.width;
    case VERTRES:
        return fb.height;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return kScreenDpi;
    default:
        return 0;
    }
}

} // extern "C"
