// The font dialog's sample: a window that shows a short text in the chosen font and colour.
#pragma once

#include "win16.h"

namespace commdlg {

inline constexpr LPCSTR kSampleClass = "CommDlgFontSample";
// lParam: the sample text's colour. WM_SETFONT gives its font (the font stays the caller's).
constexpr UINT SMP_SETCOLOR = WM_USER + 1;

bool registerSampleClass(HINSTANCE instance);
void unregisterSampleClass(HINSTANCE instance);

} // namespace commdlg
