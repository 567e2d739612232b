// GetSystemMetrics: the screen's size and the sizes of the frame's parts.
#include "gdi/framebuffer.h"
#include "user/metrics.h"
#include "win16/user.h"

using namespace win16::user::metrics;

// Takes screen sizes from the framebuffer at each call and the sizes of frame parts from constants
// in user/metrics.h.
extern "C" int GetSystemMetrics(int nIndex)
{
    const auto& fb = win16::gdi::screen();
    switch (nIndex) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
        return fb.width;
    case SM_CYSCREEN:
        return fb.height;
    case SM_CYFULLSCREEN:
        // Only the caption's height is taken off: on a screen 480 high, a caption of 20 would
        // leave 460.
        return fb.height - kCaption;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return kScrollBar;
    case SM_CYCAPTION:
        return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kFrame;
    case SM_CXICON:
    case SM_CYICON:
        return kIcon;
    case SM_CYMENU:
        return kMenu;
    case SM_CXMIN:
        return kMinTrackWidth;
    case SM_CYMIN:
        return kMinTrackHeight;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return kCaptionButton;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return kDoubleClickDistance;
    default:
        // An index without a case gives 0, which a caller can't tell from a metric that is zero.
        return 0;
    }
}
