// COMMDLG: the common font dialog (ChooseFont).
#pragma once

#include "win16/gdi.h"
#include "win16/types.h"

// CHOOSEFONT flags
constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_PRINTERFONTS = 0x00000002;
constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_USESTYLE = 0x00000080;
constexpr DWORD CF_EFFECTS = 0x00000100;
constexpr DWORD CF_LIMITSIZE = 0x00002000;

// nFontType bits of the chosen font
constexpr WORD BOLD_FONTTYPE = 0x0100;
constexpr WORD ITALIC_FONTTYPE = 0x0200;
constexpr WORD REGULAR_FONTTYPE = 0x0400;
constexpr WORD SCREEN_FONTTYPE = 0x2000;

// CommDlgExtendedError codes
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD CFERR_NOFONTS = 0x2001;
constexpr DWORD CFERR_MAXLESSTHANMIN = 0x2002;

// The classic record was 46 bytes long; ChooseFont accepts that size, its own, and 0 (a classic
// record whose size field was left at zero).
constexpr DWORD CHOOSEFONT_CLASSIC_SIZE = 46;

struct CHOOSEFONT {
    DWORD lStructSize;
    HWND hwndOwner;
    HDC hDC;            // the printer's DC for CF_PRINTERFONTS; the screen's faces serve both
    LOGFONT* lpLogFont; // the start (CF_INITTOLOGFONTSTRUCT) and the choice
    int iPointSize;     // the chosen size in tenths of a point
    DWORD Flags;
    COLORREF rgbColors; // with CF_EFFECTS: the start and the chosen colour
    LPSTR lpszStyle;    // with CF_USESTYLE: the chosen style's name (LF_FACESIZE bytes)
    WORD nFontType;
    int nSizeMin; // with CF_LIMITSIZE: the sizes offered, in points
    int nSizeMax;
};
using LPCHOOSEFONT = CHOOSEFONT*;

// Control identifiers of the font dialog.
constexpr int IDC_CF_FACE = 0x0470;
constexpr int IDC_CF_STYLE = 0x0471;
constexpr int IDC_CF_SIZE = 0x0472;
constexpr int IDC_CF_COLOR = 0x0473;
constexpr int IDC_CF_STRIKEOUT = 0x0410;
constexpr int IDC_CF_UNDERLINE = 0x0411;
constexpr int IDC_CF_SAMPLE = 0x0444;

extern "C" {

// The modal font dialog: nonzero when the user confirmed a choice (written into the record),
// 0 when he cancelled or closed it, or on an error (CommDlgExtendedError tells which).
BOOL ChooseFont(CHOOSEFONT* lpcf);
// The error of the last call that failed, 0 after a call that did not.
DWORD CommDlgExtendedError();

} // extern "C"
