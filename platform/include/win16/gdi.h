// GDI: device contexts, drawing, brushes, pens, fonts and text.
#pragma once

#include "win16/types.h"

// Declares the drawing interface of the window layer. A program obtains a device context, selects
// a font, pen or brush into it, and the drawing and text calls then work with whatever that
// context holds: the selected objects, colours, background mode and clip. The structures describe
// objects on the way in (LOGFONT) or report on them (TEXTMETRIC for the selected font). The
// constants are arguments or results of the functions declared at the end. Objects a program
// creates are its own to delete, once no context has them selected.
constexpr int LF_FACESIZE = 32;

// A request for a font rather than a real one: the mapper picks the nearest match. The fields
// stand in the same order as the parameters of CreateFont.
struct LOGFONT {
    SHORT lfHeight; // negative: character height; positive: cell height
    SHORT lfWidth;
    SHORT lfEscapement;
    SHORT lfOrientation;
    SHORT lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    // One pitch value combined with one FF_* family, for example FIXED_PITCH | FF_MODERN = 0x31.
    BYTE lfPitchAndFamily;
    // The terminator counts, so a name has at most 31 characters.
    char lfFaceName[LF_FACESIZE];
};
using LPLOGFONT = LOGFONT*;

// The measurements of the font actually selected. tmHeight is tmAscent + tmDescent and already
// includes the internal leading; the external leading is not included, so lines are spaced by
// tmHeight + tmExternalLeading.
struct TEXTMETRIC {
    SHORT tmHeight;
    SHORT tmAscent;
    SHORT tmDescent;
    SHORT tmInternalLeading;
    SHORT tmExternalLeading;
    SHORT tmAveCharWidth;
    SHORT tmMaxCharWidth;
    SHORT tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    // The family lies in the high four bits: mask with 0xF0 before comparing with an FF_* value.
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    SHORT tmOverhang;
    SHORT tmDigitizedAspectX;
    SHORT tmDigitizedAspectY;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    SHORT lbHatch;
};

// Stock objects
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
// Paints nothing: with it selected, Rectangle draws only its outline and leaves the interior as it
// was.
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int DEFAULT_PALETTE = 15;
constexpr int SYSTEM_FIXED_FONT = 16;

// Pen styles
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;

// Background modes
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// ExtTextOut options
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

// DrawText formats
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
// Takes effect only together with DT_SINGLELINE, as does DT_BOTTOM.
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
// Measures without drawing and writes the needed size back into the rectangle, which is why
// DrawText takes a non-const RECT.
constexpr UINT DT_CALCRECT = 0x0400;
// Without this flag an "&" is not drawn but underlines the character after it.
constexpr UINT DT_NOPREFIX = 0x0800;

// Font weights, quality, families, character sets
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DRAFT_QUALITY = 1;
constexpr BYTE PROOF_QUALITY = 2;
constexpr BYTE DEFAULT_PITCH = 0x00;
constexpr BYTE FIXED_PITCH = 0x01;
constexpr BYTE VARIABLE_PITCH = 0x02;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
constexpr BYTE FF_SCRIPT = 0x40;
constexpr BYTE FF_DECORATIVE = 0x50;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OEM_CHARSET = 255;

// 3-D edges (DrawEdge)
constexpr UINT BDR_RAISEDOUTER = 0x0001;
constexpr UINT BDR_SUNKENOUTER = 0x0002;
constexpr UINT BDR_RAISEDINNER = 0x0004;
constexpr UINT BDR_SUNKENINNER = 0x0008;
// Each edge pairs an outer with an inner line: raised is 0x0005, sunken 0x000A, etched 0x0006.
constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr UINT BF_LEFT = 0x0001;
constexpr UINT BF_TOP = 0x0002;
constexpr UINT BF_RIGHT = 0x0004;
constexpr UINT BF_BOTTOM = 0x0008;
constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;

// An RGB colour leaves the high byte zero, so this value cannot be mistaken for one.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Brush styles (LOGBRUSH)
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;

