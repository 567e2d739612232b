// The face names the font dialog offers: the installed families and the classic names.
#pragma once

#include <string>
#include <vector>

namespace commdlg {

// Sorted without regard to case, each name once; only names that fit a LOGFONT's face and
// are plain ASCII, so that they cross the Windows ANSI interfaces unchanged.
const std::vector<std::string>& installedFaces();

} // namespace commdlg
