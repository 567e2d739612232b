// COMMCTRL: the status window ("msctls_statusbar") and a minimal progress bar ("msctls_progress").
#pragma once

#include "win16/types.h"
#include "win16/messages.h"

constexpr const char* STATUSCLASSNAME = "msctls_statusbar";
constexpr const char* PROGRESS_CLASS = "msctls_progress";

// Status-window messages
constexpr UINT SB_SETTEXT = WM_USER + 1;
constexpr UINT SB_GETTEXT = WM_USER + 2;
constexpr UINT SB_GETTEXTLENGTH = WM_USER + 3;
constexpr UINT SB_SETPARTS = WM_USER + 4;
constexpr UINT SB_GETPARTS = WM_USER + 6;
constexpr UINT SB_GETBORDERS = WM_USER + 7;
constexpr UINT SB_SETMINHEIGHT = WM_USER + 8;
constexpr UINT SB_SIMPLE = WM_USER + 9;
constexpr UINT SB_GETRECT = WM_USER + 10;

// Border types, in the high byte of SB_SETTEXT's word parameter
constexpr WPARAM SBT_NOBORDERS = 0x0100;
constexpr WPARAM SBT_POPOUT = 0x0200;
constexpr WPARAM SBT_OWNERDRAW = 0x1000;
// The part number of the single-text (simple) mode
constexpr WPARAM SB_SIMPLEID = 0x00FF;
constexpr int SB_MAXPARTS = 256;

// Progress-bar messages
constexpr UINT PBM_SETRANGE = WM_USER + 1;
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;

extern "C" {
HWND CreateStatusWindow(LONG style, LPCSTR lpszText, HWND hwndParent, UINT wID);
void InitCommonControls();
}