// Region types (GetClipBox, IntersectClipRect)
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// GetDeviceCaps indices
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
// Colour depth is BITSPIXEL times PLANES: 1 bit on 4 planes gives 16 colours.
constexpr int PLANES = 14;
constexpr int LOGPIXELSX = 88;
// Turns points into a font height: 10 points at 96 per inch is 10 * 96 / 72, rounded to 13, passed
// as -13 for character height.
constexpr int LOGPIXELSY = 90;

// TEXTMETRIC tmPitchAndFamily bits (the low bit set means a variable-pitch font)
constexpr BYTE TMPF_FIXED_PITCH = 0x01;
constexpr BYTE TMPF_VECTOR = 0x02;
constexpr BYTE TMPF_TRUETYPE = 0x04;

extern "C" {

// Device contexts
HDC CreateDC(LPCSTR lpszDriver, LPCSTR lpszDevice, LPCSTR lpszOutput, const void* lpInitData);
BOOL DeleteDC(HDC hdc);
// Returns the object replaced. Keep it and select it back before deleting the new one.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject);
BOOL DeleteObject(HGDIOBJ hObject);
HGDIOBJ GetStockObject(int fnObject);
int GetObject(HGDIOBJ hObject, int cbBuffer, void* lpvObject);
int SaveDC(HDC hdc);
// A positive number is a result of SaveDC, and states saved after it are dropped too; -1 means the
// latest save.
BOOL RestoreDC(HDC hdc, int nSavedDC);
int GetDeviceCaps(HDC hdc, int nIndex);

// Attributes
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
// Device-context origin and clip (for drawing inside a sub-rectangle)
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int GetClipBox(HDC hdc, RECT* lprc);

// Text
BOOL TextOut(HDC hdc, int x, int y, LPCSTR lpString, int nCount);
BOOL ExtTextOut(HDC hdc, int x, int y, UINT fuOptions, const RECT* lprc, LPCSTR lpString, UINT cbCount,
                const int* lpDx);
int DrawText(HDC hdc, LPCSTR lpString, int nCount, RECT* lpRect, UINT uFormat);
// Width in the low word, height in the high word.
DWORD GetTextExtent(HDC hdc, LPCSTR lpString, int nCount);
BOOL GetTextExtentPoint(HDC hdc, LPCSTR lpString, int nCount, SIZE* lpSize);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* lptm);
int GetTextFace(HDC hdc, int nCount, LPSTR lpFaceName);

// Fonts
HFONT CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int fnWeight, BYTE fbItalic,
                 BYTE fbUnderline, BYTE fbStrikeOut, BYTE fbCharSet, BYTE fbOutputPrecision,
                 BYTE fbClipPrecision, BYTE fbQuality, BYTE fbPitchAndFamily, LPCSTR lpszFace);
HFONT CreateFontIndirect(const LOGFONT* lplf);

// Brushes and pens
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int fnPenStyle, int nWidth, COLORREF color);

// Drawing
int FillRect(HDC hdc, const RECT* lprc, HBRUSH hbr);
int FrameRect(HDC hdc, const RECT* lprc, HBRUSH hbr);
// The right and bottom edges are exclusive: 0, 0, 10, 10 covers pixels 0 to 9.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
DWORD MoveTo(HDC hdc, int x, int y);
BOOL MoveToEx(HDC hdc, int x, int y, POINT* lpPoint);
// Draws from the current position up to, but not including, the end point, which becomes the new
// position.
BOOL LineTo(HDC hdc, int x, int y);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC hdc, int x, int y);
BOOL DrawEdge(HDC hdc, RECT* lprc, UINT edge, UINT flags);
// Drawn by inverting, so a second call with the same rectangle removes it.
void DrawFocusRect(HDC hdc, const RECT* lprc);
BOOL DrawIcon(HDC hdc, int x, int y, HICON hIcon);

} // extern "C"
